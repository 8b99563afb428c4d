// The slip-surface profile of the earth resistance: from the foot point of
// the face up through the soil layers to the ground line, a straight plane
// at the passive angle of every layer, bent where it meets layer boundaries
// or passes under a vertex of the boundary above.
#include <algorithm>
#include <cmath>

#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/result_sets.h"
#include "model/records/soil_layers.h"
#include "wall/earth_resistance.h"
#include "wall/earth_resistance_coefficients.h"
#include "wall/wall_messages.h"

namespace {

// The profile construction converts with this value, whatever the pi cell holds.
constexpr float kProfilePi = 3.1415925f;
constexpr int kEarthResistanceAtRestChoice = 3;
constexpr int kMaxProfileSteps = 2000;  // a guard against geometry that never reaches the ground line

int earthResistanceProfilePointCount(int b) { return std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints); }
float earthResistanceProfileBx(int b, int j) { return SoilLayers.boundaryX(b, j); }
float earthResistanceProfileBy(int b, int j) { return SoilLayers.boundaryY(b, j); }

// Slope and intercept of the segment of boundary b that ends at point k, as
// the segment tables derive them.
float earthResistanceProfileSegmentSlope(int b, int k) { return (earthResistanceProfileBy(b, k) - earthResistanceProfileBy(b, k - 1)) / (earthResistanceProfileBx(b, k) - earthResistanceProfileBx(b, k - 1)); }
float earthResistanceProfileSegmentHeight(int b, int k, float x) {
  const float s = earthResistanceProfileSegmentSlope(b, k);
  return s * x + (earthResistanceProfileBy(b, k) - s * earthResistanceProfileBx(b, k));
}
// Inclination of that segment: positive where it rises towards smaller x.
float segmentInclination(int b, int k) { return -std::atan(earthResistanceProfileSegmentSlope(b, k)); }

float limitToPhi(float beta, float phi) { return std::clamp(beta, -phi, phi); }

// Ground height at x; false when the ground line does not cover x.
bool groundAt(float x, float& y) {
  int status = 0;
  evaluateGroundLineAt(x, y, status);
  return status == 0;
}
bool onGroundLine(float x, float y, float tolerance) {
  float yg = 0.0f;
  return groundAt(x, yg) && std::fabs(yg - y) < tolerance;
}

struct Construction {
  int n = 0;  // profile points in use
  float phi = 0.0f;
  float beta = 0.0f;
  float theta = 0.0f;
  float refX = 0.0f;
  float followAngle = 0.0f;  // the last boundary angle of a followed lower boundary
  bool atRest = false;
  bool full = false;  // the profile ran out of capacity
  float stalledTheta = 0.0f;  // the plane angle and layer of the step before
  int stalledLayer = -1;

  float planeAngle() const { return atRest ? phi : passivePlaneAngle(phi, beta); }
  float lastX() const { return ResultSets.profileX[n]; }
  float lastY() const { return ResultSets.profileY[n]; }

  bool append(float x, float y) {
    if (n >= kFaceProfileCapacity) {
      if (!full) reportMessageInt(kMsgResistanceProfileFull, kFaceProfileCapacity);
      full = true;
      return false;
    }
    ++n;
    ResultSets.profileX[n] = x;
    ResultSets.profileY[n] = y;
    return true;
  }

  // A new plane angle after beta or phi changed: a negative one becomes
  // 0.0001 when the previous one was positive, then it is at least 0.0001.
  void renewAngle() {
    const float previous = theta;
    theta = planeAngle();
    if (theta < 0.0f && previous > 0.0f) theta = 0.0001f;
    if (theta < 0.0f) theta = 0.0001f;
  }
};

// Intersection of the slip line from (xp, yp) with boundary b, walked from
// the right towards the left over its points up to the first one at or right
// of xp. A hit that `accept` refuses shortens the polyline by its last point.
template <class Accept>
bool lineMeetsBoundary(int b, float xp, float yp, float m, Accept accept, float& hx, float& hy) {
  const int n = earthResistanceProfilePointCount(b);
  if (n < 2) return false;
  int last = n;
  for (int j = 1; j <= n; ++j)
    if (earthResistanceProfileBx(b, j) >= xp) {
      last = j;
      break;
    }
  if (last > 1 && earthResistanceProfileBx(b, last) == xp && earthResistanceProfileBy(b, last) == yp) --last;
  const PolylineRef line = polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, b);
  while (last >= 2) {
    int a = last;
    int e = 1;
    float xs = 0.0f, ys = 0.0f;
    int flag = 0;
    intersectLineWithPolyline(xp, yp, m, a, e, line, xs, ys, flag);
    if (flag != 1) return false;
    if (!accept(xs)) {
      --last;
      continue;
    }
    hx = xs;
    hy = ys;
    return true;
  }
  return false;
}

