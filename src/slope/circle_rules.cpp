#include "slope/circle_rules.h"

#include <algorithm>
#include <cmath>

#include "model/records/records.h"

namespace {

float distance(float x1, float y1, float x2, float y2) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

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

int jointPointOfRow(int row) {
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  int p = 2 * row + 1;
  if (row == WallModel.elementRowCount || p == WallModel.firstWallPoint) p = 2 * row;
  return p >= 1 && p <= n ? p : 0;
}

int firstJointCircleRow() { return WallModel.elementRowCount == 1 ? 1 : 2; }

bool jointCircleAdmissible(int row, float xc, float yc, float xP, float yP) {
  if (row < 1 || row > kElementRowCapacity || WallModel.outlineCount < 1) return false;
  const float width = WallElements.elementRows(row, kRowWidth) / 100.0f;
  const double dx = static_cast<double>(xP) - xc;
  const double dy = static_cast<double>(yP) - yc;
  const double r = std::sqrt(dx * dx + dy * dy);
  return r > 0.0 && yP < yc && xP - xc <= yc - yP && std::fabs(xP - xc) <= 1.5f * width &&
         yc >= GroundPoints.outlineY[1] && r >= 2.0 * width;
}
