/*
 * Extrapolates too: x outside xa..xb is not clamped; the line continues.
 */
#include "model/geometry/interpolate_linear.h"

float interpolateLinear(const float& ya, const float& yb, const float& xa, const float& xb, const float& x) {
  if (xa == xb) return kNoInterpolation;
  return ya + (yb - ya) / (xb - xa) * (x - xa);
}
