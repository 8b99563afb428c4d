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
  // Edges from the first corner, in double: products of absolute
  // coordinates (a site some hundred metres from the datum) cancel to
  // nothing in single precision.
  const double ax = static_cast<double>(x2) - x1, ay = static_cast<double>(y2) - y1;
  const double bx = static_cast<double>(x3) - x1, by = static_cast<double>(y3) - y1;
  return static_cast<float>((ax * by - bx * ay) / 2.0);
}

void swapValues(float& a, float& b) {
  const float t = a;
  a = b;
  b = t;
}

void doNothing(const int& /*code*/) {}
