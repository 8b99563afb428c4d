// The wall outline: the element rows, the inclination sections, the
// foundation and the reference point turned into the closed polygon
// GroundPoints that every check, drawing and report uses. Plain plane
// geometry, no design code: sizes are entered in cm and angles in degrees
// (WallElements), the outline comes out in m.
//
// For wall types 1 and 2 (and for every type with the front as inclination
// face) the outline has 4n + 4 points for n element rows: point 1 the top of
// the earth-side face, 2n - 1 points down the earth side, the foundation, and
// the air side back up; the earth-side end of the foundation base is point
// 2n + 2, the air-side end 2n + 3. A wall of type 3 ("Lärmschutzwand") with
// the back as inclination face has 8 points: the foundation and one panel
// (7 when the panel stands flush with one edge of the foundation, whose top
// corner is then the panel's bottom corner too, 6 when with both).
//
// Limits of the construction:
//  - the air-side bottom corner of the foundation is exact when the base and
//    the top of the foundation have the same inclination, or when the top is
//    level and the back is the inclination face; with other combinations the
//    foundation polygon is not a parallelogram of the given height;
//  - GroundPoints holds 400 points, so 99 element rows at most: a 100th row is
//    refused (the row count becomes 99 and the state word 1);
//  - with no element rows yet, a type-1 or type-2 wall is just its foundation:
//    4 points (reference point, both base corners, the top corner on the air
//    side), the base running from point 2 to point 3.
#pragma once

// Element rows that an outline of 400 points can hold.
constexpr int kOutlineRowLimit = 99;

// Writes GroundPoints, the outline count and both base point indices of
// WallModel, each row's section angle and the wall height in WallElements,
// and the joint points between element rows in ResultSets. The wall height
// (m) is the sum of the rows' vertical rises, r_1 + ... + r_(n-1) + h_n cos
// alpha (alpha the foundation top's inclination), for either inclination
// face and every wall type: a value of the task's rows alone, which the
// slip-circle search, the drawings and the task file read; nothing else
// writes it after the build. Every point and joint point goes also, as the
// offset from the reference point it was built as, into OutlineOffsets
// (model/outline/outline_offsets.h); the first point is rounded to
// hundredths as an offset from the reference point, so that the outline
// keeps its place against the task's other coordinates when the task is
// moved by any shift.
void buildWallOutline();

// The earth-side top corner of the foundation in the wall outline (the
// point before firstWallPoint, GroundPoints and WallModel; m); false when
// the outline has no such point.
bool foundationEarthSideTopCorner(float& x, float& y);

// Rounding of the outline's first point to the nearest hundredth, halves
// upwards, alike on both sides of 0 (-1.234 -> -1.23, 1.235 -> 1.24): a
// truncation towards zero put a point below 0 up to 1.5 cm off the wall,
// and the ground line then seemed to start elsewhere (error 5520 beside the
// refusal of the negative coordinate, 5517). Worked in double on an offset
// from the reference point (the builder rounds the first point so).
double roundToHundredth(double value);       // floor(100 v + 0.5) / 100
double roundToStepHundredth(double value);   // floor(v * (1 / 0.01) + 0.5) * 0.01
