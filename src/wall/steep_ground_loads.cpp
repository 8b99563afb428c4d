#include "wall/steep_ground_loads.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ground_model.h"
#include "wall/earth_pressure.h"
#include "wall/layer_values.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"
#include "wall/records/whole_wall_loads.h"
#include "wall/surcharge_loads.h"

namespace {

// The planes the strips on steep ground are tried with.
constexpr int kSteepStripPlanes = 200;

// The thrust (kN/m) of a load P (kN/m) at x on the ground: P times the
// wedge factor of the plane from the heel (run point runFirstFoundation)
// through it; 0 off the ground line or below the heel.
float trialWedgeThrust(float x, float P, float phi) {
  const int F = std::clamp(RunIndices.runFirstFoundation, 2, kOutlineCopyCapacity);
  const float xh = JointWorkArrays.runX[F], yh = JointWorkArrays.runY[F];
  float y = 0.0f;
  if (!(P > 0.0f) || !(x > xh) || !groundHeightAt(x, y) || !(y > yh)) return 0.0f;
  return P * heelWedgeFactor(std::atan((y - yh) / (x - xh)), phi);
}

// The thrust factor that raises `thrust` (kN/m, what the load brought,
// times the factor `share` it gets anyway) to `target`; 1 where it reaches
// it or brought nothing.
float thrustFactor(float target, float thrust, float share) {
  const float now = thrust * share;
  return now > 0.0f && target > now * 1.000001f ? target / now : 1.0f;
}

// The pressure (kN/m2) over the whole wall back that brings a load that
// brought no thrust (kN/m) its trial wedge's, `target`: the target over
// what 1 kN/m2 there brings; 0 for a load that brought some.
float overWallBack(float target, float thrust) {
  const float unit = WedgeWork.unitPressureThrust;
  return !(thrust > 0.0f) && target > 0.0f && unit > 0.0f ? target / unit : 0.0f;
}

// Whether the ground line between the top of the run's wall back and x (m)
// has a segment steeper than the friction angle of the soil under it (each
// segment of layer 0's upper boundary against the soil under its middle):
// the loads there are held by the planes of raiseLoadsOnSteepGround. Reads
// SoilLayers, JointWorkArrays; writes nothing.
bool groundSteeperThanPhiBefore(float x) {
  const float x1 = JointWorkArrays.runX[1];
  const int n = layers::boundaryPoints(0);
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(0, k - 1), xb = SoilLayers.boundaryX(0, k);
    if (!(xb > x1) || !(xa < x) || !(xb > xa)) continue;
    const float middle = (std::max(xa, x1) + std::min(xb, x)) / 2.0f;
    int L = 0;
    while (L + 1 < layers::count() && layers::emptyAt(L, middle)) ++L;
    const float incline = std::atan(std::fabs(SoilLayers.boundaryY(0, k) - SoilLayers.boundaryY(0, k - 1)) / (xb - xa));
    if (incline > layers::phi(L)) return true;
  }
  return false;
}

}  // namespace

