/*
 * Implements the line, segment and polyline intersections once, with a Family tag that changes
 * only the vertical-line test, plus thin public wrappers that pick the family. lineWithSegment
 * does the single test. The polyline walk calls it for each segment, and the polyline-pair search
 * drives that walk with each segment of the second polyline taken as a line.
 */
#include "model/geometry/intersections.h"

#include <cmath>

#include "model/geometry/interpolate_linear.h"

namespace {

enum class Family { Plain, Alt };

bool isVerticalSlope(Family family, float m) {
  // Plain compares the slope itself with the mark within 1e-4; Alt compares its angle, so an
  // infinite slope (atan = pi/2) counts as vertical.
  if (family == Family::Plain) return std::fabs(m - kVerticalSlopeMark) < 1e-4f;
  return std::fabs(std::atan(m) - kVerticalSlopeMark) < 1e-4f;
}

float distance(float xa, float ya, float xb, float yb) {
  const float dx = xb - xa;
  const float dy = yb - ya;
  return std::sqrt(dx * dx + dy * dy);
}

void lineWithSegment(Family family, float x0, float y0, float m, float X1, float Y1, float X2, float Y2, float& xs,
                     float& ys, int& flag) {
  const float dx = X2 - X1;
  const float dy = Y2 - Y1;
  const float L = std::sqrt(dx * dx + dy * dy);
  if (L < 1e-4f) {  // degenerate segment
    flag = 0;
    xs = kNoIntersection;
    ys = kNoIntersection;
    return;
  }
  // A near-vertical segment is met at x = X1, as if it were exactly vertical.
  if (std::fabs(dx) < 1e-4f) {  // vertical segment
    xs = X1;
    ys = (X1 - x0) * m + y0;
  } else {
    const float ms = dy / dx;
    // Nearly parallel slopes give no point; only exactly equal ones report flag 2.
    if (std::fabs(ms - m) < 1e-4f) {  // parallel
      if (ms == m) {
        flag = 2;
        xs = x0;
      } else {
        flag = 0;
        xs = kNoIntersection;
      }
      ys = kNoIntersection;
      return;
    }
    // This is reached only with |ms| of at least 1e-4, since a flatter segment counts as parallel
    // above. So Y1 differs from Y2, and the swapped interpolation has a value.
    if (m == 0.0f) {  // horizontal line: the segment's x at height y0
      xs = interpolateLinear(X2, X1, Y2, Y1, y0);
      ys = y0;
      const bool between = (Y1 <= y0 && y0 <= Y2) || (Y2 <= y0 && y0 <= Y1);
      flag = between ? 1 : 0;
      return;
    }
    if (isVerticalSlope(family, m)) {
      xs = x0;
      ys = interpolateLinear(Y2, Y1, X2, X1, x0);
    } else {
      // Measured from the segment's first point, in double: slopes times
      // absolute coordinates cancel in single precision far from the datum.
      const double u = ((static_cast<double>(y0) - Y1) - m * (static_cast<double>(x0) - X1)) /
                       (static_cast<double>(ms) - m);
      // Example: a line through (0, 0) with m = 1 against the segment (2, 0)-(0, 2), ms = -1: u =
      // (0 + 2) / (-2) = -1, so the point is (1, 1).
      xs = static_cast<float>(X1 + u);
      ys = static_cast<float>(Y1 + ms * u);
    }
    // A horizontal segment's exact height replaces the rounded one.
    if (Y1 == Y2) ys = Y1;
  }
  const float d1 = distance(xs, ys, X1, Y1);
  const float d2 = distance(xs, ys, X2, Y2);
  // The point is on the segment when d1 + d2 equals its length within 0.001, the equality case of
  // the triangle inequality; a miss keeps the computed point.
  flag = std::fabs(L - d1 - d2) < 0.001f ? 1 : 0;
}

void lineWithPolyline(Family family, float x0, float y0, float m, int& a, int& b, const PolylineRef& P, float& xs,
                      float& ys, int& flag) {
  flag = 0;
  xs = kNoIntersection;
  ys = kNoIntersection;
  if (a == b || !P.holds(a) || !P.holds(b)) return;
  const int step = a < b ? 1 : -1;
  // segments is |b - a|; k walks a, a + step and so on, up to one point before b.
  const int segments = (b - a) / step;
  int k = a;
  for (int s = 1; s <= segments; ++s, k += step) {
    int f = 0;
    lineWithSegment(family, x0, y0, m, P.x(k), P.y(k), P.x(k + step), P.y(k + step), xs, ys, f);
    if (f == 1) {
      a = k;
      b = k + step;
      flag = 1;
      return;
    }
  }
  // A segment miss may have left a computed point, so the "none" values are restored.
  flag = 0;
  xs = kNoIntersection;
  ys = kNoIntersection;
}

void polylines(Family family, int& a1, int& b1, const PolylineRef& P1, int& a2, int& b2, const PolylineRef& P2,
               float& xs, float& ys, int& flag) {
  flag = 0;
  xs = kNoIntersection;
  ys = kNoIntersection;
  if (a2 == b2 || !P2.holds(a2) || !P2.holds(b2)) return;
  const int a1Entry = a1;
  const int b1Entry = b1;
  const int step = a2 < b2 ? 1 : -1;
  const int segments = (b2 - a2) / step;
  int k = a2;
  for (int s = 1; s <= segments; ++s, k += step) {
    // Each segment of polyline 2 searches polyline 1 afresh over the caller's whole range.
    a1 = a1Entry;
    b1 = b1Entry;
    const float xk = P2.x(k), yk = P2.y(k);
    const float xn = P2.x(k + step), yn = P2.y(k + step);
    const float L = distance(xk, yk, xn, yn);
    if (L < 1e-4f) continue;
    const float m = (yk - yn) / (xk - xn);  // an exactly vertical segment gives an infinite slope
    // Each pass moves a1 at least one point towards b1, so the search ends.
    for (;;) {
      float hx = 0.0f, hy = 0.0f;
      int f = 0;
      lineWithPolyline(family, xk, yk, m, a1, b1, P1, hx, hy, f);
      if (f != 1) break;
      const float d1 = distance(hx, hy, xk, yk);
      const float d2 = distance(hx, hy, xn, yn);
      // The hit lies on polyline 1; it counts only if it also lies on this segment, with a tighter
      // tolerance of 1e-4 than lineWithSegment's 0.001.
      if (std::fabs(L - d1 - d2) < 1e-4f) {
        flag = 1;
        a2 = k;
        b2 = k + step;
        xs = hx;
        ys = hy;
        return;
      }
      a1 = b1;  // the end of the segment just hit
      b1 = b1Entry;
      if (a1 == b1) break;
    }
  }
  flag = 0;
  xs = kNoIntersection;
  ys = kNoIntersection;
}

}  // namespace

