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
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slip_body.h"
#include "slope/slope_factors.h"
#include "slope/slope_messages.h"
#include "slope/soil_counts.h"

namespace {

SlipCircleWorkRecord& W = SlipCircleWork;

float S(int b, int k) { return SegmentTables.boundarySlope(b, k); }
float X(int b, int k) { return SoilLayers.boundaryX(b, k); }
float Y(int b, int k) { return SoilLayers.boundaryY(b, k); }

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
    if (X(b, k - 1) <= x0 && x0 <= X(b, k)) {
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

void error(int number) {
  reportMessage(number);
  ProgramControl.programState = kStateError;
}

}  // namespace

void findSlipBodyRightEnd(const int&, const int& colour) {
  slopeFactorSetUp();
  W.rightEndKind = 0;
  const float xc = W.circleCentreX;
  const float yc = W.circleCentreY;
  const float r = W.circleRadius;
  const float pi = GeometryConstants.pi;
  const float dTheta = pi / 360.0f;
  const float limit60 = 60.0f * pi / 180.0f;
  if (std::fabs((W.bodyLeftX - xc) / r - (W.bodyRightX - xc) / r) < 0.01f) return;
  const float thetaB = std::asin(std::fmin(0.95f, (W.bodyRightX - xc) / r));
  const int n = static_cast<int>(thetaB / dTheta);
  if (n <= 0) return;

  // The foot.
  float theta = thetaB - dTheta;
  int L = 0;
  float beta = 0.0f;
  float xE = 0.0f;
  float phiD = 0.0f;
  float xC = 0.0f;
  float yC = 0.0f;
  for (int step = 1;; ++step) {
    xC = xc + r * std::sin(theta);
    yC = yc - r * std::cos(theta);
    float s = 0.0f;
    if (!findLayerOfCirclePoint(xC, yC, L, s, xE)) {
      reportMessage(kMsgNoBoundaryUnderRightEnd);
      ProgramControl.programState = kStateError;
      return;
    }
    beta = std::atan(s);
    if (L == 0) return;
    W.rightWedgeA(1) = xC;
    W.rightWedgeB(1) = yC;
    // Above the ground line on any ground segment over x: no wedge.
    const int np0 = boundaryPointsInUse(0);
    for (int i = 2; i <= np0; ++i) {
      if (X(0, i - 1) <= xC && xC <= X(0, i)) {
        const float yg = S(0, i) * xC + SegmentTables.boundaryIntercept(0, i);
        if (yg < yC) return;
      }
    }
    phiD = designFrictionAngle(L);
    if (phiD > limit60 || beta > phiD) return;
    if (theta > activeSlipAngle(phiD, beta)) {
      theta = theta - dTheta;
      if (step >= n) return;
      continue;
    }
    break;
  }

  // The slip line.
  const int np0 = boundaryPointsInUse(0);
  const float modelRightEdge = np0 >= 1 ? X(0, np0) : 0.0f;
  float angle = (theta < 0.0f || theta > 0.5f * pi) ? 0.0f : theta;
  WedgeTrace line;
  line.add(xC, yC);
  W.rightWedgeCount = 1;
  auto abandon = [&](int kind) {
    W.rightEndKind = kind;
    W.rightWedgeCount = line.count;
  };
  for (;;) {
    const int u = L - 1;
    const float m = std::tan(angle);
    // Where the line meets the bottom of its layer, ahead of the current
    // point (or right at it).
    float xs = 0.0f, ys = 0.0f;
    bool haveLower = false;
    bool lowerAtC = false;
    float xLo = 0.0f, yLo = 0.0f;
    if (searchBoundary(L, xC, yC, m, xs, ys)) {
      if (xs > xC + 0.001f) {
        haveLower = true;
        xLo = xs;
        yLo = ys;
      } else if (std::fabs(xs - xC) <= 0.001f) {
        lowerAtC = true;
      }
    }
    // Where it meets the top of the layer; without such a crossing, a point
    // just past the end of the top segment stands in.
    float xUp = 0.0f, yUp = 0.0f;
    bool haveUpper = false;
    if (searchBoundary(u, xC, yC, m, xs, ys) && (xs > xC || lowerAtC)) {
      haveUpper = true;
      xUp = xs;
      yUp = ys;
    }
    if (!haveUpper) {
      xUp = xE + 0.01f;
      yUp = yC + m * (xUp - xC);
    }
    // The nearer of the two is where the line goes next.
    const bool nextIsLower = haveLower && xLo < xUp;
    const float xN = nextIsLower ? xLo : xUp;
    // A kink of the top boundary on the way bends the line there: the slip
    // angle is taken again for the inclination of the next top segment.
    const int npu = boundaryPointsInUse(u);
    int kink = 0;
    for (int k = 1; k <= npu; ++k)
      if (xC < X(u, k) && X(u, k) <= xN) {
        kink = k;
        break;
      }
    if (kink > 0) {
      const float xk = X(u, kink) + 0.001f;
      const float yk = yC + m * (xk - xC);
      if (!line.add(xk, yk)) return abandon(1);
      if (xk > modelRightEdge) return abandon(1);
      xC = xk;
      yC = yk;
      const int next = kink + 1 <= npu ? kink + 1 : kink;
      beta = std::fmin(phiD, std::atan(S(u, next)));
      xE = X(u, next);
      angle = boundedActiveAngle(phiD, beta, pi);
      continue;
    }
    if (nextIsLower) {
      // The line reached the bottom of the layer: it runs along that
      // boundary until the active angle is steeper than the boundary again
      // or the ground is reached.
      float xNp = xLo;
      float yNp = yLo;
      bool resume = false;
      for (;;) {
        if (!line.add(xNp, yNp)) return abandon(1);
        if (xNp > modelRightEdge) return abandon(1);
        float yg = 0.0f;
        int status = 1;
        evaluateGroundLineAt(xNp, yg, status);
        if (status == 0 && std::fabs(yNp - yg) <= 0.001f) goto finish;
        const int npl = boundaryPointsInUse(L);
        int j = 0;
        for (int k = 2; k <= npl; ++k)
          if (X(L, k - 1) <= xNp && xNp < X(L, k)) {
            j = k;
            break;
          }
        if (j == 0) {
          W.rightWedgeCount = line.count;
          return error(kMsgRightWedgeOverNoBoundary);
        }
        const float thetaNew = boundedActiveAngle(phiD, beta, pi);
        const float gamma = std::atan(S(L, j));
        if (thetaNew > gamma) {
          angle = thetaNew;
          xC = xNp;
          yC = yNp;
          resume = true;
          break;
        }
        if (X(L, j) + 0.001f <= xE) {
          xNp = X(L, j) + 0.001f;
          yNp = Y(L, j);
        } else {
          const float x = xE + 0.001f;
          if (x > modelRightEdge) return abandon(0);
          const float y = S(L, j) * x + SegmentTables.boundaryIntercept(L, j);
          int jp = 0;
          for (int k = 2; k <= npu; ++k)
            if (X(u, k - 1) < x && x <= X(u, k)) {
              jp = k;
              break;
            }
          if (jp == 0) {
            W.rightWedgeCount = line.count;
            return error(kMsgRightWedgeUnderNoBoundary);
          }
          beta = std::fmin(phiD, std::atan(S(u, jp)));
          xE = X(u, jp);
          xNp = x;
          yNp = y;
        }
      }
      if (resume) continue;
    }
    // Across the top crossing into the next layer up: its own friction angle
    // and the slope of its top boundary set the new angle.
    if (!line.add(xUp, yUp)) return abandon(1);
    if (xUp > modelRightEdge) return abandon(1);
    if (u == 0) goto finish;
    {
      const int npa = boundaryPointsInUse(u - 1);
      float betaPrime = beta;
      for (int k = 2; k <= npa; ++k)
        if (X(u - 1, k - 1) < xUp && xUp <= X(u - 1, k)) {
          betaPrime = std::atan(S(u - 1, k));
          xE = X(u - 1, k);
        }
      phiD = designFrictionAngle(u);
      beta = std::fmin(phiD, betaPrime);
      angle = boundedActiveAngle(phiD, beta, pi);
      float gamma = 0.0f;
      float crossedEnd = xUp;
      float crossedEndY = yUp;
      for (int k = 2; k <= npu; ++k)
        if (X(u, k - 1) <= xUp && xUp <= X(u, k)) {
          gamma = std::atan(S(u, k));
          crossedEnd = X(u, k);
          crossedEndY = Y(u, k);
        }
      gamma = std::fmax(0.0f, gamma);
      L = u;
      xC = xUp;
      yC = yUp;
      if (angle >= gamma) continue;
      if (xE > crossedEnd) {
        angle = gamma;
        continue;
      }
      // The new layer's top ends before the crossed segment does: the line
      // follows the crossed boundary to that segment's end and goes on from
      // there in the new layer.
      if (!line.add(crossedEnd, crossedEndY)) return abandon(1);
      if (crossedEnd > modelRightEdge) return abandon(1);
      xC = crossedEnd;
      yC = crossedEndY;
      continue;
    }
  }
finish:
  W.rightWedgeCount = line.count;
  if (line.lastX() < W.bodyRightX) {
    W.rightEndKind = 0;
    return;
  }
  W.rightEndKind = line.lastX() <= modelRightEdge ? 2 : 1;
  movePenTo(W.rightWedgeA(1), W.rightWedgeB(1));
  for (int k = 2; k <= line.count; ++k) drawLineTo(W.rightWedgeA(k), W.rightWedgeB(k), colour);
  gfx::flushGraphics();
}
