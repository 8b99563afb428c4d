// A trial-wedge referee of the active earth pressure, written from the
// mechanics of a rigid soil wedge and sharing no code with the wall check:
// planar slip planes through one point of the wall back (the heel, or a
// joint's back point), each bounded by the wall back's hull on the soil side
// from that point to its top (ending on the ground above the point where
// the top stands in front of it, as behind a foundation reaching back
// beyond the rows), the ground line and the plane; the largest thrust over
// the plane's angle. The soil in a step of the back rests on the wall and is
// left out of the wedge, and the wall's force leans at delta to the normal
// of the chord from the point to the hull's top (as on the plane through
// the heel that the designer of an angle wall takes for its back).
//
// The wedge: its weight column by column (each column's height parted at the
// layer boundaries and the groundwater line: a layer's unit weight above the
// water, its buoyant unit weight below it; the water pressure is left to the
// wall check's own water forces, as it adds them apart from the earth
// pressure), the line and surface loads standing on the ground between the
// wall top and the plane's exit. The forces on it: its weight and loads, the
// wall's force at delta to the chord's normal, and along the plane the
// reaction and the cohesion. Where the plane crosses layers, each part of
// it takes its own layer's cohesion over its length and the reaction leans
// at the mean friction angle along the plane (tan(phi) averaged over the
// plane's length: the averaged shear parameters of a trial wedge in
// layered soil); in one soil Coulomb's wedge, a lower bound of the active
// thrust. Units: m, kN/m3, kN/m2, kN/m, degrees in the records.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/records/records.h"

