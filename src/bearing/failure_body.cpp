#include "bearing/failure_body.h"

#include <algorithm>
#include <cmath>

#include "bearing/bearing_messages.h"
#include "bearing/bearing_pictures.h"
#include "bearing/effective_base.h"
#include "bearing/failure_soil.h"
#include "bearing/foundation_load.h"
#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/polyline_ref.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"

namespace {

constexpr int kMaxPasses = 200;
constexpr int kMaxOpeningPasses = 20;
constexpr int kMaxObstructions = 25;
// Two heights of the failure ground line closer than this are level, m: a
// point inserted on a level ground line (the ground over A, the base level)
// comes out a hair above or below its neighbours, by up to some 1e-4 m on a
// site some hundred metres above the datum, and the sign of that hair must
// not decide whether the ground in front rises or drops.
constexpr float kLevelTolerance = ties::kSameHeight;

float pi() { return GeometryConstants.pi; }
float toDeg(float r) { return r / pi() * 180.0f; }
bool failed() { return ProgramControl.programState > 0; }

void failSwitch(int number) {
  raiseBearingError(number);
  CalcOptions.bearingCheckOn = kNo;
}

int layerCount() { return std::clamp(SoilLayers.layerCount, 0, kLayerCapacity); }

}  // namespace

void computeLoadInclination(const int& loadCase) {
  BearingWorkRecord& W = BearingWork;
  const bool first = loadCase == 1 || loadCase == 3;
  const float H = first ? W.firstH : W.governingH;
  const float V = first ? W.firstV : W.governingV;
  const BearingMethodTraits& method = chosenBearingMethod();
  W.delta = std::atan(H / V);
  if (method.cohesionInLoadInclination)
    W.deltaC = W.phi == 0.0f ? 0.0f : std::atan(H / (V + W.effectiveArea * W.c / std::tan(W.phi)));
  else
    W.deltaC = W.delta;
  W.alpha = foundationBaseAlpha();
  W.delta = W.delta - W.alpha;
  W.deltaC = W.deltaC - W.alpha;
  W.deltaReport = W.delta;
  const float R = std::sqrt(H * H + V * V);
  const int pair = first ? 1 : 2;
  W.normalComponent[pair] = R * std::cos(W.delta);
  W.tangentialComponent[pair] = R * std::sin(W.delta);
  if (!std::isfinite(W.delta) || !std::isfinite(W.deltaC) || !std::isfinite(W.alpha))
    return raiseBearingError(kMsgBodyUndetermined);
  if (loadCase == 3 || loadCase == 4) return;
  // The factor tables end at a base inclination of 35 and a load inclination
  // of 40 degrees.
  const bool tableLimits = method.anglesWithinFactorTables;
  if (tableLimits && toDeg(W.alpha) > 35.0f) return raiseBearingError(kMsgPreglBaseAbove35);
  if (std::fabs(W.delta) < 0.000001f) W.delta = 0.0f;
  if (W.delta < 0.0f && method.cohesionInLoadInclination) return raiseBearingError(kMsgLoadAgainstFailure);
  if (tableLimits && toDeg(W.delta) > 40.0f) return raiseBearingError(kMsgPreglLoadAbove40);
}

void computeWedgeAngle() {
  BearingWorkRecord& W = BearingWork;
  if (W.phi == 0.0f) {
    W.theta = pi() / 4.0f;
  } else {
    if (W.deltaC > W.phi) return raiseBearingError(kMsgWedgeAboveFriction);
    const float cd = std::cos(W.deltaC), cp = std::cos(W.phi);
    const float sd = std::sin(W.deltaC), sp = std::sin(W.phi);
    // deltaC just below phi may round the difference below 0.
    const float w = std::sqrt(std::max(0.0f, cd * cd - cp * cp));
    W.theta = std::atan((cd * w + cd * cd - cp * cp) / (sp * cp + sd * cd + sd * w));
    if (std::fabs(W.theta) < 0.01f) W.theta = 1.0f;
  }
  W.deltaFlag = W.delta >= W.phi ? 1 : 0;
}

