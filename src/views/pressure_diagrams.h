// The diagrams that the earth-pressure, water-pressure and base-pressure
// figures and the summary's overview figure draw alike: the pressure polygon,
// the pressure blocks on the wall-back steps with the line of thrust, the
// earth resistance on the front face, the water pressure on the wall and the
// base pressure below the foundation. Each draws into the open frame in
// world units (m, kN/m2); none keeps state.
#pragma once

#include "views/front_face.h"

// The pressure polygon through points x[0..count-1], y[0..count-1] in slot 7,
// with ticks h high at the ends of its base line, (x1, y1) labelled 1 and
// (x2, y2) labelled 2 ("2" only when end 2 does not lie left of end 1). The
// tick at end 2 goes down, or up as well when secondTickUp.
void drawPressurePolygon(const float* x, const float* y, int count, float x1, float y1, float x2, float y2, float h,
                         bool secondTickUp);

// Pressure blocks on the wall-back steps of result set s (slot 9), the
// largest mean pressure drawn L long, and the line of thrust through the
// steps' upper ends (dashed, slot 7). Returns that largest mean pressure in
// kN/m2 (0 without steps).
float drawPressureBlocks(int s, float L);

// The front face as a polyline in drawing colour c.
void drawFrontFaceLine(const FrontFace& face, int c);

// The twenty earth-resistance strips of result set s on the face (slot 9),
// horizontal only unless the vertical earth resistance is on. scale is the
// pressure drawn L long; 0 takes the largest strip ordinate. Returns that
// largest ordinate (0 when there is none, and then nothing is drawn).
float drawResistanceDiagram(const FrontFace& face, int s, float L, float scale);

// The slip surface of the earth resistance kept with result set s (slot 7),
// when the wall check found it as a valid profile.
void drawResistanceSlipSurface(int s);

// Water pressure on the wall segments of result set s: a trapezoid on each
// segment along its left normal, the largest pressure drawn L long, in
// drawing colour c. Segments without length are skipped. Returns the largest
// pressure in kN/m2 (0, and nothing drawn, when there is none).
float drawWaterPressureDiagram(int s, float L, int c);

// Base pressure of result set 2 hanging below the base, the larger vertical
// edge value drawn L long, in drawing colour c; when fill is not 0 the four
// points also go into PolygonBuffer and are filled with fill colour `fill`
// (hatch style 2). Returns that larger vertical value in kN/m2 (0, and
// nothing drawn, when it is 0, a value is not finite, or the resultant of
// set 2 misses the base: ResultantResults).
float drawBasePressureDiagram(float L, int c, int fill);
