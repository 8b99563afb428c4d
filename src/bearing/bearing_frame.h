// The bearing check works in the wall's frame (wall/wall_frame.h): the
// foundation base, the load on it, the failure body and every point the
// check finds are measured from the wall's reference point while it runs,
// so that its levers, eccentricities and bodies do not depend on where the
// task lies. The check reads the task and the wall check's results, which
// the frame moves anyway; this is the list of the bearing records'
// coordinates that it moves besides them: FoundationBase, FoundationLoad,
// LoadSegments, BearingWork, BearingCheck and the case records in use
// (BearingCases 1 to 4; 5 and 6 hold no point). The header of each record
// says which of its fields the frame moves. A test runs the check at two
// reference points and fails on a coordinate of those records that moves
// with the task and is not listed (tests/bearing/bearing_frame_test.cpp).
#pragma once

#include "model/records/task_coordinates.h"
#include "wall/wall_frame.h"

// The runs of the bearing records a frame opened for the bearing check
// moves. The case records are moved only when stored (their stored flag is
// the row count), a ground copy and a spiral only in their points in use.
constexpr int kBearingFrameRuns = 160;

// Writes the runs into `runs` (at most `capacity` of them) and returns how
// many there are: more than `capacity` when they do not fit (the rest was
// not written; a test holds the list within kBearingFrameRuns).
int listBearingFrameRuns(CoordinateRun* runs, int capacity);

// The bearing check's phase of the frame's registry
// (model/records/frame_registry.h): the records above and
// ElementJointChecks, with listBearingFrameRuns. Its frame moves the wall
// check's runs besides (wallFramePhase).
const FramePhase& bearingFramePhase();

static_assert(kBearingFrameRuns <= kWallFrameExtraRuns, "the frame takes every run of the bearing records");
