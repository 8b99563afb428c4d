// Two forces (or segments) as one line of action, and the plane through three
// points.
#pragma once

// Segment a starts at (Xa, Ya) with direction (DXa, DYa), segment b at
// (Xb, Yb) with (DXb, DYb); the directions are not normalised (a force: a point
// of its line of action and its components). The combined line has the
// direction DX = DXa + DXb, DY = DYa + DYb (always returned) and passes through
// a reference point (xr, yr). By mode:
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
