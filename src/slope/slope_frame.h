// The slope phase in the frame of the wall's reference point
// (wall/wall_frame.h): the runs of the slope records' coordinates the
// phase's frame moves besides the wall check's (listSlopeFrameRuns, in
// slope/slope_phase.cpp), and the phase's part of the frame's registry.
#pragma once

#include "model/records/frame_registry.h"

// Writes the runs of the slope records' coordinates into `runs` (at most
// `capacity` of them) and returns how many there are: more than `capacity`
// when they do not fit (the rest was not written; a test holds the list
// within kWallFrameExtraRuns). Reads the addresses of SlopeResults,
// SlopeSituationResults and SlipCircleWork.
int listSlopeFrameRuns(CoordinateRun* runs, int capacity);

// The slope phase of the frame's registry (model/records/frame_registry.h):
// SlopeResults, SlopeSituationResults and SlipCircleWork with
// listSlopeFrameRuns, and the coordinates of SlipCircleWork its frame
// leaves in the frame (work tables written before they are read: the
// search's trail and memo, the end wedges' levels, the levels at the
// slices). Its frame moves the wall check's runs besides (wallFramePhase).
const FramePhase& slopeFramePhase();
