#include "slope/end_wedges.h"

#include <cmath>

#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slope_factors.h"
#include "slope/slope_messages.h"
#include "slope/soil_counts.h"
#include "slope/wedge_coefficients.h"
#include "model/geometry/segment_tables.h"
#include "model/records/result_sets.h"
#include "wall/earth_resistance.h"
#include "wall/records/run_indices.h"

namespace {

SlipCircleWorkRecord& W = SlipCircleWork;

int layerCount() {
  const int n = SoilLayers.layerCount;
  return n < 0 ? 0 : (n > kLayerCapacity ? kLayerCapacity : n);
}

// Phi, Dela and C of every layer, kept while a wedge uses design values.
struct SavedSoil {
  Arr<float, 1, kLayerCapacity> phi, dela, c;
  int n = 0;
  void save() {
    n = layerCount();
    for (int L = 1; L <= n; ++L) {
      phi(L) = SoilLayers.parameters(L, kSoilPhi);
      dela(L) = SoilLayers.parameters(L, kSoilDela);
      c(L) = SoilLayers.parameters(L, kSoilC);
    }
  }
  void restore() const {
    for (int L = 1; L <= n; ++L) {
      SoilLayers.parameters(L, kSoilPhi) = phi(L);
      SoilLayers.parameters(L, kSoilDela) = dela(L);
      SoilLayers.parameters(L, kSoilC) = c(L);
    }
  }
};

// Wall friction 0 and design Phi and C in every layer (after the factor set-up).
void applyDesignSoil(int n) {
  const float pi = GeometryConstants.pi;
  for (int L = 1; L <= n; ++L) {
    SoilLayers.parameters(L, kSoilDela) = 0.0f;
    const float phi = SoilLayers.parameters(L, kSoilPhi);
    SoilLayers.parameters(L, kSoilPhi) = std::atan(std::tan(phi * pi / 180.0f) * slopeFrictionFactor()) * 180.0f / pi;
    SoilLayers.parameters(L, kSoilC) = SoilLayers.parameters(L, kSoilC) * slopeCohesionFactor();
  }
}

float interpolate(float ya, float yb, float xa, float xb, float x) {
  return xa == xb ? ya : ya + (yb - ya) / (xb - xa) * (x - xa);
}

// Load of a surface-load row on the strip [s1, s2] (the load diagram over the
// part of the strip it covers).
float surfaceLoadOnStrip(float xa, float xe, float pa, float pe, float s1, float s2) {
  if (xe <= s1 || xa >= s2) return 0.0f;
  if (xa >= s1 && xe <= s2) return (xe - xa) * (pa + pe) / 2.0f;
  const float lo = xa > s1 ? xa : s1;
  const float hi = xe < s2 ? xe : s2;
  return (hi - lo) * (interpolate(pa, pe, xa, xe, lo) + interpolate(pa, pe, xa, xe, hi)) / 2.0f;
}

}  // namespace

void computeLeftEndWedge(const int&, const int& colour) {
  SavedSoil saved;
  saved.save();
  const int savedChoice = CalcOptions.earthResistance;
  const float savedFactor = CalcParameters.resistanceFactorInEffect;
  const int stateBefore = ProgramControl.programState;
  ResistanceFace.faceX1 = W.leftWedgeA(1);
  ResistanceFace.faceY1 = W.leftWedgeB(1);
  CalcOptions.earthResistance = 2;
  CalcParameters.resistanceFactorInEffect = 1.0f;
  slopeFactorSetUp();
  applyDesignSoil(saved.n);
  computeEarthResistance(kResistanceModeWedge, colour);
  if (ResultSets.faceStatus == kFaceValid) {
    W.endWedgeForces(kLeftWedgeLevel) = ResistanceFace.resistanceLevel;
    W.endWedgeForces(kLeftWedgeForce) = ResistanceFace.resistanceH;
    // The wedge line holds 20 points: a longer slip line keeps its first 19
    // points and its end on the ground.
    int n = ResultSets.profileCount;
    if (n > kFaceProfileCapacity) n = kFaceProfileCapacity;
    const int kept = n > kWedgePointCapacity ? kWedgePointCapacity : n;
    for (int k = 1; k <= kept; ++k) {
      const int from = (k == kept && n > kept) ? n : k;
      W.leftWedgeA(k) = ResultSets.profileX(from);
      W.leftWedgeB(k) = ResultSets.profileY(from);
    }
    W.leftWedgeCount = kept;
  }
  saved.restore();
  CalcOptions.earthResistance = savedChoice;
  CalcParameters.resistanceFactorInEffect = savedFactor;
  // The earth resistance clears the state word; warnings of the run stay.
  if (ProgramControl.programState == kStateOk && stateBefore == kStateWarnings)
    ProgramControl.programState = kStateWarnings;
}

