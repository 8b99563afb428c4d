/*
 * Geometry of the slip circles about a centre, read from the wall outline in GroundPoints and
 * WallModel. In situation 1 the radius is the largest distance to the points of the wall's base
 * and earth side. In situation 2 each element row has one joint point, and a centre is admitted
 * only when its circle through that point stays in a band around it. A circle is also rejected
 * when its lower arc leaves the air-side face too far below the joint. Every routine is a pure
 * read of the shared records.
 */
#include "slope/circle_rules.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ties.h"
#include "model/records/records.h"

namespace {

float distance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// The result is the largest distance from the centre to outline points 1 to firstWallPoint (capped
// at the count in use) and to lastWallPoint when that lies in the outline. The circle therefore
// reaches each of these points.
float wholeWallRadius(float xc, float yc) {
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  float r = 0.0f;
  const int first = std::min(WallModel.firstWallPoint, n);
  for (int i = 1; i <= first; ++i)
    r = std::max(r, distance(xc, yc, GroundPoints.outlineX[i], GroundPoints.outlineY[i]));
  const int last = WallModel.lastWallPoint;
  if (last >= 1 && last <= n) r = std::max(r, distance(xc, yc, GroundPoints.outlineX[last], GroundPoints.outlineY[last]));
  return r;
}

float leastWholeWallRadius() {
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  const int first = std::min(WallModel.firstWallPoint, n);
  const int last = WallModel.lastWallPoint;
  // Positions 1 to first map to those outline points, and the one position after them maps to
  // lastWallPoint. The pair loop then covers exactly the points wholeWallRadius reaches.
  auto point = [&](int k) { return k <= first ? k : last; };
  const int count = first + (last >= 1 && last <= n ? 1 : 0);
  float d = 0.0f;
  for (int a = 1; a <= count; ++a)
    for (int b = a + 1; b <= count; ++b) {
      const int i = point(a), j = point(b);
      d = std::max(d, distance(GroundPoints.outlineX[i], GroundPoints.outlineY[i], GroundPoints.outlineX[j],
                               GroundPoints.outlineY[j]));
    }
  // With fewer than two such points no pair exists, so d stays 0 and the result is 0.
  return 0.5f * d;
}

int jointPointOfRow(int row) {
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  // For example, row 2 gives point 5. It gives point 4 when row 2 is the last row or point 5 is
  // the first wall point.
  int p = 2 * row + 1;
  if (row == WallModel.elementRowCount || p == WallModel.firstWallPoint) p = 2 * row;
  return p >= 1 && p <= n ? p : 0;
}

int firstJointCircleRow() { return WallModel.elementRowCount == 1 ? 1 : 2; }

bool jointCircleAdmissible(int row, float xc, float yc, float xP, float yP) {
  if (row < 1 || row > kElementRowCapacity || WallModel.outlineCount < 1) return false;
  // Row widths are held in cm; dividing by 100 gives m.
  const float width = WallElements.elementRows(row, kRowWidth) / 100.0f;
  const double dx = static_cast<double>(xP) - xc;
  const double dy = static_cast<double>(yP) - yc;
  const double r = std::sqrt(dx * dx + dy * dy);
  return r > 0.0 && yP < yc && xP - xc <= yc - yP && std::fabs(xP - xc) <= 1.5f * width &&
         yc >= GroundPoints.outlineY[1] && !jointCircleCutsBelow(row, xc, yc, xP, yP);
}

bool jointCircleCutsBelow(int row, float xc, float yc, float xP, float yP) {
  if (row < 1 || row > kElementRowCapacity) return false;
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  const int first = WallModel.lastWallPoint;
  if (first < 1 || first >= n) return false;
  const double depthLimit = WallElements.elementRows(row, kRowHeight) / 100.0;
  const double px = static_cast<double>(xP) - xc, py = static_cast<double>(yP) - yc;
  const double r2 = px * px + py * py;
  // The crossing of the lower arc with the air-side face nearest P on its
  // air side: the largest x below P's x.
  bool found = false;
  double exitX = 0.0, exitY = 0.0;
  for (int i = first; i < n; ++i) {
    const double ax = static_cast<double>(GroundPoints.outlineX[i]) - xc;
    const double ay = static_cast<double>(GroundPoints.outlineY[i]) - yc;
    const double ex = static_cast<double>(GroundPoints.outlineX[i + 1]) - xc - ax;
    const double ey = static_cast<double>(GroundPoints.outlineY[i + 1]) - yc - ay;
    const double a = ex * ex + ey * ey;
    if (a == 0.0) continue;
    const double b = ax * ex + ay * ey;
    const double c = ax * ax + ay * ay - r2;
    // A point at t along the segment lies on the circle when a t² + 2 b t + c = 0. disc is the
    // quarter discriminant, so t = (-b ± √disc) / a.
    const double disc = b * b - a * c;
    if (disc < 0.0) continue;
    for (const double sign : {-1.0, 1.0}) {
      const double t = (-b + sign * std::sqrt(disc)) / a;
      if (t < 0.0 || t > 1.0) continue;
      const double x = ax + t * ex, y = ay + t * ey;
      // Only crossings below the centre (the lower arc) and left of P by more than kSamePoint are
      // kept, which drops P itself.
      if (y >= 0.0 || x >= px - ties::kSamePoint) continue;
      if (!found || x > exitX) {
        found = true;
        exitX = x;
        exitY = y;
      }
    }
  }
  // For example, with a row height of 20 cm an exit 0.25 m below P cuts through the element, while
  // the sag of 0.05 m does not.
  return found && py - exitY > depthLimit;
}
