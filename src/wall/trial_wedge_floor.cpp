#include "wall/trial_wedge_floor.h"

#include <algorithm>
#include <cmath>

#include "model/records/calc_options.h"
#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"
#include "wall/layer_values.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/trial_wedge_floor.h"
#include "wall/records/wall_force_sums.h"

namespace {

constexpr int kFloorHullCapacity = kOutlineCopyCapacity;
constexpr int kFloorPolygonCapacity = kOutlineCopyCapacity + kPolylinePoints + 4;
constexpr int kFloorBreakCapacity = 4096;
constexpr int kFloorPlaneCrossings = 64;
constexpr double kFloorFar = 1e30;
// Points closer than this (m) are one in the wedge's geometry.
constexpr double kFloorTouch = 1e-7;
// Ground this much (m) above the top of the back stands above it.
constexpr double kFloorGroundAboveTop = 0.001;
constexpr double kFloorPi = 3.14159265358979;
constexpr double kFloorDegree = kFloorPi / 180.0;

struct FloorPoint {
  double x = 0.0, y = 0.0;
};

// What every plane of one run shares: the point, the back's hull from it
// (first) to the top (last), the largest wall friction, and the x of every
// point where the soil of a column changes its law (the points of the
// ground, the boundaries and the water line, their crossings, and the
// hull's corners and crossings), sorted.
struct FloorSite {
  int layerCount = 0;
  bool water = false;
  double delta = 0.0;
  int hullCount = 0;
  FloorPoint hull[kFloorHullCapacity];
  int fixedCount = 0;
  double fixedX[kFloorBreakCapacity];
};

// Height of boundary j (0 the ground) at x, its end heights beyond its ends.
double floorBoundaryHeight(int j, double x) {
  const int n = layers::boundaryPoints(j);
  if (n == 0) return -kFloorFar;
  if (x <= SoilLayers.boundaryX(j, 1)) return SoilLayers.boundaryY(j, 1);
  for (int k = 2; k <= n; ++k) {
    const double xa = SoilLayers.boundaryX(j, k - 1), xb = SoilLayers.boundaryX(j, k);
    if (x > xb) continue;
    const double ya = SoilLayers.boundaryY(j, k - 1), yb = SoilLayers.boundaryY(j, k);
    return xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : yb;
  }
  return SoilLayers.boundaryY(j, n);
}

// Height of the groundwater line at x (the same extension), or far below.
double floorWaterHeight(const FloorSite& s, double x) {
  const int n = layers::waterPoints();
  if (!s.water || n == 0) return -kFloorFar;
  if (x <= WaterLines.gwX[1]) return WaterLines.gwY[1];
  for (int k = 2; k <= n; ++k) {
    const double xa = WaterLines.gwX[k - 1], xb = WaterLines.gwX[k];
    if (x > xb) continue;
    const double ya = WaterLines.gwY[k - 1], yb = WaterLines.gwY[k];
    return xb > xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : yb;
  }
  return WaterLines.gwY[n];
}

// Line j of the site's polylines: 0 .. layerCount the boundaries (0 the
// ground), layerCount + 1 the water line.
int floorLinePoints(const FloorSite& s, int j) {
  if (j <= s.layerCount) return layers::boundaryPoints(j);
  return s.water ? layers::waterPoints() : 0;
}
FloorPoint floorLinePoint(const FloorSite& s, int j, int k) {
  if (j <= s.layerCount) return {SoilLayers.boundaryX(j, k), SoilLayers.boundaryY(j, k)};
  return {WaterLines.gwX[k], WaterLines.gwY[k]};
}

// Where segment a-b crosses segment c-d (x), within both.
bool floorSegmentsCross(FloorPoint a, FloorPoint b, FloorPoint c, FloorPoint d, double& t, double& x) {
  const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) < 1e-14) return false;
  const double qx = c.x - a.x, qy = c.y - a.y;
  t = (qx * sy - qy * sx) / den;
  const double u = (qx * ry - qy * rx) / den;
  if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return false;
  x = a.x + t * rx;
  return true;
}

void floorAddFixed(FloorSite& s, double x) {
  if (s.fixedCount < kFloorBreakCapacity) s.fixedX[s.fixedCount++] = x;
}

