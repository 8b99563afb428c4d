// Per slice, the quantities Bishop's sums need (slope/bishop.h): the weight
// of soil and wall in it, multiplied by the partial factor, free water
// standing on it, the pore-water force on its base, the strength of the soil
// its base lies in (design cohesion, design friction angle), and for the
// first and last slice the water pushing on the body's end faces. Slices
// left of the centre take the factors named Left, the others those named
// Right (slope/slope_factors.h). Weights and forces kN/m, cohesion kN/m2,
// angles radians, water 10 kN/m3.
#pragma once

// Free water above the ground line on every slice (groundwater on only).
void computeFreeWaterOnSlices();
// Per slice: wall weight, the soil portions from the base upwards, base water
// force, end-face thrust, base strength. The wall weight comes from the wall
// outline's crossings of the slice's centre line; a centre line on a corner
// of the outline (ties::onCorner) is taken 1 mm left of the corner. More
// than 50 crossings: message 4513 and the error state, where it stops.
void computeSliceBaseSoil();
// Adds the weight of layer u + 1 between yLo and yHi outside the wall (the
// wall crossings of slice j's centre line, which computeSliceBaseSoil finds
// first): every
// stretch of the column between the wall's pieces counts, saturated below
// the groundwater. Writes SlipCircleWork's slice weight; yLo and yHi stay.
void addLayerPortionWeight(const int& j, const int& u, float& yLo, float& yHi);
// One soil column of layer u + 1 (saturated below the groundwater).
void addSoilColumnWeight(const int& j, const int& u, const float& yLo, const float& yHi, const float& factor);
void computeSliceBaseWaterForce(const int& j);
// Water thrust on the end face at slice 1 or slice n; writes the height where
// the circle meets that face into baseHeight. Beyond the ends of the
// groundwater line its end height holds level.
void computeEndFaceWaterThrust(const int& j, float& baseHeight);