// Which segment of boundary b spans x (open at its left end); 0 if none.
int segmentHolding(int b, float x) {
  const int n = earthResistanceProfilePointCount(b);
  for (int k = 2; k <= n; ++k)
    if (earthResistanceProfileBx(b, k - 1) < x && x <= earthResistanceProfileBx(b, k)) return k;
  return 0;
}

// The same, but open at the segment's right end.
int segmentHoldingLeftClosed(int b, float x) {
  const int n = earthResistanceProfilePointCount(b);
  for (int k = 2; k <= n; ++k)
    if (earthResistanceProfileBx(b, k - 1) <= x && x < earthResistanceProfileBx(b, k)) return k;
  return 0;
}

enum class Outcome { Continue, Complete, Failed };

// After climbing into a new layer: where its bottom boundary (t) rises to the
// left more steeply than the slip plane, the profile runs along that boundary
// from vertex to vertex instead of cutting into the layer below.
Outcome followSteepLowerBoundary(Construction& c, int t) {
  const float x = c.lastX();
  int m = segmentHolding(t, x);
  if (m == 0) return Outcome::Continue;
  float thetaB = segmentInclination(t, m);
  while (thetaB > c.theta) {
    c.theta = thetaB < 0.0f ? 0.0001f : thetaB;
    if (earthResistanceProfileBx(t, m - 1) < c.refX) break;
    const float vx = earthResistanceProfileBx(t, m - 1);
    const float vy = earthResistanceProfileBy(t, m - 1);
    if (vx > c.lastX()) {
      reportMessage(kMsgFollowedVertexBack);
      return Outcome::Failed;
    }
    if (!c.append(vx, vy)) return Outcome::Failed;
    --m;
    if (m < 2) break;
    thetaB = segmentInclination(t, m);
  }
  c.followAngle = thetaB;
  return Outcome::Continue;
}

// The point found on the top boundary sits under the layer's bottom boundary
// (the layer pinches out there): put it on the bottom boundary and slide it
// left in 0.1 m steps as long as both boundaries stay on the same segments.
Outcome shiftLeftAlongBottom(Construction& c, int t, float groundStartX) {
  const float x0 = c.lastX();
  const int mb = segmentHoldingLeftClosed(t + 1, x0);
  const int mt = segmentHoldingLeftClosed(t, x0);
  if (mb == 0 || mt == 0) return Outcome::Continue;
  ResultSets.profileY[c.n] = earthResistanceProfileSegmentHeight(t + 1, mb, x0);
  float x = x0;
  for (int guard = 0; guard < 100000; ++guard) {
    const float next = x - 0.1f;
    const bool same = earthResistanceProfileBx(t + 1, mb - 1) <= next && next < earthResistanceProfileBx(t + 1, mb) && earthResistanceProfileBx(t, mt - 1) <= next && next < earthResistanceProfileBx(t, mt);
    if (!same) break;
    if (next < groundStartX) return Outcome::Failed;
    x = next;
  }
  if (!c.append(x, earthResistanceProfileSegmentHeight(t + 1, mb, x))) return Outcome::Failed;
  c.theta = -0.017453292f - std::atan(earthResistanceProfileSegmentSlope(t + 1, mb));
  return Outcome::Continue;
}

