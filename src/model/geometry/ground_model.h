// Heights of the ground model's polylines at an x, the soil layer that holds a
// point, a point against the ground line, and the load-list query the phases
// share. Results come back through the arguments; nothing is reported.
//
// The polylines: SoilLayers' boundaries (index 0 is the ground line, index i
// lies under layer i) and the groundwater working lines of segment_tables.h,
// each with its points sorted by x. A segment counts as covering x when x lies
// between its end points, the ends themselves included. Plain linear
// interpolation, no design code; coordinates and heights in m.
#pragma once

#include "model/geometry/combine_segments.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/geometry/segment_tables.h"

// Height of the ground line at x: status 0 and y from the first covering
// segment; status 1 when no segment covers x (or fewer than 2 points), then
// y = kNoIntersection (1e10, "none").
void evaluateGroundLineAt(const float& x, float& y, int& status);

// Height y (m) of the ground line at x as the loads take it: the first
// segment whose x range holds x, interpolated from its left end; a vertical
// segment gives its right end's height. False when no segment holds x (or
// the line has fewer than two points). The one home of the ground line's
// height for the earth pressure's loads, the drawn load arrows and the slip
// circles' centres. It differs from evaluateGroundLineAt, which interpolates
// the same segment from its right end, in the last bit at most, and the
// results of the earth pressure rely on this rule.
bool groundHeightAt(float x, float& y);

// The same for boundary i (0..20); an index outside 0..20 gives status 1.
void evaluateLayerBoundaryAt(const int& i, const float& x, float& y, int& status);

// Heights of groundwater lines A and B at x. Line A covered: yA and status 0,
// else status 1. When line B has points: covered gives yB and leaves the
// status; not covered (or one point) makes it 2 (A covered) or 12 (A not).
// A height not found is kNoIntersection.
void evaluateWaterLinesAt(const float& x, float& yA, float& yB, int& status);

// The soil layer that holds (x, y).
//  status 1, layer 0: the ground line does not reach x;
//  status 0: the first layer i (counting down from 1) whose bottom boundary
//    passes below y at x; lying exactly on the lowest boundary still counts
//    as inside the lowest layer, and anything above the ground line as layer 1;
//  status 2, layer 0: the task has no layers, or the point is under them all.
// At a shared vertex the last covering segment gives the height. A boundary
// that does not reach x takes no part in the choice.
void findLayerAtPoint(const float& x, const float& y, int& layer, int& status);

// 0 above the ground line or outside its x range (or fewer than 2 points),
// 1 on it (within 1e-4), 2 below it.
void classifyPointAgainstGroundLine(const float& x, const float& y, int& result);

// True when the task has wind loads: their switch in CalcOptions is on and
// LoadTables holds at least one row. Wind is a variable action wherever it
// acts: in the slip circles of every wall type, in the wall checks of a
// noise barrier.
bool windLoadsPresent();

// result 1 if one of the used rows of LoadTables (line, surface or wall
// loads) is marked as a variable load, or the task has wind loads
// (windLoadsPresent), otherwise 0. Whether the line, surface or wall load
// list is switched on in CalcOptions does not matter here. The slope and
// settlement phases run their variant with the variable loads when this is
// 1 and the switch "veränd. Lasten berücksichtigen" is on, and the outputs
// ask it whether that variant was computed.
void hasFlaggedLoads(int& result);

// An empty routine kept for its one caller in the bearing-capacity report.
void doNothingWithCode(const int& code);