void buildActiveWedge(float& psi, float& theta1, float& theta2) {
  BearingWorkRecord& W = BearingWork;
  const float phi = W.phi;
  psi = pi() / 4.0f - phi / 2.0f;
  theta1 = pi() / 4.0f + phi / 2.0f;
  theta2 = theta1;
  if (chosenBearingMethod().wedgeTipFromTheta) {
    const float mA = std::tan(-(pi() / 2.0f + phi - W.theta + W.alpha));
    const float mB = std::tan(W.theta - W.alpha);
    if (mA == mB) return raiseBearingError(kMsgWedgeSidesParallel);
    W.xW = (W.xA * mA - W.xB * mB + W.yB - W.yA) / (mA - mB);
    W.yW = mA * (W.xW - W.xA) + W.yA;
  } else {
    float s = W.effectiveWidth / (2.0f * std::cos(pi() / 4.0f + phi / 2.0f));
    if ((W.beta != 0.0f || W.delta != 0.0f || W.alpha != 0.0f) && phi != 0.0f) {
      if (W.beta > phi) return failSwitch(kMsgTerrainSteeperThanPhi);
      const float e1 = std::asin(std::max(-1.0f, -std::sin(W.beta) / std::sin(phi)));
      if (W.delta > phi) return failSwitch(kMsgLoadSteeperThanPhi);
      // A load inclined backwards by more than phi leaves asin without a value.
      const float r2 = -std::sin(W.delta) / std::sin(phi);
      if (!(r2 >= -1.0f && r2 <= 1.0f)) return failSwitch(kMsgBodyUndetermined);
      const float e2 = std::asin(r2);
      psi = pi() / 4.0f - phi / 2.0f - (e1 + W.beta) / 2.0f;
      theta1 = pi() / 4.0f + phi / 2.0f - (e2 - W.delta) / 2.0f;
      theta2 = pi() / 4.0f + phi / 2.0f + (e2 - W.delta) / 2.0f;
      s = W.effectiveWidth * std::sin(theta2) / (std::cos(W.alpha) * std::sin(theta1 + theta2));
    }
    W.xW = W.xA + s * std::cos(W.alpha + theta1);
    W.yW = W.yA - s * std::sin(W.alpha + theta1);
  }
  if (!std::isfinite(W.xW) || !std::isfinite(W.yW)) return failSwitch(kMsgBodyUndetermined);
  if (!(W.xW > W.pictureLeft && W.yW > W.pictureBottom)) return raiseBearingError(kMsgWedgeTipOutside);

  for (int i = 1; i <= layerCount(); ++i) {
    W.areaAboveWater[i] = 0.0f;
    W.areaBelowWater[i] = 0.0f;
    W.slipLength[i] = 0.0f;
    W.normalWeight[i] = 0.0f;
  }
  W.triangleX[1] = W.xB;
  W.triangleY[1] = W.yB;
  W.triangleX[2] = W.xW;
  W.triangleY[2] = W.yW;
  W.triangleX[3] = W.xA;
  W.triangleY[3] = W.yA;
  W.triangleX[4] = W.xB;
  W.triangleY[4] = W.yB;
  computeWedgeTriangleAreas();
  if (failed()) return;
  drawActiveWedge(14, 14);
  gfx::flushGraphics();
}