void computeRightEndWedge(const int&) {
  if (W.rightEndKind != 2) return;
  SavedSoil saved;
  saved.save();
  const int nLay = saved.n;
  slopeFactorSetUp();
  applyDesignSoil(nLay);
  const float gammaG = slopePermanentFactor();
  const float gammaQ = slopeVariableFactor();
  auto fail = [&](int number) {
    reportMessage(number);
    ProgramControl.programState = kStateError;
    saved.restore();
  };

  // Geometry of the wedge.
  const int nw = W.rightWedgeCount > kWedgePointCapacity ? kWedgePointCapacity : W.rightWedgeCount;
  if (nw < 2) return fail(kMsgEndWedgeStripOutside);
  const float x1 = W.rightWedgeA(1);
  const float y1 = W.rightWedgeB(1);
  const float xn = W.rightWedgeA(nw);
  float yG1 = 0.0f;
  const int np0 = boundaryPointsInUse(0);
  for (int k = 2; k <= np0; ++k)
    if (SoilLayers.boundaryX(0, k - 1) <= x1 && x1 <= SoilLayers.boundaryX(0, k))
      yG1 = interpolate(SoilLayers.boundaryY(0, k - 1), SoilLayers.boundaryY(0, k), SoilLayers.boundaryX(0, k - 1),
                        SoilLayers.boundaryX(0, k), x1);
  const float h = yG1 - y1;
  const float dx = (xn - x1) / 20.0f;
  WedgeStripArray xs{}, yw{}, zS{}, SH{}, WH{}, loadSum{}, cohSum{}, Kc{}, Kq{};
  Arr2<float, 0, kLayerCapacity, 1, kWedgeStripCount> H{};
  for (int i = 1; i <= kWedgeStripCount; ++i) xs(i) = x1 + (static_cast<float>(i) - 0.5f) * dx;

  // Boundary heights, water levels and the slip line at the strip centres.
  for (int b = 0; b <= nLay; ++b) {
    const int np = boundaryPointsInUse(b);
    for (int i = 1; i <= kWedgeStripCount; ++i) {
      bool found = false;
      for (int k = 2; k <= np && !found; ++k)
        if (SoilLayers.boundaryX(b, k - 1) <= xs(i) && xs(i) <= SoilLayers.boundaryX(b, k)) {
          H(b, i) = SegmentTables.boundarySlope(b, k) * xs(i) + SegmentTables.boundaryIntercept(b, k);
          found = true;
        }
      if (!found) return fail(kMsgEndWedgeOutsideBoundary);
    }
  }
  const bool water = CalcOptions.groundwaterOn == kYes;
  if (water) {
    const int np = WaterLines.gwPointCount > kWaterPoints ? kWaterPoints : WaterLines.gwPointCount;
    for (int i = 1; i <= kWedgeStripCount; ++i) {
      bool found = false;
      for (int k = 2; k <= np && !found; ++k)
        if (WaterLines.gwX(k - 1) <= xs(i) && xs(i) <= WaterLines.gwX(k)) {
          yw(i) = SegmentTables.waterSlope(k) * xs(i) + SegmentTables.waterIntercept(k);
          found = true;
        }
      if (!found) return fail(kMsgEndWedgeOutsideWater);
    }
  }
  for (int i = 1; i <= kWedgeStripCount; ++i) {
    bool found = false;
    for (int k = 2; k <= nw && !found; ++k)
      if (W.rightWedgeA(k - 1) <= xs(i) && xs(i) <= W.rightWedgeA(k)) {
        zS(i) = interpolate(W.rightWedgeB(k - 1), W.rightWedgeB(k), W.rightWedgeA(k - 1), W.rightWedgeA(k), xs(i));
        found = true;
      }
    if (!found) return fail(kMsgEndWedgeStripOutside);
  }

  const int formula = chosenSlopeMethod().closedFormEndWedges ? kCoefficientClosedForm : kCoefficientFromSlipPlane;
  const float pi = GeometryConstants.pi;
  const float w1 = 1.0f / 20.0f;
  const float delta = 0.0f;
  const float alpha = 0.0f;
  const int on = 1;
  // Inclination of boundary b at x: the last segment with X(k-1) <= x < X(k).
  auto inclination = [&](int b, float x, float& beta) {
    const int np = boundaryPointsInUse(b);
    for (int k = 2; k <= np; ++k)
      if (SoilLayers.boundaryX(b, k - 1) <= x && x < SoilLayers.boundaryX(b, k))
        beta = std::atan(SegmentTables.boundarySlope(b, k));
  };
  Arr<int, 1, kWedgeStripCount> baseLayer{};
  for (int i = 1; i <= kWedgeStripCount; ++i) {
    if (zS(i) >= H(0, i)) continue;  // the slip line at or above the ground: nothing
    int b = 0;
    for (int bb = nLay; bb >= 0; --bb)
      if (H(bb, i) > zS(i)) {
        b = bb;
        break;
      }
    // Below the lowest boundary the strip takes the lowest layer.
    const int L = b + 1 <= nLay ? b + 1 : nLay;
    if (L < 1) continue;
    baseLayer(i) = L;
    float beta = 0.0f;
    inclination(b, xs(i), beta);
    const float phi = SoilLayers.parameters(L, kSoilPhi) * pi / 180.0f;
    const float del = SoilLayers.parameters(L, kSoilDela) * pi / 180.0f;
    computeCohesionPressureCoefficient(on, formula, phi, del, alpha, beta, Kc(i));
    computePressureCoefficientComponents(on, formula, phi, del, alpha, beta, Kq(i));
    addLayerSliceEarthPressure(i, L - 1, zS(i), H(b, i), w1, h, on, formula, phi, del, alpha, beta, yw, SH);
    WedgeStripArray H0{};
    H0(i) = H(0, i);
    computeWaterPressureOnSegment(i, on, w1, h, H0, yw, del, Kq(i), WH);
    if (formula == kCoefficientFromSlipPlane)
      cohSum(i) = Kc(i) * SoilLayers.parameters(L, kSoilC) * h / 20.0f * std::cos(del);
    for (int bb = b - 1; bb >= 0; --bb) {
      const int La = bb + 1;
      inclination(bb, xs(i), beta);
      const float phiA = SoilLayers.parameters(La, kSoilPhi) * pi / 180.0f;
      const float delA = SoilLayers.parameters(La, kSoilDela) * pi / 180.0f;
      addLayerSliceEarthPressure(i, bb, H(bb + 1, i), H(bb, i), w1, h, on, formula, phiA, delA, alpha, beta, yw, SH);
    }
  }

  // Loads on the ground over the wedge, each list while its switch is on.
  const float fVariable = RunIndices.variantFlag == 2 || gammaG == 0.0f ? 0.0f : gammaQ / gammaG;
  auto addStripLoad = [&](int i, float Q, float f) {
    if (baseLayer(i) == 0) return;
    if (formula == kCoefficientFromSlipPlane)
      loadSum(i) = loadSum(i) + Q * f * Kq(i) * h / 20.0f * std::cos(delta);
    else
      loadSum(i) = loadSum(i) + Q * f * Kq(i) / 20.0f;
  };
  if (CalcOptions.surfaceLoadsOn == kYes) {
    const int rows = LoadTables.surfaceLoadCount > kSurfaceLoadCapacity ? kSurfaceLoadCapacity
                                                                        : LoadTables.surfaceLoadCount;
    for (int k = 1; k <= rows; ++k) {
      const float pa = LoadTables.surfaceLoadValue(k, kLoadStart);
      const float pe = LoadTables.surfaceLoadValue(k, kLoadEnd);
      if (pa == 0.0f && pe == 0.0f) continue;
      const float f = LoadTables.surfaceLoadFlag(k) == kVariableLoad ? fVariable : 1.0f;
      for (int i = 1; i <= kWedgeStripCount; ++i) {
        const float s1 = xs(i) - dx / 2.0f;
        addStripLoad(i, surfaceLoadOnStrip(LoadTables.surfaceLoadX(k, kLoadStart), LoadTables.surfaceLoadX(k, kLoadEnd),
                                           pa, pe, s1, s1 + dx),
                     f);
      }
    }
  }
  if (CalcOptions.lineLoadsOn == kYes) {
    const int rows = LoadTables.lineLoadCount > kLineLoadCapacity ? kLineLoadCapacity : LoadTables.lineLoadCount;
    for (int k = 1; k <= rows; ++k) {
      const float P = LoadTables.lineLoadValue(k);
      if (P == 0.0f) continue;
      const float f = LoadTables.lineLoadFlag(k) == kVariableLoad ? fVariable : 1.0f;
      const float x = LoadTables.lineLoadX(k);
      for (int i = 1; i <= kWedgeStripCount; ++i) {
        const float s1 = xs(i) - dx / 2.0f;
        if (s1 <= x && x < s1 + dx) {
          addStripLoad(i, P, f);
          break;  // a line load counts in the first strip that holds it
        }
      }
    }
  }

  // Resultant and its level.
  float E = 0.0f;
  float moment = 0.0f;
  for (int i = 1; i <= kWedgeStripCount; ++i) {
    float e = SH(i) + loadSum(i) + cohSum(i) + WH(i);
    if (e < 0.0f) e = 0.0f;
    E = E + e;
    moment = moment + e * (H(0, i) + zS(i)) / 2.0f;
  }
  const float ybar = E != 0.0f ? moment / E : 0.0f;
  W.endWedgeForces(kRightWedgeForce) = E;
  W.endWedgeForces(kRightWedgeLevel) = y1 + yG1 - ybar;
  saved.restore();
}
