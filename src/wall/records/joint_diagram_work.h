// The run outline after the joint steps of the last pass, kept for the wall
// figures, with copies of its per-point tables.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

struct JointDiagramWorkRecord {
  Arr<float, 1, kOutlineCapacity> figureX;
  Arr<float, 1, kOutlineCapacity> figureY;
  Arr<int, 1, kOutlineCapacity> figurePointKind;
  Arr<float, 1, kOutlineCapacity> figureWallFriction;
};

extern JointDiagramWorkRecord JointDiagramWork;