namespace {

// The exit point on the failure ground line at distance Lp from A. False
// when no segment holds a root; lastBothRight says whether both roots of the
// last segment tried fell at A or to its right. Each segment's line is met
// with the circle about A in double, for the offset u = x - xA: the squares
// of absolute coordinates (xA squared is some 1e5 to 1e6 m2 on a site some
// hundred metres from the datum) cancelled to nothing in single precision.
// A root within 1e-6 m of a segment's end lies on the segment.
bool findExitPoint(float Lp, bool& lastBothRight) {
  BearingWorkRecord& W = BearingWork;
  const GroundCopy& f = W.failureGround;
  const int m = std::clamp(f.count, 0, kFailureGroundCapacity);
  constexpr double kOnSegment = 1e-6;
  const double xA = W.xA;
  lastBothRight = false;
  for (int j = 2; j <= m; ++j) {
    const float sj = (f.y[j] - f.y[j - 1]) / (f.x[j] - f.x[j - 1]);
    const double s = sj;
    // The line's height over A at u = 0.
    const double c = (static_cast<double>(f.y[j - 1]) - W.yA) + s * (xA - f.x[j - 1]);
    const double P = s * c / (1.0 + s * s);
    const double Q = (c * c - static_cast<double>(Lp) * Lp) / (1.0 + s * s);
    const double D = P * P - Q;
    if (!(D >= 0.0)) continue;
    const double r1 = xA + (std::sqrt(D) - P);
    const double r2 = xA + (-P - std::sqrt(D));
    lastBothRight = r1 >= f.x[m] && r2 >= f.x[m];
    const double lo = static_cast<double>(f.x[j - 1]) - kOnSegment;
    const double hi = static_cast<double>(f.x[j]) + kOnSegment;
    double x = 0.0;
    if (lo <= r1 && r1 <= hi)
      x = r1;
    else if (lo <= r2 && r2 <= hi)
      x = r2;
    else
      continue;
    x = std::clamp(x, static_cast<double>(f.x[j - 1]), static_cast<double>(f.x[j]));
    W.xP = static_cast<float>(x);
    W.yP = sj * (W.xP - f.x[j - 1]) + f.y[j - 1];
    return true;
  }
  return false;
}

// Lowers P where the straight line A-P would leave the ground between them.
void clearGroundObstruction() {
  BearingWorkRecord& W = BearingWork;
  const int ng = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (ng < 2) return;
  const PolylineRef ground = polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, 0);
  for (int pass = 0; pass < kMaxObstructions; ++pass) {
    if (W.variant == 1 || W.variant == 2) return;
    const float sAP = (W.yA - W.yP) / (W.xA - W.xP);
    int start = ng;
    for (int k = 1; k <= ng; ++k)
      if (SoilLayers.boundaryX(0, k) > W.xA) {
        start = k;
        break;
      }
    int a = 0, b = 0, flag = 0;
    float xs = 0, ys = 0;
    for (;;) {
      if (start < 2) return;
      a = start;
      b = 1;
      intersectLineWithPolyline(W.xA, W.yA, sAP, a, b, ground, xs, ys, flag);
      if (flag == 1 && xs > W.xA) {
        --start;
        continue;
      }
      break;
    }
    if (flag != 1) return;
    if (!(xs > W.xP + 0.001f)) return;
    const int g = std::min(a, b);
    const float xg = SoilLayers.boundaryX(0, g), yg = SoilLayers.boundaryY(0, g) - 0.005f;
    if (ties::samePosition(W.xA, xg)) return;
    W.beta = std::atan((W.yA - yg) / (W.xA - xg));
    W.yP = interpolateLinear(W.yA, yg, W.xA, xg, W.xP);
  }
}

// A body whose exit at distance Lp from A lies beyond the ground line in
// front: the x where that line would have to begin, the crossing of the
// circle of radius Lp about A with the line's first segment carried on to
// the left (with level ground when the segment does not reach it), less
// 0.5 m and rounded down to 0.1 m; the leftmost over the variants stays in
// exitNeededX (m).
// Where the circle of radius Lp about A meets the failure ground line's
// first segment carried on to the left, or level ground through A when it
// does not reach it (the leftmost of the two; m).
double exitOnCarriedLine(float Lp) {
  const BearingWorkRecord& W = BearingWork;
  const GroundCopy& f = W.failureGround;
  const int m = std::clamp(f.count, 0, kFailureGroundCapacity);
  double x = static_cast<double>(W.xA) - Lp;
  if (m >= 2 && f.x[2] > f.x[1]) {
    const double s = (static_cast<double>(f.y[2]) - f.y[1]) / (static_cast<double>(f.x[2]) - f.x[1]);
    const double b = f.y[1] - static_cast<double>(W.yA) - s * f.x[1];
    const double P = (s * b - W.xA) / (1.0 + s * s);
    const double Q = (b * b + static_cast<double>(W.xA) * W.xA - static_cast<double>(Lp) * Lp) / (1.0 + s * s);
    if (P * P - Q >= 0.0) x = std::min(x, -P - std::sqrt(P * P - Q));
  }
  return x;
}

