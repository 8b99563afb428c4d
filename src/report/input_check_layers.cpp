// Tests of the layer page: the ground line at the outline's first point, the
// layer count, the points of every boundary, their crossing and the soil
// parameters of every layer.
#include <algorithm>
#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/geometry/ties.h"
#include "model/records/records.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

float bx(int i, int j) { return SoilLayers.boundaryX(i, j); }
float by(int i, int j) { return SoilLayers.boundaryY(i, j); }

// Outline point 1 lies on the ground line (within 1 mm), judged on the first
// ground segment that holds its x; no message when none does.
void checkOutlineStartOnGround(bool raise) {
  if (WallModel.outlineCount < 1) return;
  const float x = GroundPoints.outlineX[1];
  const int m = checkedPointCount(0);
  for (int j = 2; j <= m; ++j) {
    if (bx(0, j - 1) <= x && x <= bx(0, j)) {
      const float y = interpolateLinear(by(0, j - 1), by(0, j), bx(0, j - 1), bx(0, j), x);
      if (!ties::samePosition(y, GroundPoints.outlineY[1])) raiseMessage(raise, kMsgOutlineOffGround);
      return;
    }
  }
}

// Point counts, common ends with the ground line, rising x (equal x are
// separated by 1 mm without a message).
void checkBoundaryPoints(bool raise) {
  if (SoilLayers.layerCount < 1 || SoilLayers.layerCount > kLayerCapacity) raiseMessage(raise, kMsgLayerCount);
  const int n = checkedLayerCount();
  for (int i = 0; i <= n; ++i) {
    const int count = SoilLayers.boundaryPointCount[i];
    if (count < 2 || count > kPolylinePoints) raiseMessageInt(raise, kMsgBoundaryPoints, i);
  }
  const int ground = checkedPointCount(0);
  for (int i = 1; i <= n; ++i) {
    const int m = checkedPointCount(i);
    if (m < 1 || ground < 1) continue;
    if (bx(i, 1) != bx(0, 1) || bx(i, m) != bx(0, ground)) raiseMessageInt(raise, kMsgBoundaryEnds, i);
  }
  bool groundChanged = false;
  for (int i = 0; i <= n; ++i) {
    const int m = checkedPointCount(i);
    for (int j = 2; j <= m; ++j) {
      if (bx(i, j - 1) == bx(i, j)) {
        SoilLayers.boundaryX(i, j) = bx(i, j) + 0.001f;
        groundChanged = groundChanged || i == 0;
      }
      if (bx(i, j - 1) > bx(i, j)) raiseMessageInt(raise, kMsgBoundaryOrder, i);
    }
  }
  if (groundChanged) copyBoundaryZeroToGroundTable();
}

// Every boundary at 1 cm right of the ground line's start lies at or below
// the one over it (no tolerance).
void checkBoundariesAtLeftEdge() {
  if (checkedPointCount(0) < 1) return;
  const float x = bx(0, 1) + 0.01f;
  const int n = checkedLayerCount();
  float above = boundaryHeightOrZero(0, x);
  for (int i = 1; i <= n; ++i) {
    const float h = boundaryHeightOrZero(i, x);
    if (h > above) reportMessageInt(kMsgBoundaryAboveAtLeft, i);
    above = h;
  }
}

// The lowest boundary lies below the foundation base at both its ends.
void checkLowestBoundaryUnderBase(bool raise) {
  const int n = checkedLayerCount();
  bool above = false;
  for (int k : {WallModel.firstWallPoint, WallModel.lastWallPoint}) {
    if (k < 1 || k > kOutlineCapacity) continue;
    above = above || boundaryHeightOrZero(n, GroundPoints.outlineX[k]) > GroundPoints.outlineY[k];
  }
  if (above) raiseMessage(raise, kMsgLowestBoundaryAboveBase);
}

// Soil parameters; exact zeros that later divide become small positive values
// ("C" may be 0).
void checkSoilParameters(bool raise) {
  const int n = checkedLayerCount();
  for (int i = 1; i <= n; ++i) {
    auto p = [i](int k) -> float& { return SoilLayers.parameters(i, k); };
    for (int k : {kSoilGam, kSoilGamb, kSoilEs})
      if (p(k) == 0.0f) p(k) = 0.001f;
    if (p(kSoilGam) < 0.0f || p(kSoilGamb) < 0.0f || p(kSoilEs) < 0.0f) raiseMessage(raise, kMsgUnitWeightOrModulus);
    for (int k : {kSoilPhi, kSoilDela, kSoilDel0})
      if (p(k) == 0.0f) p(k) = 0.0001f;
    if (p(kSoilC) < 0.0f || p(kSoilPhi) < 0.0f || p(kSoilDela) < 0.0f || p(kSoilDel0) < 0.0f)
      raiseMessage(raise, kMsgStrengthNegative);
    if (p(kSoilDela) > p(kSoilPhi) || p(kSoilDel0) > p(kSoilPhi)) raiseMessage(raise, kMsgWallFrictionAbovePhi);
    if (p(kSoilEs) == 0.001f && CalcOptions.settlementCheckOn == kYes) raiseMessageInt(raise, kMsgNoStiffness, i);
  }
}

}  // namespace

float boundaryHeightOrZero(int boundary, float x) {
  const int m = checkedPointCount(boundary);
  float y = 0.0f;
  for (int j = 2; j <= m; ++j)
    if (bx(boundary, j - 1) <= x && x <= bx(boundary, j))
      y = interpolateLinear(by(boundary, j - 1), by(boundary, j), bx(boundary, j - 1), bx(boundary, j), x);
  return y;
}

void copyBoundaryZeroToGroundTable() {
  const int m = checkedPointCount(0);
  SoilLayers.groundLinePointCount = m;
  for (int j = 1; j <= m; ++j) {
    SoilLayers.groundLineX[j] = bx(0, j);
    SoilLayers.groundLineY[j] = by(0, j);
  }
}

void checkLayerInput(bool raise, bool wholeTask) {
  checkOutlineStartOnGround(raise);
  checkBoundaryPoints(raise);
  if (wholeTask) {
    repairCrossingBoundaries();
    checkBoundariesAtLeftEdge();
  }
  checkLowestBoundaryUnderBase(raise);
  checkSoilParameters(raise);
}
