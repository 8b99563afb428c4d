// The wall check works relative to the wall. A single-precision coordinate
// some hundred metres from the datum keeps only some hundredths of a
// millimetre, and every point the check finds and stores (crossings on the
// wall back, strip levels, the points of the run outline) would be rounded
// so; the levers, eccentricities and joint moments formed from them then
// moved with the site coordinates of the task. While the check runs, every
// coordinate it reads or leaves for others is therefore measured from the
// wall's reference point, and put back as a site coordinate when it ends.
//
// What is moved: the task's coordinates (ground line, layer boundaries,
// groundwater lines, wall outline and its joint points, reference point,
// section elevations, loads, wind bands, centre grid) and the coordinates
// of the records the check shares with the other checks, the report and
// the figures (ResultSets, RunResults, ResultantResults,
// EarthPressureResults, StepSoilLoads, the moment origin of WallForceSums,
// the run outline and load positions of JointWorkArrays, ResistanceFace,
// JointDiagramWork). The check's own work records that no other part reads
// (wedges, crossings, the kept outline and whole-wall diagram) stay in the
// frame between its calls. The outline and its joint points are taken as
// the offsets the outline builder walked (OutlineOffsets) while those still
// give the outline's points. A value the check did not change goes back
// exactly as it was; one it wrote becomes the site value nearest to it.
// The axes of the drawings label site coordinates meanwhile
// (WorldWindow.axisOriginX/Y).
#pragma once

// Moves the records into the frame of the wall's reference point (WallFrame)
// for the length of a scope and back when it ends. Not nested: a frame
// opened while one is active does nothing. The site values are kept in
// WallFrame (fixed storage, nothing is allocated per scope).
class WallFrameScope {
 public:
  WallFrameScope();
  ~WallFrameScope();
  WallFrameScope(const WallFrameScope&) = delete;
  WallFrameScope& operator=(const WallFrameScope&) = delete;

 private:
  bool opened_ = false;
  double axisX_ = 0.0, axisY_ = 0.0;
};

// A frame x as a site x (m): for messages that name a point. Unchanged
// when no frame is active.
float siteX(float x);
