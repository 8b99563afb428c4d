#include "wall/minimum_pressure_loads.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/records/geometry_constants.h"
#include "wall/earth_pressure.h"
#include "wall/load_share_tally.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"
#include "wall/surcharge_loads.h"

namespace {

// The friction angle the minimum earth pressure belongs to (radians).
float minimumPhi() { return 40.0f * GeometryConstants.pi / 180.0f; }

// The Coulomb wedge of the minimum earth pressure, taken on the wall as a
// whole: a plane back from the heel (run point runFirstFoundation) to the
// top of the wall back (run point 1), the ground rising from the top at
// `rise` (tan; groundRiseBehindTop for the ground's own), the plane from
// the heel at theta (radians). Only the wall's geometry and the wall friction at the heel
// enter, so that the loads' share of the minimum earth pressure does not
// follow the soil's friction angle: the wedges of the soil, the point
// whose wedge reached farthest among them, moved with phi (generated wall
// 223, c 200, its line load 3 m behind a wall of 4.3 m: its share 17.72 ->
// 8.38 kN/m for phi - 3.00 -> - 3.25, none at - 5). x, y (m): where the
// plane meets the ground; rise: the ground's inclination (tan).
struct Wedge {
  bool found = false;
  float theta = 0.0f;
  double x = 0.0, y = 0.0, rise = 0.0;
};

// The ground's mean inclination (tan) over one height of the wall back
// behind its top; level where the ground line does not reach so far.
double groundRiseBehindTop() {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const double height = static_cast<double>(Y[1]) - Y[F];
  float yg = Y[1];
  if (!(height > 0.0) || !groundHeightAt(static_cast<float>(X[1] + height), yg)) return 0.0;
  return (yg - Y[1]) / height;
}

Wedge minimumPressureWedge(double rise) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const double xh = X[F], yh = Y[F], height = static_cast<double>(Y[1]) - Y[F];
  Wedge best;
  const double pi = GeometryConstants.pi, phi = minimumPhi();
  // Ground rising at 40 degrees or more has no such wedge: the planes just
  // steeper than the ground reach ever farther.
  if (!(height > 0.0) || !(rise < std::tan(phi))) return best;
  const double step = 0.05 * pi / 180.0;
  double most = 0.0;
  for (double theta = phi + step; theta < pi / 2.0; theta += step) {
    const double c = std::cos(theta), sn = std::sin(theta);
    const double den = sn - c * rise;
    if (!(den > 0.0)) continue;
    const double t = (height + (xh - X[1]) * rise) / den;  // along the plane from the heel
    const double dx = t * c, dy = t * sn;                  // the ground point, from the heel
    if (!(t > 0.0) || !(xh + dx > X[1] + 0.1 * height)) continue;
    const double area = std::fabs((X[1] - xh) * dy - dx * height) / 2.0;
    const double thrust = area * heelWedgeFactor(static_cast<float>(theta), static_cast<float>(phi));
    if (!(thrust > most)) continue;
    most = thrust;
    best = {true, static_cast<float>(theta), xh + dx, yh + dy, rise};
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
// without a spread.
float share(double held, double slope, double spread) {
  return spread > 0.0 ? static_cast<float>(held * slope / spread) : 0.0f;
}

// The part of a range from `top` down to `bottom` (m) that lies on the
// run's wall back (between its top, run point 1, and its lowest point,
// runFirstFoundation): its share of the range's height, 0 to 1 (1 for a
// range of no height). On ground steeper than phi a load's line may reach
// the wall's line above its top: the steps take only the part on the wall
// back, and the minimum earth pressure's share, spread over the whole
// range, lost the part above the top, less of it the larger phi (the
// range shorter: generated wall 44, a strip on a slope 6 degrees steeper
// than phi, the joint on the foundation 2.66 -> 2.87 kN/m with phi + 2.5 in
// every layer).
double partOnWallBack(float top, float bottom) {
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const double hi = std::min(top, JointWorkArrays.runY[1]), lo = std::max(bottom, JointWorkArrays.runY[F]);
  if (!(top > bottom)) return 1.0;
  return hi > lo ? (hi - lo) / (static_cast<double>(top) - bottom) : 0.0;
}

// Strip j's part on the wall back as partOnWallBack, weighed by its
// ordinates, linear over its range (stripOrdinateAt); by height where it
// has none (a strip that counts in the minimum alone).
double stripPartOnWallBack(int j) {
  const WedgeWorkRecord& w = WedgeWork;
  const float top = w.stripLoadTop[j], bottom = w.stripLoadBottom[j];
  const double whole = (static_cast<double>(w.stripTopOrdinate[j]) + w.stripBottomOrdinate[j]) / 2.0 * (top - bottom);
  if (!(top > bottom) || !(whole > 0.0)) return partOnWallBack(top, bottom);
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const float hi = std::min(top, JointWorkArrays.runY[1]), lo = std::max(bottom, JointWorkArrays.runY[F]);
  if (!(hi > lo)) return 0.0;
  return (static_cast<double>(stripOrdinateAt(j, hi)) + stripOrdinateAt(j, lo)) / 2.0 * (hi - lo) / whole;
}

// What the minimum earth pressure `held` (kN/m: the load the wedge of 40
// degrees holds times its slope) of a load spread over a range of which
// the share `onWall` lies on the wall back loses off it, as a pressure
// (kN/m2) over the whole wall back of the run: spread there rather than
// over the part on the wall back, which may be a few millimetres under
// the top (a line load on the crest of a steep slope: its share there came
// to thousands of kN/m2).
float minimumOffWallBack(double held, double onWall) {
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const double height = static_cast<double>(JointWorkArrays.runY[1]) - JointWorkArrays.runY[F];
  if (!(held > 0.0) || !(onWall < 1.0) || !(height > 0.0)) return 0.0f;
  return static_cast<float>(held * (1.0 - std::max(onWall, 0.0)) / height);
}

// A load the soil's own wedges do not reach has no spread, yet the wedge of
// 40 degrees may hold it: it counts in the minimum earth pressure alone,
// over the range a load at the soil's reach gets (rangeOfALoadAtTheReach),
// with the pressure (kN/m2) that brings what the wedge holds times its
// slope; false (nothing set) where there is no such range. Without it the
// load's share fell away as phi grew past the point where the soil's wedges
// end in front of the load (generated wall 152, c 200: its strip's share
// 17.95 kN/m -> 0 for phi + 2.25 -> 2.30).
bool countInTheMinimumAlone(double held, double slope, float& top, float& bottom, float& ordinate) {
  float t = 0.0f, b = 0.0f;
  if (!(held > 0.0) || !rangeOfALoadAtTheReach(t, b)) return false;
  top = t;
  bottom = b;
  ordinate = static_cast<float>(held * slope / (static_cast<double>(t) - b));
  return true;
}

// What the wedge of 40 degrees holds of each load (kN/m): a load within
// its reach whole, a line load on the crest nothing. The loads beyond the
// reach are held together with those within by one plane from the heel
// through a point beyond it on the wedge's ground (the loads' ends and
// kMinimumPlanesBeyond points up to the farthest end), each plane holding
// every load from the top up to it at its wedge factor against the
// wedge's, as the planes beyond the soil's own reach hold the loads
// (surcharge_loads.cpp, addLoadsBeyondWedges). Where one of them holds
// more than the wedge, it holds every load up to it at its factor, those
// within the reach too, and none beyond it: for the same plane each
// load's share is linear in the loads, and a variable load's effect is the
// difference of the cases with and without it whatever the others. Each
// line load beyond was held by the plane through itself alone and a
// strip's part beyond by none: a strip gave a share of the minimum earth
// pressure other than the same load as ten line loads (generated wall 57,
// a strip of 40 kN/m2 wholly beyond the wedge, c 5: H 3.55 kN/m against
// 6.43 as ten line loads), and two line loads beyond were held twice.
struct MinimumHeld {
  double line[kRunLineLoadCapacity + 1] = {};
  double strip[kRunStripCapacity + 1] = {};
};

constexpr int kMinimumPlanesBeyond = 100;
// A plane farther off replaces the one found only where it holds more by
// this share: planes that hold all but the same would otherwise be chosen
// by the rounding of the loads, and with the plane the loads' shares.
constexpr double kMinimumPlaneTolerance = 1e-5;

MinimumHeld heldByTheMinimumWedge(const Wedge& wedge, float atWedge) {
  MinimumHeld h;
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const int nLine = std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity);
  const int nStrip = std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity);
  const double xW = wedge.x;
  double within = 0.0, far = xW;
  for (int j = 1; j <= nLine; ++j) {
    const double x = JointWorkArrays.runLineX[j], P = JointWorkArrays.runLineLoad[j];
    if (!(x > X[1])) continue;  // on the wall's crest it stands on the wall (applyLineLoads)
    if (x <= xW) {
      h.line[j] = P;
      within += P;
    } else if (P > 0.0) {
      far = std::max(far, x);
    }
  }
  for (int j = 1; j <= nStrip; ++j) {
    h.strip[j] = stripLoadBetween(j, X[1], xW);
    within += h.strip[j];
    far = std::max(far, static_cast<double>(JointWorkArrays.runStripX(j, 2)));
  }
  if (!(far > xW) || !(atWedge > 0.0f)) return h;
  auto lineUpTo = [&](int j, double x) {
    const double xl = JointWorkArrays.runLineX[j];
    return xl > xW && xl <= x ? static_cast<double>(JointWorkArrays.runLineLoad[j]) : 0.0;
  };
  auto beyond = [&](double x) {
    double sum = 0.0;
    for (int j = 1; j <= nLine; ++j) sum += lineUpTo(j, x);
    for (int j = 1; j <= nStrip; ++j) sum += stripLoadBetween(j, xW, x);
    return sum;
  };
  double best = within, xBest = xW;
  auto tryPlane = [&](double x) {
    if (!(x > xW)) return;
    const double dx = x - X[F], dy = static_cast<double>(Y[1]) - Y[F] + (x - X[1]) * wedge.rise;
    const float through = heelWedgeFactor(static_cast<float>(std::atan2(dy, dx)), minimumPhi());
    const double held = std::min(1.0, static_cast<double>(through) / atWedge) * (within + beyond(x));
    if (held > best * (1.0 + kMinimumPlaneTolerance)) {
      best = held;
      xBest = x;
    }
  };
  for (int k = 1; k <= kMinimumPlanesBeyond; ++k) tryPlane(xW + (far - xW) * k / kMinimumPlanesBeyond);
  for (int j = 1; j <= nLine; ++j) tryPlane(JointWorkArrays.runLineX[j]);
  for (int j = 1; j <= nStrip; ++j) tryPlane(JointWorkArrays.runStripX(j, 2));
  const double all = within + beyond(xBest);
  if (!(xBest > xW) || !(all > 0.0)) return h;
  const double factor = best / all;
  for (int j = 1; j <= nLine; ++j) h.line[j] = factor * (h.line[j] + lineUpTo(j, xBest));
  for (int j = 1; j <= nStrip; ++j) h.strip[j] = factor * stripLoadBetween(j, X[1], xBest);
  return h;
}