// Crossings of segment a-b with the lines from `first` on, into the fixed
// breaks.
void floorAddCrossings(FloorSite& s, FloorPoint a, FloorPoint b, int first) {
  for (int j = first; j <= s.layerCount + 1; ++j)
    for (int k = 2; k <= floorLinePoints(s, j); ++k) {
      double t = 0.0, x = 0.0;
      if (floorSegmentsCross(a, b, floorLinePoint(s, j, k - 1), floorLinePoint(s, j, k), t, x)) floorAddFixed(s, x);
    }
}

// The hull on the soil side of the back from the point up to the top: of
// the back's points between their heights, those no line between two
// others leaves on the soil side (greater x); the top is point 1, or the
// ground above the point where point 1 stands in front of it. False where
// there is no back above the point.
bool floorBuildHull(FloorSite& s) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const FloorPoint p = {X[F], Y[F]};
  FloorPoint top = {X[1], Y[1]};
  if (top.x < p.x) top = {p.x, floorBoundaryHeight(0, p.x)};
  if (!(top.y > p.y)) return false;
  // The back must reach the ground: where the ground stands above the top
  // (a noise barrier whose panel stands in the soil), a wedge through the
  // point pushes on the back above the run's top as well, and the run's own
  // pressure is no measure of its thrust.
  if (floorBoundaryHeight(0, top.x) > top.y + kFloorGroundAboveTop) return false;
  // Scratch off the stack, filled and used within this call.
  static FloorPoint between[kFloorHullCapacity];
  int n = 0;
  for (int k = 2; k < F && n < kFloorHullCapacity; ++k)
    if (Y[k] > p.y && Y[k] < top.y) between[n++] = {X[k], Y[k]};
  std::sort(between, between + n,
            [](const FloorPoint& a, const FloorPoint& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
  s.hullCount = 0;
  auto push = [&s](FloorPoint q) {
    while (s.hullCount >= 2) {
      const FloorPoint a = s.hull[s.hullCount - 2], b = s.hull[s.hullCount - 1];
      // b on or in front of the line from a to q (towards smaller x): drop it.
      if ((q.x - a.x) * (b.y - a.y) - (q.y - a.y) * (b.x - a.x) >= 0.0)
        --s.hullCount;
      else
        break;
    }
    if (s.hullCount < kFloorHullCapacity) s.hull[s.hullCount++] = q;
  };
  push(p);
  for (int k = 0; k < n; ++k) push(between[k]);
  push(top);
  return s.hullCount >= 2;
}

// The wall friction of the wedge's one force: the least the steps of the
// back take (run points k to k + 1 take the angle of point k), radians. A
// back's segment inclined so that the soil rests on it takes phi there; the
// whole wedge leaning at that angle would lose the thrust of the segments
// of concrete above and below it.
double floorWallFriction() {
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  double least = -1.0;
  for (int k = 1; k < F; ++k) {
    const double d = WallForceSums.pointWallFriction[k];
    if (d < 0.0 || !(std::fabs(static_cast<double>(Y[k]) - Y[k + 1]) > 0.0)) continue;
    least = least < 0.0 ? d : std::min(least, d);
  }
  return std::max(least, 0.0);
}

bool floorBuildSite(FloorSite& s) {
  s.layerCount = layers::count();
  s.water = CalcOptions.groundwaterOn == kYes && layers::waterPoints() >= 2;
  if (s.layerCount < 1 || layers::boundaryPoints(0) < 2 || !floorBuildHull(s)) return false;
  s.delta = floorWallFriction();
  s.fixedCount = 0;
  const int lines = s.layerCount + 1;
  for (int j = 0; j <= lines; ++j)
    for (int k = 1; k <= floorLinePoints(s, j); ++k) floorAddFixed(s, floorLinePoint(s, j, k).x);
  for (int j = 0; j <= lines; ++j)
    for (int k = 2; k <= floorLinePoints(s, j); ++k) floorAddCrossings(s, floorLinePoint(s, j, k - 1), floorLinePoint(s, j, k), j + 1);
  for (int k = 0; k < s.hullCount; ++k) floorAddFixed(s, s.hull[k].x);
  for (int k = 1; k < s.hullCount; ++k) floorAddCrossings(s, s.hull[k - 1], s.hull[k], 1);
  std::sort(s.fixedX, s.fixedX + s.fixedCount);
  return true;
}

// The layer (from 0) at (x, y): below boundary L + 1 it is a lower one;
// below every boundary the last.
int floorLayerAt(const FloorSite& s, double x, double y) {
  int L = 0;
  while (L + 1 < s.layerCount && y < floorBoundaryHeight(L + 1, x)) ++L;
  // A layer without thickness here holds no soil: the one below it does.
  while (L + 1 < s.layerCount && layers::emptyAt(L, static_cast<float>(x))) ++L;
  return L;
}

// Weight (kN/m2) of the column at x from y1 up to y2: each layer's unit
// weight above the water line, its buoyant unit weight below it.
double floorColumnWeight(const FloorSite& s, double x, double y1, double y2) {
  const double w = floorWaterHeight(s, x);
  double upper = kFloorFar, sum = 0.0;
  for (int L = 0; L < s.layerCount; ++L) {
    const double lower = L + 1 < s.layerCount ? std::min(upper, floorBoundaryHeight(L + 1, x)) : -kFloorFar;
    const double a = std::max(y1, lower), b = std::min(y2, upper);
    if (b > a) {
      const double below = std::max(0.0, std::min(b, w) - a);
      sum += below * layers::gammaBuoyant(L) + (b - a - below) * layers::gamma(L);
    }
    upper = lower;
  }
  return sum;
}

// The wedge of one plane: its outline and how it was found.
struct FloorWedge {
  int count = 0;
  FloorPoint v[kFloorPolygonCapacity];
  FloorPoint exit;
};

// Weight of the wedge polygon: within each stretch between neighbouring
// breaks every column is one linear law, so the column at the stretch's
// middle times its width is the stretch's weight.
double floorWedgeWeight(const FloorSite& s, const FloorWedge& g, const double* breaks, int n) {
  double sum = 0.0;
  double ys[kFloorPolygonCapacity];
  for (int i = 1; i < n; ++i) {
    const double width = breaks[i] - breaks[i - 1];
    if (!(width > kFloorTouch)) continue;
    const double x = 0.5 * (breaks[i] + breaks[i - 1]);
    int m = 0;
    for (int k = 0; k < g.count; ++k) {
      const FloorPoint a = g.v[k], b = g.v[(k + 1) % g.count];
      if ((a.x <= x && x < b.x) || (b.x <= x && x < a.x)) ys[m++] = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    std::sort(ys, ys + m);
    for (int k = 0; k + 1 < m; k += 2) sum += floorColumnWeight(s, x, ys[k], ys[k + 1]) * width;
  }
  return sum;
}

// The run's line and strip loads (kN/m) on the ground behind xTop up to xExit.
double floorLoads(double xTop, double xExit) {
  const JointWorkArraysRecord& J = JointWorkArrays;
  double q = 0.0;
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j)
    if (J.runLineX[j] > xTop && J.runLineX[j] <= xExit) q += J.runLineLoad[j];
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const double xa = J.runStripX(j, 1), xe = J.runStripX(j, 2);
    const double a = std::max(xa, xTop), b = std::min(xe, xExit);
    if (!(b > a)) continue;
    const double qa = J.runStripLoad(j, 1), qe = J.runStripLoad(j, 2);
    auto at = [&](double x) { return xe > xa ? qa + (qe - qa) * (x - xa) / (xe - xa) : qa; };
    q += 0.5 * (at(a) + at(b)) * (b - a);
  }
  return q;
}

