// The integer part of a real value for a count, a step number or a field
// that holds an integer: converting a real beyond the integer's range is
// undefined behaviour, so the value is clamped while it is still real.
#pragma once

#include <cmath>

// The integer part of `value` (towards zero) within least .. most; a value
// that is not a number gives `ifNotNumber`. Infinities clamp like any other
// value beyond a limit.
inline int clampedInt(float value, int least, int most, int ifNotNumber) {
  if (std::isnan(value)) return ifNotNumber;
  if (!(value > static_cast<float>(least))) return least;
  if (!(value < static_cast<float>(most))) return most;
  return static_cast<int>(value);
}