// What the wedge of 40 degrees under the ground rising at `rise` (tan)
// holds of each load times its slope (height of the wall back over its
// reach behind the top), kN/m, into `most` where the loads together get
// more from it than from the wedge there before (by kMinimumPlaneTolerance):
// all loads take the one wedge, so that a strip and the same load as line
// loads get the same. Returns what that wedge gives the loads together;
// -1 (nothing set) where it is not found.
double raiseToWedgeOnGround(double rise, MinimumHeld& most) {
  const Wedge wedge = minimumPressureWedge(rise);
  const double reach = wedge.x - JointWorkArrays.runX[1];
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const double height = static_cast<double>(JointWorkArrays.runY[1]) - JointWorkArrays.runY[F];
  if (!wedge.found || !(reach > 0.0) || !(height > 0.0)) return -1.0;
  const double slope = height / reach;
  MinimumHeld h = heldByTheMinimumWedge(wedge, heelWedgeFactor(wedge.theta, minimumPhi()));
  double sum = 0.0, before = 0.0;
  for (int j = 1; j <= kRunLineLoadCapacity; ++j) {
    h.line[j] *= slope;
    sum += h.line[j];
    before += most.line[j];
  }
  for (int j = 1; j <= kRunStripCapacity; ++j) {
    h.strip[j] *= slope;
    sum += h.strip[j];
    before += most.strip[j];
  }
  if (sum > before * (1.0 + kMinimumPlaneTolerance)) most = h;
  return sum;
}

