/*
 * Brings wall-load rows and reinforcement strips into the moment balance of the current slip
 * circle held in W. For a wall load, computeTensionElementForce builds an element from the load's
 * line of action. It then finds where that element crosses the left wedge, the right wedge or the
 * circle, and which slice lies under that crossing. For a strip, computePullOutResistance takes
 * the strip's ends from computeTensionElementEnds and finds the point where it leaves the sliding
 * body. It integrates skin friction from that point to the outer end and keeps the smaller of that
 * and the factored design resistance. sumTensionElementResistances adds the circle terms and
 * subtracts the right-wedge terms from W's right wedge force, so it writes to W.
 */
#include "slope/tension_elements.h"

#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/geometry/intersections.h"
#include "model/geometry/polyline_ref.h"
#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/tension_input.h"
#include "slope/slope_factors.h"
#include "slope/slice_grid.h"
#include "slope/slope_messages.h"
#include "slope/tension_stress.h"

namespace {

// Strict test: a point exactly on the circle counts as outside.
bool insideCircle(float x, float y) {
  const float dx = x - W.circleCentreX;
  const float dy = y - W.circleCentreY;
  return W.circleRadius > std::sqrt(dx * dx + dy * dy);
}

// Crossing of the line through (sx, sy) with slope E and the circle within
// [lo, hi]: the larger root first; 0 when none qualifies. The quadratic is
// solved in double for the offset u = x - xc from the centre: squares of
// absolute coordinates cancel to nothing in single precision on a site some
// hundred metres from the datum.
bool circleCrossing(float sx, float sy, float E, float lo, float hi, float& x) {
  const double xc = W.circleCentreX;
  const double e = E;
  const double c0 = (static_cast<double>(sy) - W.circleCentreY) + e * (xc - sx);  // line height over the centre at u = 0
  // With u = x - xc and y - yc = c0 + e u, the circle equation u² + (y - yc)² = r² becomes A u² +
  // B u + C = 0. For centre (0, 0), r = 5 and a horizontal line at height 3 (E = 0), c0 = 3, C =
  // -16 and disc = 64, so big = 4 and small = -4.
  const double A = 1.0 + e * e;
  const double B = 2.0 * e * c0;
  const double C = c0 * c0 - static_cast<double>(W.circleRadius) * W.circleRadius;
  const double disc = B * B - 4.0 * A * C;
  // The line misses the circle; x is left as the caller set it.
  if (disc < 0.0) return false;
  const float big = static_cast<float>(xc + (-B + std::sqrt(disc)) / (2.0 * A));
  const float small = static_cast<float>(xc + (-B - std::sqrt(disc)) / (2.0 * A));
  // When both roots lie in [lo, hi] the larger one is taken; lo greater than hi lets neither
  // qualify.
  if (lo <= big && big <= hi) x = big;
  else if (lo <= small && small <= hi) x = small;
  else return false;
  return true;
}

float lineSlope(float xa, float ya, float xb, float yb) {
  // A vertical segment gets kVerticalSlopeMark instead of a division by zero.
  return xb == xa ? kVerticalSlopeMark : (yb - ya) / (xb - xa);
}

// The slice under x: a point on the edge of two slices belongs to the left
// one, the body's left end to slice 1.
void findSlice(float x, int& k, int& s) {
  // If neither edge convention finds a slice, k keeps its value. The right-wedge state set by the
  // caller survives both branches.
  int j = sliceHoldingX(x, SliceEdge::kRightClosed);
  if (j == 0 && sliceHoldingX(x, SliceEdge::kLeftClosed) == 1) j = 1;
  if (j >= 1) {
    k = j;
    if (s != kTensionCrossesRightWedge) s = kTensionCrossesCircle;
    return;
  }
  if (s != kTensionCrossesRightWedge) s = kTensionNotCrossing;
}

float groundAt(float x) {
  float y = 0.0f;
  int status = 0;
  // The status of the ground-line evaluation is not checked; y starts at 0.
  evaluateGroundLineAt(x, y, status);
  return y;
}

}  // namespace

