#include "slope/slice_soil.h"

#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slope_factors.h"
#include "slope/slope_messages.h"
#include "slope/soil_counts.h"

namespace {

bool groundwaterOn() { return CalcOptions.groundwaterOn == kYes; }

float waterFactor(int j) {
  return W.sliceCentreX(j) >= W.circleCentreX ? slopeWaterFactorRight() : slopeWaterFactorLeft();
}

float soilFactor(int j) {
  return W.sliceCentreX(j) >= W.circleCentreX ? slopeSoilFactorRight() : slopeSoilFactorLeft();
}

// Groundwater level at the end face x of a slip body. Where the line does not
// reach the face (the face lies up to half a slice beyond the slice centres,
// which the line spans) the height of its nearer end is held level; without
// any point there is no water. Decided afresh for every face, so no circle
// inherits the level of an earlier circle or task.
float endFaceWaterLevel(float x) {
  const int np = waterPointsInUse();
  if (np < 1) return -1e10f;
  if (x <= WaterLines.gwX(1)) return WaterLines.gwY(1);
  if (x >= WaterLines.gwX(np)) return WaterLines.gwY(np);
  float level = WaterLines.gwY(np);
  for (int k = 2; k <= np; ++k)
    if (WaterLines.gwX(k - 1) <= x && x <= WaterLines.gwX(k))
      level = interpolateLinear(WaterLines.gwY(k - 1), WaterLines.gwY(k), WaterLines.gwX(k - 1), WaterLines.gwX(k), x);
  return level;
}

// Heights of the wall outline's edges at x into the crossing list; false when
// the list would overflow.
bool collectWallCrossings(float x, int count) {
  W.wallCrossingCount = 0;
  for (int i = 2; i <= count + 1; ++i) {
    const int a = i - 1;
    const int b = i <= count ? i : 1;  // the closing edge back to point 1
    const float xa = GroundPoints.outlineX(a);
    const float xb = GroundPoints.outlineX(b);
    const float lo = xa < xb ? xa : xb;
    const float hi = xa < xb ? xb : xa;
    if (!(lo <= x && x <= hi) || xa == xb) continue;
    if (W.wallCrossingCount >= kWallCrossingCapacity) return false;
    ++W.wallCrossingCount;
    W.wallCrossingY(W.wallCrossingCount) =
        interpolateLinear(GroundPoints.outlineY(a), GroundPoints.outlineY(b), xa, xb, x);
  }
  return true;
}

}  // namespace

void computeFreeWaterOnSlices() {
  if (!groundwaterOn()) return;
  slopeFactorSetUp();
  for (int j = 1; j <= W.sliceCount; ++j) {
    const float hw = W.sliceWaterLevel(1, j);
    const float h0 = W.sliceLayerHeight(0, j);
    if (hw > h0) {
      W.sliceFreeWaterWeight(j) = W.waterUnitWeight * W.sliceWidth * (hw - h0) * waterFactor(j);
    }
  }
}

namespace {

// The x range of the wall outline (count points); the same for every slice
// of every circle of a run.
void outlineExtent(int count, float& least, float& greatest) {
  least = 1e11f;
  greatest = 0.0f;
  for (int i = 1; i <= count; ++i) {
    least = std::fmin(least, GroundPoints.outlineX(i));
    greatest = std::fmax(greatest, GroundPoints.outlineX(i));
  }
}

int outlineCountInUse() { return WallModel.outlineCount > kOutlineCapacity ? kOutlineCapacity : WallModel.outlineCount; }

// The wall outline crossings of slice j's centre line (sorted upwards into
// SlipCircleWork) and the wall weight in the slice, with the outline's x
// range known. More than 50 crossings: message 4513 and the error state.
void addWallWeightWithin(int j, int count, float least, float greatest) {
  W.wallCrossingCount = 0;
  if (count < 2) return;
  float x = W.sliceCentreX(j);
  if (!(least < x && x < greatest)) return;
  // A centre line on a corner of the outline (ties::onCorner: rounding
  // may put it on either side) is taken 1 mm left of the corner, as one
  // through the corner itself: on a stepped wall the column right of a step
  // corner is a step higher than the one left of it.
  for (int i = 1; i <= count; ++i) {
    if (ties::onCorner(GroundPoints.outlineX(i), x)) {
      x = GroundPoints.outlineX(i) - 0.001f;
      break;
    }
  }
  // An odd count means the centre line passes through a vertex: move it
  // 1 mm to the left until the count is even (a bounded number of times).
  for (int attempt = 0;; ++attempt) {
    if (!collectWallCrossings(x, count)) {
      raiseSlopeError(kMsgSliceCutsWallOften);
      W.wallCrossingCount = 0;
      return;
    }
    if (W.wallCrossingCount % 2 == 0) break;
    if (attempt >= 1000) {
      W.wallCrossingCount = 0;
      return;
    }
    x = x - 0.001f;
  }
  // Exchange sort, ascending.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int k = 2; k <= W.wallCrossingCount; ++k) {
      if (W.wallCrossingY(k - 1) > W.wallCrossingY(k)) {
        const float t = W.wallCrossingY(k - 1);
        W.wallCrossingY(k - 1) = W.wallCrossingY(k);
        W.wallCrossingY(k) = t;
        swapped = true;
      }
    }
  }
  float sum = W.sliceWeight(j);
  for (int m = 1; 2 * m <= W.wallCrossingCount; ++m)
    sum = sum + (W.wallCrossingY(2 * m) - W.wallCrossingY(2 * m - 1)) * WallModel.foundationUnitWeight *
                    W.sliceWidth * slopeSoilFactorLeft();
  W.sliceWeight(j) = sum;
}

}  // namespace

