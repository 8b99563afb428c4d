// Drawing in world coordinates with a pen: lines (solid or broken), circles,
// rectangles, filled or hatched polygons, the shaded wall outline and the
// slanted strokes that mark the wall's dimensions. Points go through the
// world window's mapping (draw/world_window.h), which decides whether a call
// lands on the screen or in a report picture.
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
// A dashed line (style 1 or 2; other styles draw it solid) ending at (x, y),
// where the pen then stands; nothing is drawn when it has no length.
void drawDashedLine(const float& x, const float& y, const int& style, const int& c);
// A row of slanted strokes along the line (x1, y1)-(x2, y2), every third with
// three short cross strokes (the wall dimensions).
void drawPatternedLine(const float& x1, const float& y1, const float& x2, const float& y2, const int& c);
// A circle of 72 chords (PolygonBuffer points 1..72), filled when the fill
// style is not 0.
void drawCircle(const float& xc, const float& yc, const float& r, const int& c, const int& fillColour,
                const int& fillStyle);
// A small ring of radius r about (x, y) as one line of `chords` chords (3 to
// 72; four make a dot of a pixel or two, a dozen or two a ring of a few
// pixels that looks round): one drawing call, where drawCircle makes one a
// chord. For marks drawn by the thousand (the search's trail); the pen ends
// at (x + r, y).
constexpr int kRingChordsMax = 72;
void drawRing(const float& x, const float& y, const float& r, const int& chords, const int& c);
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

// Where a level line at height y meets one piece of the GroundPoints
// outline: piece 1 runs from point 1 to the first wall point, piece 2 on
// from the last wall point to the outline's end. Direction 1 searches piece 1
// from point 1 and piece 2 from its end, both towards the wall; direction 2
// searches away from it. With several crossings, piece 1 with pick 2 keeps
// the greatest x and piece 2 with pick 1 the greatest x; every other pick
// keeps the least (the first found among equal x). Found: flag 0 and
// (xs, ys); none: flag 1 and xs = ys = 1e10.
void clipHatchLine(const float& y, const int& part, const int& direction, const int& pick, float& xs, float& ys,
                   int& flag);
