// Scratch values of one wall-check pass while it computes the earth pressure
// behind the wall; each stage of the check adds the fields it needs.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

constexpr int kCrossingCapacity = 10;
constexpr int kScratchLineCapacity = 150;

struct EarthPressureWorkRecord {
  // Groundwater crossings of the run outline, in the order of insertion
  // (entry 1 the back face, entry 2 the front face).
  Arr<float, 1, kCrossingCapacity> crossingX;
  Arr<float, 1, kCrossingCapacity> crossingY;
  int crossingCount;
  // The run outline's highest point (groundwater step), later the farthest
  // failure-line exit of an earth-pressure pass.
  float highestPointX;
  float highestPointY;
  // Earth-resistance factor after the last lowering in each result set.
  Arr<float, 1, kResultSetCount> setResistanceFactor;
  // Two scratch polylines for the intersection routines.
  Arr<float, 1, kScratchLineCapacity> scratch1X;
  Arr<float, 1, kScratchLineCapacity> scratch1Y;
  Arr<float, 1, kScratchLineCapacity> scratch2X;
  Arr<float, 1, kScratchLineCapacity> scratch2Y;
};

extern EarthPressureWorkRecord EarthPressureWork;