void raiseLoadsOnSteepGround(LoadShareFactors& f) {
  const WedgeWorkRecord& w = WedgeWork;
  const JointWorkArraysRecord& J = JointWorkArrays;
  const float x1 = J.runX[1];
  const float phi = heelPhi();
  // The line and strip loads on steep ground together: the plane from the
  // heel through each end of kSteepStripPlanes pieces of their stretch (and
  // through the strips' ends and the line loads) holds every such strip up
  // to there and every such line load up to there, the largest of them
  // gives each its share (taken one by one, each piece at the plane through
  // itself would take a surcharge over the whole slope some times over, and
  // a strip cut in two, or cut into line loads, would give more than the
  // strip). The line loads were each raised to the plane through itself
  // alone: a strip of 1.5 m gave 12.85 kN/m where the same load as ten line
  // loads gave 26.90 and the planar trial wedge through the heel holds 12.44
  // (generated wall 44, ground rising at phi + 6 degrees).
  const int n = std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity);
  const int nLine = std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity);
  Arr<int, 1, kRunStripCapacity> steep;
  Arr<int, 1, kRunLineLoadCapacity> steepLine;
  float near = 0.0f, far = x1;
  bool any = false;
  for (int j = 1; j <= n; ++j) {
    const float xa = std::max(J.runStripX(j, 1), x1), xe = J.runStripX(j, 2);
    steep[j] = xe > xa && groundSteeperThanPhiBefore(xe) ? 1 : 0;
    if (steep[j] == 0) continue;
    near = any ? std::min(near, xa) : xa;
    far = std::max(far, xe);
    any = true;
  }
  for (int j = 1; j <= nLine; ++j) {
    const float x = J.runLineX[j];
    steepLine[j] = x > x1 && J.runLineLoad[j] > 0.0f && groundSteeperThanPhiBefore(x) ? 1 : 0;
    if (steepLine[j] == 0) continue;
    near = any ? std::min(near, x) : x;
    far = std::max(far, x);
    any = true;
  }
  if (!any) return;
  auto heldUpTo = [&](int j, float x) {
    const float xa = std::max(J.runStripX(j, 1), x1), b = std::min(x, J.runStripX(j, 2));
    return b > xa ? (stripLoadAt(j, xa) + stripLoadAt(j, b)) / 2.0f * (b - xa) : 0.0f;
  };
  auto lineUpTo = [&](int j, float x) { return J.runLineX[j] <= x ? J.runLineLoad[j] : 0.0f; };
  float best = 0.0f, xBest = far;
  auto tryPlane = [&](float x) {
    float held = 0.0f;
    for (int j = 1; j <= n; ++j)
      if (steep[j] == 1) held += heldUpTo(j, x);
    for (int j = 1; j <= nLine; ++j)
      if (steepLine[j] == 1) held += lineUpTo(j, x);
    const float thrust = trialWedgeThrust(x, held, phi);
    if (thrust > best) {
      best = thrust;
      xBest = x;
    }
  };
  const float width = (far - near) / static_cast<float>(kSteepStripPlanes);
  for (int k = 1; k < kSteepStripPlanes; ++k) tryPlane(near + width * static_cast<float>(k));
  tryPlane(far);
  for (int j = 1; j <= n; ++j)
    if (steep[j] == 1) tryPlane(J.runStripX(j, 2));
  for (int j = 1; j <= nLine; ++j)
    if (steepLine[j] == 1) tryPlane(J.runLineX[j]);
  float total = 0.0f;
  for (int j = 1; j <= n; ++j)
    if (steep[j] == 1) total += heldUpTo(j, xBest);
  for (int j = 1; j <= nLine; ++j)
    if (steepLine[j] == 1) total += lineUpTo(j, xBest);
  if (!(total > 0.0f)) return;
  for (int j = 1; j <= nLine; ++j) {
    if (steepLine[j] == 0) continue;
    const float target = best * (lineUpTo(j, xBest) / total);
    f.lineThrust[j] = thrustFactor(target, w.lineLoadThrust[j], f.line[j]);
    f.lineOverWallBack[j] = overWallBack(target, w.lineLoadThrust[j]);
    f.any = f.any || f.lineThrust[j] != 1.0f || f.lineOverWallBack[j] > 0.0f;
  }
  for (int j = 1; j <= n; ++j) {
    if (steep[j] == 0) continue;
    const float target = best * (heldUpTo(j, xBest) / total);
    f.stripThrust[j] = thrustFactor(target, w.stripLoadThrust[j], f.strip[j]);
    f.stripOverWallBack[j] = overWallBack(target, w.stripLoadThrust[j]);
    f.any = f.any || f.stripThrust[j] != 1.0f || f.stripOverWallBack[j] > 0.0f;
  }
}

bool raisedOnSteepGround(const LoadShareFactors& f) {
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j)
    if (f.lineThrust[j] != 1.0f || f.lineOverWallBack[j] > 0.0f) return true;
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j)
    if (f.stripThrust[j] != 1.0f || f.stripOverWallBack[j] > 0.0f) return true;
  return false;
}

namespace {

WholeWallDiagramRecord& steepDiagramOfVariant() {
  return WholeWallLoads.variant[std::clamp(RunIndices.variantFlag, 1, 2)];
}

}  // namespace

void noteWholeWallRaise(bool raised) { steepDiagramOfVariant().raisedOnSteepGround = raised ? 1 : 0; }

bool wholeWallRaisedOnSteepGround() { return steepDiagramOfVariant().raisedOnSteepGround == 1; }

