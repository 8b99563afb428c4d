/*
 * Reads heights off the ground model's polylines by scanning for a segment whose x range covers
 * the query, and builds the layer lookup, the ground-line test and the load query on those scans.
 * Everything reads the shared SoilLayers, WaterLines, CalcOptions and LoadTables records and
 * writes only its arguments. Point counts are clamped to the tables' capacity before any loop.
 */
#include "model/geometry/ground_model.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ties.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"

namespace {

// Height of the polyline (count n, capacity-checked) at x from the first
// covering segment; false when none covers x.
bool heightOnPolyline(const PolylineRef& P, int n, float x, float& y) {
  n = std::min(n, P.capacity);
  for (int k = 2; k <= n; ++k) {
    if (P.x(k - 1) <= x && x <= P.x(k)) {
      // The arguments are swapped, so the value is interpolated from the segment's right end; a
      // vertical covering segment returns true with kNoInterpolation.
      y = interpolateLinear(P.y(k), P.y(k - 1), P.x(k), P.x(k - 1), x);
      return true;
    }
  }
  return false;
}

PolylineRef boundary(int i) { return polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, i); }

}  // namespace

void evaluateGroundLineAt(const float& x, float& y, int& status) {
  const int i = 0;
  evaluateLayerBoundaryAt(i, x, y, status);
}

bool groundHeightAt(float x, float& y) {
  // Unlike heightOnPolyline, a vertical segment is caught here and gives its right end's height
  // instead of kNoInterpolation.
  const int n = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(0, k - 1), xb = SoilLayers.boundaryX(0, k);
    if (xa <= x && x <= xb) {
      y = xa == xb ? SoilLayers.boundaryY(0, k) : interpolateLinear(SoilLayers.boundaryY(0, k - 1), SoilLayers.boundaryY(0, k), xa, xb, x);
      return true;
    }
  }
  return false;
}

void evaluateLayerBoundaryAt(const int& i, const float& x, float& y, int& status) {
  // The defaults are written first, so a rejected index or an uncovered x leaves status 1 and the
  // "none" height.
  status = 1;
  y = kNoIntersection;
  if (i < 0 || i > kLayerCapacity) return;
  if (heightOnPolyline(boundary(i), SoilLayers.boundaryPointCount[i], x, y)) status = 0;
}

void evaluateWaterLinesAt(const float& x, float& yA, float& yB, int& status) {
  yA = kNoIntersection;
  yB = kNoIntersection;
  const bool coveredA = heightOnPolyline(polyline(WaterLines.gwX, WaterLines.gwY), WaterLines.gwPointCount, x, yA);
  status = coveredA ? 0 : 1;
  if (!coveredA) yA = kNoIntersection;
  // Line B's count sits in workingCounts at kWaterLineB; with no points, yB stays kNoIntersection
  // and the status comes from line A alone.
  const int nB = WaterLines.workingCounts[kWaterLineB];
  if (nB > 0) {
    const bool coveredB = heightOnPolyline(polyline(WaterLines.workingX, WaterLines.workingY), nB, x, yB);
    if (!coveredB) {
      yB = kNoIntersection;
      status = coveredA ? 2 : 12;
    }
  }
}

void findLayerAtPoint(const float& x, const float& y, int& layer, int& status) {
  layer = 0;
  const int n0 = std::min(SoilLayers.boundaryPointCount[0], kPolylinePoints);
  // The range test takes the first and last points as the ends, relying on the points being sorted
  // by x.
  if (n0 < 1 || x < SoilLayers.boundaryX(0, 1) || x > SoilLayers.boundaryX(0, n0)) {
    status = 1;
    return;
  }
  status = 0;
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  // Heights of the boundaries at x; the last covering segment gives it. A
  // boundary that does not reach x is left out of the choice (its height is
  // not known here).
  Arr<float, 0, kLayerCapacity> H{};
  Arr<bool, 0, kLayerCapacity> known{};
  for (int i = 0; i <= layers; ++i) {
    const int n = std::min(SoilLayers.boundaryPointCount[i], kPolylinePoints);
    for (int k = 2; k <= n; ++k) {
      const float xa = SoilLayers.boundaryX(i, k - 1);
      const float xb = SoilLayers.boundaryX(i, k);
      if (xa <= x && x <= xb) {
        H[i] = interpolateLinear(SoilLayers.boundaryY(i, k), SoilLayers.boundaryY(i, k - 1), xb, xa, x);
        known[i] = true;
      }
    }
  }
  if (layers == 0) {
    status = 2;
    return;
  }
  int found = 0;
  // Walking upward from the lowest layer, each boundary below y overwrites found, so the
  // shallowest such layer wins. Example: with bottoms at -2, -5 and -9, y = -3 gives found 3, then
  // 2; -3 is not above -2, so the result is layer 2. A point exactly on an inner boundary (y = -5)
  // falls to the layer beneath it, 3.
  for (int i = layers; i >= 1; --i) {
    if (!known[i]) continue;
    if (i == layers && y == H[i]) {  // on the bottom of the lowest layer
      layer = i;
      return;
    }
    if (y > H[i]) found = i;
  }
  layer = found;
  if (found == 0) status = 2;
}

void classifyPointAgainstGroundLine(const float& x, const float& y, int& result) {
  result = 0;
  float yg = 0.0f;
  if (!groundHeightAt(x, yg)) return;
  if (ties::sameHeight(yg, y))
    result = 1;
  else if (y < yg)
    result = 2;
}

bool windLoadsPresent() {
  return CalcOptions.windLoadsOn == kYes && LoadTables.windLoadCount > 0;
}

void hasFlaggedLoads(int& result) {
  result = windLoadsPresent() ? 1 : 0;
  // Counts are clamped to capacity and rows are 1-based. Nothing sets result back to 0 after a
  // hit, so any one flagged row decides.
  const int nLine = std::min(LoadTables.lineLoadCount, kLineLoadCapacity);
  for (int k = 1; k <= nLine; ++k)
    if (LoadTables.lineLoadFlag[k] == kVariableLoad) result = 1;
  const int nSurface = std::min(LoadTables.surfaceLoadCount, kSurfaceLoadCapacity);
  for (int k = 1; k <= nSurface; ++k)
    if (LoadTables.surfaceLoadFlag[k] == kVariableLoad) result = 1;
  const int nWall = std::min(LoadTables.wallLoadCount, kWallLoadCapacity);
  for (int k = 1; k <= nWall; ++k)
    if (LoadTables.wallLoadFlag[k] == kVariableLoad) result = 1;
}

void doNothingWithCode(const int& /*code*/) {}
