// Geometry the bearing check's failure body stands on. The effective base
// A-B is the part of the base centred on the point where the resultant meets
// it, so its width is b' = b - 2 e (the reduced width of DIN 4017, the B' of
// EN 1997-1:2004, Annex D). Two ground lines start at A: a polyline for the
// check itself and the line the body comes up to, which each body variant
// may alter. Besides: the layer holding a point, and points put into a
// ground line that stays sorted by x.
//
// A ground height at x is read from the ground line (boundary 0 of
// SoilLayers), on the leftmost segment whose ends enclose x. Lengths in m,
// A' in m2 per m of wall.
#pragma once

#include "bearing/records/bearing_records.h"

// Writes into BearingWork the ends A and B of the effective base, its width
// b' (m), its area A' (m2/m) and the base length (1 for the strip). Error 1038
// when the right end of the base lies beyond the ground line.
void computeEffectiveBase();

// Builds both lines the body may come up to: the check's polyline in
// `ground` and the failure ground line in BearingWork (which also gets the
// ground height over the left base end, m), and draws them. The ground in
// front is the segment the outline in front of the base crosses; a crossing
// on a point of the ground line (within 0.5 mm) takes the segment that ends
// there. Warning 1047
// (deepGroundNoted: the base lies deeper than the failure formulas cover),
// warning 4069 (the wall outline in front of the base never reaches the
// ground line: the ground passes below the foundation's front corner; kept
// in BearingCheck.missedBaseMessage, the state word untouched), error 1056 (a line would need more points than it holds).
void buildFailureGroundLine(CheckGroundLine& ground);

// The failure ground line alone, as buildFailureGroundLine builds it (the
// ground in front lowered through A, the line of the first variants and of
// the record the summary shows), for a pass that builds no failure body
// and takes only the earth resistance in front of the base from it: the
// line no later variant has altered, never the one the last variant tried
// left behind. No message and no drawing; a line that cannot be built (the
// outline misses the ground, too many points) is left empty, so that no
// resistance counts. Writes BearingWork (failure ground line, ground height
// over the left base end); reads the ground-line table, the outline, the
// effective base.
void buildResistanceGroundLine();

// The ground line of the current failure-body variant (variants 1 and 2 alter
// the ground-line table; the check puts it back with restoreGroundLine).
void buildSubstituteGroundLine(CheckGroundLine& ground);

// The soil layer that holds (x, y): one below the deepest boundary that lies
// strictly above the point. Error 1032 when none does, 1018 when the point
// lies below the lowest layer.
void findBearingLayerAtPoint(const float& x, const float& y, int& layer);

// Targets of insertGroundPoint.
constexpr int kInsertIntoGroundTable = 0;
constexpr int kInsertIntoPolyline = 99;

// Puts the points (x1, y1) and (x2, y2) (m) into a line kept in x order and
// drops the points between them: target 0 the ground-line table (30
// points), 99 or more the given polyline (40 points). An insertion into a full
// line is refused with error 1056 and leaves the line as it was.
void insertGroundPoint(const int& target, CheckGroundLine& ground, const float& x1, const float& y1,
                       const float& x2, const float& y2);
