// Small numerical helpers shared by the drawing and calculation code.
#pragma once

#include "model/geometry/interpolate_linear.h"  // interpolateLinear

// Rounds v to a multiple of step by truncating v * (1 / step) + 0.5 and
// multiplying back: with step 1, -1.2 becomes 0 and 1.5 becomes 2.
void roundToStep(float& v, const float& step);
// (nx, ny) = (-(y2 - y1), x2 - x1) / length.
void computeSegmentUnitNormal(const float& x1, const float& y1, const float& x2, const float& y2, float& nx,
                              float& ny);
// atan(sqrt(1 - c * c) / c): a negative c gives a negative angle.
float computeArcCos(const float& c);
// Signed area of the triangle (x1, y1), (x2, y2), (x3, y3): half the cross
// product of the edges from the first corner, formed in double, so that the
// area does not depend on where the triangle lies; above 0 when the corners
// run counter-clockwise.
float computeSignedTriangleArea(const float& x1, const float& x2, const float& x3, const float& y1, const float& y2,
                                const float& y3);
void swapValues(float& a, float& b);
void doNothing(const int& code);
