// Earth carried on the ledges of the wall back, kept per result set: each
// weighed piece of a soil body with its centroid (m), its weight as a
// vertical force (kN/m) and the signed area of its polygon (m2/m). The
// wall frame moves the centroids (wall/wall_frame.cpp lists them).
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

constexpr int kStepLoadCapacity = 39;

struct StepSoilLoadListRecord {
  int stepLoadCount;
  Arr<float, 1, kStepLoadCapacity> stepLoadX;      // centroid, m
  Arr<float, 1, kStepLoadCapacity> stepLoadY;
  Arr<float, 1, kStepLoadCapacity> stepLoadForce;  // vertical force, kN/m, positive downwards
  Arr<float, 1, kStepLoadCapacity> stepLoadArea;   // signed area of the polygon, m2
};

struct StepSoilLoadsRecord {
  Arr<StepSoilLoadListRecord, 1, kResultSetCount> set;
};

extern StepSoilLoadsRecord StepSoilLoads;
