// What every slice of a slip body carries for the Bishop sums: the factored
// weight of soil and wall, the weight of free water on it, the water force at
// its base, the design cohesion and friction angle of the soil at its base,
// and, at the two end slices, the water thrust on the end faces of the body.
// Factors named Left apply to slices left of the circle centre, Right to the
// others.
#pragma once

// Free water above the ground line on every slice (groundwater on only).
void computeFreeWaterOnSlices();
// Per slice: wall weight, the soil portions from the base upwards, base water
// force, end-face thrust, base strength. Stops on the error state.
void computeSliceBaseSoil();
// The wall outline crossings of slice j's centre line and the wall weight in
// the slice. More than 50 crossings: message 4513 and the error state.
void addWallWeightToSlice(const int& j);
// Adds the weight of layer u + 1 between yLo and yHi outside the wall; may
// move yLo and yHi.
void addLayerPortionWeight(const int& j, const int& u, float& yLo, float& yHi);
// One soil column of layer u + 1 (saturated below the groundwater).
void addSoilColumnWeight(const int& j, const int& u, const float& yLo, const float& yHi, const float& factor);
void computeSliceBaseWaterForce(const int& j);
// Water thrust on the end face at slice 1 or slice n; writes the height where
// the circle meets that face into baseHeight. Beyond the ends of the
// groundwater line its end height holds level.
void computeEndFaceWaterThrust(const int& j, float& baseHeight);
