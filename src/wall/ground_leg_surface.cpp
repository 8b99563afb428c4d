#include "wall/ground_leg_surface.h"

#include <algorithm>
#include <cmath>

#include "wall/joint_tables.h"
#include "wall/layer_values.h"
#include "wall/steep_slope_aim.h"
#include "wall/records/wedge_work.h"

namespace {

// Coulomb's surcharge factor of a plane at theta under a plane ground at
// b (radians): the ground's horizontal length per metre of height between
// two such planes a metre apart on the wall back, times K1.
float planeGroundFactor(float theta, float b, float K1) { return std::cos(b) * K1 / std::sin(theta - b); }

}  // namespace

// Where the ground is steeper than phi, a leg is aimed with the ground's
// inclination capped just below phi, and its plane lies only a little
// steeper than that. Below a crest such a plane runs under the slope and
// leaves the ground beyond the crest, on the flatter ground there; the
// plane ground of the capped inclination would put the step's strip of
// ground several times as long (the factor grows without bound as the
// plane nears the capped slope). A step whose load range began there took
// the load's pressure over that fictitious length: on generated wall 245
// (a slope of 32 degrees over phi 28.5, a line load behind the crest) the
// first loaded step took 3.80 kN/m of load where the steps below took
// about 2.1, and only where the strip width put the load's range into a
// step still aimed at the slope (0.1 m: H 13.83 kN/m, 12.21 at 0.05 m and
// below, 12.81 with phi 2.5 degrees smaller). The step's strip of ground
// is the one its planes cut: on the slope above the plane through the
// corner, beyond the corner below it.
LegGround groundLegSurface(int L, float theta, float betaP, float K1, float phi, float x0) {
  LegGround g;
  g.aimed = g.beyond = planeGroundFactor(theta, betaP, K1);
  // The segments below a load's point carry the capped inclination the
  // steps above them were aimed with (carriedBoundaryAngle): steep ground
  // all the same.
  const float angle = WedgeWork.boundaryAngle[L];
  g.steep = angle > phi || std::fabs(angle - steepSlopeAim(phi)) < 1.0e-4f;
  if (!(angle > phi)) return g;
  // The corner where the flatter ground begins: the first boundary point
  // beyond the leg's start from which the ground runs flatter than the
  // capped inclination the leg was aimed with.
  const int n = layers::boundaryPoints(L);
  for (int k = 1; k < n; ++k) {
    const float xk = SoilLayers.boundaryX(L, k), xn = SoilLayers.boundaryX(L, k + 1);
    if (xk <= x0 || !(xn > xk)) continue;
    const float after =
        aimedInclination(std::atan((SoilLayers.boundaryY(L, k + 1) - SoilLayers.boundaryY(L, k)) / (xn - xk)), phi);
    if (!(after < betaP - 0.001f)) continue;
    if (!(theta - after > 0.001f)) break;
    g.level = SoilLayers.boundaryY(L, k) - std::tan(theta) * (xk - x0);
    g.beyond = planeGroundFactor(theta, after, K1);
    g.corner = true;
    break;
  }
  return g;
}

float legFactorWeighted(const LegGround& g, float above) {
  const float a = std::clamp(above, 0.0f, 1.0f);
  return g.corner ? a * g.aimed + (1.0f - a) * g.beyond : g.aimed;
}

float legShareAbove(const LegGround& g, float yTop, float yBottom) {
  if (!g.corner || !(yTop > yBottom)) return 1.0f;
  return std::clamp((yTop - g.level) / (yTop - yBottom), 0.0f, 1.0f);
}
