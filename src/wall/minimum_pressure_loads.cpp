#include "wall/minimum_pressure_loads.h"

#include <algorithm>
#include <cmath>

#include "model/records/geometry_constants.h"
#include "model/records/soil_layers.h"
#include "wall/earth_pressure.h"
#include "wall/layer_values.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"
#include "wall/surcharge_loads.h"

namespace {

// The friction angle the minimum earth pressure belongs to (radians).
float minimumPhi() { return 40.0f * GeometryConstants.pi / 180.0f; }

// The Coulomb wedge of the minimum earth pressure: the plane from the
// wedges' origin (wedgeOrigin) at theta (radians) and the point where it
// meets the ground behind the top of the wall back (x, y, m). Its weight is
// taken as its area (one unit weight: only the plane with the largest
// thrust is sought).
struct Wedge {
  bool found = false;
  float theta = 0.0f;
  double x = 0.0, y = 0.0;
};

// Where the ray from (xh, yh) at theta meets the ground line at or behind
// x0 (the first crossing); false when it meets none.
bool groundCrossing(double xh, double yh, double theta, double x0, double& x, double& y) {
  const int n = layers::boundaryPoints(0);
  const double c = std::cos(theta), s = std::sin(theta);
  double best = 1e30;
  for (int k = 2; k <= n; ++k) {
    const double ax = SoilLayers.boundaryX(0, k - 1), ay = SoilLayers.boundaryY(0, k - 1);
    const double bx = SoilLayers.boundaryX(0, k), by = SoilLayers.boundaryY(0, k);
    const double ex = bx - ax, ey = by - ay;
    const double den = c * ey - s * ex;
    if (den == 0.0) continue;
    const double t = ((ax - xh) * ey - (ay - yh) * ex) / den;  // along the ray
    const double u = ((ax - xh) * s - (ay - yh) * c) / den;    // along the segment
    if (t <= 0.0 || u < 0.0 || u > 1.0) continue;
    const double px = xh + t * c;
    if (px < x0 || t >= best) continue;
    best = t;
    x = px;
    y = yh + t * s;
  }
  return best < 1e29;
}

// The point the wedges start from: the point of the wall back whose own
// wedge reached farthest in the first pass (WedgeWork.reachStep), or the
// heel (run point runFirstFoundation) where none did; with the run point
// that ends the wall back's segment holding it.
struct Origin {
  double x = 0.0, y = 0.0;
  int below = 2;
};

Origin wedgeOrigin() {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  Origin o{X[F], Y[F], F};
  const double sx = WedgeWork.reachStepX, sy = WedgeWork.reachStepY;
  if (sx == 0.0 && sy == 0.0) return o;
  for (int i = 2; i <= F; ++i) {
    const double ax = X[i - 1], ay = Y[i - 1], bx = X[i], by = Y[i];
    const double ex = bx - ax, ey = by - ay, length = std::hypot(ex, ey);
    if (!(length > 0.0)) continue;
    const double along = ((sx - ax) * ex + (sy - ay) * ey) / length;
    const double across = std::fabs((sx - ax) * ey - (sy - ay) * ex) / length;
    if (along >= -1e-4 && along <= length + 1e-4 && across < 1e-4) return {sx, sy, i};
  }
  return o;
}

// The area (m2) between the wall back from the origin up to its top (run
// point 1), the ground line from there to (x, y) and the plane back to the
// origin; taken about the origin, so that a task moved far off gives the
// same area.
double wedgeArea(const Origin& o, double x, double y) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  double twice = 0.0;
  auto edge = [&](double ax, double ay, double bx, double by) {
    twice += (ax - o.x) * (by - o.y) - (bx - o.x) * (ay - o.y);
  };
  double px = o.x, py = o.y;
  for (int i = o.below - 1; i >= 1; --i) {
    edge(px, py, X[i], Y[i]);
    px = X[i];
    py = Y[i];
  }
  const int n = layers::boundaryPoints(0);
  for (int k = 1; k <= n; ++k) {
    const double gx = SoilLayers.boundaryX(0, k), gy = SoilLayers.boundaryY(0, k);
    if (gx <= X[1] || gx >= x) continue;
    edge(px, py, gx, gy);
    px = gx;
    py = gy;
  }
  edge(px, py, x, y);
  return std::fabs(twice) / 2.0;
}

