#include "draw/numeric_helpers.h"

#include <cmath>

void roundToStep(float& v, const float& step) {
  const float reciprocal = 1.0f / step;
  v = std::trunc(v * reciprocal + 0.5f) * step;
}

void computeSegmentUnitNormal(const float& x1, const float& y1, const float& x2, const float& y2, float& nx,
                              float& ny) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  const float length = std::sqrt(dx * dx + dy * dy);
  nx = -dy / length;
  ny = dx / length;
}

float computeArcCos(const float& c) { return std::atan(std::sqrt(1.0f - c * c) / c); }

float computeSignedTriangleArea(const float& x1, const float& x2, const float& x3, const float& y1, const float& y2,
                                const float& y3) {
  return (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2)) / 2.0f;
}

void swapValues(float& a, float& b) {
  const float t = a;
  a = b;
  b = t;
}

void doNothing(const int& /*code*/) {}
