// Settlement of the two edges of the foundation base (edge 1 = the edge at
// the smaller x, point A of the base-pressure summary; edge 2 = point B): the
// soil profile below each edge in fixed depth steps, the stresses at its
// points and the sums per load variant. Lengths in m, stresses in kN/m2; the
// settlements carry the units of Es of the layer table.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"

constexpr int kProfilePointCapacity = 150;

// The load variants, the first index of settlementSums.
constexpr int kSettlementWithVariableLoads = 1;
constexpr int kSettlementWithoutVariableLoads = 2;

// Columns of settlementSums(variant, column).
constexpr int kSettlementTotalEdge1 = 1;
constexpr int kSettlementTotalEdge2 = 2;
constexpr int kSettlementVerticalEdge1 = 3;
constexpr int kSettlementVerticalEdge2 = 4;
constexpr int kSettlementShearEdge1 = 5;
constexpr int kSettlementShearEdge2 = 6;

struct SettlementResultsRecord {
  // Per variant (1 with, 2 without the variable loads): total settlement of
  // edge 1 and 2, the part of the vertical pressure, the part of the shear.
  Arr2<float, 1, 2, 1, 6> settlementSums;
  Arr<float, 0, kLayerCapacity> profileBoundaryHeight;  // boundary heights at the x being profiled
  Arr<float, 1, 2> edgeWaterLevel;                      // groundwater level below each edge
  Arr<int, 1, 2> profilePointCount;                     // points below the base level per edge
  Arr2<float, 1, 2, 0, kProfilePointCapacity> profileLevel;  // point 0 = the base level of the edge
  // Depth of each point below the edge's level (point 0: 0). The stresses
  // and the settlement are worked from depths: levels some hundred metres
  // above the datum keep only some 1e-4 m of a step in single precision.
  Arr2<float, 1, 2, 0, kProfilePointCapacity> profileDepth;
  Arr2<float, 1, 2, 1, kProfilePointCapacity> profileLayer;  // layer of the point (an integer value)
  Arr2<float, 1, 2, 0, kProfilePointCapacity> overburdenStress;
  Arr2<float, 1, 2, 1, kProfilePointCapacity> stressUniform;
  Arr2<float, 1, 2, 1, kProfilePointCapacity> stressTriangular;
  Arr2<float, 1, 2, 1, kProfilePointCapacity> stressShear;
  Arr2<float, 1, 2, 1, kProfilePointCapacity> stressVertical;  // uniform + triangular
  Arr2<float, 1, 2, 1, kProfilePointCapacity> stressIncrease;  // vertical + shear
};

extern SettlementResultsRecord SettlementResults;
