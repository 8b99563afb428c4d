// Straight-line interpolation, the one formula every height of the ground
// model goes through (drawing and calculation code share it). Units are the
// caller's (m throughout the ground model).
#pragma once

// Linear interpolation between (xa, ya) and (xb, yb), computed as
// ya + (yb - ya) / (xb - xa) * (x - xa) in exactly that order in single
// precision, so that drawings and calculations get the same heights to the
// last bit. When xa equals xb exactly the line has no value and the result is
// -1e11 (the float -99999997952). Inline: the slip circles' slices and the
// bearing bodies' triangles ask it for hundreds of thousands of heights a
// run, and a call through references cost more than the formula.
constexpr float kNoInterpolation = -1e11f;

inline float interpolateLinear(const float& ya, const float& yb, const float& xa, const float& xb, const float& x) {
  if (xa == xb) return kNoInterpolation;
  return ya + (yb - ya) / (xb - xa) * (x - xa);
}
