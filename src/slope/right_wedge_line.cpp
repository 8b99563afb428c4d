// The right (active) end of the slip body: the foot of the earth-pressure
// wedge on the circle and the straight pieces of its slip line up through the
// layers to the ground line.
#include <cmath>

#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ground_model.h"
#include "model/geometry/intersections.h"
#include "model/geometry/polyline_ref.h"
#include "model/geometry/segment_tables.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slip_body.h"
#include "slope/slope_factors.h"
#include "slope/slope_messages.h"
#include "slope/soil_counts.h"

namespace {

float wedgeBoundarySlope(int b, int k) { return SegmentTables.boundarySlope(b, k); }
float wedgeBoundaryX(int b, int k) { return SoilLayers.boundaryX(b, k); }
float wedgeBoundaryY(int b, int k) { return SoilLayers.boundaryY(b, k); }

// The active angle, replaced by 0 when negative or steeper than vertical.
float boundedActiveAngle(float phiD, float beta, float pi) {
  const float t = activeSlipAngle(phiD, beta);
  return (t < 0.0f || t > 0.5f * pi) ? 0.0f : t;
}

// Where the line through (x0, y0) with slope m meets boundary b. The search
// runs from the segment over x0 towards the boundary's last point. A hit more
// than a millimetre left of x0 does not count: one more search then starts
// at the segment where it was found.
bool searchBoundary(int b, float x0, float y0, float m, float& xs, float& ys) {
  const int np = boundaryPointsInUse(b);
  if (np < 2) return false;
  int a = 1;
  for (int k = 2; k <= np; ++k)
    if (wedgeBoundaryX(b, k - 1) <= x0 && x0 <= wedgeBoundaryX(b, k)) {
      a = k - 1;
      break;
    }
  const PolylineRef P = polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, b);
  int from = a;
  int to = np;
  int flag = 0;
  intersectLineWithPolyline(x0, y0, m, from, to, P, xs, ys, flag);
  if (flag != 1) return false;
  if (xs < x0 - 0.001f) {
    int from2 = to;
    int to2 = np;
    if (from2 >= to2) return false;
    intersectLineWithPolyline(x0, y0, m, from2, to2, P, xs, ys, flag);
    if (flag != 1) return false;
  }
  return true;
}

struct WedgeTrace {
  int count = 0;
  bool add(float x, float y) {
    if (count >= kWedgePointCapacity) return false;
    ++count;
    W.rightWedgeA(count) = x;
    W.rightWedgeB(count) = y;
    return true;
  }
  float lastX() const { return W.rightWedgeA(count); }
};

// The slip line while it is traced: its end, the layer it runs in and what
// sets its next inclination. Coordinates in m, angles in radians.
struct SlipLine {
  float xC = 0.0f;              // the line's current end
  float yC = 0.0f;
  int L = 0;                    // the layer it runs in
  float beta = 0.0f;            // inclination of the top boundary ahead
  float xE = 0.0f;              // where that top segment ends
  float phiD = 0.0f;            // design friction angle of layer L
  float angle = 0.0f;           // the line's inclination
  float modelRightEdge = 0.0f;  // the last point of the ground line
  float pi = 0.0f;
  WedgeTrace trace;             // the points so far, in SlipCircleWork
};

// What a step of the trace leaves: go on, the line reached the ground, or the
// trace ended without a wedge (rightEndKind and the count already set).
enum class Step { kGoOn, kFinish, kStop };

// Above the ground line on any ground segment over x: (x, y) starts no wedge.
bool aboveGroundLine(float x, float y) {
  const int np0 = boundaryPointsInUse(0);
  for (int i = 2; i <= np0; ++i) {
    if (wedgeBoundaryX(0, i - 1) <= x && x <= wedgeBoundaryX(0, i)) {
      const float yg = boundaryLineHeight(0, i, x);
      if (yg < y) return true;
    }
  }
  return false;
}

