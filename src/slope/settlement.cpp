#include "slope/settlement.h"

#include <algorithm>
#include <limits>
#include <cmath>

#include "model/geometry/ground_model.h"
#include "model/geometry/ties.h"
#include "model/messages/finite_results.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "slope/records/settlement_results.h"
#include "slope/slope_messages.h"

namespace {

SettlementResultsRecord& S = SettlementResults;

// A profile point this close to a layer boundary (m) lies on it.
constexpr float kOnBoundary = ties::kSameHeight;

bool settlementFailed() { return ProgramControl.programState == kStateError; }

int resultSetOfVariant(int variant) { return variant == kSettlementWithoutVariableLoads ? 1 : 2; }

// Edge e of the base-pressure summary: x, y and the normal stress.
void edgeOfSet(int set, int e, float& x, float& y, float& p) {
  const SetResultsRecord& r = RunResults.set[set];
  const int first = e == 1 ? 1 : 6;
  x = r.basePressure[first];
  y = r.basePressure[first + 1];
  p = r.basePressure[first + 4];
}

void runVariant(int v) {
  if (!settlementFailed()) computeSettlementProfiles(v);
  if (!settlementFailed()) computeSoilWeightStresses();
  if (!settlementFailed()) computeStressIncreases(v);
  if (!settlementFailed()) sumSettlements(v);
}

float wallBaseWidth() {
  return GroundPoints.outlineX[WallModel.firstWallPoint] - GroundPoints.outlineX[WallModel.lastWallPoint];
}

bool wallPointsValid() {
  const int n = std::min(WallModel.outlineCount, kOutlineCapacity);
  return WallModel.firstWallPoint >= 1 && WallModel.firstWallPoint <= n && WallModel.lastWallPoint >= 1 &&
         WallModel.lastWallPoint <= n;
}

}  // namespace

void runSettlementPhase() {
  if (CalcOptions.settlementCheckOn == kNo) return;
  CalcOptions.showCalculation = 1;
  computeWaterLineSegments();
  runVariant(kSettlementWithoutVariableLoads);
  if (settlementWithVariableLoads()) runVariant(kSettlementWithVariableLoads);
  if (!settlementFailed()) LMV_REQUIRE_FINITE(S.settlementSums.v, 12, kFiniteSettlement, "settlement sums");
}

bool settlementWithVariableLoads() {
  int flagged = 0;
  hasFlaggedLoads(flagged);
  return flagged == 1 && CalcOptions.variableLoadsOn == kYes;
}

int shownSettlementVariant() {
  return settlementWithVariableLoads() ? kSettlementWithVariableLoads : kSettlementWithoutVariableLoads;
}

void computeSettlementProfiles(const int& variant) {
  const int set = resultSetOfVariant(variant);
  float x = 0.0f, y = 0.0f, p = 0.0f;
  edgeOfSet(set, 1, x, y, p);
  interpolateLayerProfile(x, y, 1);
  if (ProgramControl.programState > 0) return;
  edgeOfSet(set, 2, x, y, p);
  interpolateLayerProfile(x, y, 2);
}

