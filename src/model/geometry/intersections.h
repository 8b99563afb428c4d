// Intersections of straight lines, segments and polylines of the ground model.
// Plain analytic geometry; coordinates in m, slopes as dy/dx.
//
// Results come back through the arguments with a flag; nothing is reported and
// nothing fails otherwise. A point that does not exist is written as
// kNoIntersection (1e10): any coordinate of 1e8 or more counts as none.
//
// Two families differ only in how a vertical straight line is recognised:
//  - the plain routines treat m == kVerticalSlopeMark (pi/2 as a float) as
//    "this line is vertical"; callers pass that number on purpose, and a line
//    that really has a slope of 1.5707963 is taken as vertical as well;
//  - the Alt routines take a line as vertical when atan(m) lies within 1e-4 of
//    1.5707963, that is for slopes above about 9992 (positive only), such as
//    tan of 90 degrees or an infinite slope.
// The wall checks use the Alt family for the joint tables, the soil on the
// steps, the groundwater crossings, the load spread, the failure-line
// envelope, the resultants and the situation summary; every other user the
// plain family. A line of action, whose slope is a ratio of forces (V / H),
// is always met with the Alt family: a ratio can come out within 1e-4 of the
// plain family's mark by chance.
#pragma once

#include "model/geometry/polyline_ref.h"

constexpr float kNoIntersection = 1e10f;
constexpr float kVerticalSlopeMark = 1.5707963f;  // the float 1.57079625

// Line through (x0, y0) with slope m against the segment (X1, Y1)-(X2, Y2).
// flag 1: (xs, ys) lies on the segment (|L - d1 - d2| < 0.001);
// flag 0: no hit - after a computed point that failed the on-segment test xs,
//   ys keep that point, otherwise (degenerate segment, parallel) both are
//   kNoIntersection;
// flag 2: the slopes are exactly equal: xs = x0, ys = kNoIntersection.
// A horizontal line (m exactly 0) hits when y0 lies between Y1 and Y2
// inclusive, without a distance tolerance.
void intersectLineWithSegment(const float& x0, const float& y0, const float& m, const float& X1, const float& Y1,
                              const float& X2, const float& Y2, float& xs, float& ys, int& flag);
void intersectLineWithSegmentAlt(const float& x0, const float& y0, const float& m, const float& X1, const float& Y1,
                                 const float& X2, const float& Y2, float& xs, float& ys, int& flag);

// Tries the segments of polyline P one after another, from point a towards
// point b (forwards if a < b, else backwards); the first segment the line
// really hits ends the search with flag 1, a and b set to that segment's end
// points and (xs, ys) the crossing.
// Segments with flag 0 or 2 are passed over. No hit, a = b, or an index
// outside the polyline's capacity: flag 0, xs = ys = kNoIntersection, a and b
// unchanged.
void intersectLineWithPolyline(const float& x0, const float& y0, const float& m, int& a, int& b,
                               const PolylineRef& P, float& xs, float& ys, int& flag);
void intersectLineWithPolylineAlt(const float& x0, const float& y0, const float& m, int& a, int& b,
                                  const PolylineRef& P, float& xs, float& ys, int& flag);

// Where the line of slope m through (x0, y0) first meets polyline P, walked
// from point a towards point b as intersectLineWithPolylineAlt walks it: the
// point is written into (x, y) when the line meets P (true), and (x, y) are
// left as they are when it does not (false). (x, y) may be the variables that
// hold x0 and y0: the point then moves along its line onto P, as a
// resultant's point of action is moved onto the wall's outline.
bool moveOntoPolylineAlt(float x0, float y0, float m, int a, int b, const PolylineRef& P, float& x, float& y);

// First intersection of polyline 1 (walked from a1 towards b1) with the
// segments of polyline 2 taken in order from a2 towards b2. A hit of the line
// of a polyline-2 segment on polyline 1 is accepted when it lies on that
// segment within 1e-4; otherwise polyline 1 is searched on from the end of the
// segment just hit. Found: flag 1, a2/b2 the segment of polyline 2, a1/b1 the
// segment of polyline 1, (xs, ys) the point. None: flag 0,
// xs = ys = kNoIntersection (a1 and b1 need not hold their entry values).
void intersectPolylines(int& a1, int& b1, const PolylineRef& P1, int& a2, int& b2, const PolylineRef& P2, float& xs,
                        float& ys, int& flag);
void intersectPolylinesAlt(int& a1, int& b1, const PolylineRef& P1, int& a2, int& b2, const PolylineRef& P2,
                           float& xs, float& ys, int& flag);
