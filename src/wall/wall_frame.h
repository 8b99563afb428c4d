// The wall check works relative to the wall. A single-precision coordinate
// some hundred metres from the datum keeps only some hundredths of a
// millimetre, and every point the check finds and stores (crossings on the
// wall back, strip levels, the points of the run outline) would be rounded
// so; the levers, eccentricities and joint moments formed from them then
// moved with the site coordinates of the task. While the check runs, every
// coordinate it reads or leaves for others is therefore measured from the
// wall's reference point, and put back as a site coordinate when it ends.
//
// What is moved: the task's coordinates as model/records/task_coordinates.h
// lists them (whole tables: the check writes past the rows in use), and the
// coordinates of the records the check shares with the other checks, the
// report and the figures (ResultSets, RunResults, ResultantResults,
// EarthPressureResults with the rows of its step tables in use,
// StepSoilLoads, the load positions of JointWorkArrays, ResistanceFace,
// JointDiagramWork); the header of each says which of its fields the frame
// moves. The check's own work records that no other part reads before
// writing them (wedges, crossings, the kept outline, the run outline, the
// front face of the resistance) stay in the frame between its calls; the
// segment tables it builds are built anew from the site points when the
// frame ends. The outline and its joint points are
// taken as the offsets the outline builder walked (OutlineOffsets) while
// those still give the outline's points. A value the check did not change
// goes back exactly as it was; one it wrote becomes the site value nearest
// to it. The axes of the drawings label site coordinates meanwhile
// (WorldWindow.axisOriginX/Y). A test runs the check at two reference
// points and fails on a shared coordinate that moves and is not listed
// (tests/wall/wall_frame_test.cpp).
#pragma once

#include "model/records/frame_registry.h"
#include "model/records/task_coordinates.h"

// Moves the records into the frame of the wall's reference point (WallFrame)
// for the length of a scope and back when it ends. Not nested: a frame
// opened while one is active does nothing. The site values are kept in
// WallFrame (fixed storage, nothing is allocated per scope).
class WallFrameScope {
 public:
  WallFrameScope();
  // A frame that moves besides the runs of its caller's records (at most
  // kWallFrameExtraRuns): a check above the wall check that runs in the
  // frame lists the coordinates of the records it leaves for others.
  WallFrameScope(const CoordinateRun* extra, int extraCount);
  ~WallFrameScope();
  WallFrameScope(const WallFrameScope&) = delete;
  WallFrameScope& operator=(const WallFrameScope&) = delete;

 private:
  void open();
  bool opened_ = false;
  double axisX_ = 0.0, axisY_ = 0.0;
  const CoordinateRun* extra_ = nullptr;
  int extraCount_ = 0;
};

// The runs of coordinates a frame moves: the task's (whole tables) and
// those of the records listed above. Writes at most `capacity` runs into
// `runs` and returns how many there are (0 when they do not fit the frame's
// record: no frame is then opened).
int listWallFrameRuns(CoordinateRun* runs, int capacity);

// The wall check's phase of the frame's registry
// (model/records/frame_registry.h): the task's records and those the check
// shares, listWallFrameRuns, and the coordinates of those records the frame
// does not move as runs (each set's foundation-joint resultant, moved with
// what it lost to rounding; the run outline, the front face of the
// resistance and the point of LoadResultant, which every reader writes
// first).
const FramePhase& wallFramePhase();

// A frame x or y as a site x or y (m): for messages that name a point and
// for files written in the frame. Unchanged when no frame is active.
float siteX(float x);
float siteY(float y);

constexpr int kWallFrameExtraRuns = 160;
