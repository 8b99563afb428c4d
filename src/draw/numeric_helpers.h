// Small numerical helpers shared by the drawing and calculation code.
#pragma once

#include "model/geometry/interpolate_linear.h"  // interpolateLinear

// v = trunc(v / step + 0.5) * step, computed with the reciprocal of the step
// (so -1.2 to the step 1 gives 0, 1.5 gives 2).
void roundToStep(float& v, const float& step);
// (nx, ny) = (-(y2 - y1), x2 - x1) / length.
void computeSegmentUnitNormal(const float& x1, const float& y1, const float& x2, const float& y2, float& nx,
                              float& ny);
// atan(sqrt(1 - c * c) / c): a negative c gives a negative angle.
float computeArcCos(const float& c);
// (x1 (y2 - y3) + x2 (y3 - y1) + x3 (y1 - y2)) / 2, positive counter-clockwise.
float computeSignedTriangleArea(const float& x1, const float& x2, const float& x3, const float& y1, const float& y2,
                                const float& y3);
void swapValues(float& a, float& b);
void doNothing(const int& code);