void interpolateLayerProfile(const float& x, float& level, const int& edge) {
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int b = 0; b <= layers; ++b) {
    const int n = std::min(SoilLayers.boundaryPointCount[b], kPolylinePoints);
    bool found = false;
    for (int j = 2; j <= n && !found; ++j) {
      const float xa = SoilLayers.boundaryX(b, j - 1);
      const float xb = SoilLayers.boundaryX(b, j);
      if (xa <= x && x <= xb) {
        S.profileBoundaryHeight[b] =
            interpolateLinear(SoilLayers.boundaryY(b, j - 1), SoilLayers.boundaryY(b, j), xa, xb, x);
        found = true;
      }
    }
    if (!found) {
      raiseSlopeError(kMsgSettlementBoundary);
      return;
    }
  }
  const bool water = CalcOptions.groundwaterOn != kNo;
  float g = 0.0f;
  if (water) {
    float yB = 0.0f;
    int status = 0;
    evaluateWaterLinesAt(x, g, yB, status);
    // A groundwater line that does not reach the edge leaves the soil below
    // it dry rather than submerging the whole profile.
    if (status == 1 || status == 12) g = -kNoIntersection;
    S.edgeWaterLevel[edge] = g;
  }
  // The profile is walked down by depths below the edge's level, and the
  // boundaries are compared as depths: a point within kOnBoundary of a
  // boundary lies on it (in the layer above, as a point exactly on it). The
  // edge's level carries the rounding of its elevation, and whether the
  // last point fell a hair above or below the lowest boundary decided a
  // step more or less of the profile (2 % of the settlement) by where the
  // task lay.
  const float step = CalcParameters.horizontalSliceWidth;
  const float top = level;
  const float gDepth = top - g;
  S.profileLevel(edge, 0) = level;
  S.profileDepth(edge, 0) = 0.0f;
  float depth = 0.0f;
  float z = level;
  int j = 1;
  int k = 0;
  for (;;) {
    depth = depth + step;
    z = top - depth;
    while (j <= layers && depth > top - S.profileBoundaryHeight[j] + kOnBoundary) ++j;
    if (j > layers) break;
    const int added = water && depth > gDepth && gDepth > depth - step ? 2 : 1;
    // Each turn adds a point, so the capacity also ends a step of 0 or less.
    if (k + added > kProfilePointCapacity) {
      S.profilePointCount[edge] = k;
      raiseSlopeError(kMsgSettlementProfileFull);
      return;
    }
    if (added == 2) {
      ++k;
      S.profileLevel(edge, k) = g;
      S.profileDepth(edge, k) = gDepth;
      S.profileLayer(edge, k) = static_cast<float>(j);
    }
    ++k;
    S.profileLevel(edge, k) = z;
    S.profileDepth(edge, k) = depth;
    S.profileLayer(edge, k) = static_cast<float>(j);
  }
  S.profilePointCount[edge] = k;
  level = z;
}

void computeSoilWeightStresses() {
  const bool water = CalcOptions.groundwaterOn != kNo;
  for (int e = 1; e <= 2; ++e) {
    // Without groundwater nothing is submerged: every point weighs Gam. The
    // water's depth below the edge is formed as the profile formed it, so
    // that the point on the water level is on it.
    const float waterDepth =
        water ? S.profileLevel(e, 0) - S.edgeWaterLevel[e] : std::numeric_limits<float>::infinity();
    S.overburdenStress(e, 0) = 0.0f;
    const int n = std::clamp(S.profilePointCount[e], 0, kProfilePointCapacity);
    for (int k = 1; k <= n; ++k) {
      const float dz = S.profileDepth(e, k) - S.profileDepth(e, k - 1);
      const int L = static_cast<int>(S.profileLayer(e, k));
      const float gamma = S.profileDepth(e, k) < waterDepth ? SoilLayers.parameters(L, kSoilGam)
                                                             : SoilLayers.parameters(L, kSoilGamb);
      S.overburdenStress(e, k) = S.overburdenStress(e, k - 1) + gamma * dz;
    }
  }
}

