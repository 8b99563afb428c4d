// Skin friction along a reinforcement strip, from the vertical stress in the
// soil around it: the overburden above a point (submerged below the
// groundwater), the share of the surface load strips (the elastic half-space
// solution for a uniform strip load after Boussinesq / Flamant, q / pi
// (d + sin d cos(b1 + b2)) with b1, b2 the angles from the vertical to the
// strip's edges and d = b2 - b1), and the local friction angle; the strip carries
// sigma tan phi times its friction multiplier per metre. The pull-out
// resistance enters the slip-circle balance as a tension-member force (DIN
// 4084:2009-01, section 7.2). Read-only on the task data. Stresses kN/m2,
// forces kN/m, lengths m, angles in degrees where named so.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"

using BoundaryHeights = Arr<float, 0, kLayerCapacity>;

// Pull-out resistance (kN/m) of strip i along (x1, y1)-(x2, y2), integrated in
// steps of about 0.25 m; 1e11 when part 1 of the strip reaches the right edge
// of the soil model.
void integrateVerticalStressAlongLine(const int& i, const float& x1, const float& y1, const float& x2,
                                      const float& y2, float& T);
// Height of every boundary at x, not below y (0 where a boundary does not
// reach x).
void layerBoundaryHeightsAt(const float& x, const float& y, BoundaryHeights& heights);
// Vertical stress (kN/m2) from the soil above the point. Soil below the
// groundwater level weighs Gamb; without groundwater nothing is submerged.
void overburdenStressAt(const float& x, const BoundaryHeights& heights, float& sigma);
// Vertical stress (kN/m2) at (x, y) from the load strips, each taken as a
// uniform strip load of its mean intensity.
void stripLoadStressAt(const float& x, const float& y, float& sigma);
// Friction angle (degrees) at the point; the mean of two layers on their
// common boundary.
void frictionAngleAt(const float& x, const float& y, float& phi);

// x of the face of the reinforced body at height h (ground-line points
// between the first and last face point); 0 when none.
float reinforcementFaceX(float h, bool testFirstPoint);