// The exit P of a body that ends short of the plane of the terrain
// inclination in front (method 9, limitingTerrainInclination): the circle of
// radius Lp about A, the left end of the effective base, meets no ground
// because A lies right of the base's left end, where that plane begins (the
// failure ground line's last point), by more than Lp (a small effective
// width under a large eccentricity). P lies on the base plane, on the line
// from A to that end, Lp from A (never beyond the end); on level ground
// through A where A is the end itself. Reads and writes BearingWork (xP, yP;
// m); no error.
void exitOnBasePlane(float Lp) {
  BearingWorkRecord& W = BearingWork;
  const GroundCopy& f = W.failureGround;
  const int m = std::clamp(f.count, 0, kFailureGroundCapacity);
  const double dx = m >= 1 ? static_cast<double>(f.x[m]) - W.xA : 0.0;
  const double dy = m >= 1 ? static_cast<double>(f.y[m]) - W.yA : 0.0;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 0.0)) {
    W.xP = W.xA - Lp;
    W.yP = W.yA;
    return;
  }
  const double share = std::min(static_cast<double>(Lp), d) / d;
  W.xP = static_cast<float>(W.xA + share * dx);
  W.yP = static_cast<float>(W.yA + share * dy);
}

void noteMissingExit(float Lp) {
  BearingWorkRecord& W = BearingWork;
  const double x = exitOnCarriedLine(Lp);
  const float needed = static_cast<float>(std::floor((x - 0.5) * 10.0) / 10.0);
  if (!std::isfinite(needed)) return;
  if (W.exitMissing == 0 || needed < W.exitNeededX) W.exitNeededX = needed;
  W.exitMissing = 1;
}

}  // namespace