void intersectLineWithSegment(const float& x0, const float& y0, const float& m, const float& X1, const float& Y1,
                              const float& X2, const float& Y2, float& xs, float& ys, int& flag) {
  lineWithSegment(Family::Plain, x0, y0, m, X1, Y1, X2, Y2, xs, ys, flag);
}

void intersectLineWithSegmentAlt(const float& x0, const float& y0, const float& m, const float& X1, const float& Y1,
                                 const float& X2, const float& Y2, float& xs, float& ys, int& flag) {
  lineWithSegment(Family::Alt, x0, y0, m, X1, Y1, X2, Y2, xs, ys, flag);
}

void intersectLineWithPolyline(const float& x0, const float& y0, const float& m, int& a, int& b,
                               const PolylineRef& P, float& xs, float& ys, int& flag) {
  lineWithPolyline(Family::Plain, x0, y0, m, a, b, P, xs, ys, flag);
}

void intersectLineWithPolylineAlt(const float& x0, const float& y0, const float& m, int& a, int& b,
                                  const PolylineRef& P, float& xs, float& ys, int& flag) {
  lineWithPolyline(Family::Alt, x0, y0, m, a, b, P, xs, ys, flag);
}

bool moveOntoPolylineAlt(float x0, float y0, float m, int a, int b, const PolylineRef& P, float& x, float& y) {
  float xs = 0.0f, ys = 0.0f;
  int flag = 0;
  // a and b are copies, so the caller's walk indices are not moved.
  lineWithPolyline(Family::Alt, x0, y0, m, a, b, P, xs, ys, flag);
  if (flag != 1) return false;
  x = xs;
  y = ys;
  return true;
}

void intersectPolylines(int& a1, int& b1, const PolylineRef& P1, int& a2, int& b2, const PolylineRef& P2, float& xs,
                        float& ys, int& flag) {
  polylines(Family::Plain, a1, b1, P1, a2, b2, P2, xs, ys, flag);
}

void intersectPolylinesAlt(int& a1, int& b1, const PolylineRef& P1, int& a2, int& b2, const PolylineRef& P2,
                           float& xs, float& ys, int& flag) {
  polylines(Family::Alt, a1, b1, P1, a2, b2, P2, xs, ys, flag);
}