// The polygon of the plane at slope m from the point: the point, the
// plane's exit from the ground behind the top, the ground back to the top
// and the hull down. False where the plane passes above the top, never
// leaves the ground or cuts the back.
bool floorTraceWedge(const FloorSite& s, double m, FloorWedge& g) {
  const FloorPoint p = s.hull[0], t = s.hull[s.hullCount - 1];
  auto over = [&](double x, double y) { return p.y + (x - p.x) * m - y; };
  for (int k = 1; k < s.hullCount; ++k)
    if (s.hull[k].x > p.x + kFloorTouch && over(s.hull[k].x, s.hull[k].y) > kFloorTouch) return false;
  double xa = t.x, fa = over(t.x, t.y);
  if (fa >= 0.0) return false;
  const int n = layers::boundaryPoints(0);
  int last = 0;  // the ground points behind the top up to the exit: first .. last
  int first = 0;
  bool found = false;
  for (int k = 1; k <= n && !found; ++k) {
    const double gx = SoilLayers.boundaryX(0, k), gy = SoilLayers.boundaryY(0, k);
    if (gx <= t.x + kFloorTouch) continue;
    const double fb = over(gx, gy);
    if (fb >= 0.0) {
      const double xs = xa + (gx - xa) * (-fa) / (fb - fa);
      g.exit = {xs, p.y + (xs - p.x) * m};
      found = true;
      break;
    }
    if (first == 0) first = k;
    last = k;
    xa = gx;
    fa = fb;
  }
  if (!found) return false;
  g.count = 0;
  g.v[g.count++] = p;
  g.v[g.count++] = g.exit;
  for (int k = last; first > 0 && k >= first; --k) g.v[g.count++] = {SoilLayers.boundaryX(0, k), SoilLayers.boundaryY(0, k)};
  for (int k = s.hullCount - 1; k >= 1 && g.count < kFloorPolygonCapacity; --k) g.v[g.count++] = s.hull[k];
  return true;
}

