// The run outline after the joint steps of the last pass, kept for the wall
// figures, with copies of its per-point tables. The wall frame moves the
// outline's points (figureX, figureY; wall/wall_frame.cpp lists them).
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

struct JointDiagramWorkRecord {
  Arr<float, 1, kOutlineCopyCapacity> figureX;
  Arr<float, 1, kOutlineCopyCapacity> figureY;
  Arr<int, 1, kOutlineCopyCapacity> figurePointKind;
  Arr<float, 1, kOutlineCopyCapacity> figureWallFriction;
};

extern JointDiagramWorkRecord JointDiagramWork;
