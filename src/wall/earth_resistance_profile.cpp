// The slip-surface profile of the earth resistance: from the foot point of
// the face up through the soil layers to the ground line, a straight plane
// at the passive angle of every layer, bent where it meets layer boundaries
// or passes under a vertex of the boundary above.
#include <algorithm>
#include <cmath>

#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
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

int pointCount(int b) { return std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints); }
float bx(int b, int j) { return SoilLayers.boundaryX(b, j); }
float by(int b, int j) { return SoilLayers.boundaryY(b, j); }

// Slope and intercept of the segment of boundary b that ends at point k, as
// the segment tables derive them.
float segmentSlope(int b, int k) { return (by(b, k) - by(b, k - 1)) / (bx(b, k) - bx(b, k - 1)); }
float segmentHeight(int b, int k, float x) {
  const float s = segmentSlope(b, k);
  return s * x + (by(b, k) - s * bx(b, k));
}
// Inclination of that segment: positive where it rises towards smaller x.
float segmentInclination(int b, int k) { return -std::atan(segmentSlope(b, k)); }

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

  float planeAngle() const { return atRest ? phi : passivePlaneAngle(phi, beta); }
  float lastX() const { return ResultSets.profileX[n]; }
  float lastY() const { return ResultSets.profileY[n]; }

  bool append(float x, float y) {
    if (n >= kFaceProfileCapacity) {
      if (!full) reportMessageInt(kMsgWallCapacity, kCapacityResistanceProfile);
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
  const int n = pointCount(b);
  if (n < 2) return false;
  int last = n;
  for (int j = 1; j <= n; ++j)
    if (bx(b, j) >= xp) {
      last = j;
      break;
    }
  if (last > 1 && bx(b, last) == xp && by(b, last) == yp) --last;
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
  const int n = pointCount(b);
  for (int k = 2; k <= n; ++k)
    if (bx(b, k - 1) < x && x <= bx(b, k)) return k;
  return 0;
}

// The same, but open at the segment's right end.
int segmentHoldingLeftClosed(int b, float x) {
  const int n = pointCount(b);
  for (int k = 2; k <= n; ++k)
    if (bx(b, k - 1) <= x && x < bx(b, k)) return k;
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
    if (bx(t, m - 1) < c.refX) break;
    const float vx = bx(t, m - 1);
    const float vy = by(t, m - 1);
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
  ResultSets.profileY[c.n] = segmentHeight(t + 1, mb, x0);
  float x = x0;
  for (int guard = 0; guard < 100000; ++guard) {
    const float next = x - 0.1f;
    const bool same = bx(t + 1, mb - 1) <= next && next < bx(t + 1, mb) && bx(t, mt - 1) <= next && next < bx(t, mt);
    if (!same) break;
    if (next < groundStartX) return Outcome::Failed;
    x = next;
  }
  if (!c.append(x, segmentHeight(t + 1, mb, x))) return Outcome::Failed;
  c.theta = -0.017453292f - std::atan(segmentSlope(t + 1, mb));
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
    const float vx = bx(t + 1, m - 1);
    const float vy = by(t + 1, m - 1);
    if (!(vx > c.refX)) {
      const int k = segmentHolding(t, c.refX);
      if (k == 0) {
        reportMessage(kMsgTopBoundaryShort);
        return Outcome::Failed;
      }
      c.beta = limitToPhi(segmentInclination(t, k), c.phi);
      c.refX = bx(t, k - 1);
      c.renewAngle();
    }
    gx = vx;
    gy = vy;
  }
  return Outcome::Failed;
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
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  Construction c;
  c.atRest = CalcOptions.earthResistance == kEarthResistanceAtRestChoice;

  auto finish = [&](int status) {
    R.faceStatus = status;
    R.profileCount = c.n;
  };

  // The layer of the foot point, and the inclination of the boundary above it.
  int layer = 0;
  for (int i = 0; i <= layers && layer == 0; ++i) {
    const int n = pointCount(i);
    for (int j = 2; j <= n; ++j) {
      if (!(bx(i, j - 1) <= x1 && x1 <= bx(i, j))) continue;
      const float yb = segmentHeight(i, j, x1);
      if (i == 0 && y1 >= yb) return finish(kFaceNone);
      if (x1 == bx(i, j - 1)) break;
      if (y1 >= yb) {
        layer = i;
        c.refX = bx(i, j - 1);
        break;
      }
      c.beta = segmentInclination(i, j);
    }
  }
  if (layer == 0) {
    reportMessage(kMsgFootInNoLayer);
    return finish(kFaceFailed);
  }

  c.append(x1, y1);
  const float phiDegrees = SoilLayers.parameters(layer, kSoilPhi);
  if (phiDegrees > 60.0f) return finish(kFaceNone);
  c.phi = phiDegrees / 180.0f * kProfilePi;
  c.beta = limitToPhi(c.beta, c.phi);
  c.theta = c.planeAngle();

  float ygFoot = 0.0f;
  if (groundAt(x1, ygFoot) && ygFoot < y1) return finish(kFaceNone);

  const float groundStartX = pointCount(0) >= 1 ? bx(0, 1) : 0.0f;
  int t = layer - 1;
  Outcome outcome = Outcome::Failed;
  for (int step = 0; step < kMaxProfileSteps; ++step) {
    const float xp = c.lastX();
    const float yp = c.lastY();
    const float tanTheta = std::tan(c.theta);
    const float m = -tanTheta;
    auto lineAt = [&](float x) { return yp - tanTheta * (x - xp); };

    // Where the slip line meets the layer's bottom boundary, left of P.
    float bX = 0.0f, bY = 0.0f;
    bool haveB = lineMeetsBoundary(t + 1, xp, yp, m, [&](float xs) { return xs < xp; }, bX, bY);
    bool near = false;
    if (haveB && std::fabs(bX - xp) < 0.001f) {
      haveB = false;
      near = true;
    }
    // Where it meets the top boundary (just right of the face if it misses).
    float tX = 0.0f, tY = 0.0f;
    const bool haveT = lineMeetsBoundary(
        t, xp, yp, m, [&](float xs) { return xs <= xp || (near && xs < xp + 0.001f); }, tX, tY);
    if (!haveT) {
      tX = c.refX + 0.01f;
      tY = lineAt(tX);
    }
    // The nearer of the two hits is the next profile point.
    const bool bottomCase = haveB && tX < bX && bX < xp;
    const float nX = bottomCase ? bX : tX;

    // A kink of the top boundary lying between P and that point bends the
    // profile first: it goes to the point under the kink.
    int vertex = 0;
    for (int k = pointCount(t); k >= 2; --k)
      if (nX <= bx(t, k) && bx(t, k) < xp) {
        vertex = k;
        break;
      }
    if (vertex != 0) {
      const float vx = bx(t, vertex);
      const float vy = lineAt(vx);
      if (vx > c.lastX()) {
        reportMessage(kMsgProfileTurnsBack);
        break;
      }
      if (!c.append(vx, vy)) break;
      if (onGroundLine(vx, vy, 0.0005f)) {
        outcome = Outcome::Complete;
        break;
      }
      c.beta = limitToPhi(segmentInclination(t, vertex), c.phi);
      c.refX = bx(t, vertex - 1);
      const float previous = c.theta;
      c.theta = c.planeAngle();
      if (c.theta < 0.0f && previous > 0.0f) c.theta = 0.0001f;
      if (c.followAngle > c.theta) c.theta = c.followAngle;
      if (c.theta < 0.0f) c.theta = 0.0001f;
      continue;
    }

    if (bottomCase) {  // the bottom boundary came first
      if (followBottomBoundary(c, t, bX, bY, groundStartX) == Outcome::Failed) break;
      continue;
    }

    // The top boundary came first: the profile reaches it and, unless this is
    // the ground line, climbs into the next layer up.
    if (tX < groundStartX) break;
    if (!c.append(tX, tY)) break;
    int tLayer = 0, tStatus = 0;
    findLayerAtPoint(tX, tY, tLayer, tStatus);
    if (tLayer > t + 1) {
      float yLow = 0.0f, yHigh = 0.0f;
      int s1 = 0, s2 = 0;
      evaluateLayerBoundaryAt(t + 1, tX, yLow, s1);
      evaluateLayerBoundaryAt(t, tX, yHigh, s2);
      if (s1 == 0 && s2 == 0 && std::fabs(yHigh - yLow) >= 0.005f) {
        if (shiftLeftAlongBottom(c, t, groundStartX) == Outcome::Failed) break;
        continue;
      }
    }
    if (c.n >= 2 && tX > R.profileX[c.n - 1] + 0.001f) break;
    if (onGroundLine(tX, tY, 0.0005f) || t == 0) {
      outcome = Outcome::Complete;
      break;
    }
    // Up into layer t.
    c.phi = SoilLayers.parameters(t, kSoilPhi) / 180.0f * kProfilePi;
    const int k = segmentHolding(t - 1, tX);
    if (k != 0) {
      c.beta = limitToPhi(segmentInclination(t - 1, k), c.phi);
      c.refX = bx(t - 1, k - 1);
    }
    c.renewAngle();
    if (followSteepLowerBoundary(c, t) == Outcome::Failed) break;
    t = t - 1;
  }

  if (outcome != Outcome::Complete) return finish(kFaceFailed);

  // Complete: valid when the last point lies right of the ground line's
  // first point and on the ground line.
  const bool valid = c.lastX() > groundStartX && onGroundLine(c.lastX(), c.lastY(), 0.001f);
  if (CalcOptions.showCalculation == 1) {
    movePenTo(R.profileX[1], R.profileY[1]);
    for (int j = 2; j <= c.n; ++j) drawLineTo(R.profileX[j], R.profileY[j], colour);
    gfx::flushGraphics();
  }
  finish(valid ? kFaceValid : kFaceFailed);
}
