// The soil resting on the steps of the wall back, per result set: every
// weighed part of a soil body with its centroid, its vertical force and the
// signed area of its polygon.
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
