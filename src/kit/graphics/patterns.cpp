/*
 * Turns paths and polygons into plain line segments, so every device draws dashes and hatches
 * alike. dashSegments walks the path once and carries its place in the dash pattern from one
 * segment into the next. hatchSegments draws one or two families of parallel lines and cuts each
 * line against the polygon's edges. clipSegment and clipPolygon cut pieces to a box. The functions
 * share no state.
 */
#include "kit/graphics/patterns.h"

#include <algorithm>
#include <cmath>

namespace gfx {

// With dash {4, 2} and a first segment 10 long, pieces 0-4 and 6-10 are drawn. The pattern then
// wraps back to its gap, so the next segment begins with 2 units of gap.
std::vector<Segment> dashSegments(const std::vector<Point2>& path, const std::vector<float>& dash) {
  std::vector<Segment> out;
  if (path.size() < 2) return out;
  double total = 0;
  for (float d : dash) total += d;
  // A pattern whose lengths sum to zero (or NaN) would never advance, so it draws solid like an
  // empty one.
  if (dash.empty() || !(total > 0)) {
    for (size_t i = 1; i < path.size(); ++i) out.push_back({path[i - 1], path[i]});
    return out;
  }
  size_t k = 0;              // index into the pattern
  double left = dash[0];     // what remains of the current dash or gap
  for (size_t i = 1; i < path.size(); ++i) {
    const Point2 a = path[i - 1], b = path[i];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0) continue;
    // A guard against pieces far too small to see on a long line.
    if (len / total > 200000) {
      out.push_back({a, b});
      continue;
    }
    double t = 0;
    while (t < len) {
      const double step = std::min(left, len - t);
      if (k % 2 == 0) {
        const double t0 = t / len, t1 = (t + step) / len;
        out.push_back({{static_cast<float>(a.x + dx * t0), static_cast<float>(a.y + dy * t0)},
                       {static_cast<float>(a.x + dx * t1), static_cast<float>(a.y + dy * t1)}});
      }
      t += step;
      left -= step;
      // Rounding can leave a tiny positive remainder; treating it as spent avoids an endless run
      // of near-empty steps.
      if (left <= 1e-9) {
        k = (k + 1) % dash.size();
        left = dash[k];
      }
    }
  }
  return out;
}

namespace {

// Each line is a level t of the projection onto the normal (nx, ny), placed at offset + k *
// spacing. For a 10 x 10 square at 0 degrees with spacing 4 and offset 0, t is y, so lines fall at
// y = 0, 4 and 8.
void hatchFamily(const std::vector<Point2>& poly, double spacing, double degrees, double offset, float minSpacing,
                 int maxLines, std::vector<Segment>& out) {
  if (!(spacing > 0) || !std::isfinite(spacing)) return;
  if (spacing < minSpacing) spacing = minSpacing;
  const double r = degrees * 3.14159265358979323846 / 180.0;
  const double dx = std::cos(r), dy = std::sin(r);  // along the lines
  const double nx = -dy, ny = dx;                   // across them
  double tmin = 1e300, tmax = -1e300;
  for (const Point2& p : poly) {
    const double t = nx * p.x + ny * p.y;
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
  }
  // A polygon 10000 units across at spacing 0.5 would need 20000 lines, so the spacing becomes
  // 2.5.
  if ((tmax - tmin) / spacing > maxLines) spacing = (tmax - tmin) / maxLines;
  const double kFirst = std::ceil((tmin - offset) / spacing), kLast = std::floor((tmax - offset) / spacing);
  std::vector<double> cuts;
  for (double k = kFirst; k <= kLast; k += 1) {
    const double t = offset + k * spacing;
    cuts.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const Point2& a = poly[i];
      const Point2& b = poly[(i + 1) % poly.size()];
      const double ta = nx * a.x + ny * a.y, tb = nx * b.x + ny * b.y;
      // The half-open test counts a vertex that lies on the line for only one of its edges and
      // skips edges that run along it, so the cuts pair up.
      if ((ta <= t && t < tb) || (tb <= t && t < ta)) {
        const double u = (t - ta) / (tb - ta);
        const double px = a.x + (b.x - a.x) * u, py = a.y + (b.y - a.y) * u;
        cuts.push_back(dx * px + dy * py);
      }
    }
    std::sort(cuts.begin(), cuts.end());
    // Sorted cuts alternate between entering and leaving the polygon, so pairs 0-1, 2-3 and so on
    // are the inside spans. Each end point is rebuilt as s along the line plus t across it.
    for (size_t j = 0; j + 1 < cuts.size(); j += 2) {
      const double s0 = cuts[j], s1 = cuts[j + 1];
      if (s1 - s0 <= 0) continue;
      out.push_back({{static_cast<float>(dx * s0 + nx * t), static_cast<float>(dy * s0 + ny * t)},
                     {static_cast<float>(dx * s1 + nx * t), static_cast<float>(dy * s1 + ny * t)}});
    }
  }
}

}  // namespace