void computeStressIncreases(const int& variant) {
  const int set = resultSetOfVariant(variant);
  const float pi = GeometryConstants.pi;
  float x1 = 0.0f, y1 = 0.0f, p1 = 0.0f, x2 = 0.0f, y2 = 0.0f, p2 = 0.0f;
  edgeOfSet(set, 1, x1, y1, p1);
  edgeOfSet(set, 2, x2, y2, p2);
  const float q0 = std::min(p1, p2);
  const float delta = std::fabs(p1 - p2);
  const int high = p1 > p2 ? 1 : (p2 > p1 ? 2 : 0);
  const float B = x2 - x1;
  const bool validWall = wallPointsValid();
  const float W = validWall ? wallBaseWidth() : 0.0f;
  // A base without width carries no shear per width.
  const float tau = W != 0.0f ? RunResults.set[set].baseResultantH / W : 0.0f;
  const float s1 = tau >= 0.0f ? 1.0f : -1.0f;
  for (int e = 1; e <= 2; ++e) {
    const float sign = e == 1 ? s1 : -s1;
    const int n = std::clamp(S.profilePointCount[e], 0, kProfilePointCapacity);
    for (int k = 1; k <= n; ++k) {
      const float z = S.profileDepth(e, k);
      const float alpha = std::atan(B / z);
      S.stressUniform(e, k) = q0 / pi * (alpha + std::sin(alpha) * std::cos(alpha));
      float tri = 0.0f;
      // A loaded width of 0 has no triangular part (the formulas divide by B).
      if (delta != 0.0f && B != 0.0f) {
        const float z2 = z * z;
        const float R = std::sqrt(B * B + 400.0f + z2);
        if (e == high)
          tri = delta / pi *
                (std::atan(20.0f * B / (z * R)) + 20.0f * z * (R - std::sqrt(400.0f + z2)) / (B * (400.0f + z2)));
        else
          tri = delta / pi *
                (20.0f * z / (B * std::sqrt(400.0f + z2)) - 20.0f * z2 * z / (B * (B * B + z2) * R));
      }
      S.stressTriangular(e, k) = tri;
      S.stressShear(e, k) = W != 0.0f ? sign * tau / (pi * (1.0f + (z / W) * (z / W))) : 0.0f;
    }
  }
  // A pure triangle narrower than the wall base: the edge that is not the
  // high edge takes the value at the wall-base edge on the line through the
  // two edge values (at points that both profiles have). The line runs on
  // past the pressed width, where a downward load adds less and less stress
  // but never a tension: it ends at 0. (Drawn on over a gaping joint's
  // unpressed width, it gave the far edge a lift of 0.18 m, a mean
  // settlement below 0.)
  if (validWall && W > B && q0 == 0.0f && high != 0) {
    const int other = high == 1 ? 2 : 1;
    const float xFirst = GroundPoints.outlineX[WallModel.firstWallPoint];
    const float xLast = GroundPoints.outlineX[WallModel.lastWallPoint];
    const int n = std::min(std::clamp(S.profilePointCount[1], 0, kProfilePointCapacity),
                           std::clamp(S.profilePointCount[2], 0, kProfilePointCapacity));
    for (int k = 1; k <= n; ++k) {
      const float t1 = S.stressTriangular(1, k);
      const float t2 = S.stressTriangular(2, k);
      if (xFirst > x2) S.stressTriangular(other, k) = std::max(0.0f, interpolateLinear(t1, t2, x1, x2, xFirst));
      if (x1 > xLast) S.stressTriangular(other, k) = std::max(0.0f, interpolateLinear(t1, t2, x1, x2, xLast));
    }
  }
  for (int e = 1; e <= 2; ++e) {
    const int n = std::clamp(S.profilePointCount[e], 0, kProfilePointCapacity);
    for (int k = 1; k <= n; ++k) {
      S.stressVertical(e, k) = S.stressUniform(e, k) + S.stressTriangular(e, k);
      S.stressIncrease(e, k) = S.stressVertical(e, k) + S.stressShear(e, k);
    }
  }
}

void sumSettlements(const int& variant) {
  const int v = variant == 1 ? 1 : 2;
  for (int e = 1; e <= 2; ++e) {
    float total = 0.0f, vertical = 0.0f, shear = 0.0f;
    const int n = std::clamp(S.profilePointCount[e], 0, kProfilePointCapacity);
    for (int k = 1; k <= n; ++k) {
      const float dz = S.profileDepth(e, k) - S.profileDepth(e, k - 1);
      const int L = static_cast<int>(S.profileLayer(e, k));
      const float Es = SoilLayers.parameters(L, kSoilEs);
      if (!(Es > 0.0f)) {
        raiseSlopeError(kMsgSettlementNoStiffness);
        return;
      }
      total = total + S.stressIncrease(e, k) * dz / Es;
      vertical = vertical + S.stressVertical(e, k) * dz / Es;
      shear = shear + S.stressShear(e, k) * dz / Es;
    }
    S.settlementSums(v, e) = total;
    S.settlementSums(v, e + 2) = vertical;
    S.settlementSums(v, e + 4) = shear;
  }
}
