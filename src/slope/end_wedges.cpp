#include "slope/end_wedges.h"

#include <cmath>

#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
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

// The right wedge while its earth pressure is summed: the 20 strips between
// the foot and the end of the slip line, their heights and their shares of
// the force. Lengths in m, forces in kN/m.
struct RightWedge {
  int nLay = 0;        // layers in use
  int nw = 0;          // points of the wedge line
  float x1 = 0.0f;     // the foot
  float y1 = 0.0f;
  float yG1 = 0.0f;    // the ground over the foot
  float h = 0.0f;      // the wedge's height at the foot
  float dx = 0.0f;     // strip width
  int formula = 0;     // how the coefficients are found
  WedgeStripArray xs{}, yw{}, zS{}, SH{}, WH{}, loadSum{}, cohSum{}, Kc{}, Kq{};
  Arr2<float, 0, kLayerCapacity, 1, kWedgeStripCount> H{};  // boundary heights
  Arr<int, 1, kWedgeStripCount> baseLayer{};                 // 0: no soil over the slip line
};

// Geometry of the wedge from the right wedge line of SlipCircleWork: foot,
// ground over it, height and the strip centres. False when the line has
// fewer than two points.
bool measureWedge(RightWedge& w) {
  w.nw = W.rightWedgeCount > kWedgePointCapacity ? kWedgePointCapacity : W.rightWedgeCount;
  if (w.nw < 2) return false;
  w.x1 = W.rightWedgeA(1);
  w.y1 = W.rightWedgeB(1);
  const float xn = W.rightWedgeA(w.nw);
  const int np0 = boundaryPointsInUse(0);
  for (int k = 2; k <= np0; ++k)
    if (SoilLayers.boundaryX(0, k - 1) <= w.x1 && w.x1 <= SoilLayers.boundaryX(0, k))
      w.yG1 = interpolate(SoilLayers.boundaryY(0, k - 1), SoilLayers.boundaryY(0, k), SoilLayers.boundaryX(0, k - 1),
                          SoilLayers.boundaryX(0, k), w.x1);
  w.h = w.yG1 - w.y1;
  w.dx = (xn - w.x1) / 20.0f;
  for (int i = 1; i <= kWedgeStripCount; ++i) w.xs(i) = w.x1 + (static_cast<float>(i) - 0.5f) * w.dx;
  return true;
}

// Boundary heights (SoilLayers, SegmentTables), water levels (WaterLines,
// with groundwater on) and the slip line at the strip centres. Returns 0, or
// the message of the first centre outside a line (kMsgEndWedgeOutsideBoundary,
// kMsgEndWedgeOutsideWater, kMsgEndWedgeStripOutside).
int findStripHeights(RightWedge& w) {
  for (int b = 0; b <= w.nLay; ++b) {
    const int np = boundaryPointsInUse(b);
    for (int i = 1; i <= kWedgeStripCount; ++i) {
      bool found = false;
      for (int k = 2; k <= np && !found; ++k)
        if (SoilLayers.boundaryX(b, k - 1) <= w.xs(i) && w.xs(i) <= SoilLayers.boundaryX(b, k)) {
          w.H(b, i) = boundaryLineHeight(b, k, w.xs(i));
          found = true;
        }
      if (!found) return kMsgEndWedgeOutsideBoundary;
    }
  }
  const bool water = CalcOptions.groundwaterOn == kYes;
  if (water) {
    const int np = WaterLines.gwPointCount > kWaterPoints ? kWaterPoints : WaterLines.gwPointCount;
    for (int i = 1; i <= kWedgeStripCount; ++i) {
      bool found = false;
      for (int k = 2; k <= np && !found; ++k)
        if (WaterLines.gwX(k - 1) <= w.xs(i) && w.xs(i) <= WaterLines.gwX(k)) {
          w.yw(i) = waterLineHeight(k, w.xs(i));
          found = true;
        }
      if (!found) return kMsgEndWedgeOutsideWater;
    }
  }
  for (int i = 1; i <= kWedgeStripCount; ++i) {
    bool found = false;
    for (int k = 2; k <= w.nw && !found; ++k)
      if (W.rightWedgeA(k - 1) <= w.xs(i) && w.xs(i) <= W.rightWedgeA(k)) {
        w.zS(i) = interpolate(W.rightWedgeB(k - 1), W.rightWedgeB(k), W.rightWedgeA(k - 1), W.rightWedgeA(k), w.xs(i));
        found = true;
      }
    if (!found) return kMsgEndWedgeStripOutside;
  }
  return 0;
}