void buildLogSpiralZone(const float& psi, const float& theta1, const float& /*theta2*/, int& restart) {
  restart = 0;
  BearingWorkRecord& W = BearingWork;
  const BearingMethodTraits& method = chosenBearingMethod();
  const bool classic = method.plainSpiralExit;
  const float phi = W.phi;
  const float tp = std::tan(phi);
  const float r0 = std::sqrt((W.xA - W.xW) * (W.xA - W.xW) + (W.yA - W.yW) * (W.yA - W.yW));
  float theta0 = pi() / 2.0f;
  float Theta = 0.0f;
  int p = 0;
  for (;;) {
    float Lp = 0.0f;
    if (classic) {
      Lp = 2.0f * r0 * std::exp(theta0 * tp) * std::cos(pi() / 4.0f - phi / 2.0f);
    } else {
      Theta = pi() - W.alpha - W.beta - psi - theta1;
      Lp = r0 * std::pow(2.7182817f, Theta * tp) * std::cos(phi) / std::cos(psi + phi);
    }
    W.exitLength = Lp;
    ++p;
    bool lastBothRight = false;
    if (!findExitPoint(Lp, lastBothRight)) {
      const GroundCopy& f = W.failureGround;
      const int m = std::clamp(f.count, 0, kFailureGroundCapacity);
      if (method.limitingTerrainInclination && m >= 2 && exitOnCarriedLine(Lp) < f.x[1]) {
        // The plane of the terrain inclination meets the body left of where
        // the ground line begins: the line is too short for this body.
        noteMissingExit(Lp);
        reportMessageReal(kMsgBodyNoExit, Lp);
        ProgramControl.programState = kStateError;
        return;
      } else if (method.limitingTerrainInclination && m >= 2) {
        exitOnBasePlane(Lp);
      } else if (lastBothRight) {
        noteMissingExit(Lp);
        return failSwitch(kMsgExitBeyondGround);
      } else if (W.variant == 4) {
        // "Diese Variante wird nicht berechnet": the variant ends here, with
        // the check left on for the other variants. Without the error state
        // the passive wedge would take the spiral of an earlier pass.
        noteMissingExit(Lp);
        reportMessage(kMsgNoExitOnRealGround);
        ProgramControl.programState = kStateError;
        return;
      } else {
        noteMissingExit(Lp);
        reportMessageReal(kMsgBodyNoExit, Lp);
        ProgramControl.programState = kStateError;
        CalcOptions.bearingCheckOn = kNo;
        return;
      }
    }
    clearGroundObstruction();
    W.beta = std::atan((W.yA - W.yP) / (W.xA - W.xP));
    if (method.substituteSlope && W.slopeFlag == 1) {
      W.beta = W.substituteSlopeAngle;
      W.xP = W.xA - Lp * std::cos(W.beta);
      W.yP = W.yA - Lp * std::sin(W.beta);
    }
    if (method.anglesWithinFactorTables && toDeg(W.beta) > 35.0f)
      return failSwitch(kMsgPreglTerrainAbove35);
    if (W.beta < 0.0f) {
      W.xP = W.xA - Lp;
      W.yP = W.yA;
      W.beta = 0.0f;
    }
    if (classic)
      Theta = pi() / 4.0f - phi / 2.0f + W.theta - W.alpha - W.beta;
    else
      Theta = pi() - W.alpha - W.beta - psi - theta1;
    if (p > kMaxOpeningPasses) return failSwitch(kMsgSpiralNotConverging);
    if (std::fabs(theta0 - Theta) > pi() / 180.0f) {
      theta0 = Theta;
      continue;
    }
    break;
  }
  if (theta0 < 0.0f) return failSwitch(kMsgSpiralAngleNegative);
  W.spiralOpening = Theta;

  // The spiral in steps of 10 degrees, the last step ending at Theta.
  const float a0 = classic ? W.alpha + pi() / 2.0f + phi - W.theta : W.alpha + theta1;
  int n = 1;
  W.spiralX[1] = W.xW;
  W.spiralY[1] = W.yW;
  float t = 0.0f;
  int step = 0;
  while (t < Theta) {
    ++step;
    t = static_cast<float>(step) * pi() / 18.0f;
    if (t > Theta - 0.0001f) t = Theta;
    const float r = r0 * std::exp(t * tp);
    float w = a0 + t;
    const int wholeDegrees = static_cast<int>(std::fabs(w) / pi() * 180.0f);
    if (wholeDegrees == 90 || wholeDegrees == 270) w = w + pi() / 180.0f;
    if (n >= kSpiralPointCapacity) return raiseBearingError(kMsgSpiralTooManyPoints);
    ++n;
    W.spiralX[n] = W.xA + r * std::cos(w);
    W.spiralY[n] = W.yA - r * std::fabs(std::sin(w));
    if (W.spiralX[n] != W.spiralX[n - 1]) {
      W.triangleX[1] = W.spiralX[n - 1];
      W.triangleY[1] = W.spiralY[n - 1];
      W.triangleX[2] = W.spiralX[n];
      W.triangleY[2] = W.spiralY[n];
      W.triangleX[3] = W.xA;
      W.triangleY[3] = W.yA;
      W.triangleX[4] = W.triangleX[1];
      W.triangleY[4] = W.triangleY[1];
      computeWedgeTriangleAreas();
      if (failed()) return;
    }
    if (t >= Theta) break;
  }
  W.spiralCount = n;
  drawLogSpiralZone(14);
  gfx::flushGraphics();
}

void computeFailureBodyDepth() {
  BearingWorkRecord& W = BearingWork;
  float lowest = 1e11f;
  const int n = std::clamp(W.spiralCount, 0, kSpiralPointCapacity);
  for (int k = 2; k <= n; ++k) lowest = std::min(lowest, W.spiralY[k]);
  W.bodyDepth = W.baseLeftY - lowest;
}

