// Heights of the ground model's polylines at an x, the soil layer that holds a
// point, a point against the ground line, and the load-list query the phases
// share. Results come back through the arguments; nothing is reported.
//
// The polylines are those of SoilLayers (boundary 0 the ground line, boundary
// i the bottom of layer i) and the groundwater working lines (segment_tables.h),
// their points in order of increasing x. A segment covers x when
// X(k-1) <= x <= X(k), both ends inclusive.
#pragma once

#include "model/geometry/combine_segments.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/segment_tables.h"

// Height of the ground line at x: status 0 and y from the first covering
// segment; status 1 when no segment covers x (or fewer than 2 points), then
// y = kNoIntersection (1e10, "none").
void evaluateGroundLineAt(const float& x, float& y, int& status);

// The same for boundary i (0..20); an index outside 0..20 gives status 1.
void evaluateLayerBoundaryAt(const int& i, const float& x, float& y, int& status);

// Heights of groundwater lines A and B at x. Line A covered: yA and status 0,
// else status 1. When line B has points: covered gives yB and leaves the
// status; not covered (or one point) makes it 2 (A covered) or 12 (A not).
// A height not found is kNoIntersection.
void evaluateWaterLinesAt(const float& x, float& yA, float& yB, int& status);

// The soil layer that holds (x, y).
//  status 1, layer 0: x outside the ground line's x range;
//  status 0: layer = the smallest i in 1..layer count with y above boundary i
//    at x; a point exactly on the bottom of the lowest layer belongs to it; a
//    point above the ground line is in layer 1;
//  status 2, layer 0: no layers, or the point lies below the lowest boundary.
// At a shared vertex the last covering segment gives the height. A boundary
// that does not reach x takes no part in the choice.
void findLayerAtPoint(const float& x, const float& y, int& layer, int& status);

// 0 above the ground line or outside its x range (or fewer than 2 points),
// 1 on it (within 1e-4), 2 below it.
void classifyPointAgainstGroundLine(const float& x, const float& y, int& result);

// 1 when any row within its count of the line loads, the surface loads or the
// wall loads of LoadTables carries the variable-load flag, else 0. The list
// switches of CalcOptions are not looked at.
void hasFlaggedLoads(int& result);

// An empty routine kept for its one caller in the bearing-capacity report.
void doNothingWithCode(const int& code);
