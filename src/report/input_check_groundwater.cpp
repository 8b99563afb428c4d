// Tests of the groundwater line on the layer page: its points, its ends at
// the ground line's ends, rising x, its place above the lowest boundary and
// its crossings with the wall outline.
#include <algorithm>
#include <cmath>

#include "model/geometry/intersections.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

constexpr int kCrossingCapacity = 3;    // a third distinct crossing fails the test
using ties::kOnCorner;   // a line this close to the corner (m, in height) passes through it
using ties::kSamePoint;  // crossings closer than this in x and y are one

float gx(int i) { return WaterLines.gwX[i]; }
float gy(int i) { return WaterLines.gwY[i]; }

// Whether outline segment j (points j and j + 1) ends at the corner.
bool endsAtCorner(int j, float cornerX, float cornerY) {
  const auto at = [&](int k) {
    return std::fabs(GroundPoints.outlineX[k] - cornerX) < kOnCorner &&
           std::fabs(GroundPoints.outlineY[k] - cornerY) < kOnCorner;
  };
  return at(j) || at(j + 1);
}

// Whether (x, y) lies on outline segment j between its ends (within the
// rounding of the crossing, kRounding, not the tolerance of coinciding
// points).
bool withinSegment(int j, float x, float y) {
  constexpr float kRounding = 1e-5f;  // m
  const float xa = GroundPoints.outlineX[j], xb = GroundPoints.outlineX[j + 1];
  const float ya = GroundPoints.outlineY[j], yb = GroundPoints.outlineY[j + 1];
  return std::min(xa, xb) - kRounding <= x && x <= std::max(xa, xb) + kRounding &&
         std::min(ya, yb) - kRounding <= y && y <= std::max(ya, yb) + kRounding;
}

// Distinct points where the groundwater line meets the wall outline (the
// outline with the ground line), its segments taken from the last one back;
// counting stops at kCrossingCapacity. atCorner becomes true when one of
// them is the earth-side top corner of the foundation, where the line may touch the outline without cutting it.
int countWallCrossings(int points, bool& atCorner, float& cornerX) {
  atCorner = false;
  float cornerY = 0.0f;
  const bool hasCorner = foundationEarthSideTopCorner(cornerX, cornerY);
  float cx[kCrossingCapacity], cy[kCrossingCapacity];
  int found = 0;
  const int outline = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  for (int k = points - 1; k >= 1; --k) {
    const float x1 = gx(k), y1 = gy(k), x2 = gx(k + 1), y2 = gy(k + 1);
    const float m = x2 != x1 ? (y2 - y1) / (x2 - x1) : kVerticalSlopeMark;
    const bool throughCorner = hasCorner && x2 != x1 && std::min(x1, x2) - kOnCorner <= cornerX &&
                               cornerX <= std::max(x1, x2) + kOnCorner &&
                               std::fabs(y1 + (y2 - y1) * ((cornerX - x1) / (x2 - x1)) - cornerY) < kOnCorner;
    for (int j = 1; j <= outline - 1; ++j) {
      float xs = 0.0f, ys = 0.0f;
      int flag = 0;
      intersectLineWithSegment(x1, y1, m, GroundPoints.outlineX[j], GroundPoints.outlineY[j],
                               GroundPoints.outlineX[j + 1], GroundPoints.outlineY[j + 1], xs, ys, flag);
      if (flag != 1) continue;
      // A flat line through the corner meets the foundation's top and the
      // wall's back some millimetres apart along itself, though both
      // crossings are the corner: the one point a straight line can share
      // with a segment that ends there.
      if (throughCorner && endsAtCorner(j, cornerX, cornerY)) {
        xs = cornerX, ys = cornerY;
      } else if (throughCorner && !withinSegment(j, xs, ys)) {
        // Elsewhere such a line passes a vertex of the outline within the
        // tolerance of the crossing, a fraction of a millimetre outside the
        // segment (below the wall's back where the foundation's top begins):
        // it cuts there only if it crosses the segment itself, as a steeper
        // line through the corner would be judged.
        continue;
      }
      if (xs < std::min(x1, x2) - kSamePoint || xs > std::max(x1, x2) + kSamePoint) continue;
      bool known = false;
      for (int c = 0; c < found; ++c)
        known = known || (std::fabs(cx[c] - xs) < kSamePoint && std::fabs(cy[c] - ys) < kSamePoint);
      if (known) continue;
      atCorner = atCorner || (hasCorner && std::fabs(xs - cornerX) < kSamePoint && std::fabs(ys - cornerY) < kSamePoint);
      cx[found] = xs, cy[found] = ys;
      if (++found == kCrossingCapacity) return found;
    }
  }
  return found;
}

}  // namespace

void checkGroundwaterInput(bool raise) {
  if (CalcOptions.groundwaterOn != kYes) return;
  const int count = WaterLines.gwPointCount;
  if (count < 2 || count > kWaterPoints) raiseMessage(raise, kMsgWaterPoints);
  const int n = std::clamp(count, 0, kWaterPoints);
  const int ground = checkedPointCount(0);
  if (n >= 1 && ground >= 1 &&
      (gx(1) != SoilLayers.boundaryX(0, 1) || gx(n) != SoilLayers.boundaryX(0, ground)))
    raiseMessage(raise, kMsgWaterEnds);
  for (int i = 2; i <= n; ++i) {
    if (gx(i - 1) == gx(i)) WaterLines.gwX[i] = gx(i) + 0.001f;
    if (gx(i - 1) > gx(i)) raiseMessage(raise, kMsgWaterOrder);
  }
  const int lowest = checkedLayerCount();
  for (int i = 1; i <= n; ++i)
    if (boundaryHeightOrZero(lowest, gx(i)) > gy(i)) {
      raiseMessage(raise, kMsgWaterBelowLowest);
      break;
    }
  bool atCorner = false;
  float cornerX = 0.0f;
  if (n >= 2 && countWallCrossings(n, atCorner, cornerX) > 2) {
    // A line through the foundation's corner is counted there once more
    // than it cuts the wall: the message names the corner as the cause.
    if (!atCorner)
      raiseMessage(raise, kMsgWaterCrossesWall);
    else if (raise)
      reportMessageReal(kMsgWaterThroughFoundationCorner, cornerX);
  }
}