// Horizontal thrust (kN/m) of the plane at theta, or -1 where it makes no
// wedge. Equilibrium of the block: its weight and loads G, the reaction R
// at the plane's mean friction angle psi to its normal, the cohesion C
// along the plane up its slope, the wall's force E at delta to the chord's
// normal, upwards.
double floorThrustAt(const FloorSite& s, double theta, FloorWedge& g) {
  const double m = std::tan(theta);
  if (!floorTraceWedge(s, m, g)) return -1.0;
  const FloorPoint p = s.hull[0], t = s.hull[s.hullCount - 1];
  // Scratch off the stack, filled and used within this call.
  static double breaks[kFloorBreakCapacity + kFloorPlaneCrossings + 2];
  const double lo = std::min(p.x, t.x), hi = g.exit.x;
  int n = 0;
  breaks[n++] = lo;
  for (int k = 0; k < s.fixedCount; ++k)
    if (s.fixedX[k] > lo && s.fixedX[k] < hi) breaks[n++] = s.fixedX[k];
  const int fixedEnd = n;
  // The plane's crossings with the boundaries and the water line part it
  // into pieces of one soil (t from 0 at the point to 1 at the exit).
  double along[kFloorPlaneCrossings + 2];
  int pieces = 0;
  along[pieces++] = 0.0;
  for (int j = 1; j <= s.layerCount + 1; ++j)
    for (int k = 2; k <= floorLinePoints(s, j); ++k) {
      double u = 0.0, x = 0.0;
      if (!floorSegmentsCross(p, g.exit, floorLinePoint(s, j, k - 1), floorLinePoint(s, j, k), u, x)) continue;
      if (x > lo && x < hi && n < kFloorBreakCapacity + kFloorPlaneCrossings) breaks[n++] = x;
      if (j <= s.layerCount && pieces < kFloorPlaneCrossings) along[pieces++] = u;
    }
  breaks[n++] = hi;
  std::sort(breaks + fixedEnd, breaks + n);
  std::inplace_merge(breaks, breaks + fixedEnd, breaks + n);
  const double G = floorWedgeWeight(s, g, breaks, n) + floorLoads(t.x, g.exit.x);
  along[pieces++] = 1.0;
  std::sort(along, along + pieces);
  const double length = std::hypot(g.exit.x - p.x, g.exit.y - p.y);
  // Along a plane across layers each piece takes its own layer's c over its
  // length, and the reaction leans at the mean friction angle whose tangent
  // is the layers' tan(phi) weighted by the pieces' lengths (DIN 4085: the
  // trial wedge in layered soil with the shear parameters averaged along
  // the slip plane). One soil keeps its own phi and c L.
  double psi = 0.0, C = 0.0, meanTan = 0.0;
  bool oneFriction = true;
  for (int k = 1; k < pieces; ++k) {
    const double f = 0.5 * (along[k - 1] + along[k]);
    const int L = floorLayerAt(s, p.x + f * (g.exit.x - p.x), p.y + f * (g.exit.y - p.y));
    const double phi = layers::phi(L), l = (along[k] - along[k - 1]) * length;
    if (k == 1) psi = phi;
    oneFriction = oneFriction && phi == psi;
    meanTan += std::tan(phi) * l;
    C += layers::cohesion(L) * l;
  }
  if (!oneFriction && length > 0.0) psi = std::atan(meanTan / length);
  const double ux = std::cos(theta), uy = std::sin(theta);
  const double rx = -uy * std::cos(psi) + ux * std::sin(psi), ry = ux * std::cos(psi) + uy * std::sin(psi);
  double cx = t.x - p.x, cy = t.y - p.y;
  const double cl = std::hypot(cx, cy);
  cx /= cl;
  cy /= cl;
  const double ex = cy * std::cos(s.delta) + cx * std::sin(s.delta);
  const double ey = -cx * std::cos(s.delta) + cy * std::sin(s.delta);
  // R r + E e = (0, G) - C u
  const double bx = -C * ux, by = G - C * uy;
  const double det = rx * ey - ry * ex;
  if (std::fabs(det) < 1e-12) return -1.0;
  const double R = (bx * ey - by * ex) / det;
  const double E = (rx * by - ry * bx) / det;
  if (R < 0.0) return -1.0;
  return E * ex;
}

}  // namespace