namespace trialwedge {

struct Pt {
  double x = 0.0, y = 0.0;
};

using Polyline = std::vector<Pt>;

struct Soil {
  double gam = 0.0, gamb = 0.0, c = 0.0, phi = 0.0, delta = 0.0;  // phi, delta in degrees
};

struct LineLoad {
  double x = 0.0, p = 0.0;
};

struct StripLoad {
  double xa = 0.0, xe = 0.0, qa = 0.0, qe = 0.0;
};

// What the referee reads of a task: ground, layers (boundary L below layer
// L), water, loads, and the wall back from its top (first point) down.
struct Site {
  Polyline ground;
  std::vector<Polyline> bottoms;  // bottoms[L - 1]: lower boundary of layer L
  std::vector<Soil> soils;        // soils[L - 1]
  Polyline water;                 // empty: no groundwater
  std::vector<LineLoad> lines;
  std::vector<StripLoad> strips;
};

// Height of a polyline at x (its end values beyond its ends).
inline double heightAt(const Polyline& l, double x) {
  if (l.empty()) return -1e30;
  if (x <= l.front().x) return l.front().y;
  for (size_t i = 1; i < l.size(); ++i)
    if (x <= l[i].x) {
      const Pt a = l[i - 1], b = l[i];
      return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  return l.back().y;
}

// heightAt for columns whose x never falls: `from` is the first point of l
// at or right of the previous x (0 at the first), kept by the caller; the
// same point, so the same height, as heightAt finds.
inline double heightFrom(const Polyline& l, double x, size_t& from) {
  if (l.empty()) return -1e30;
  while (from < l.size() && !(x <= l[from].x)) ++from;
  if (from == 0) return l.front().y;
  if (from == l.size()) return l.back().y;
  const Pt a = l[from - 1], b = l[from];
  return b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// The layer (0-based) at (x, y): the first whose lower boundary lies below y;
// the last one below every boundary.
inline int layerAt(const Site& s, double x, double y) {
  for (size_t L = 0; L < s.bottoms.size(); ++L)
    if (y > heightAt(s.bottoms[L], x)) return static_cast<int>(L);
  return static_cast<int>(s.soils.size()) - 1;
}

// Room for a column's figures that polygonWeight keeps from one column to
// the next: in the sanitized build an allocation a column, and a second
// search of every boundary for the layer of each part, cost more than the
// column's arithmetic.
// A room serves columns from left to right (x never falls).
struct ColumnRoom {
  std::vector<double> cuts;     // the column's partings, sorted
  std::vector<double> bottoms;  // the height of each layer's lower boundary at the column
  std::vector<size_t> from;     // heightFrom's point of each boundary
  size_t waterFrom = 0;         // heightFrom's point of the water line
};

// Weight (kN/m per m of width) of the column at x from y1 up to y2: each
// part between the layer boundaries and the water line with its layer's
// unit weight (layerAt's layer, from the boundaries' heights at x).
inline double columnWeight(const Site& s, double x, double y1, double y2, ColumnRoom& room) {
  std::vector<double>& cuts = room.cuts;
  cuts.assign({y1, y2});
  room.bottoms.resize(s.bottoms.size());
  room.from.resize(s.bottoms.size(), 0);
  for (size_t L = 0; L < s.bottoms.size(); ++L) {
    const double h = heightFrom(s.bottoms[L], x, room.from[L]);
    room.bottoms[L] = h;
    if (h > y1 && h < y2) cuts.push_back(h);
  }
  const double w = s.water.empty() ? -1e30 : heightFrom(s.water, x, room.waterFrom);
  if (w > y1 && w < y2) cuts.push_back(w);
  std::sort(cuts.begin(), cuts.end());
  double sum = 0.0;
  for (size_t i = 1; i < cuts.size(); ++i) {
    const double m = 0.5 * (cuts[i - 1] + cuts[i]);
    size_t layer = s.soils.size() - 1;
    for (size_t L = 0; L < room.bottoms.size(); ++L)
      if (m > room.bottoms[L]) {
        layer = L;
        break;
      }
    const Soil& soil = s.soils[layer];
    sum += (m < w ? soil.gamb : soil.gam) * (cuts[i] - cuts[i - 1]);
  }
  return sum;
}

inline double columnWeight(const Site& s, double x, double y1, double y2) {
  ColumnRoom room;
  return columnWeight(s, x, y1, y2, room);
}

// Weight of the polygon `poly` (closed implicitly): columns of equal width
// (midpoint rule), each parted where its vertical line crosses the edges.
inline double polygonWeight(const Site& s, const Polyline& poly, int columns) {
  double x0 = poly[0].x, x1 = poly[0].x;
  for (const Pt& p : poly) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
  const double dx = (x1 - x0) / columns;
  if (!(dx > 0.0)) return 0.0;
  double sum = 0.0;
  std::vector<double> ys;
  ColumnRoom room;
  for (int k = 0; k < columns; ++k) {
    const double x = x0 + (k + 0.5) * dx;
    ys.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
      const Pt a = poly[i], b = poly[(i + 1) % poly.size()];
      if ((a.x <= x && x < b.x) || (b.x <= x && x < a.x)) ys.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    }
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < ys.size(); i += 2) sum += columnWeight(s, x, ys[i], ys[i + 1], room) * dx;
  }
  return sum;
}

// The loads (kN/m) standing on the ground strictly behind xTop up to xExit.
inline double loadsBetween(const Site& s, double xTop, double xExit) {
  double q = 0.0;
  for (const LineLoad& l : s.lines)
    if (l.x > xTop && l.x <= xExit) q += l.p;
  for (const StripLoad& st : s.strips) {
    const double a = std::max(st.xa, xTop), b = std::min(st.xe, xExit);
    if (!(b > a)) continue;
    auto at = [&st](double x) {
      return st.xe > st.xa ? st.qa + (st.qe - st.qa) * (x - st.xa) / (st.xe - st.xa) : st.qa;
    };
    q += 0.5 * (at(a) + at(b)) * (b - a);
  }
  return q;
}

// Where the plane from p at theta (radians) leaves the ground behind the
// wall top t (the first crossing from below); false when it passes above
// the top or never leaves.
inline bool planeExit(const Site& s, Pt p, Pt t, double theta, Pt& exit) {
  const double m = std::tan(theta);
  auto below = [&](double x, double y) { return p.y + (x - p.x) * m - y; };  // plane minus ground
  if (below(t.x, t.y) >= 0.0) return false;
  double xa = t.x, fa = below(t.x, t.y);
  for (size_t i = 0; i < s.ground.size(); ++i) {
    const Pt g = s.ground[i];
    if (g.x <= xa) continue;
    const double fb = below(g.x, g.y);
    if (fb >= 0.0) {
      const double xs = xa + (g.x - xa) * (-fa) / (fb - fa);
      exit = {xs, p.y + (xs - p.x) * m};
      return true;
    }
    xa = g.x;
    fa = fb;
  }
  return false;
}

// The back the wedges lean on, from the point (first) up to the top
// (last): the wall back's hull on the soil side, which leaves the soil in a
// step of the back on the wall and takes no part of the wall into the
// wedge; where the wall's top stands in front of the point (a foundation
// reaching behind the rows), the hull ends on the ground above the point.
inline Polyline wedgeBack(const Site& s, const Polyline& back) {
  const Pt p = back.back();
  Pt top = back.front();
  if (top.x < p.x) top = {p.x, heightAt(s.ground, p.x)};
  std::vector<Pt> pts = {p};
  for (size_t i = 1; i + 1 < back.size(); ++i)
    if (back[i].y > p.y && back[i].y < top.y) pts.push_back(back[i]);
  pts.push_back(top);
  std::sort(pts.begin() + 1, pts.end() - 1,
            [](const Pt& a, const Pt& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
  // Monotone chain upwards keeping every point on its left (smaller x).
  Polyline hull;
  for (const Pt& q : pts) {
    while (hull.size() >= 2) {
      const Pt a = hull[hull.size() - 2], b = hull.back();
      // b lies left of (or on) the line a -> q: drop it.
      const double cross = (q.x - a.x) * (b.y - a.y) - (q.y - a.y) * (b.x - a.x);
      if (cross >= 0.0)
        hull.pop_back();
      else
        break;
    }
    hull.push_back(q);
  }
  return hull;
}

// The wall's horizontal force (kN/m) of the planar wedge through the first
// point of `hull` (wedgeBack) at theta, or a negative value for a plane
// that is no wedge there.
inline double wedgeThrustAt(const Site& s, const Polyline& hull, double theta, int columns) {
  const Pt p = hull.front(), t = hull.back();
  Pt exit;
  if (!planeExit(s, p, t, theta, exit)) return -1.0;
  const double m = std::tan(theta);
  for (const Pt& q : hull)
    if (q.x > p.x && q.y < p.y + (q.x - p.x) * m) return -1.0;  // the plane cuts the wall
  Polyline poly = {p, exit};
  for (size_t i = s.ground.size(); i-- > 0;)
    if (s.ground[i].x < exit.x && s.ground[i].x > t.x) poly.push_back(s.ground[i]);
  for (size_t i = hull.size() - 1; i >= 1; --i) poly.push_back(hull[i]);
  const double G = polygonWeight(s, poly, columns) + loadsBetween(s, t.x, exit.x);
  // Friction and cohesion along the plane, piece by piece: each piece takes
  // its own layer's c over its length, and the plane's friction is the mean
  // of the layers' tan(phi) weighted by the lengths of their pieces.
  constexpr int kPieces = 200;
  const double length = std::hypot(exit.x - p.x, exit.y - p.y);
  const double rad = 3.14159265358979 / 180.0;
  // Each layer's tan(phi) once, not once a piece.
  std::vector<double> tanPhi(s.soils.size());
  for (size_t L = 0; L < s.soils.size(); ++L) tanPhi[L] = std::tan(s.soils[L].phi * rad);
  double meanTan = 0.0, C = 0.0;
  for (int k = 0; k < kPieces; ++k) {
    const double f = (k + 0.5) / kPieces;
    const size_t L = static_cast<size_t>(layerAt(s, p.x + f * (exit.x - p.x), p.y + f * (exit.y - p.y)));
    meanTan += tanPhi[L] / kPieces;
    C += s.soils[L].c * length / kPieces;
  }
  const double psi = std::atan(meanTan) / rad;
  // The wall's delta: the largest of the layers along the back (the lower
  // thrust).
  double delta = 0.0;
  for (size_t i = 0; i < hull.size(); ++i) {
    const Pt a = hull[i], b = hull[std::min(i + 1, hull.size() - 1)];
    delta =
        std::max(delta, s.soils[static_cast<size_t>(layerAt(s, 0.5 * (a.x + b.x), 0.5 * (a.y + b.y) - 1e-6))].delta);
  }
  const double ps = psi * rad, d = delta * rad;
  const double ux = std::cos(theta), uy = std::sin(theta);
  // Reaction on the plane: its normal into the wedge, leaning up the plane.
  const double rx = -std::sin(theta) * std::cos(ps) + ux * std::sin(ps);
  const double ry = std::cos(theta) * std::cos(ps) + uy * std::sin(ps);
  // Wall force on the wedge: normal into the soil, friction up the back.
  double tx = t.x - p.x, ty = t.y - p.y;
  const double tl = std::hypot(tx, ty);
  tx /= tl, ty /= tl;
  const double ex = ty * std::cos(d) + tx * std::sin(d);
  const double ey = -tx * std::cos(d) + ty * std::sin(d);
  // R r + E e = -(G + C u), G pointing down.
  const double bx = -C * ux, by = G - C * uy;
  const double det = rx * ey - ry * ex;
  if (std::fabs(det) < 1e-12) return -1.0;
  const double R = (bx * ey - by * ex) / det;
  const double E = (rx * by - ry * bx) / det;
  if (R < 0.0) return -1.0;
  return E * ex;
}

// The largest horizontal thrust (kN/m, at least 0) over the planes through
// back.back(): every `step` degrees from 0.5 to 89.9, then every hundredth
// of a degree about the best of them, and the planes that leave the ground
// just behind each line load and each edge of a strip (where the thrust
// jumps as the plane takes a load in).
inline double wedgeThrust(const Site& s, const Polyline& back, double step = 0.2, int columns = 300) {
  const double rad = 3.14159265358979 / 180.0;
  const Polyline hull = wedgeBack(s, back);
  double best = 0.0, bestAngle = -1.0;
  for (double a = 0.5; a < 90.0; a += step) {
    const double e = wedgeThrustAt(s, hull, a * rad, columns);
    if (e > best) best = e, bestAngle = a;
  }
  if (bestAngle > 0.0)
    for (double a = std::max(0.5, bestAngle - step); a <= std::min(89.99, bestAngle + step); a += 0.01)
      best = std::max(best, wedgeThrustAt(s, hull, a * rad, columns));
  std::vector<double> xs;
  for (const LineLoad& l : s.lines) xs.push_back(l.x);
  for (const StripLoad& st : s.strips) xs.push_back(st.xa), xs.push_back(st.xe);
  const Pt p = hull.front(), t = hull.back();
  for (const double x : xs) {
    if (!(x > t.x)) continue;
    const double y = heightAt(s.ground, x);
    for (const double nudge : {1e-4, 1e-3}) {
      const double a = std::atan2(y - p.y, x + nudge - p.x);
      if (a > 0.0 && a < 0.5 * 3.14159265358979) best = std::max(best, wedgeThrustAt(s, hull, a, columns));
    }
  }
  return best;
}

// The site of the task records: ground (boundary 0), layers, groundwater
// when switched on, and the line and surface loads their switches take,
// the variable ones only when `withVariable` and the variable loads are on.
inline Site siteOfRecords(bool withVariable) {
  Site s;
  const SoilLayersRecord& L = SoilLayers;
  for (int j = 1; j <= L.boundaryPointCount[0]; ++j) s.ground.push_back({L.boundaryX(0, j), L.boundaryY(0, j)});
  for (int i = 1; i <= L.layerCount; ++i) {
    Polyline b;
    for (int j = 1; j <= L.boundaryPointCount[i]; ++j) b.push_back({L.boundaryX(i, j), L.boundaryY(i, j)});
    s.bottoms.push_back(b);
    s.soils.push_back({L.parameters(i, kSoilGam), L.parameters(i, kSoilGamb), L.parameters(i, kSoilC),
                       L.parameters(i, kSoilPhi), L.parameters(i, kSoilDela)});
  }
  if (CalcOptions.groundwaterOn == kYes)
    for (int j = 1; j <= WaterLines.gwPointCount; ++j) s.water.push_back({WaterLines.gwX(j), WaterLines.gwY(j)});
  const LoadTablesRecord& T = LoadTables;
  auto taken = [withVariable](int flag) {
    return flag != kVariableLoad || (withVariable && CalcOptions.variableLoadsOn == kYes);
  };
  if (CalcOptions.lineLoadsOn == kYes)
    for (int j = 1; j <= T.lineLoadCount; ++j)
      if (taken(T.lineLoadFlag[j])) s.lines.push_back({T.lineLoadX[j], T.lineLoadValue[j]});
  if (CalcOptions.surfaceLoadsOn == kYes)
    for (int j = 1; j <= T.surfaceLoadCount; ++j)
      if (taken(T.surfaceLoadFlag(j)))
        s.strips.push_back({T.surfaceLoadX(j, kLoadStart), T.surfaceLoadX(j, kLoadEnd),
                            T.surfaceLoadValue(j, kLoadStart), T.surfaceLoadValue(j, kLoadEnd)});
  return s;
}

// The wall back of the task outline (GroundPoints) from its top (point 1)
// down to point `last`.
inline Polyline backOfOutline(int last) {
  Polyline b;
  for (int k = 1; k <= last; ++k) b.push_back({GroundPoints.outlineX[k], GroundPoints.outlineY[k]});
  return b;
}

// The back down to the heel (the earth-side end of the base), to the joint
// on the foundation (row 1's lower back corner) and to the joint between rows
// 1 and 2, for walls of rows on a foundation (4 n + 4 outline points).
inline Polyline heelBack() { return backOfOutline(WallModel.firstWallPoint); }
inline Polyline foundationJointBack() { return backOfOutline(2 * WallModel.elementRowCount); }
inline Polyline rowJointBack() { return backOfOutline(2 * WallModel.elementRowCount - 2); }

}  // namespace trialwedge