void buildPassiveWedge() {
  BearingWorkRecord& W = BearingWork;
  const int m = std::clamp(W.spiralCount, 0, kSpiralPointCapacity);
  if (m == 0) {
    ProgramControl.programState = kStateError;
    return;
  }
  W.triangleX[1] = W.spiralX[m];
  W.triangleY[1] = W.spiralY[m];
  W.triangleX[2] = W.xP;
  W.triangleY[2] = W.yP;
  W.triangleX[3] = W.xA;
  W.triangleY[3] = W.yA;
  W.triangleX[4] = W.triangleX[1];
  W.triangleY[4] = W.triangleY[1];
  movePenTo(W.triangleX[1], W.triangleY[1]);
  drawLineTo(W.xP, W.yP, 15);
  drawLineTo(W.xA, W.yA, 15);
  drawLineTo(W.triangleX[1], W.triangleY[1], 15);
  gfx::flushGraphics();

  // Where the line P-A runs above the ground, the wedge has no soil.
  for (int k = 0; k <= 20; ++k) {
    const float x = W.xP + static_cast<float>(k) * (W.xA - W.xP) / 20.0f;
    if (x > W.xA) break;
    float g = 0;
    int status = 0;
    evaluateGroundLineAt(x, g, status);
    if (status != 0) continue;
    if (interpolateLinear(W.yP, W.yA, W.xP, W.xA, x) > g + 0.005f) {
      if (chosenBearingMethod().limitingTerrainInclination) ProgramControl.programState = kStateWarnings;
      return;
    }
  }
  computeWedgeTriangleAreas();
  if (failed()) return;
  drawPassiveWedge(14);
  gfx::flushGraphics();
  computeFailureBodyDepth();
  W.bodyDepth = std::max(W.bodyDepth, W.yA - W.yP);
}

void buildFailureBodyOnce() {
  float psi = 0, theta1 = 0, theta2 = 0;
  int restart = 0;
  computeEffectiveBase();
  if (failed()) return;
  computeLoadInclination(2);
  if (failed()) return;
  computeWedgeAngle();
  if (failed()) return;
  buildActiveWedge(psi, theta1, theta2);
  if (failed()) return;
  buildLogSpiralZone(psi, theta1, theta2, restart);
  if (failed()) return;
  buildPassiveWedge();
}

namespace {
// One pass with the soil measured: false when the iteration must stop.
bool passWithSoil(bool clearState) {
  buildFailureBodyOnce();
  if (failed()) return false;
  if (clearState) ProgramControl.programState = kStateOk;
  computeSurchargeBesideBase();
  if (failed()) return false;
  if (ProgramControl.programState == kStateWarnings && chosenBearingMethod().limitingTerrainInclination) return false;
  averageSoilParameters();
  return !failed();
}
}  // namespace

void iterateFailureBody() {
  BearingWorkRecord& W = BearingWork;
  const int count = layerCount();
  // The ground inclination of the body is read by the active wedge before
  // the spiral sets it: within this call the pass before gives it, but the
  // first pass starts on level ground, never on what the variant or
  // combination before left behind.
  W.beta = 0.0f;
  W.phi = 0.0f;
  W.previousPhi = 0.0f;
  W.gamma = 0.0f;
  W.c = 0.0f;
  float phiSum = 0, gamSum = 0, cSum = 0;
  for (int i = 1; i <= count; ++i) {
    phiSum += SoilLayers.parameters(i, kSoilPhi);
    gamSum += SoilLayers.parameters(i, kSoilGam);
    cSum += SoilLayers.parameters(i, kSoilC);
  }
  if (count < 1) return raiseBearingError(kMsgBodyBelowLowestBoundary);
  W.phi = phiSum / static_cast<float>(count) / 180.0f * pi();

  // The layer under the middle of the base gives the start value.
  const FoundationBaseRecord& B = FoundationBase;
  const float xm = (B.leftX + B.rightX) / 2.0f, ym = (B.leftY + B.rightY) / 2.0f;
  bool found = false;
  for (int i = 1; i <= count && !found; ++i) {
    const int n = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
    for (int k = 2; k <= n; ++k) {
      const float xa = SoilLayers.boundaryX(i, k - 1), xb = SoilLayers.boundaryX(i, k);
      if (!(xa <= xm && xm <= xb)) continue;
      if (interpolateLinear(SoilLayers.boundaryY(i, k - 1), SoilLayers.boundaryY(i, k), xa, xb, xm) < ym) {
        W.phi = SoilLayers.parameters(i, kSoilPhi) / 180.0f * pi();
        found = true;
        break;
      }
    }
  }
  W.previousPhi = W.phi;
  W.gamma = gamSum / static_cast<float>(count);
  W.c = cSum / static_cast<float>(count);
  W.ib = W.ic = W.id = 1.0f;
  const float tolerance = chosenBearingMethod().finePhiTolerance ? 0.1f : 3.0f;

  int i = 0;
  for (;;) {
    if (i > 0 && std::fabs(W.phi - W.previousPhi) <= W.previousPhi * tolerance / 100.0f) {
      W.phi = (W.phi + W.previousPhi) / 2.0f;
      W.previousPhi = W.phi;
      break;
    }
    if (W.phi != W.previousPhi) W.phi = (W.phi + W.previousPhi) / 2.0f;
    if (!passWithSoil(true)) return;
    if (W.phi == 0.0f) return;
    ++i;
    if (i >= kMaxPasses) {
      W.phi = (W.phi + W.previousPhi) / 2.0f;
      W.previousPhi = W.phi;
      break;
    }
  }
  if (!passWithSoil(false)) return;
  W.phi = W.previousPhi;

  W.layerDifferenceFlag = 0;
  const float phiDeg = toDeg(W.phi);
  for (int j = 1; j <= count; ++j)
    if (std::fabs(SoilLayers.parameters(j, kSoilPhi) - phiDeg) > 5.0f && W.slipLength[j] != 0.0f) {
      W.layerDifferenceFlag = 1;
      break;
    }
}

