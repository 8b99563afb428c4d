// The graded grids of the automatic search of slip-circle centres: the
// squares about the places of the least radii and the row along a joint
// row's lower edge (slope/graded_grids.h).
#include "slope/circle_work.h"
#include "slope/graded_grids.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/records/records.h"
#include "slope/circle_rules.h"
#include "slope/records/slip_circle_work.h"

using namespace centresearch;

namespace {

// The region of a pass widened by half its width and height on every side
// (twice its size about its middle: the ring's outer bound).
Region wideRegionOf(const Search& s) {
  Region g = regionOf(s);
  const float w = g.x1 - g.x0, h = g.y1 - g.y0;
  g.x0 -= 0.5f * w;
  g.x1 += 0.5f * w;
  g.y0 -= 0.5f * h;
  g.y1 += 0.5f * h;
  return g;
}

// The graded grid about the anchor (ax, ay): squares of 2 kCloseHalf + 1
// centres a side about the anchor, the first reaching `first` on either
// side, each next one twice as wide at twice the spacing (its inner half
// left to the squares before), the last the first to reach `reach`; only
// the centres within `clip`. The spacing grows with the distance from the
// anchor as the radius of the circles there does: an eighth of the least
// radius next to the anchor. visit(x, y, level, i, j, step) for each
// centre; it returns false to end the walk over the grid (the error
// state), as closeLattice does then.
template <class Visit>
bool closeLattice(float ax, float ay, float first, float reach, const Region& clip, Visit visit) {
  constexpr int m = kCloseHalf;
  for (int level = 0; level < kCloseLevels; ++level) {
    const float half = first * static_cast<float>(1 << level);
    const float step = half / static_cast<float>(m);
    for (int i = -m; i <= m; ++i) {
      for (int j = -m; j <= m; ++j) {
        if (level > 0 && std::abs(i) <= m / 2 && std::abs(j) <= m / 2) continue;
        const float x = ax + static_cast<float>(i) * step;
        const float y = ay + static_cast<float>(j) * step;
        if (x < clip.x0 || x > clip.x1 || y < clip.y0 || y > clip.y1) continue;
        if (!visit(x, y, level, i, j, step)) return false;
      }
    }
    if (half >= reach) break;
  }
  return true;
}

// The anchor, the first half width and the reach of the graded grid of a
// pass (or of its row in situation 2), and the centres it takes: in
// situation 1 about the foundation's front (`anchor` 1: the top corner on
// the air side, the point after the air-side base corner) or the wall's
// top back corner (`anchor` 2: outline point 1), from the least radius of
// the circles (leastWholeWallRadius) to twice the region's height, within
// twice the region; in situation 2 about the point of the region's lower
// edge (kSamePoint above the wall's top level) above the row's joint point:
// the joint's circles have their centres above that level, their radius is
// the joint's depth below it at least, and their least factors often lie
// along that edge, where the first row of the squares lies,
// from that depth (0.1 m at least) to the top of twice the region, within
// the row's region widened upwards as the ring is. False when the anchor
// is no point of the outline.
bool closeGridOf(const Search& s, int anchor, float& ax, float& ay, float& first, float& reach, Region& clip) {
  clip = wideRegionOf(s);
  if (s.situation == 1) {
    const int p = anchor == 1 ? WallModel.lastWallPoint + 1 : 1;
    if (p < 1 || p > outlineCount()) return false;
    ax = X(p);
    ay = Y(p);
    first = std::max(leastWholeWallRadius(), kCloseLeastWallHalf);
    reach = 2.0f * regionHeight();
    return true;
  }
  const int p = jointPointOfRow(s.row);
  if (anchor != 1 || p == 0) return false;
  const Region g = regionOf(s);
  clip.x0 = g.x0;
  clip.x1 = g.x1;
  clip.y0 = g.y0;
  ax = X(p);
  ay = g.y0;
  first = std::max(Y(1) - Y(p), kCloseLeastHalf);
  reach = clip.y1 - ay;
  return true;
}

}  // namespace

// The graded grids of a pass (or of its row in situation 2), evaluated;
// then their local minima (a centre no lower than none of its neighbours
// on its square's lattice that were evaluated) offered to `minima`, which
// keeps the lowest kCloseMinima apart from each other. False on the error
// state.
bool centresearch::closeGrids(Search& s, Seeds& minima) {
  for (int anchor = 1; anchor <= 2; ++anchor) {
    float ax = 0.0f, ay = 0.0f, first = 0.0f, reach = 0.0f;
    Region clip;
    if (!closeGridOf(s, anchor, ax, ay, first, reach, clip)) continue;
    float eta = kNone;
    if (!closeLattice(ax, ay, first, reach, clip,
                      [&](float x, float y, int, int, int, float) { return evaluateAt(s, x, y, eta); }))
      return false;
    closeLattice(ax, ay, first, reach, clip, [&](float x, float y, int level, int i, int j, float step) {
      const int k = memoEntry(s, x, y);
      if (k == 0 || !(W.searchMemoEta(k) < kNone)) return true;
      Seed c;
      c.eta = W.searchMemoEta(k);
      c.x = x;
      c.y = y;
      c.row = s.row;
      c.sx = c.sy = step;
      constexpr int m = kCloseHalf;
      for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
          const int ni = i + di, nj = j + dj;
          if ((di == 0 && dj == 0) || std::abs(ni) > m || std::abs(nj) > m) continue;
          if (level > 0 && std::abs(ni) <= m / 2 && std::abs(nj) <= m / 2) continue;
          const int n = memoEntry(s, ax + static_cast<float>(ni) * step, ay + static_cast<float>(nj) * step);
          if (n > 0 && safer(W.searchMemoEta(n), c.eta)) return true;
        }
      }
      offerSeed(minima, c);
      return true;
    });
  }
  return true;
}

// The lower edge of a joint row's region (kSamePoint above the wall's top
// level), where the least circles of a joint often lie and the factor
// changes by steps a few centimetres apart (a slice more or less of the
// body): centres a sixteenth of the joint's depth below that level apart
// (the least radius there) across the region, evaluated; the centres lower
// than both neighbours on the edge offered to `minima`. False on the error
// state.
bool centresearch::closeEdge(Search& s, Seeds& minima) {
  const Region g = regionOf(s);
  const int p = jointPointOfRow(s.row);
  if (p == 0) return true;
  const float step = std::max(Y(1) - Y(p), kCloseLeastHalf) / static_cast<float>(2 * kCloseHalf);
  const int n = static_cast<int>((g.x1 - g.x0) / step);
  if (n < 2 || n > kCloseEdgeCentres) return true;
  Seed before, here;
  for (int i = 0; i <= n; ++i) {
    Seed c;
    c.row = s.row;
    c.x = g.x0 + static_cast<float>(i) * step;
    c.y = g.y0;
    c.sx = c.sy = step;
    if (!evaluateAt(s, c.x, c.y, c.eta)) return false;
    if (i >= 2 && !safer(before.eta, here.eta) && !safer(c.eta, here.eta)) offerSeed(minima, here);
    before = here;
    here = c;
  }
  return true;
}
