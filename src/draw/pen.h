// The line-drawing layer in world coordinates: a pen moved and drawn from,
// solid and dashed lines, circles, rectangles and polygons with outline, fill
// colour and fill or hatch style, the shaded wall outline and the row of
// slanted strokes of the wall dimensions. Every point is mapped through the
// world window (draw/world_window.h), so the same call draws on the screen or
// into a report picture.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kPolygonBufferCapacity = 1000;

// A scratch polygon: callers fill it and pass the point count to
// drawHatchedPolygon; drawCircle, drawRectangle and drawHatchedPolyline fill
// it themselves.
struct PolygonBufferRecord {
  Arr<float, 1, kPolygonBufferCapacity> x;  // world units
  Arr<float, 1, kPolygonBufferCapacity> y;
};

extern PolygonBufferRecord PolygonBuffer;

// Fill styles of drawHatchedPolygon.
constexpr int kNoFill = 0;
constexpr int kSolidFill = 1;  // above 1: hatched with that spacing

// The pen becomes (x, y); nothing is drawn.
void movePenTo(const float& x, const float& y);
// A line from the pen to (x, y) in drawing colour c; the pen moves there
// (a zero-length line is still drawn).
void drawLineTo(const float& x, const float& y, const int& c);
// A broken line (style 1 or 2; any other style solid) from the pen to (x, y);
// the pen moves there first; a zero-length line draws nothing.
void drawDashedLine(const float& x, const float& y, const int& style, const int& c);
// A row of slanted strokes along the line (x1, y1)-(x2, y2), every third with
// three short cross strokes (the wall dimensions).
void drawPatternedLine(const float& x1, const float& y1, const float& x2, const float& y2, const int& c);
// A circle of 72 chords (PolygonBuffer points 1..72), filled when the fill
// style is not 0.
void drawCircle(const float& xc, const float& yc, const float& r, const int& c, const int& fillColour,
                const int& fillStyle);
// The polygon of PolygonBuffer points 1..n (at most the capacity): filled
// (style 1 solid, above 1 hatched with that spacing, 0 not), then outlined
// unless the outline colour is negative. The pen ends at point 1.
void drawHatchedPolygon(const int& n, const int& outlineColour, const int& fillColour, const int& fillStyle);
// A rectangle of half sizes hx, hy around (xc, yc) (PolygonBuffer points 1..4).
void drawRectangle(const float& xc, const float& yc, const float& hx, const float& hy, const int& c,
                   const int& fillColour, const int& fillStyle);

// The wall outline X(1..n), Y(1..n) with first and last wall point f and l,
// filled; style -1 adds a shading of two bands between the earth-side face
// (points 1..f) and the air-side face (points l..n).
void drawHatchedPolyline(const float* X, const float* Y, const int& n, const int& f, const int& l, const int& c,
                         const int& style);

// Cuts the horizontal line at height y with one part of the outline of
// GroundPoints: part 1 points 1..first wall point, part 2 last wall point..
// outline count; direction 1 walks part 1 from point 1 and part 2 from its
// last point towards the wall, direction 2 the other way. Several hits: part
// 1 pick 2 takes the largest x, other picks the smallest; part 2 pick 1 the
// largest, other picks the smallest (of equal x the first found).
// flag 0 with (xs, ys), or flag 1 and xs = ys = 1e10 when there is none.
void clipHatchLine(const float& y, const int& part, const int& direction, const int& pick, float& xs, float& ys,
                   int& flag);
