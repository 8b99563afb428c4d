// Two forces (or segments) as one line of action, and the plane through three
// points. Plain vector geometry; units are the caller's (coordinates m,
// force components kN/m where forces are combined).
#pragma once

// Each input is a point plus a direction vector (for a force: any point on
// its line of action and its two components; nothing is normalised). The
// result's direction is the vector sum (DX, DY), always returned; the result
// passes through the reference point (xr, yr). mode picks what x, y return:
//   0: x = xr, y = yr;
//   1: y = the line's height at the given x (kNoIntersection when the line is
//      vertical, DX exactly 0);
//   2: x = the line's abscissa at the given y; a horizontal line (DY exactly 0)
//      gives -9990000 when DX > 0, +9990000 when DX < 0 and kNoIntersection
//      when DX is 0 as well.
// A degenerate segment (both direction components exactly 0) gives the other
// segment as it is, without looking at the mode.
void combineSegmentsIntoLine(const float& Xa, const float& Ya, const float& DXa, const float& DYa, const float& Xb,
                             const float& Yb, const float& DXb, const float& DYb, const int& mode, float& x, float& y,
                             float& DX, float& DY);

// z at (x, y) of the plane through (x1, y1, z1), (x2, y2, z2), (x3, y3, z3).
// Three points on one line in plan give a non-finite value.
void interpolatePlaneZ(const float& x1, const float& y1, const float& z1, const float& x2, const float& y2,
                       const float& z2, const float& x3, const float& y3, const float& z3, const float& x,
                       const float& y, float& z);
