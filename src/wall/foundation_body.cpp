/*
 * Clips a four-point foundation outline to the part at or above a horizontal level and returns
 * that part's area and centroid x. outlineFoundationAbove checks the wall point indices and copies
 * the four outline points around them. bodyAboveLevel then clips them and integrates the result.
 */
#include "wall/foundation_body.h"

#include <cmath>

#include "model/records/wall.h"

FoundationBody bodyAboveLevel(const float (&x)[4], const float (&y)[4], float cutLevel) {
  // Sutherland-Hodgman against the half plane y >= cutLevel: a convex or not
  // quadrilateral gives at most eight points.
  const double ox = x[1], oy = y[1];
  // Works relative to the second point in double, so large coordinates cancel less. The cut level
  // is shifted by the same offset.
  const double cut = static_cast<double>(cutLevel) - oy;
  double px[8], py[8];
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const double ax = x[i] - ox, ay = y[i] - oy;
    const double bx = x[j] - ox, by = y[j] - oy;
    // Points exactly on the level count as inside.
    const bool aIn = ay >= cut, bIn = by >= cut;
    if (aIn) {
      px[n] = ax;
      py[n] = ay;
      ++n;
    }
    if (aIn != bIn) {
      // No division by zero occurs here, since aIn != bIn forces ay != by. For ay = -1, by = 1 and
      // cut = 0, t = 0.5.
      const double t = (cut - ay) / (by - ay);
      px[n] = ax + t * (bx - ax);
      py[n] = cut;
      ++n;
    }
  }
  double twiceArea = 0.0, momentX = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const double cross = px[i] * py[j] - px[j] * py[i];
    twiceArea += cross;
    // Shoelace sums. Dividing the moment by 3 * twiceArea cancels the sign, so either winding
    // gives the same centroid.
    momentX += (px[i] + px[j]) * cross;
  }
  FoundationBody body{true, 0.0f, x[1]};
  // A clip with fewer than three points, or with zero area, keeps the initial body.
  if (n < 3 || twiceArea == 0.0) return body;
  body.area = static_cast<float>(std::fabs(twiceArea) / 2.0);
  body.centroidX = static_cast<float>(ox + momentX / (3.0 * twiceArea));
  return body;
}

FoundationBody outlineFoundationAbove(float cutLevel) {
  const int first = WallModel.firstWallPoint, last = WallModel.lastWallPoint;
  // The four points run from first - 1 to last + 1. So the wall must span exactly two points,
  // first - 1 must be at least 1, and last + 1 must fit both the outline count and the capacity.
  if (first < 2 || last != first + 1 || last + 1 > WallModel.outlineCount || last + 1 > kOutlineCapacity)
    return {false, 0.0f, 0.0f};
  float x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = GroundPoints.outlineX[first - 1 + k];
    y[k] = GroundPoints.outlineY[first - 1 + k];
  }
  return bodyAboveLevel(x, y, cutLevel);
}