void addSoilColumnWeight(const int& j, const int& u, const float& yLo, const float& yHi, const float& factor) {
  const int L = u + 1;
  if (L < 1 || L > kLayerCapacity) return;
  const float gam = SoilLayers.parameters(L, kSoilGam);
  const float gamb = SoilLayers.parameters(L, kSoilGamb);
  const float hw = W.sliceWaterLevel(1, j);
  float w;
  if (!groundwaterOn() || hw < yLo) w = (yHi - yLo) * gam;
  else if (hw > yHi) w = (yHi - yLo) * (gamb + 10.0f);
  else w = (hw - yLo) * (gamb + 10.0f) + (yHi - hw) * gam;
  W.sliceWeight(j) = W.sliceWeight(j) + w * W.sliceWidth * factor;
}

void addLayerPortionWeight(const int& j, const int& u, float& yLo, float& yHi) {
  const float fs = soilFactor(j);
  if (yLo == yHi) return;
  // The column less every piece of wall in it: the pieces (pairs of the
  // crossings, sorted upwards) lie one above the other, so the soil is
  // what lies between them, walked upwards from the column's bottom. A
  // column may hold wall below its bottom and above its top at once (a
  // base just above a foundation's bottom, rows over the soil behind it).
  const int pairs = W.wallCrossingCount / 2;
  float from = yLo;
  for (int m = 1; m <= pairs; ++m) {
    const float wLo = W.wallCrossingY(2 * m - 1);
    const float wHi = W.wallCrossingY(2 * m);
    if (wLo == wHi || wHi <= from) continue;
    if (wLo >= yHi) break;
    if (wLo > from) addSoilColumnWeight(j, u, from, wLo, fs);
    from = wHi;
  }
  if (from < yHi) addSoilColumnWeight(j, u, from, yHi, fs);
}

void computeSliceBaseWaterForce(const int& j) {
  if (!groundwaterOn()) return;
  const float hw = W.sliceWaterLevel(1, j);
  const float yb = W.circleCentreY - W.sliceLever(j) * W.sliceCosAlpha(j);
  if (hw <= yb) return;
  W.sliceBaseWaterForce(j) = (hw - yb) * 10.0f * W.sliceWidth * waterFactor(j);
}

void computeEndFaceWaterThrust(const int& j, float& baseHeight) {
  const int n = W.sliceCount;
  if ((j != 1 && j != n) || !groundwaterOn()) return;
  const float f = W.sliceCentreX(j) >= W.circleCentreX ? slopeVariableFactor() : slopeEndWaterFactorLeft();
  const float xM = W.circleCentreX;
  const float yM = W.circleCentreY;
  const float R = W.sliceLever(j);
  for (int end = 0; end < 2; ++end) {
    const bool left = end == 0;
    if ((left && j != 1) || (!left && j != n)) continue;
    const float xf = left ? W.sliceCentreX(1) - W.sliceWidth / 2.0f : W.sliceCentreX(n) + W.sliceWidth / 2.0f;
    const float dx = xf - xM;
    const float yf = yM - std::sqrt(std::fabs(R * R - dx * dx));
    baseHeight = yf;
    const float hwf = endFaceWaterLevel(xf);
    if (hwf <= yf) continue;
    const float head = hwf - yf;
    const float P = W.waterUnitWeight * f * head * head / 2.0f;
    const float zr = yf + head / 3.0f;
    if (left) {
      W.endWaterForces(kLeftWaterThrust) = P;
      W.endWaterForces(kLeftWaterLever) = yM - zr;
    } else {
      W.endWaterForces(kRightWaterThrust) = P;
      W.endWaterForces(kRightWaterLever) = yM - zr;
    }
  }
}

void computeSliceBaseSoil() {
  const int nLay = layersInUse();
  const float pi = GeometryConstants.pi;
  slopeFactorSetUp();  // the same factors for every slice
  const int count = outlineCountInUse();
  float least = 0.0f, greatest = 0.0f;
  outlineExtent(count, least, greatest);
  // The base friction angle of a layer, worked out at its first slice: the
  // same for every slice on it.
  float friction[kLayerCapacity + 1];
  bool frictionKnown[kLayerCapacity + 1] = {};
  for (int j = 1; j <= W.sliceCount; ++j) {
    addWallWeightWithin(j, count, least, greatest);
    if (ProgramControl.programState == kStateError) return;
    float yb = W.circleCentreY - W.sliceLever(j) * W.sliceCosAlpha(j);
    int i = -1;
    for (int b = nLay; b >= 0; --b)
      if (yb < W.sliceLayerHeight(b, j)) {
        i = b;
        break;
      }
    if (i < 0) continue;  // the base lies above the ground line
    float yLo = yb;
    float yHi = W.sliceLayerHeight(i, j);
    addLayerPortionWeight(j, i, yLo, yHi);
    if (ProgramControl.programState == kStateError) return;
    computeSliceBaseWaterForce(j);
    float baseHeight = yb;
    computeEndFaceWaterThrust(j, baseHeight);
    const int L = i + 1;
    if (L <= kLayerCapacity) {
      W.sliceCohesion(j) = slopeCohesionFactor() * SoilLayers.parameters(L, kSoilC);
      if (!frictionKnown[L]) {
        friction[L] = std::atan(slopeFrictionFactor() * std::tan(SoilLayers.parameters(L, kSoilPhi) * pi / 180.0f));
        frictionKnown[L] = true;
      }
      W.sliceFrictionAngle(j) = friction[L];
    }
    for (int u = i - 1; u >= 0; --u) {
      yLo = W.sliceLayerHeight(u + 1, j);
      yHi = W.sliceLayerHeight(u, j);
      addLayerPortionWeight(j, u, yLo, yHi);
      if (ProgramControl.programState == kStateError) return;
    }
  }
}
