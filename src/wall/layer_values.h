// Soil values of a layer counted from 0 (the top layer, under the ground
// line), as the steps along the wall back count them: layer L has the
// parameters of soil layer L + 1. An index beyond the layers takes the
// nearest layer. Also the polylines those steps intersect, and one line of
// a calculation drawing. Lookups only, no formula. Units: phi and the wall
// friction angles in radians (the run's converted copies), unit weights
// kN/m3, cohesion kN/m2, coordinates m.
#pragma once

#include <algorithm>

#include "model/geometry/polyline_ref.h"
#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"
#include "wall/records/joint_work_arrays.h"

namespace layers {

inline int count() { return std::clamp(SoilLayers.layerCount, 0, kLayerCapacity); }
// A layer without thickness (its boundaries coincide over the whole line)
// holds no soil: it takes the values of its neighbour, so that it acts as
// part of that soil.
inline int soilLayer(int L) {
  const int shift = JointWorkArrays.layerSoilShift[std::clamp(L, 0, kLayerCapacity)];
  return std::clamp(L + 1 + shift, 1, std::clamp(SoilLayers.layerCount, 1, kLayerCapacity));
}
inline float phi(int L) { return JointWorkArrays.layerPhi[soilLayer(L)]; }
inline float deltaA(int L) { return JointWorkArrays.layerDeltaA[soilLayer(L)]; }
inline float delta0(int L) { return JointWorkArrays.layerDelta0[soilLayer(L)]; }
inline float gamma(int L) { return SoilLayers.parameters(soilLayer(L), kSoilGam); }
inline float gammaBuoyant(int L) { return SoilLayers.parameters(soilLayer(L), kSoilGamb); }
inline float cohesion(int L) { return SoilLayers.parameters(soilLayer(L), kSoilC); }

// Two neighbouring layers hold the same soil when the run gives them the
// same unit weights, cohesion, friction angle and wall friction angles (the
// stiffness modulus plays no part in the wall checks).
inline bool sameSoil(int upper, int lower) {
  return phi(upper) == phi(lower) && deltaA(upper) == deltaA(lower) && delta0(upper) == delta0(lower) &&
         gamma(upper) == gamma(lower) && gammaBuoyant(upper) == gammaBuoyant(lower) &&
         cohesion(upper) == cohesion(lower);
}

// The uppermost and the lowest layer of the run of neighbouring layers of
// one soil that holds layer L. A boundary inside such a run separates no
// soils: failure and cut lines pass it straight and take their angles from
// the run's upper boundary (in the end the ground line), so that one soil
// split into layers gives what the unsplit soil gives.
inline int topOfSoil(int L) {
  L = std::clamp(L, 0, kLayerCapacity);
  while (L > 0 && sameSoil(L - 1, L)) --L;
  return L;
}
inline int bottomOfSoil(int L) {
  L = std::clamp(L, 0, kLayerCapacity);
  while (L + 1 < count() && sameSoil(L, L + 1)) ++L;
  return L;
}

// Points in use of boundary j (0..20), within the table's capacity.
inline int boundaryPoints(int j) { return std::clamp(SoilLayers.boundaryPointCount[j], 0, kPolylinePoints); }
inline PolylineRef boundary(int j) { return polylineRow(SoilLayers.boundaryX, SoilLayers.boundaryY, j); }
inline int waterPoints() { return std::clamp(WaterLines.gwPointCount, 0, kWaterPoints); }
inline PolylineRef water() { return polyline(WaterLines.gwX, WaterLines.gwY); }
inline PolylineRef runOutline() { return polyline(JointWorkArrays.runX, JointWorkArrays.runY); }

// Height y of boundary j (0..20) at x, on the first segment that holds x;
// false when x lies outside the boundary.
bool boundaryHeightAt(int j, float x, float& y);
// Whether layer L has no thickness at x (its upper boundary L and lower
// boundary L + 1 one level there, ties::sameHeight), and over the stretch
// from xa to xb (at both ends and at every boundary point between: both
// boundaries are straight between their points).
bool emptyAt(int L, float x);
bool emptyOver(int L, float xa, float xb);

}  // namespace layers

// A line from (x1, y1) to (x2, y2) in colour c (a colour number, not a
// drawing element), drawn only while the show-calculation switch is on.
void drawRunLine(float x1, float y1, float x2, float y2, int c);
// Makes the calculation drawing visible (only while the switch is on).
void flushRunDrawing();