std::vector<Segment> hatchSegments(const std::vector<Point2>& polygon, const HatchValues& h, float minSpacing,
                                   int maxLines) {
  std::vector<Segment> out;
  if (polygon.size() < 3) return out;
  hatchFamily(polygon, h[0], h[1], h[2], minSpacing, maxLines, out);
  // The second family exists only when h[5] is nonzero. A second spacing of zero or less reuses
  // h[0], and both families share the offset h[2].
  if (h[5] != 0) hatchFamily(polygon, h[3] > 0 ? h[3] : h[0], h[4], h[2], minSpacing, maxLines, out);
  return out;
}

// The segment is a + u * (b - a) for u in 0..1. Each box side either raises the entering bound t0
// or lowers the leaving bound t1. For example, (-5, 5)->(5, 5) in the box 0..10 gives t0 = 0.5 and
// t1 = 1, so the result is (0, 5)->(5, 5).
bool clipSegment(Segment& s, const Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.a.x - box.x0, box.x1 - s.a.x, s.a.y - box.y0, box.y1 - s.a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  // a is kept because s.a is overwritten before s.b is computed.
  const Point2 a = s.a;
  s.a = {static_cast<float>(a.x + dx * t0), static_cast<float>(a.y + dy * t0)};
  s.b = {static_cast<float>(a.x + dx * t1), static_cast<float>(a.y + dy * t1)};
  return true;
}

namespace {

// Each pass keeps the part of the polygon that lies inside one box side. Starting from the last
// vertex closes the ring. Each crossing adds its cut point, and each inside vertex is kept in
// order.
template <typename Inside, typename Cut>
std::vector<Point2> clipEdge(const std::vector<Point2>& in, Inside inside, Cut cut) {
  std::vector<Point2> out;
  if (in.empty()) return out;
  Point2 prev = in.back();
  bool prevIn = inside(prev);
  for (const Point2& cur : in) {
    const bool curIn = inside(cur);
    if (curIn != prevIn) out.push_back(cut(prev, cur));
    if (curIn) out.push_back(cur);
    prev = cur;
    prevIn = curIn;
  }
  return out;
}

Point2 atX(Point2 a, Point2 b, float x) {
  const float u = (x - a.x) / (b.x - a.x);
  return {x, a.y + (b.y - a.y) * u};
}
Point2 atY(Point2 a, Point2 b, float y) {
  const float u = (y - a.y) / (b.y - a.y);
  return {a.x + (b.x - a.x) * u, y};
}

}  // namespace

// The passes clip to the left, right, bottom and top sides in turn. Once a pass leaves no points,
// the later passes return empty.
std::vector<Point2> clipPolygon(const std::vector<Point2>& polygon, const Box& b) {
  std::vector<Point2> p = polygon;
  p = clipEdge(p, [&](Point2 q) { return q.x >= b.x0; }, [&](Point2 u, Point2 v) { return atX(u, v, b.x0); });
  p = clipEdge(p, [&](Point2 q) { return q.x <= b.x1; }, [&](Point2 u, Point2 v) { return atX(u, v, b.x1); });
  p = clipEdge(p, [&](Point2 q) { return q.y >= b.y0; }, [&](Point2 u, Point2 v) { return atY(u, v, b.y0); });
  p = clipEdge(p, [&](Point2 q) { return q.y <= b.y1; }, [&](Point2 u, Point2 v) { return atY(u, v, b.y1); });
  return p;
}

}  // namespace gfx
