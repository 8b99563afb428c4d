// The lines of centres through the valleys of circles through a corner of
// the ground line (slope/corner_lines.h).
#include "slope/corner_lines.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ties.h"
#include "model/records/records.h"
#include "slope/circle_rules.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"

using namespace centresearch;

namespace {

// The point that sets the radius of the circle about (x, y) of the pass:
// in situation 1 the outline point the circle passes through (wholeWallRadius
// reaches it), in situation 2 the joint point of the row; the row in `row`.
// False when there is none.
bool radiusPoint(const Search& s, float x, float y, float& bx, float& by, int& row) {
  if (s.situation == 2) {
    const int n = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
    for (int k = firstJointCircleRow(); k <= n; ++k) {
      const int p = jointPointOfRow(k);
      if (p == 0 || !ties::samePoint(X(p), Y(p), W.etaMinJointX, W.etaMinJointY)) continue;
      bx = X(p), by = Y(p), row = k;
      return true;
    }
    return false;
  }
  const float r = wholeWallRadius(x, y);
  if (!(r > 0.0f)) return false;
  for (int i = 1; i <= outlineCount(); ++i) {
    const double d = std::hypot(static_cast<double>(X(i) - x), static_cast<double>(Y(i) - y));
    if (std::fabs(d - r) >= ties::kSamePoint) continue;
    bx = X(i), by = Y(i), row = 0;
    return true;
  }
  return false;
}

}  // namespace

bool centresearch::cornerLineStarts(Search& s, Seeds& starts) {
  if (!(W.etaMin < kNone)) return true;
  const float cx = W.etaMinCentreX, cy = W.etaMinCentreY;
  float bx = 0.0f, by = 0.0f;
  int row = 0;
  if (!radiusPoint(s, cx, cy, bx, by, row)) return true;
  s.row = row;
  const double r = std::hypot(static_cast<double>(bx - cx), static_cast<double>(by - cy));
  const SoilLayersRecord& L = SoilLayers;
  const int n = std::clamp(L.boundaryPointCount[0], 0, kPolylinePoints);
  for (int j = 1; j <= n; ++j) {
    const float px = L.boundaryX(0, j), py = L.boundaryY(0, j);
    if (ties::samePoint(px, py, bx, by)) continue;
    // Offsets from the radius point: the line's middle, its direction and
    // the minimum's foot on it.
    const double ex = static_cast<double>(px - bx), ey = static_cast<double>(py - by);
    const double e = std::hypot(ex, ey);
    const double d = std::hypot(static_cast<double>(px - cx), static_cast<double>(py - cy));
    if (std::fabs(d - r) > static_cast<double>(kCornerLineBand) * r) continue;
    const double ux = -ey / e, uy = ex / e;
    const double mx = 0.5 * ex, my = 0.5 * ey;
    const double t0 = (static_cast<double>(cx - bx) - mx) * ux + (static_cast<double>(cy - by) - my) * uy;
    const double h = static_cast<double>(kCornerLineStepShare) * r;
    // Either side of the corner: through it exactly a circle meets the
    // ground line an odd number of times and makes no slip body.
    for (const double side : {-1.0, 1.0}) {
      const double off = side * static_cast<double>(kCornerLineOffset) / e;
      Seed low;
      for (int k = -kCornerLineHalf; k <= kCornerLineHalf; ++k) {
        const double t = t0 + static_cast<double>(k) * h;
        Seed c;
        c.row = row;
        c.x = bx + static_cast<float>(mx + t * ux + off * ex);
        c.y = by + static_cast<float>(my + t * uy + off * ey);
        c.sx = c.sy = static_cast<float>(h);
        if (!evaluateAt(s, c.x, c.y, c.eta)) return false;
        if (safer(c.eta, low.eta)) low = c;
      }
      offerSeed(starts, low);
    }
  }
  return true;
}