// The slip line hit the layer's bottom boundary at (gx, gy) first. While that
// boundary climbs more steeply than the slip plane, the profile goes along it
// from vertex to vertex; once the plane is the steeper one it leaves it.
Outcome followBottomBoundary(Construction& c, int t, float gx, float gy, float groundStartX) {
  for (int guard = 0; guard <= kFaceProfileCapacity + kPolylinePoints; ++guard) {
    if (gx < groundStartX) return Outcome::Failed;
    if (c.n >= 1 && gx > c.lastX()) {
      // stored but not counted: the next point overwrites it
      if (c.n + 1 <= kFaceProfileCapacity) {
        ResultSets.profileX[c.n + 1] = gx;
        ResultSets.profileY[c.n + 1] = gy;
      }
    } else if (!c.append(gx, gy)) {
      return Outcome::Failed;
    }
    const int m = segmentHolding(t + 1, gx);
    if (m == 0) {
      reportMessage(kMsgBottomBoundaryShort);
      return Outcome::Failed;
    }
    float thetaNew = c.planeAngle();
    if (thetaNew < 0.0f) thetaNew = 0.0001f;
    if (thetaNew > segmentInclination(t + 1, m)) return Outcome::Continue;
    const float vx = earthResistanceProfileBx(t + 1, m - 1);
    const float vy = earthResistanceProfileBy(t + 1, m - 1);
    if (!(vx > c.refX)) {
      const int k = segmentHolding(t, c.refX);
      if (k == 0) {
        reportMessage(kMsgTopBoundaryShort);
        return Outcome::Failed;
      }
      c.beta = limitToPhi(segmentInclination(t, k), c.phi);
      c.refX = earthResistanceProfileBx(t, k - 1);
      c.renewAngle();
    }
    gx = vx;
    gy = vy;
  }
  return Outcome::Failed;
}

// footLayer's answer for a foot point on or above the ground line.
constexpr int kFootAboveGround = -1;

// The layer of the foot point (x1, y1): the first boundary from the top
// whose segment over x1 lies at or below the foot point names it; beta of
// the construction takes the inclination of the boundary above it, refX the
// left end of the segment below. kFootAboveGround when the foot point is
// not below the ground line, 0 when it lies in no layer.
int footLayer(float x1, float y1, Construction& c) {
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  int layer = 0;
  for (int i = 0; i <= layers && layer == 0; ++i) {
    const int n = earthResistanceProfilePointCount(i);
    for (int j = 2; j <= n; ++j) {
      if (!(earthResistanceProfileBx(i, j - 1) <= x1 && x1 <= earthResistanceProfileBx(i, j))) continue;
      const float yb = earthResistanceProfileSegmentHeight(i, j, x1);
      if (i == 0 && y1 >= yb) return kFootAboveGround;
      if (x1 == earthResistanceProfileBx(i, j - 1)) break;
      if (y1 >= yb) {
        layer = i;
        c.refX = earthResistanceProfileBx(i, j - 1);
        break;
      }
      c.beta = segmentInclination(i, j);
    }
  }
  return layer;
}

// The profile's first point at the foot and the first plane angle from the
// layer's friction angle (SoilLayers, degrees, converted with kProfilePi).
// False when the layer's phi is above 60 degrees or the ground lies below
// the foot point: then the face carries no resistance.
bool startAtFoot(Construction& c, int layer, float x1, float y1) {
  c.append(x1, y1);
  const float phiDegrees = SoilLayers.parameters(layer, kSoilPhi);
  if (phiDegrees > 60.0f) return false;
  c.phi = phiDegrees / 180.0f * kProfilePi;
  c.beta = limitToPhi(c.beta, c.phi);
  c.theta = c.planeAngle();
  float ygFoot = 0.0f;
  return !(groundAt(x1, ygFoot) && ygFoot < y1);
}

// Where the slip line from the last profile point P (xp, yp) with the
// construction's plane angle meets the boundaries of layer t + 1.
struct BoundaryHits {
  float bX = 0.0f, bY = 0.0f;  // the layer's bottom boundary
  float tX = 0.0f, tY = 0.0f;  // its top boundary
  bool bottomCase = false;     // the bottom boundary comes first
  float nX = 0.0f;             // x of the nearer hit: the next profile point
};