// The foot of the wedge: the circle (centre xc, yc, radius r, m) is walked
// down from the body's right end (angle thetaB) in steps of dTheta, at most
// n of them, until it is no steeper than the active slip angle of its layer.
// Sets the foot, its layer, the boundary above it and phiD in `s`, point 1 of
// the right wedge line and `theta`, the circle's angle there. False when no
// wedge starts: the foot in layer 0 or above the ground line, a friction
// angle over 60 degrees or below the boundary's inclination, no foot within
// n steps, or no boundary under a point of the circle (message
// kMsgNoBoundaryUnderRightEnd, error state).
bool findWedgeFoot(float xc, float yc, float r, float thetaB, float dTheta, int n, SlipLine& s, float& theta) {
  const float limit60 = 60.0f * s.pi / 180.0f;
  theta = thetaB - dTheta;
  for (int step = 1;; ++step) {
    s.xC = xc + r * std::sin(theta);
    s.yC = yc - r * std::cos(theta);
    float slope = 0.0f;
    if (!findLayerOfCirclePoint(s.xC, s.yC, s.L, slope, s.xE)) {
      raiseSlopeError(kMsgNoBoundaryUnderRightEnd);
      return false;
    }
    s.beta = std::atan(slope);
    if (s.L == 0) return false;
    W.rightWedgeA(1) = s.xC;
    W.rightWedgeB(1) = s.yC;
    if (aboveGroundLine(s.xC, s.yC)) return false;
    s.phiD = designFrictionAngle(s.L);
    if (s.phiD > limit60 || s.beta > s.phiD) return false;
    if (theta > activeSlipAngle(s.phiD, s.beta)) {
      theta = theta - dTheta;
      if (step >= n) return false;
      continue;
    }
    return true;
  }
}

// Where the line from the current end with slope m meets the bottom of its
// layer L ahead of that end, and the top of the layer (boundary u); without
// a crossing of the top a point just past the end of the top segment stands
// in. Coordinates in m.
struct Crossings {
  bool haveLower = false;
  float xLo = 0.0f, yLo = 0.0f;
  float xUp = 0.0f, yUp = 0.0f;
};

Crossings findCrossings(const SlipLine& s, int u, float m) {
  Crossings c;
  float xs = 0.0f, ys = 0.0f;
  bool lowerAtC = false;
  if (searchBoundary(s.L, s.xC, s.yC, m, xs, ys)) {
    if (xs > s.xC + 0.001f) {
      c.haveLower = true;
      c.xLo = xs;
      c.yLo = ys;
    } else if (ties::samePosition(xs, s.xC)) {
      lowerAtC = true;
    }
  }
  bool haveUpper = false;
  if (searchBoundary(u, s.xC, s.yC, m, xs, ys) && (xs > s.xC || lowerAtC)) {
    haveUpper = true;
    c.xUp = xs;
    c.yUp = ys;
  }
  if (!haveUpper) {
    c.xUp = s.xE + 0.01f;
    c.yUp = s.yC + m * (c.xUp - s.xC);
  }
  return c;
}

// The trace ends without a closed wedge: rightEndKind `kind` (0 or 1) and
// the points traced so far.
Step abandon(const SlipLine& s, int kind) {
  W.rightEndKind = kind;
  W.rightWedgeCount = s.trace.count;
  return Step::kStop;
}

// The trace ends on a boundary it cannot follow: message `number`, the error
// state, and the points traced so far.
Step stopOnError(const SlipLine& s, int number) {
  W.rightWedgeCount = s.trace.count;
  raiseSlopeError(number);
  return Step::kStop;
}

// The line goes on to (x, y); false when the wedge line is full or the point
// lies right of the model.
bool extendTo(SlipLine& s, float x, float y) {
  if (!s.trace.add(x, y)) return false;
  return !(x > s.modelRightEdge);
}

// The first point of the top boundary u (npu points) after the current end
// up to xN: a kink the line meets on its way; 0 when there is none.
int kinkOnTheWay(const SlipLine& s, int u, int npu, float xN) {
  for (int k = 1; k <= npu; ++k)
    if (s.xC < wedgeBoundaryX(u, k) && wedgeBoundaryX(u, k) <= xN) return k;
  return 0;
}