// Inclination of boundary b at x (radians): the last segment with
// X(k-1) <= x < X(k); beta is left as it is where none holds x.
void boundaryInclination(int b, float x, float& beta) {
  const int np = boundaryPointsInUse(b);
  for (int k = 2; k <= np; ++k)
    if (SoilLayers.boundaryX(b, k - 1) <= x && x < SoilLayers.boundaryX(b, k))
      beta = std::atan(SegmentTables.boundarySlope(b, k));
}

// The soil's earth pressure on strip i with Coulomb's coefficients (without
// wall friction and wall inclination): the coefficients Kc, Kq of the layer
// at the slip line, the pressure of every layer above it (SH), water
// over the ground (WH) and, for coefficients from the slip plane, the
// cohesion term (cohSum). Notes the strip's base layer; a strip whose slip
// line is at or above the ground carries nothing.
void addStripEarthPressure(RightWedge& w, int i) {
  const float pi = GeometryConstants.pi;
  const float w1 = 1.0f / 20.0f;
  const float alpha = 0.0f;
  const int on = 1;
  if (w.zS(i) >= w.H(0, i)) return;  // the slip line at or above the ground: nothing
  int b = 0;
  for (int bb = w.nLay; bb >= 0; --bb)
    if (w.H(bb, i) > w.zS(i)) {
      b = bb;
      break;
    }
  // Below the lowest boundary the strip takes the lowest layer.
  const int L = b + 1 <= w.nLay ? b + 1 : w.nLay;
  if (L < 1) return;
  w.baseLayer(i) = L;
  float beta = 0.0f;
  boundaryInclination(b, w.xs(i), beta);
  const float phi = SoilLayers.parameters(L, kSoilPhi) * pi / 180.0f;
  const float del = SoilLayers.parameters(L, kSoilDela) * pi / 180.0f;
  computeCohesionPressureCoefficient(on, w.formula, phi, del, alpha, beta, w.Kc(i));
  computePressureCoefficientComponents(on, w.formula, phi, del, alpha, beta, w.Kq(i));
  addLayerSliceEarthPressure(i, L - 1, w.zS(i), w.H(b, i), w1, w.h, on, w.formula, phi, del, alpha, beta, w.yw, w.SH);
  WedgeStripArray H0{};
  H0(i) = w.H(0, i);
  computeWaterPressureOnSegment(i, on, w1, w.h, H0, w.yw, del, w.Kq(i), w.WH);
  if (w.formula == kCoefficientFromSlipPlane)
    w.cohSum(i) = w.Kc(i) * SoilLayers.parameters(L, kSoilC) * w.h / 20.0f * std::cos(del);
  for (int bb = b - 1; bb >= 0; --bb) {
    const int La = bb + 1;
    boundaryInclination(bb, w.xs(i), beta);
    const float phiA = SoilLayers.parameters(La, kSoilPhi) * pi / 180.0f;
    const float delA = SoilLayers.parameters(La, kSoilDela) * pi / 180.0f;
    addLayerSliceEarthPressure(i, bb, w.H(bb + 1, i), w.H(bb, i), w1, w.h, on, w.formula, phiA, delA, alpha, beta,
                               w.yw, w.SH);
  }
}

// A ground load Q (kN/m) on strip i, times the factor f of its kind, as
// earth pressure through the strip's Kq into loadSum; nothing on a strip
// without soil over its slip line. The load is taken as the pressure Q / dx
// on the strip's width, which acts over the strip's share h / 20 of the
// wedge's height, as the soil's weight does: a uniform surcharge q over the
// wedge then gives q Kq h (Coulomb), and a line load P on the critical
// wedge of level ground P tan(theta - phi), as Coulomb's trial wedge does.
// (Q itself in place of its pressure gave the surcharge a share dx of
// that, a tenth and less of it on wedges a few metres long, in both the
// slip-plane and the closed form of the coefficients.)
void addStripLoad(RightWedge& w, int i, float Q, float f) {
  const float delta = 0.0f;
  if (w.baseLayer(i) == 0 || !(w.dx > 0.0f)) return;
  const float q = Q / w.dx;
  w.loadSum(i) = w.loadSum(i) + q * f * w.Kq(i) * w.h / 20.0f * std::cos(delta);
}

