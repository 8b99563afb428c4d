// Derived segment tables of the ground model: slope and intercept of every
// segment of the layer boundaries and of groundwater line A. Entry k describes
// the segment that ends at point k (k = 2..count); entry 1 is never written. A
// vertical segment has an infinite or undefined slope. Plain analytic
// geometry: slopes dimensionless (dy/dx), intercepts in m.
//
// Groundwater line A, the line in use, is the groundwater table of WaterLines
// (gwPointCount, gwX, gwY); line B, the second working line, is its working
// line (count workingCounts(kWaterLineB), points workingX, workingY).
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"

struct SegmentTablesRecord {
  Arr2<float, 0, kLayerCapacity, 1, kPolylinePoints> boundarySlope;      // boundary i, segment k
  // Intercepts in double: slope times an absolute x, subtracted from a
  // height, would round away centimetres in single precision on a steep
  // segment far from the datum.
  Arr2<double, 0, kLayerCapacity, 1, kPolylinePoints> boundaryIntercept;  // boundary i, segment k
  Arr<float, 1, kWaterPoints> waterSlope;                                // line A, segment k
  Arr<double, 1, kWaterPoints> waterIntercept;                           // line A, segment k
};

extern SegmentTablesRecord SegmentTables;

// Index of line B's point count in WaterLines.workingCounts.
constexpr int kWaterLineB = 1;

// Fills slope and intercept of every boundary 0..layer count of SoilLayers
// (a boundary with fewer than 2 points is skipped): the slope dy / dx of the
// segment ending at point (x, y), and the intercept y - slope * x. Counts
// beyond the capacity are taken as the capacity.
void computeLayerBoundarySegments();

// Likewise for groundwater line A; skipped when CalcOptions has groundwater
// switched off (value 2) or line A has fewer than 2 points.
void computeWaterLineSegments();

// Height (m) at x of the straight line of boundary b's segment k (the one
// ending at point k): slope x + intercept, formed in double.
float boundaryLineHeight(int b, int k, float x);

// Likewise for segment k of groundwater line A.
float waterLineHeight(int k, float x);
