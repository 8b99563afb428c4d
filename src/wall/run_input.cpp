#include "wall/run_input.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/interpolate_linear.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/geometry_constants.h"
#include "model/records/load_tables.h"
#include "model/records/partial_factors.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "wall/design_action_pass.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/wall_messages.h"

namespace {

int runInputLimited(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Factor of a load by its variable-load flag and the variant of the run; a
// variable load carries the weight of the pass of the design actions too
// (1 in every other pass).
float loadFactor(int flag) {
  if (flag != kVariableLoad) return PartialFactors.wallPermanentLoadFactor;
  return RunIndices.variantFlag == 2 ? 0.0f : PartialFactors.wallVariableLoadFactor * variableLoadWeightOfPass();
}

void factorLineLoads() {
  JointWorkArraysRecord& J = JointWorkArrays;
  J.runLineX.fill(0.0f);
  J.runLineLoad.fill(0.0f);
  int m = 0;
  float f = PartialFactors.currentLoadFactor;
  const int n = runInputLimited(LoadTables.lineLoadCount, kLineLoadCapacity);
  for (int i = 1; i <= n; ++i) {
    f = loadFactor(LoadTables.lineLoadFlag[i]);
    const float x = LoadTables.lineLoadX[i];
    const float load = LoadTables.lineLoadValue[i];
    // A load that is 0 in this variant is no load of the pass: as a run
    // entry it would still make the first pass split the wall back where
    // its wedge line ends, and the variant without the variable loads
    // would differ from the task without them.
    if (load * f == 0.0f) continue;
    int k = 1;
    while (k <= m && J.runLineX[k] != x) ++k;
    if (k <= m) {
      J.runLineLoad[k] += load * f;
    } else {
      ++m;  // at most one entry per task load: m <= n <= capacity
      J.runLineX[m] = x;
      J.runLineLoad[m] = load * f;
    }
  }
  RunIndices.lineLoadCount = m;
  PartialFactors.currentLoadFactor = f;
}

// A surface load of the scratch list: x range and ordinates.
struct Strip {
  float a, e, qa, qe;
};

struct PieceList {
  int count = 0;
  bool full = false;
  void append(float a, float e, float qa, float qe) {
    if (count >= kRunStripCapacity) {
      if (!full) reportMessageInt(kMsgSurfacePiecesFull, kRunStripCapacity);
      full = true;
      return;
    }
    ++count;
    JointWorkArrays.runStripX(count, 1) = a;
    JointWorkArrays.runStripX(count, 2) = e;
    JointWorkArrays.runStripLoad(count, 1) = qa;
    JointWorkArrays.runStripLoad(count, 2) = qe;
  }
};

void factorSurfaceLoads() {
  JointWorkArraysRecord& J = JointWorkArrays;
  J.runStripX.fill(0.0f);
  J.runStripLoad.fill(0.0f);
  const int rows = runInputLimited(LoadTables.surfaceLoadCount, kSurfaceLoadCapacity);
  PieceList out;
  // Only the loads that are not 0 in this variant take part: a load of 0
  // would only add points to the wall back at its ends (see
  // factorLineLoads). Each load goes in whole, overlapping loads too: each
  // spreads its own load over its own range, and the pressures add where
  // the ranges overlap. Cut at each other's ends into pieces, each piece
  // spread over a range of its own, two overlapping strips did not add up
  // to what each gave alone, and a strip added beside two others lowered
  // the earth pressure (generated wall 282: 36.51 -> 36.33 kN/m; wall 10:
  // two strips together 68.36 kN/m on a resultant, 64.97 one by one).
  if (rows > 0) {
    float f = 0.0f;
    for (int k = 1; k <= rows; ++k) {
      f = loadFactor(LoadTables.surfaceLoadFlag[k]);
      const Strip s = {LoadTables.surfaceLoadX(k, kLoadStart), LoadTables.surfaceLoadX(k, kLoadEnd),
                       LoadTables.surfaceLoadValue(k, kLoadStart) * f, LoadTables.surfaceLoadValue(k, kLoadEnd) * f};
      if (s.qa != 0.0f || s.qe != 0.0f) out.append(s.a, s.e, s.qa, s.qe);
    }
    PartialFactors.currentLoadFactor = f;
  }
  RunIndices.stripLoadCount = out.count;
}


// Height of boundary j at x, interpolated on the segment that holds x;
// false when x lies outside the boundary.
bool runInputBoundaryHeightAt(int j, float x, float& y) {
  const int n = runInputLimited(SoilLayers.boundaryPointCount[j], kPolylinePoints);
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(j, k - 1), xb = SoilLayers.boundaryX(j, k);
    if (!(xa <= x && x <= xb)) continue;
    y = xa == xb ? SoilLayers.boundaryY(j, k) : interpolateLinear(SoilLayers.boundaryY(j, k - 1), SoilLayers.boundaryY(j, k), xa, xb, x);
    return true;
  }
  return false;
}

// Whether layer L (from 0) has no thickness anywhere: its upper boundary L
// and lower boundary L + 1 have the same height (ties::sameHeight) at every
// point of either. Both are straight between their points, so they are then
// the same line.
bool layerWithoutThickness(int L) {
  for (const int j : {L, L + 1}) {
    const int n = runInputLimited(SoilLayers.boundaryPointCount[j], kPolylinePoints);
    if (n < 2) return false;
    for (int k = 1; k <= n; ++k) {
      const float x = SoilLayers.boundaryX(j, k);
      float upper = 0.0f, lower = 0.0f;
      if (!runInputBoundaryHeightAt(L, x, upper) || !runInputBoundaryHeightAt(L + 1, x, lower)) return false;
      if (!ties::sameHeight(upper, lower)) return false;
    }
  }
  return true;
}

// JointWorkArrays.layerSoilShift: a layer without thickness takes the soil
// of the nearest layer below it that has thickness, the lowest layers that
// have none that of the nearest above.
void assignSoilOfEmptyLayers() {
  JointWorkArraysRecord& J = JointWorkArrays;
  const int layers = runInputLimited(SoilLayers.layerCount, kLayerCapacity);
  for (int L = 0; L <= kLayerCapacity; ++L) J.layerSoilShift[L] = 0;
  bool empty[kLayerCapacity + 1] = {};
  for (int L = 0; L < layers; ++L) empty[L] = layerWithoutThickness(L);
  int soilBelow = -1;  // the nearest layer with thickness below, from 0
  for (int L = layers - 1; L >= 0; --L) {
    if (!empty[L]) soilBelow = L;
    else if (soilBelow >= 0) J.layerSoilShift[L] = soilBelow - L;
  }
  int soilAbove = -1;
  for (int L = 0; L < layers; ++L) {
    if (!empty[L]) soilAbove = L;
    else if (J.layerSoilShift[L] == 0 && soilAbove >= 0) J.layerSoilShift[L] = soilAbove - L;
  }
}

}  // namespace