// The surface loads of LoadTables (kN/m²) on the strips; a variable load
// with the factor fVariable.
void addSurfaceLoads(RightWedge& w, float fVariable) {
  const int rows = LoadTables.surfaceLoadCount > kSurfaceLoadCapacity ? kSurfaceLoadCapacity
                                                                      : LoadTables.surfaceLoadCount;
  for (int k = 1; k <= rows; ++k) {
    const float pa = LoadTables.surfaceLoadValue(k, kLoadStart);
    const float pe = LoadTables.surfaceLoadValue(k, kLoadEnd);
    if (pa == 0.0f && pe == 0.0f) continue;
    const float f = LoadTables.surfaceLoadFlag(k) == kVariableLoad ? fVariable : 1.0f;
    for (int i = 1; i <= kWedgeStripCount; ++i) {
      const float s1 = w.xs(i) - w.dx / 2.0f;
      addStripLoad(w, i,
                   surfaceLoadOnStrip(LoadTables.surfaceLoadX(k, kLoadStart), LoadTables.surfaceLoadX(k, kLoadEnd), pa,
                                      pe, s1, s1 + w.dx),
                   f);
    }
  }
}

// The line loads of LoadTables (kN/m) on the strips; a variable load with
// the factor fVariable.
void addLineLoads(RightWedge& w, float fVariable) {
  const int rows = LoadTables.lineLoadCount > kLineLoadCapacity ? kLineLoadCapacity : LoadTables.lineLoadCount;
  for (int k = 1; k <= rows; ++k) {
    const float P = LoadTables.lineLoadValue(k);
    if (P == 0.0f) continue;
    const float f = LoadTables.lineLoadFlag(k) == kVariableLoad ? fVariable : 1.0f;
    const float x = LoadTables.lineLoadX(k);
    for (int i = 1; i <= kWedgeStripCount; ++i) {
      const float s1 = w.xs(i) - w.dx / 2.0f;
      if (s1 <= x && x < s1 + w.dx) {
        addStripLoad(w, i, P, f);
        break;  // a line load counts in the first strip that holds it
      }
    }
  }
}

// The resultant of the strips' forces (a negative strip counts 0) and its
// level, into endWedgeForces of SlipCircleWork (kN/m, m).
void storeResultant(const RightWedge& w) {
  float E = 0.0f;
  float moment = 0.0f;
  for (int i = 1; i <= kWedgeStripCount; ++i) {
    float e = w.SH(i) + w.loadSum(i) + w.cohSum(i) + w.WH(i);
    if (e < 0.0f) e = 0.0f;
    E = E + e;
    moment = moment + e * (w.H(0, i) + w.zS(i)) / 2.0f;
  }
  const float ybar = E != 0.0f ? moment / E : 0.0f;
  W.endWedgeForces(kRightWedgeForce) = E;
  W.endWedgeForces(kRightWedgeLevel) = w.y1 + w.yG1 - ybar;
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
  RightWedge w;
  w.nLay = saved.n;
  slopeFactorSetUp();
  applyDesignSoil(w.nLay);
  const float gammaG = slopePermanentFactor();
  const float gammaQ = slopeVariableFactor();
  // The exit on an error puts the task's soil values back after the message.
  auto fail = [&](int number) {
    raiseSlopeError(number);
    saved.restore();
  };

  if (!measureWedge(w)) return fail(kMsgEndWedgeStripOutside);
  if (const int message = findStripHeights(w); message != 0) return fail(message);
  w.formula = chosenSlopeMethod().closedFormEndWedges ? kCoefficientClosedForm : kCoefficientFromSlipPlane;
  for (int i = 1; i <= kWedgeStripCount; ++i) addStripEarthPressure(w, i);

  // Loads on the ground over the wedge, each list while its switch is on.
  const float fVariable = RunIndices.variantFlag == 2 || gammaG == 0.0f ? 0.0f : gammaQ / gammaG;
  if (CalcOptions.surfaceLoadsOn == kYes) addSurfaceLoads(w, fVariable);
  if (CalcOptions.lineLoadsOn == kYes) addLineLoads(w, fVariable);

  storeResultant(w);
  saved.restore();
}