void checkGroundSlopeBesideBase(CheckGroundLine& /*ground*/) {
  BearingWorkRecord& W = BearingWork;
  const BearingMethodTraits& method = chosenBearingMethod();
  iterateFailureBody();
  if (failed()) return;
  GroundCopy& f = W.failureGround;
  const int m = std::clamp(f.count, 0, kFailureGroundCapacity);
  if (method.dropInFrontNoted) {
    const float limit = std::min(W.yP, W.yA - W.bodyDepth);
    for (int k = m; k >= 2; --k) {
      if (f.y[k] <= f.y[k - 1] + kLevelTolerance) continue;
      if (f.y[k - 1] > limit) reportMessage(kMsgDropEndsAboveLimit);
      break;
    }
  }
  if (method.groundBesideBaseChecked) {
    int recorded = 0;
    for (int k = m; k >= 2 && f.x[k] > W.xP; --k) {
      const float rise = f.y[k] - f.y[k - 1];
      const float a = std::atan(rise / (f.x[k] - f.x[k - 1]));
      if ((std::fabs(a) > 0.0001f && std::fabs(rise) > kLevelTolerance) || recorded > 0) ++recorded;
    }
    if (recorded > 1) reportMessage(kMsgTerrainNotPlane);
  }
  for (int k = 2; k <= m; ++k) {
    if (!(f.x[k] > W.xP)) continue;
    if (f.y[k - 1] > f.y[k]) f.y[k] = f.y[k - 1];
    int layer = 0;
    findBearingLayerAtPoint((f.x[k - 1] + f.x[k]) / 2.0f, (f.y[k - 1] + f.y[k]) / 2.0f - 0.001f, layer);
    if (ProgramControl.programState >= 1 && ProgramControl.programState <= 999) return;
    const float beta = std::atan((f.y[k] - f.y[k - 1]) / (f.x[k] - f.x[k - 1]));
    const float phi = SoilLayers.parameters(layer, kSoilPhi) / 180.0f * pi();
    if (phi <= 0.0001f) return raiseBearingError(kMsgZeroPhiInBody);
    if (phi < beta && method.groundBesideBaseChecked) return raiseBearingError(kMsgFrontSteeperThanPhi);
  }
  int k = m - 1;
  while (k >= 1 && !(f.y[k] < f.y[m] - kLevelTolerance)) --k;
  if (k < 1) return;
  W.dropIndex = k + 1;
  if (W.dropIndex == m) return;
  W.dropX = f.x[k + 1];
  iterateFailureBody();
  if (!failed() && W.xP < W.dropX) W.slopeFlag = 1;
}