void prepareSituationInput() {
  JointWorkArraysRecord& J = JointWorkArrays;
  const int n = runInputLimited(WallModel.outlineCount, kOutlineCapacity);
  for (int i = 1; i <= n; ++i) {
    J.runX[i] = GroundPoints.outlineX[i];
    J.runY[i] = GroundPoints.outlineY[i];
  }
  RunIndices.runPointCount = n;
  RunIndices.runFirstFoundation = WallModel.firstWallPoint;
  RunIndices.runLastFoundation = WallModel.lastWallPoint;

  if (CalcOptions.lineLoadsOn == kYes) {
    const int count = runInputLimited(LoadTables.lineLoadCount, kLineLoadCapacity);
    for (int i = 1; i <= count; ++i) {
      J.runLineX[i] = LoadTables.lineLoadX[i];
      J.runLineLoad[i] = LoadTables.lineLoadValue[i];
    }
    RunIndices.lineLoadCount = count;
  }
  if (CalcOptions.surfaceLoadsOn == kYes) {
    const int count = runInputLimited(LoadTables.surfaceLoadCount, kSurfaceLoadCapacity);
    for (int i = 1; i <= count; ++i)
      for (int e = 1; e <= 2; ++e) {
        J.runStripX(i, e) = LoadTables.surfaceLoadX(i, e);
        J.runStripLoad(i, e) = LoadTables.surfaceLoadValue(i, e);
      }
    RunIndices.stripLoadCount = count;
  }
  if (CalcOptions.wallLoadsOn == kYes) {
    const int count = runInputLimited(LoadTables.wallLoadCount, kWallLoadCapacity);
    for (int i = 1; i <= count; ++i) {
      J.runWallLoads(i, 1) = LoadTables.wallLoadForce(i, kLoadH);
      J.runWallLoads(i, 2) = LoadTables.wallLoadForce(i, kLoadV);
    }
    RunIndices.wallLoadCount = count;
  }
  if (CalcOptions.windLoadsOn == kYes) {
    const int count = runInputLimited(LoadTables.windLoadCount, kWindLoadCapacity);
    for (int i = 1; i <= count; ++i) {
      J.runWindUpper[i] = LoadTables.windTopPressure[i];
      J.runWindLower[i] = LoadTables.windBottomPressure[i];
    }
    RunIndices.windLoadCount = count;
  }

  const float pi = GeometryConstants.pi;
  const int layers = runInputLimited(SoilLayers.layerCount, kLayerCapacity);
  for (int L = 1; L <= layers; ++L) {
    J.layerPhi[L] = SoilLayers.parameters(L, kSoilPhi) * pi / 180.0f;
    J.layerDeltaA[L] = SoilLayers.parameters(L, kSoilDela) * pi / 180.0f;
    J.layerDelta0[L] = SoilLayers.parameters(L, kSoilDel0) * pi / 180.0f;
  }
  assignSoilOfEmptyLayers();

  J.activeShare = CalcParameters.activeShare / 100.0f;
  if (CalcParameters.activeShare == 0.0f) J.activeShare = 0.001f;
  J.atRestShare = CalcParameters.atRestShare / 100.0f;
}

void applyLoadFactors() {
  if (LoadTables.lineLoadCount != 0 && CalcOptions.lineLoadsOn == kYes) factorLineLoads();
  if (LoadTables.surfaceLoadCount != 0 && CalcOptions.surfaceLoadsOn == kYes) factorSurfaceLoads();
}