// A kink of the top boundary u bends the line there: the slip angle is taken
// again for the inclination of the next top segment.
Step bendAtKink(SlipLine& s, int u, int npu, int kink, float m) {
  const float xk = wedgeBoundaryX(u, kink) + 0.001f;
  const float yk = s.yC + m * (xk - s.xC);
  if (!extendTo(s, xk, yk)) return abandon(s, 1);
  s.xC = xk;
  s.yC = yk;
  const int next = kink + 1 <= npu ? kink + 1 : kink;
  s.beta = std::fmin(s.phiD, std::atan(wedgeBoundarySlope(u, next)));
  s.xE = wedgeBoundaryX(u, next);
  s.angle = boundedActiveAngle(s.phiD, s.beta, s.pi);
  return Step::kGoOn;
}

// The line reached the bottom of its layer at (xLo, yLo): it runs along that
// boundary until the active angle is steeper than the boundary again (the
// line goes on from there) or the ground is reached. Past the end of the top
// segment (boundary u, npu points) the next top segment sets beta. Messages
// kMsgRightWedgeOverNoBoundary and kMsgRightWedgeUnderNoBoundary with the
// error state where the boundaries end under or over the line.
Step followLowerBoundary(SlipLine& s, int u, int npu, float xLo, float yLo) {
  const int L = s.L;
  float xNp = xLo;
  float yNp = yLo;
  for (;;) {
    if (!extendTo(s, xNp, yNp)) return abandon(s, 1);
    float yg = 0.0f;
    int status = 1;
    evaluateGroundLineAt(xNp, yg, status);
    if (status == 0 && ties::samePosition(yNp, yg)) return Step::kFinish;
    const int npl = boundaryPointsInUse(L);
    int j = 0;
    for (int k = 2; k <= npl; ++k)
      if (wedgeBoundaryX(L, k - 1) <= xNp && xNp < wedgeBoundaryX(L, k)) {
        j = k;
        break;
      }
    if (j == 0) return stopOnError(s, kMsgRightWedgeOverNoBoundary);
    const float thetaNew = boundedActiveAngle(s.phiD, s.beta, s.pi);
    const float gamma = std::atan(wedgeBoundarySlope(L, j));
    if (thetaNew > gamma) {
      s.angle = thetaNew;
      s.xC = xNp;
      s.yC = yNp;
      return Step::kGoOn;
    }
    if (wedgeBoundaryX(L, j) + 0.001f <= s.xE) {
      xNp = wedgeBoundaryX(L, j) + 0.001f;
      yNp = wedgeBoundaryY(L, j);
    } else {
      const float x = s.xE + 0.001f;
      if (x > s.modelRightEdge) return abandon(s, 0);
      const float y = boundaryLineHeight(L, j, x);
      int jp = 0;
      for (int k = 2; k <= npu; ++k)
        if (wedgeBoundaryX(u, k - 1) < x && x <= wedgeBoundaryX(u, k)) {
          jp = k;
          break;
        }
      if (jp == 0) return stopOnError(s, kMsgRightWedgeUnderNoBoundary);
      s.beta = std::fmin(s.phiD, std::atan(wedgeBoundarySlope(u, jp)));
      s.xE = wedgeBoundaryX(u, jp);
      xNp = x;
      yNp = y;
    }
  }
}

