// The vertical soil stress along a reinforcement strip and the skin friction
// it gives: the weight of the soil above a point (split at the groundwater
// level), the vertical stress of the load strips on the ground, and the
// friction angle at the point. Read-only on the task data.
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
// Vertical stress from the soil above the point. Soil below the groundwater
// level weighs Gamb; without groundwater nothing is submerged.
void overburdenStressAt(const float& x, const BoundaryHeights& heights, float& sigma);
// Vertical stress at (x, y) from the load strips (uniform strip formula).
void stripLoadStressAt(const float& x, const float& y, float& sigma);
// Friction angle (degrees) at the point; the mean of two layers on their
// common boundary.
void frictionAngleAt(const float& x, const float& y, float& phi);

// x of the face of the reinforced body at height h (ground-line points
// between the first and last face point); 0 when none.
float reinforcementFaceX(float h, bool testFirstPoint);
