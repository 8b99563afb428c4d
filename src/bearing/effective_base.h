// The lines the failure body of the bearing check is built on: the effective
// base A-B from the resultant's point on the base, the check's ground polyline
// and the failure ground line through A, the altered ground line of each
// failure-body variant, the layer at a point and the insertion of points into
// a ground line kept in x order.
//
// Ground heights are taken from the ground-line table (boundary 0 of
// SoilLayers): the first segment k = 2..NG with Xg(k-1) <= x <= Xg(k).
#pragma once

#include "bearing/records/bearing_records.h"

// Base ends A and B, b', A' and the base length (1 for the strip). Error 1038
// when the right base end lies outside the ground-line table.
void computeEffectiveBase();

// Fills the check's ground polyline and the failure ground line, writes the
// ground level above base end 1 and draws both lines. Warning 1047 (methods
// 5, 6, 8: deep embedment), error 4069 (the outline in front of the base
// never meets the ground line), error 1056 (more points than a line holds).
void buildFailureGroundLine(CheckGroundLine& ground);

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

// Inserts P1 = (x1, y1) and P2 = (x2, y2) into a line kept in x order and
// removes the points between them: target 0 the ground-line table (30
// points), 99 or more the given polyline (40 points). An insertion into a full
// line is refused with error 1056 and leaves the line as it was.
void insertGroundPoint(const int& target, CheckGroundLine& ground, const float& x1, const float& y1,
                       const float& x2, const float& y2);