// Rising ground widens the wedge of 40 degrees and flattens it, so that
// the same load was spread over a longer reach: a steeper slope lowered a
// load's share of the minimum earth pressure, and with it the thrust,
// though every plane holds at least as much under it (generated wall 148,
// a strip of 50 kN/m on a slope 5 degrees steeper: H 6.99 -> 5.14 kN/m).
// The loads take the wedge that gives them together the most among those
// under the ground rising from level up to its own mean inclination, in
// this many equal parts (the ground's own first, kept on a tie). The loads
// keep that one wedge's shares together: each load was also given at least
// what the ground's own wedge gave it, so that the near lines took the one
// wedge's and the far lines the other's, more than either holds (generated
// wall 260, a strip of 20 kN/m2 on a slope of phi + 6 degrees as ten line
// loads: 37.70 against 31.42 kN/m of share, the strip 29.83; H 12.99
// against the strip's 11.31). The wedge kept gives the loads together at
// least what the ground's own does.
constexpr int kMinimumRiseParts = 8;

// The equal parts alone found the most only near their own rises, and the
// most under a steeper ground's parts could fall short of a flatter one's
// (generated wall 148, its slope 5 degrees steeper: the loads' share 10.04
// -> 9.82 kN/m). About the best of them the ground's rise is searched for
// the most by golden sections, so many, between its neighbouring parts.
constexpr int kMinimumRiseSections = 10;