// The wedge from the origin with the largest thrust area * heelWedgeFactor
// at the minimum pressure's friction angle, its plane sought in steps of
// 0.05 degrees between that angle and the vertical; its ground point
// behind the top of the wall back.
Wedge minimumPressureWedge(const Origin& o) {
  const auto& X = JointWorkArrays.runX;
  const double pi = GeometryConstants.pi, phi = minimumPhi();
  const double step = 0.05 * pi / 180.0;
  Wedge best;
  double most = 0.0;
  for (double theta = phi + step; theta < pi / 2.0; theta += step) {
    double x = 0.0, y = 0.0;
    if (!groundCrossing(o.x, o.y, theta, X[1], x, y) || !(x > X[1])) continue;
    const double thrust = wedgeArea(o, x, y) * heelWedgeFactor(static_cast<float>(theta), static_cast<float>(phi));
    if (!(thrust > most)) continue;
    most = thrust;
    best = {true, static_cast<float>(theta), x, y};
  }
  return best;
}

// Strip j's load (kN/m) between x0 and x1 behind the top of the wall back
// (linear between its ends, stripLoadAt).
double stripLoadBetween(int j, double x0, double x1) {
  const double xa = std::max(JointWorkArrays.runStripX(j, 1), JointWorkArrays.runX[1]);
  const double xe = JointWorkArrays.runStripX(j, 2);
  const double a = std::max(xa, x0), b = std::min(xe, x1);
  if (!(b > a)) return 0.0;
  return (stripLoadAt(j, static_cast<float>(a)) + stripLoadAt(j, static_cast<float>(b))) / 2.0 * (b - a);
}

// The share: what the wedge holds times its slope over the spread; 0
// without a spread. At most kMostShare: the loads of plausible walls give
// 0.6 to 1.4; a wedge that reaches only a sliver behind the top has a
// slope without bound, and a load would then put thousands of kN/m2 on
// the wall back (the layered example's whole wall, whose heel lies behind
// its top, before the wedges started from the point that reached farthest).
constexpr double kMostShare = 4.0;
float share(double held, double slope, double spread) {
  return spread > 0.0 ? static_cast<float>(std::min(kMostShare, held * slope / spread)) : 0.0f;
}

}  // namespace

void setMinimumPressureShares() {
  WedgeWorkRecord& w = WedgeWork;
  w.lineMinimumShare.fill(1.0f);
  w.stripMinimumShare.fill(1.0f);
  const Origin origin = wedgeOrigin();
  const Wedge wedge = minimumPressureWedge(origin);
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const double reach = wedge.x - X[1], height = static_cast<double>(Y[1]) - Y[F];
  if (!wedge.found || !(reach > 0.0) || !(height > 0.0)) return;
  const double slope = height / reach;
  const float phi = minimumPhi();
  const float atWedge = heelWedgeFactor(wedge.theta, phi);
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) {
    const float x = JointWorkArrays.runLineX[j], P = JointWorkArrays.runLineLoad[j];
    double held = P;
    float y = 0.0f;
    if (x > wedge.x && groundHeightAt(x, y)) {
      // Beyond the wedge: the plane from the origin through the load.
      const double dx = static_cast<double>(x) - origin.x, dy = static_cast<double>(y) - origin.y;
      const float through = heelWedgeFactor(static_cast<float>(std::atan2(dy, dx)), phi);
      held = atWedge > 0.0f ? P * std::min(1.0, static_cast<double>(through) / atWedge) : 0.0;
    }
    const double spread = static_cast<double>(w.lineLoadOrdinate[j]) * (w.lineLoadTop[j] - w.lineLoadBottom[j]);
    w.lineMinimumShare[j] = share(held, slope, spread);
  }
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const double held = stripLoadBetween(j, X[1], wedge.x);
    const double spread = (static_cast<double>(w.stripTopOrdinate[j]) + w.stripBottomOrdinate[j]) / 2.0 *
                          (w.stripLoadTop[j] - w.stripLoadBottom[j]);
    w.stripMinimumShare[j] = share(held, slope, spread);
  }
}