// The hits of the slip line from P with slope -tanTheta on the bottom
// boundary (left of P) and the top boundary of layer t + 1.
BoundaryHits findBoundaryHits(const Construction& c, int t, float xp, float yp, float tanTheta) {
  BoundaryHits h;
  const float m = -tanTheta;
  auto lineAt = [&](float x) { return yp - tanTheta * (x - xp); };
  // The bottom boundary, left of P.
  bool haveB = lineMeetsBoundary(t + 1, xp, yp, m, [&](float xs) { return xs < xp; }, h.bX, h.bY);
  bool near = false;
  if (haveB && ties::samePosition(h.bX, xp)) {
    haveB = false;
    near = true;
  }
  // The top boundary (just right of the face if it misses).
  const bool haveT = lineMeetsBoundary(
      t, xp, yp, m, [&](float xs) { return xs <= xp || (near && xs < xp + ties::kSamePoint); }, h.tX, h.tY);
  if (!haveT) {
    h.tX = c.refX + 0.01f;
    h.tY = lineAt(h.tX);
  }
  h.bottomCase = haveB && h.tX < h.bX && h.bX < xp;
  h.nX = h.bottomCase ? h.bX : h.tX;
  return h;
}

// A kink of the top boundary t lying between P (at xp) and the next point
// (at nX): the index of its point, 0 when there is none.
int kinkBetween(int t, float nX, float xp) {
  for (int k = earthResistanceProfilePointCount(t); k >= 2; --k)
    if (nX <= earthResistanceProfileBx(t, k) && earthResistanceProfileBx(t, k) < xp) return k;
  return 0;
}

// The profile bends under the kink `vertex` of the top boundary t first: it
// goes to the point of the slip line under the kink and takes the plane
// angle of the boundary's next segment (at least the followed lower
// boundary's angle). Complete when that point lies on the ground line;
// Failed when it lies right of the last point (kMsgProfileTurnsBack) or the
// profile is full.
Outcome bendUnderKink(Construction& c, int t, int vertex, float xp, float yp, float tanTheta) {
  const float vx = earthResistanceProfileBx(t, vertex);
  const float vy = yp - tanTheta * (vx - xp);
  if (vx > c.lastX()) {
    reportMessage(kMsgProfileTurnsBack);
    return Outcome::Failed;
  }
  if (!c.append(vx, vy)) return Outcome::Failed;
  if (onGroundLine(vx, vy, ties::kOnCorner)) return Outcome::Complete;
  c.beta = limitToPhi(segmentInclination(t, vertex), c.phi);
  c.refX = earthResistanceProfileBx(t, vertex - 1);
  const float previous = c.theta;
  c.theta = c.planeAngle();
  if (c.theta < 0.0f && previous > 0.0f) c.theta = 0.0001f;
  if (c.followAngle > c.theta) c.theta = c.followAngle;
  if (c.theta < 0.0f) c.theta = 0.0001f;
  return Outcome::Continue;
}

// Whether the top boundary t at (tX, tY) lies inside a layer below t + 1
// while the two boundaries of layer t + 1 stand apart there: the layer
// pinches out under the point.
bool pinchesOut(int t, float tX, float tY) {
  int tLayer = 0, tStatus = 0;
  findLayerAtPoint(tX, tY, tLayer, tStatus);
  if (!(tLayer > t + 1)) return false;
  float yLow = 0.0f, yHigh = 0.0f;
  int s1 = 0, s2 = 0;
  evaluateLayerBoundaryAt(t + 1, tX, yLow, s1);
  evaluateLayerBoundaryAt(t, tX, yHigh, s2);
  return s1 == 0 && s2 == 0 && std::fabs(yHigh - yLow) >= 0.005f;
}

// Up into layer t from the point at tX on its bottom boundary: its friction
// angle, the inclination of its top boundary and a new plane angle; a steep
// lower boundary is followed first.
Outcome climbIntoLayer(Construction& c, int t, float tX) {
  c.phi = SoilLayers.parameters(t, kSoilPhi) / 180.0f * kProfilePi;
  const int k = segmentHolding(t - 1, tX);
  if (k != 0) {
    c.beta = limitToPhi(segmentInclination(t - 1, k), c.phi);
    c.refX = earthResistanceProfileBx(t - 1, k - 1);
  }
  c.renewAngle();
  return followSteepLowerBoundary(c, t);
}