// Golden sections over the rises from `low` to `high` (tan) for the
// wedge that gives the loads together the most (raiseToWedgeOnGround into
// `most`).
void searchRiseBetween(double low, double high, MinimumHeld& most) {
  const double g = (std::sqrt(5.0) - 1.0) / 2.0;
  double a = low, b = high;
  double c = b - g * (b - a), d = a + g * (b - a);
  double fc = raiseToWedgeOnGround(c, most), fd = raiseToWedgeOnGround(d, most);
  for (int k = 0; k < kMinimumRiseSections; ++k) {
    if (fc > fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - g * (b - a);
      fc = raiseToWedgeOnGround(c, most);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + g * (b - a);
      fd = raiseToWedgeOnGround(d, most);
    }
  }
}

}  // namespace

void setMinimumPressureShares() {
  WedgeWorkRecord& w = WedgeWork;
  w.lineMinimumShare.fill(1.0f);
  w.stripMinimumShare.fill(1.0f);
  w.lineMinimumOrdinate.fill(0.0f);
  w.stripMinimumOrdinate.fill(0.0f);
  w.lineMinimumOverBack.fill(0.0f);
  w.stripMinimumOverBack.fill(0.0f);
  const double rise = groundRiseBehindTop();
  MinimumHeld most;
  double best = raiseToWedgeOnGround(rise, most), bestRise = rise;
  // Ground rising at 40 degrees or more has no wedge of its own; the
  // flatter grounds' wedges still hold the loads. Without them a load's
  // share fell back to its own spread as the slope passed 40 degrees,
  // next to nothing on such ground (generated wall 44 with its slope
  // 5 degrees steeper, 43.5 degrees: the joint on the foundation 2.52
  // kN/m, 3.26 under the flatter slope).
  for (int k = 0; rise > 0.0 && k < kMinimumRiseParts; ++k) {
    const double part = rise * k / kMinimumRiseParts, got = raiseToWedgeOnGround(part, most);
    if (!(got > best)) continue;
    best = got;
    bestRise = part;
  }
  if (!(best >= 0.0)) return;
  if (rise > 0.0)
    searchRiseBetween(std::max(0.0, bestRise - rise / kMinimumRiseParts),
                      std::min(rise, bestRise + rise / kMinimumRiseParts), most);
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) {
    const double held = most.line[j];
    const double spread = static_cast<double>(w.lineLoadOrdinate[j]) * (w.lineLoadTop[j] - w.lineLoadBottom[j]);
    w.lineMinimumShare[j] = share(held, 1.0, spread);
    if (!(spread > 0.0) &&
        !countInTheMinimumAlone(held, 1.0, w.lineLoadTop[j], w.lineLoadBottom[j], w.lineMinimumOrdinate[j]))
      continue;
    w.lineMinimumOverBack[j] = minimumOffWallBack(held, partOnWallBack(w.lineLoadTop[j], w.lineLoadBottom[j]));
  }
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const double held = most.strip[j];
    const double spread = (static_cast<double>(w.stripTopOrdinate[j]) + w.stripBottomOrdinate[j]) / 2.0 *
                          (w.stripLoadTop[j] - w.stripLoadBottom[j]);
    w.stripMinimumShare[j] = share(held, 1.0, spread);
    if (!(spread > 0.0) &&
        !countInTheMinimumAlone(held, 1.0, w.stripLoadTop[j], w.stripLoadBottom[j], w.stripMinimumOrdinate[j]))
      continue;
    w.stripMinimumOverBack[j] = minimumOffWallBack(held, stripPartOnWallBack(j));
  }
}

float minimumPressureOverWallBack() {
  const WedgeWorkRecord& w = WedgeWork;
  float q = 0.0f;
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j)
    q += w.lineMinimumOverBack[j];
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j)
    q += w.stripMinimumOverBack[j];
  return q;
}
