// The inclination a failure plane is aimed with under the ground or the top
// of a layer, where that boundary may be steeper than the soil's friction
// angle. Angles in radians; no records read.
#pragma once

#include <algorithm>

// Ground steeper than phi holds no wedge aimed at its own inclination: its
// planes are aimed as under a slope just below phi, at 0.95 phi.
inline float steepSlopeAim(float phi) { return phi - phi / 20.0f; }

// The inclination a plane is aimed with under a boundary inclined at beta:
// beta itself, at least -phi, and steepSlopeAim(phi) where beta exceeds phi.
inline float aimedInclination(float beta, float phi) { return std::max(-phi, beta > phi ? steepSlopeAim(phi) : beta); }