// Across the top crossing (xUp, yUp) of boundary u (npu points) into the
// next layer up: its own friction angle and the slope of its top boundary
// set the new angle. Reaching boundary 0 is reaching the ground.
Step crossIntoLayerAbove(SlipLine& s, int u, int npu, float xUp, float yUp) {
  if (!extendTo(s, xUp, yUp)) return abandon(s, 1);
  if (u == 0) return Step::kFinish;
  const int npa = boundaryPointsInUse(u - 1);
  float betaPrime = s.beta;
  for (int k = 2; k <= npa; ++k)
    if (wedgeBoundaryX(u - 1, k - 1) < xUp && xUp <= wedgeBoundaryX(u - 1, k)) {
      betaPrime = std::atan(wedgeBoundarySlope(u - 1, k));
      s.xE = wedgeBoundaryX(u - 1, k);
    }
  s.phiD = designFrictionAngle(u);
  s.beta = std::fmin(s.phiD, betaPrime);
  s.angle = boundedActiveAngle(s.phiD, s.beta, s.pi);
  float gamma = 0.0f;
  float crossedEnd = xUp;
  float crossedEndY = yUp;
  for (int k = 2; k <= npu; ++k)
    if (wedgeBoundaryX(u, k - 1) <= xUp && xUp <= wedgeBoundaryX(u, k)) {
      gamma = std::atan(wedgeBoundarySlope(u, k));
      crossedEnd = wedgeBoundaryX(u, k);
      crossedEndY = wedgeBoundaryY(u, k);
    }
  gamma = std::fmax(0.0f, gamma);
  s.L = u;
  s.xC = xUp;
  s.yC = yUp;
  if (s.angle >= gamma) return Step::kGoOn;
  if (s.xE > crossedEnd) {
    s.angle = gamma;
    return Step::kGoOn;
  }
  // The new layer's top ends before the crossed segment does: the line
  // follows the crossed boundary to that segment's end and goes on from
  // there in the new layer.
  if (!extendTo(s, crossedEnd, crossedEndY)) return abandon(s, 1);
  s.xC = crossedEnd;
  s.yC = crossedEndY;
  return Step::kGoOn;
}

// The slip line from the foot up through the layers: each step goes to the
// nearer of the crossings with the bottom and the top of its layer, or bends
// at a kink of the top boundary on the way. kFinish when it reached the
// ground line.
Step traceSlipLine(SlipLine& s) {
  for (;;) {
    const int u = s.L - 1;
    const float m = std::tan(s.angle);
    const Crossings c = findCrossings(s, u, m);
    const bool nextIsLower = c.haveLower && c.xLo < c.xUp;
    const float xN = nextIsLower ? c.xLo : c.xUp;
    const int npu = boundaryPointsInUse(u);
    const int kink = kinkOnTheWay(s, u, npu, xN);
    Step step = Step::kGoOn;
    if (kink > 0)
      step = bendAtKink(s, u, npu, kink, m);
    else if (nextIsLower)
      step = followLowerBoundary(s, u, npu, c.xLo, c.yLo);
    else
      step = crossIntoLayerAbove(s, u, npu, c.xUp, c.yUp);
    if (step != Step::kGoOn) return step;
  }
}

// The line reached the ground: rightWedgeCount, and rightEndKind 2 (closed)
// or 1 (ending right of the model), 0 when it ends left of the body's right
// end. A wedge is drawn in `colour`.
void closeWedge(const SlipLine& s, int colour) {
  W.rightWedgeCount = s.trace.count;
  if (s.trace.lastX() < W.bodyRightX) {
    W.rightEndKind = 0;
    return;
  }
  W.rightEndKind = s.trace.lastX() <= s.modelRightEdge ? 2 : 1;
  movePenTo(W.rightWedgeA(1), W.rightWedgeB(1));
  for (int k = 2; k <= s.trace.count; ++k) drawLineTo(W.rightWedgeA(k), W.rightWedgeB(k), colour);
  gfx::flushGraphics();
}

}  // namespace

void findSlipBodyRightEnd(const int&, const int& colour) {
  slopeFactorSetUp();
  W.rightEndKind = 0;
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  const float r = W.circleRadius;
  SlipLine s;
  s.pi = GeometryConstants.pi;
  const float dTheta = s.pi / 360.0f;
  if (std::fabs((W.bodyLeftX - xc) / r - (W.bodyRightX - xc) / r) < 0.01f) return;
  const float thetaB = std::asin(std::fmin(0.95f, (W.bodyRightX - xc) / r));
  const int n = static_cast<int>(thetaB / dTheta);
  if (n <= 0) return;
  float theta = 0.0f;
  if (!findWedgeFoot(xc, yc, r, thetaB, dTheta, n, s, theta)) return;

  const int np0 = boundaryPointsInUse(0);
  s.modelRightEdge = np0 >= 1 ? wedgeBoundaryX(0, np0) : 0.0f;
  s.angle = (theta < 0.0f || theta > 0.5f * s.pi) ? 0.0f : theta;
  s.trace.add(s.xC, s.yC);
  W.rightWedgeCount = 1;
  if (traceSlipLine(s) == Step::kFinish) closeWedge(s, colour);
}
