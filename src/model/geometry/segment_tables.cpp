/*
 * Fills the slope and intercept tables of SegmentTables from the layer boundaries of SoilLayers
 * and from groundwater line A of WaterLines, and evaluates the straight line of one stored segment
 * at an x. The height routines read only the tables, so the compute routines must run first and
 * again after the points change.
 */
#include "model/geometry/segment_tables.h"

#include <algorithm>

#include "model/records/calc_options.h"

SegmentTablesRecord SegmentTables;

void computeLayerBoundarySegments() {
  // A negative layer count is clamped to 0, so boundary 0 is still filled.
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = 0; i <= layers; ++i) {
    const int n = std::min(SoilLayers.boundaryPointCount[i], kPolylinePoints);
    for (int k = 2; k <= n; ++k) {
      const float s = (SoilLayers.boundaryY(i, k) - SoilLayers.boundaryY(i, k - 1)) /
                      (SoilLayers.boundaryX(i, k) - SoilLayers.boundaryX(i, k - 1));
      SegmentTables.boundarySlope(i, k) = s;
      // Example: points (10, 5) then (12, 6) give s = 0.5 and intercept 6 - 0.5 * 12 = 0.
      SegmentTables.boundaryIntercept(i, k) = SoilLayers.boundaryY(i, k) - static_cast<double>(s) * SoilLayers.boundaryX(i, k);
    }
  }
}

void computeWaterLineSegments() {
  if (CalcOptions.groundwaterOn == kNo) return;
  const int n = std::min(WaterLines.gwPointCount, kWaterPoints);
  for (int k = 2; k <= n; ++k) {
    const float s = (WaterLines.gwY[k] - WaterLines.gwY[k - 1]) / (WaterLines.gwX[k] - WaterLines.gwX[k - 1]);
    SegmentTables.waterSlope[k] = s;
    SegmentTables.waterIntercept[k] = WaterLines.gwY[k] - static_cast<double>(s) * WaterLines.gwX[k];
  }
}

float boundaryLineHeight(int b, int k, float x) {
  return static_cast<float>(static_cast<double>(SegmentTables.boundarySlope(b, k)) * x +
                            SegmentTables.boundaryIntercept(b, k));
}

float waterLineHeight(int k, float x) {
  return static_cast<float>(static_cast<double>(SegmentTables.waterSlope[k]) * x + SegmentTables.waterIntercept[k]);
}
