// Straight-line interpolation, the one formula every height of the ground
// model goes through (drawing and calculation code share it).
#pragma once

// Value at x on the straight line through (xa, ya) and (xb, yb):
// ya + (yb - ya) / (xb - xa) * (x - xa), evaluated in that order in single
// precision. When xa equals xb exactly the line has no value and the result is
// -1e11 (the float -99999997952).
float interpolateLinear(const float& ya, const float& yb, const float& xa, const float& xb, const float& x);

constexpr float kNoInterpolation = -1e11f;