// The top boundary came first: the profile reaches it at (tX, tY) and, unless
// this is the ground line, climbs into the next layer up (t lowered by one).
// A pinching layer shifts the point along its bottom boundary instead.
// Complete on the ground line; Failed left of the ground line's start, when
// the profile turns back or is full.
Outcome reachTopBoundary(Construction& c, int& t, float tX, float tY, float groundStartX) {
  if (tX < groundStartX) return Outcome::Failed;
  if (!c.append(tX, tY)) return Outcome::Failed;
  if (pinchesOut(t, tX, tY)) return shiftLeftAlongBottom(c, t, groundStartX);
  if (c.n >= 2 && tX > ResultSets.profileX[c.n - 1] + 0.001f) return Outcome::Failed;
  if (onGroundLine(tX, tY, ties::kOnCorner) || t == 0) return Outcome::Complete;
  if (climbIntoLayer(c, t, tX) == Outcome::Failed) return Outcome::Failed;
  t = t - 1;
  return Outcome::Continue;
}

// The profile from the foot point in `layer` up to the ground line, one
// profile point a step (at most kMaxProfileSteps): Complete when it reached
// the ground line, else Failed. A step that leaves the construction as it
// was (the same point, plane angle and layer: the slip line meets the top
// boundary only at the left end of the model) would repeat itself until the
// profile is full; the profile has left the ground model there and failed.
Outcome climbToGround(Construction& c, int layer, float groundStartX) {
  int t = layer - 1;
  for (int step = 0; step < kMaxProfileSteps; ++step) {
    const float xp = c.lastX();
    const float yp = c.lastY();
    if (step > 0 && c.n >= 2 && ResultSets.profileX[c.n - 1] == xp && ResultSets.profileY[c.n - 1] == yp &&
        c.theta == c.stalledTheta && t == c.stalledLayer)
      return Outcome::Failed;
    c.stalledTheta = c.theta;
    c.stalledLayer = t;
    const float tanTheta = std::tan(c.theta);
    const BoundaryHits h = findBoundaryHits(c, t, xp, yp, tanTheta);
    const int vertex = kinkBetween(t, h.nX, xp);
    Outcome outcome = Outcome::Continue;
    if (vertex != 0)
      outcome = bendUnderKink(c, t, vertex, xp, yp, tanTheta);
    else if (h.bottomCase)  // the bottom boundary came first
      outcome = followBottomBoundary(c, t, h.bX, h.bY, groundStartX);
    else
      outcome = reachTopBoundary(c, t, h.tX, h.tY, groundStartX);
    if (outcome != Outcome::Continue) return outcome;
  }
  return Outcome::Failed;
}

// The profile as the calculation frame shows it, in `colour`.
void drawProfile(const Construction& c, int colour) {
  const ResultSetsRecord& R = ResultSets;
  movePenTo(R.profileX[1], R.profileY[1]);
  for (int j = 2; j <= c.n; ++j) drawLineTo(R.profileX[j], R.profileY[j], colour);
  gfx::flushGraphics();
}

// The face status and the number of profile points (ResultSets).
void finishProfile(const Construction& c, int status) {
  ResultSets.faceStatus = status;
  ResultSets.profileCount = c.n;
}

}  // namespace

void buildResistanceFaceProfile(const int& mode, const int& colour) {
  (void)mode;
  ResultSetsRecord& R = ResultSets;
  for (int j = 0; j <= 20; ++j) {
    R.profileX[j] = 0.0f;
    R.profileY[j] = 0.0f;
  }
  const float x1 = ResistanceFace.faceX1;
  const float y1 = ResistanceFace.faceY1;
  Construction c;
  c.atRest = CalcOptions.earthResistance == kEarthResistanceAtRestChoice;

  const int layer = footLayer(x1, y1, c);
  if (layer == kFootAboveGround) return finishProfile(c, kFaceNone);
  if (layer == 0) {
    reportMessage(kMsgFootInNoLayer);
    return finishProfile(c, kFaceFailed);
  }
  if (!startAtFoot(c, layer, x1, y1)) return finishProfile(c, kFaceNone);

  const float groundStartX = earthResistanceProfilePointCount(0) >= 1 ? earthResistanceProfileBx(0, 1) : 0.0f;
  if (climbToGround(c, layer, groundStartX) != Outcome::Complete) return finishProfile(c, kFaceFailed);

  // Complete: valid when the last point lies right of the ground line's
  // first point and on the ground line.
  const bool valid = c.lastX() > groundStartX && onGroundLine(c.lastX(), c.lastY(), 0.001f);
  if (CalcOptions.showCalculation == 1) drawProfile(c, colour);
  finishProfile(c, valid ? kFaceValid : kFaceFailed);
}
