/*
 * Reduces two forces to one line of action: the summed vector through a reference point where
 * their lines cross, or, for parallel lines, a point weighted between them. mode then reads that
 * line at the caller's x or y. interpolatePlaneZ solves the plane equation for z.
 */
#include "model/geometry/combine_segments.h"

#include <cmath>

#include "model/geometry/intersections.h"

void combineSegmentsIntoLine(const float& Xa, const float& Ya, const float& DXa, const float& DYa, const float& Xb,
                             const float& Yb, const float& DXb, const float& DYb, const int& mode, float& x, float& y,
                             float& DX, float& DY) {
  if (DXa == 0.0f && DYa == 0.0f) {  // segment a degenerate
    x = Xb;
    y = Yb;
    DX = DXb;
    DY = DYb;
    return;
  }
  DX = DXa + DXb;
  DY = DYa + DYb;
  float xr = 0.0f;
  float yr = 0.0f;
  bool sameDirection = false;  // equal slopes, or a vertical and b exactly vertical
  // The 1e-4 test only chooses the branch; b's own slope is still used below whenever DXb is not
  // exactly 0.
  const bool aVertical = std::fabs(DXa) < 1e-4f;
  const bool bVertical = std::fabs(DXb) < 1e-4f;
  if (aVertical) {
    if (DXb != 0.0f) {
      xr = Xa;
      yr = Yb + DYb / DXb * (Xa - Xb);
    } else {
      sameDirection = true;
    }
  } else if (bVertical) {
    if (DXb == 0.0f && DYb == 0.0f) {  // segment b degenerate
      x = Xa;
      y = Ya;
      DX = DXa;
      DY = DYa;
      return;
    }
    xr = Xb;
    yr = Ya + DYa / DXa * (Xb - Xa);
  } else {
    const float ma = DYa / DXa;
    const float mb = DYb / DXb;
    // Example: a through (0, 0) with slope 1 and b through (2, 0) with slope -1 give u = 2 / 2 =
    // 1, so the crossing is (1, 1).
    if (ma != mb) {
      // The crossing measured from (Xa, Ya), in double: slopes times
      // absolute coordinates would cancel to nothing in single precision
      // for steep forces far from the datum.
      const double u = (static_cast<double>(mb) * (static_cast<double>(Xa) - Xb) + (static_cast<double>(Yb) - Ya)) /
                       (static_cast<double>(ma) - mb);
      xr = static_cast<float>(Xa + u);
      yr = static_cast<float>(Ya + ma * u);
    } else {
      sameDirection = true;
    }
  }
  if (sameDirection) {
    // Parallel verticals meet by a lever rule: DYa = 10 at x 0 and DYb = 30 at x 4 give x = 3. DX
    // is forced to 0, and yr only fills the slot.
    if (DXb == 0.0f) {
      const float sum = DYa + DYb;
      xr = sum == 0.0f ? 0.0f : static_cast<float>(Xa + (static_cast<double>(Xb) - Xa) * DYb / sum);
      yr = 0.0f;
      DX = 0.0f;
    } else if (DYb == 0.0f) {
      const float sum = DXa + DXb;
      xr = 0.0f;
      // Opposite equal forces: no line.
      yr = sum == 0.0f ? 0.0f : static_cast<float>(Ya + (static_cast<double>(Yb) - Ya) * DXb / sum);
      DY = 0.0f;
    } else {
      // The weights use lengths, so La + Lb stays positive, because a is not degenerate here.
      const float m = DYa / DXa;
      const float La = std::sqrt(DXa * DXa + DYa * DYa);
      const float Lb = std::sqrt(DXb * DXb + DYb * DYb);
      // The two lines' heights at Xa weighted by the forces' lengths.
      xr = Xa;
      yr = static_cast<float>(Ya + ((static_cast<double>(Yb) - Ya) - m * (static_cast<double>(Xb) - Xa)) * Lb / (La + Lb));
    }
  }
  // Mode 1 reads the caller's x and mode 2 the caller's y; other modes leave both untouched.
  switch (mode) {
    case 0:
      x = xr;
      y = yr;
      break;
    case 1:
      y = DX == 0.0f ? kNoIntersection : yr + DY / DX * (x - xr);
      break;
    case 2:
      if (DY != 0.0f) {
        x = xr + DX / DY * (y - yr);
      } else if (DX > 0.0f) {
        x = -9990000.0f;
      } else if (DX < 0.0f) {
        x = 9990000.0f;
      } else {
        x = kNoIntersection;
      }
      break;
    default:
      break;
  }
}

void interpolatePlaneZ(const float& x1, const float& y1, const float& z1, const float& x2, const float& y2,
                       const float& z2, const float& x3, const float& y3, const float& z3, const float& x,
                       const float& y, float& z) {
  // n is the cross product (p2 - p1) x (p3 - p1); nz is 0 for points collinear in plan.
  const float nx = (y2 - y1) * (z3 - z1) - (y3 - y1) * (z2 - z1);
  const float ny = (z2 - z1) * (x3 - x1) - (z3 - z1) * (x2 - x1);
  const float nz = (y3 - y1) * (x2 - x1) - (y2 - y1) * (x3 - x1);
  z = z1 - (nx * (x - x1) + ny * (y - y1)) / nz;
}