float floorWedgeThrust() {
  // Scratch off the stack, filled and used within this call.
  static FloorSite s;
  static FloorWedge g;
  TrialWedgeFloor.wedgeAngle = 0.0f;
  if (!floorBuildSite(s)) return 0.0f;
  double best = 0.0, bestAngle = -1.0;
  auto tryAngle = [&](double a) {
    if (!(a > 0.0 && a < 90.0 * kFloorDegree)) return;
    const double e = floorThrustAt(s, a, g);
    if (e > best) {
      best = e;
      bestAngle = a;
    }
  };
  constexpr double kCoarse = 2.0 * kFloorDegree;
  for (double a = 1.0 * kFloorDegree; a < 90.0 * kFloorDegree; a += kCoarse) tryAngle(a);
  for (double step : {kCoarse / 10.0, kCoarse / 100.0}) {
    if (bestAngle < 0.0) break;
    const double centre = bestAngle;
    for (int k = -10; k <= 10; ++k)
      if (k != 0) tryAngle(centre + k * step);
  }
  // A line load or a strip's edge enters the wedge with a jump: the planes
  // that leave the ground just behind each.
  const FloorPoint p = s.hull[0], t = s.hull[s.hullCount - 1];
  auto tryThrough = [&](double x) {
    if (!(x > t.x)) return;
    const double y = floorBoundaryHeight(0, x);
    for (const double nudge : {1e-4, 1e-3}) tryAngle(std::atan2(y - p.y, x + nudge - p.x));
  };
  const JointWorkArraysRecord& J = JointWorkArrays;
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) tryThrough(J.runLineX[j]);
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    tryThrough(J.runStripX(j, 1));
    tryThrough(J.runStripX(j, 2));
  }
  TrialWedgeFloor.wedgeAngle = static_cast<float>(std::max(bestAngle, 0.0));
  return static_cast<float>(best);
}

float trialWedgeRaise() {
  TrialWedgeFloorRecord& r = TrialWedgeFloor;
  const JointWorkArraysRecord& J = JointWorkArrays;
  r.wedgeThrust = floorWedgeThrust() * (J.activeShare + J.atRestShare);
  r.ownThrust = WallForceSums.earthSumH;
  const float own = r.ownThrust, target = r.wedgeThrust;
  if (!(own > 0.0f) || !std::isfinite(target)) return 0.0f;
  if (!(target > own * (1.0f + kFloorTolerance))) return 0.0f;
  return target / own - 1.0f;
}