// All outputs are reset first, so an out-of-range e or an early return leaves state 0, slice 0, d
// 0. The slice count and width are not read.
void computeTensionElementForce(const int& e, const int&, const float&, float& startX,
                                float& startY, float& d, float& T, float& beta, int& k, int& s) {
  s = kTensionNotCrossing;
  k = 0;
  d = 0.0f;
  T = 0.0f;
  beta = 0.0f;
  if (e < 1 || e > kWallLoadCopyCapacity) return;
  const float H = W.wallLoadForce(e, kLoadH);
  const float V = W.wallLoadForce(e, kLoadV);
  const float xe = LoadTables.wallLoadX(e);
  const float ye = LoadTables.wallLoadY(e);
  startX = xe;
  startY = ye;
  T = std::sqrt(H * H + V * V);
  if (T == 0.0f) return;  // no direction
  beta = -H / V;
  const float a = TensionInput.wallLoadFreeLength(e);
  // The inner end lies the free length a back along the unit direction (H, V) / T. For H = 3, V =
  // 4 (T = 5) and a = 10, it lies 6 left of and 8 below the load point.
  const float sx = xe - a * (H / T);
  const float sy = ye - a * (V / T);
  startX = sx;
  startY = sy;
  // A free length of 0 puts the inner end on the load point, so no line is intersected with the
  // wedges.
  const bool hasLine = !(sx == xe && sy == ye);
  const float m = lineSlope(xe, ye, sx, sy);
  float x = 0.0f;
  // Left wedge: the crossing counts only if it lies strictly between the load point and the inner
  // end, the inner end lies outside the circle, and the inner end lies below the wedge height eL
  // at sx. In that case d stays 0.
  if (W.leftEndKind == 2 && hasLine && W.leftWedgeCount >= 2) {
    const int n = W.leftWedgeCount;
    int from = 1, to = n, flag = 0;
    float xm = 0.0f, ym = 0.0f;
    intersectLineWithPolyline(xe, ye, m, from, to, polyline(W.leftWedgeA, W.leftWedgeB), xm, ym, flag);
    float eL = 0.0f;
    for (int j = 2; j <= n; ++j) {
      const float xa = W.leftWedgeA(j - 1);
      const float xb = W.leftWedgeA(j);
      // Only segments running from higher to lower x that span sx match; when several do, the last
      // one sets eL.
      if (xa >= sx && xb <= sx && xa != xb)
        eL = W.leftWedgeB(j - 1) + (W.leftWedgeB(j) - W.leftWedgeB(j - 1)) / (xb - xa) * (sx - xa);
    }
    if (flag == 1 && xe < xm && xm < sx && !insideCircle(sx, sy) && eL > sy) {
      findSlice(xm, k, s);
      return;
    }
  }
  if (W.rightEndKind == 2 && hasLine && W.rightWedgeCount >= 2) {
    int from = 1, to = W.rightWedgeCount, flag = 0;
    float xm = 0.0f, ym = 0.0f;
    intersectLineWithPolyline(xe, ye, m, from, to, polyline(W.rightWedgeA, W.rightWedgeB), xm, ym, flag);
    if (flag == 1 && xe < xm && xm < sx) {
      // Chord angle of the right wedge between the points indexed by from and to after the
      // intersection call.
      const float thetaW =
          std::atan(lineSlope(W.rightWedgeA(from), W.rightWedgeB(from), W.rightWedgeA(to), W.rightWedgeB(to)));
      // xe < xm < sx holds here, so sx - xe is positive.
      const float thetaE = std::atan((sy - ye) / (sx - xe));
      // An element turned a right angle or more away from the wedge chord keeps its crossing but
      // carries no force.
      if (thetaW - thetaE >= GeometryConstants.pi / 2.0f) T = 0.0f;
      // The state is set before findSlice so that findSlice keeps it.
      s = kTensionCrossesRightWedge;
      findSlice(xm, k, s);
      return;
    }
  }
  if (insideCircle(sx, sy)) return;
  if (sx == xe) return;
  // The perpendicular distance from the centre to the line y = sy + E (x - sx) is |E (xc - sx) -
  // (yc - sy)| / sqrt(1 + E²). For a centre 3 above a horizontal line, d = 3.
  const float E = (ye - sy) / (xe - sx);
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  d = std::fabs((xc - sx) * E - (yc - sy)) / std::sqrt(1.0f + E * E);
  if (d > W.circleRadius) return;
  // If the ground at the body's left end lies at or above the element line there, the element does
  // not cross; d is already set and beta stays -H / V.
  if (groundAt(W.bodyLeftX) >= sy + E * (W.bodyLeftX - sx)) return;
  beta = chosenSlopeMethod().tensionAngleFromForce ? std::atan(-V / H) : std::asin(d / W.circleRadius);
  // Only crossings between the load point and the inner end count, so this needs xe ≤ sx.
  if (!circleCrossing(sx, sy, E, xe, sx, x)) return;
  findSlice(x, k, s);
}

bool computeTensionElementEnds(const int& i, float& x1a, float& y1a, float& x1b, float& y1b, float& x2a, float& y2a,
                               float& x2b, float& y2b) {
  x1a = y1a = x1b = y1b = x2a = y2a = x2b = y2b = 0.0f;
  // Both face point indices must be set before any strip has a face to start from; an out-of-range
  // i returns false without a message.
  if (TensionInput.firstFacePoint == 0 || TensionInput.lastFacePoint == 0) {
    reportMessage(kMsgTensionElementNotInFront);
    return false;
  }
  if (i < 1 || i > kReinforcementCapacity) return false;
  const float h = TensionInput.reinforcement(i, kReinLevel);
  const float offset = TensionInput.reinforcement(i, kReinOffset);
  // Part 1 starts at the face at height h plus the offset. Part 2 lies one spacing higher, and for
  // part 2 the face is sought without the first-point test. Part 2 stays at zeros unless its
  // length and spacing are both positive.
  const float face1 = reinforcementFaceX(h, true);
  x1a = face1 + offset;
  x1b = face1 + offset + TensionInput.reinforcement(i, kReinLength1);
  y1a = y1b = h;
  const float len2 = TensionInput.reinforcement(i, kReinLength2);
  const float spacing = TensionInput.reinforcement(i, kReinSpacing);
  if (len2 > 0.0f && spacing > 0.0f) {
    const float h2 = h + spacing;
    const float face2 = reinforcementFaceX(h2, false);
    x2a = face2 + offset;
    x2b = face2 + offset + len2;
    y2a = y2b = h2;
  }
  return true;
}

void tensionElementDesignResistance(const int& i, float& Rd) {
  Rd = 0.0f;
  if (i < 1 || i > kReinforcementCapacity) return;
  float f = 1.0f;
  // Product of the five reduction factors stored from column kReinF1 on. With Rk = 100 and factors
  // 1.2, 1.1, 1, 1, 1, f = 1.32 and Rd ≈ 75.8; a zero product gives Rd = 0.
  for (int c = kReinF1; c < kReinF1 + 5; ++c) f = f * TensionInput.reinforcement(i, c);
  Rd = f == 0.0f ? 0.0f : TensionInput.reinforcement(i, kReinRk) / f;
}

void computePullOutResistance(const int& i, const int& part, const float&, float& R, int& kind) {
  R = 0.0f;
  kind = 0;
  float p[8];
  if (!computeTensionElementEnds(i, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7])) return;
  // p holds part 1 in p[0..3] and part 2 in p[4..7], each as xa, ya, xb, yb.
  const int o = part == 2 ? 4 : 0;
  const float xa = p[o], ya = p[o + 1], xb = p[o + 2], yb = p[o + 3];
  float xs = 0.0f, ys = 0.0f;
  bool anchored = false;
  if (W.rightEndKind == 2 && W.rightWedgeCount >= 2) {
    int from = 1, to = W.rightWedgeCount, flag = 0;
    float xm = 0.0f, ym = 0.0f;
    intersectLineWithPolyline(xa, ya, lineSlope(xa, ya, xb, yb), from, to, polyline(W.rightWedgeA, W.rightWedgeB),
                              xm, ym, flag);
    // A strip crossing the right wedge strictly between its ends, with its outer end outside the
    // circle, is anchored from that crossing (kind 1).
    if (flag == 1 && xa < xm && xm < xb && !insideCircle(xb, yb)) {
      kind = 1;
      xs = xm;
      ys = ym;
      anchored = true;
    }
  }
  if (!anchored) {
    if (insideCircle(xb, yb)) return;
    // The strip is ignored if it lies below the ground at the body's left end or above the ground
    // at its right end.
    if (ya < groundAt(W.bodyLeftX) || yb > groundAt(W.bodyRightX)) return;
    // For part 2 the search for the circle crossing starts the offset further left. A crossing at
    // x = 0 is treated as none.
    const float lo = part == 2 ? xa - TensionInput.reinforcement(i, kReinOffset) : xa;
    const float E = lineSlope(xa, ya, xb, yb);
    float x = 0.0f;
    if (!circleCrossing(xa, ya, E, lo, xb, x) || x == 0.0f) return;
    xs = x;
    ys = ya + E * (x - xa);
  }
  float T = 0.0f;
  integrateVerticalStressAlongLine(i, xs, ys, xb, yb, T);
  float Rd = 0.0f;
  tensionElementDesignResistance(i, Rd);
  // A factor of 0 leaves its resistance unfactored.
  const float pull = tensionPullOutFactor() == 0.0f ? T : T / tensionPullOutFactor();
  const float mat = tensionMaterialFactor() == 0.0f ? Rd : Rd / tensionMaterialFactor();
  R = std::fmin(pull, mat);
  if (kind == 1) return;
  // A circle term becomes a moment: R times the cosine of the base angle and the lever of the
  // slice under the crossing, with slice 1 when none holds it.
  int k = sliceHoldingX(xs, SliceEdge::kRightClosed);
  if (k < 1) k = 1;
  R = R * std::cos(W.sliceBaseAngle(k)) * W.sliceLever(k);
}

// F is only passed on. Part 2 is tried only when its length and spacing are positive.
void sumTensionElementResistances(const float& F, float& sum) {
  sum = 0.0f;
  const int n = TensionInput.reinforcementCount > kReinforcementCapacity ? kReinforcementCapacity
                                                                         : TensionInput.reinforcementCount;
  for (int i = 1; i <= n; ++i) {
    for (int part = 1; part <= 2; ++part) {
      if (part == 2 && !(TensionInput.reinforcement(i, kReinLength2) > 0.0f &&
                         TensionInput.reinforcement(i, kReinSpacing) > 0.0f))
        break;
      float R = 0.0f;
      int kind = 0;
      computePullOutResistance(i, part, F, R, kind);
      // A right-wedge term lowers the wedge force, never below 0. For a wedge force of 20 and R =
      // 25, the result is 0.
      if (kind == 0) sum = sum + R;
      else W.endWedgeForces(kRightWedgeForce) = std::fmax(0.0f, W.endWedgeForces(kRightWedgeForce) - R);
    }
  }
}
