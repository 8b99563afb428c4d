// Ties of positions: when two positions or levels that may coincide count as
// one. A site lies some hundred metres from the datum, where a float holds a
// coordinate to about 0.06 mm; two positions entered as the same (a layer
// boundary on a row joint, the wall's top on a kink of the ground line, a
// crossing on a corner) come out a hair apart, one way at one elevation and
// the other way at the next. A decision between "the same" and "beside it"
// therefore takes one of the tolerances below, never an exact comparison
// nor a literal of its own, so that every part of the program decides such
// a tie alike. Inputs are typed in centimetres: a tolerance of a millimetre
// or less never joins two points the user meant apart.
//
// Kinds, in metres:
//   samePoint    two points (x and y each) within kSamePoint are one point:
//                crossings found twice, duplicate outline or run points;
//                samePosition the same for one coordinate (a crossing at
//                the start of a line, a line's end on a face);
//   onCorner     a point within kOnCorner of a corner, a boundary point or
//                the end of a line lies on it (one coordinate: the height
//                of a line at the corner's x, or x against a point's x);
//   sameHeight   two heights within kSameHeight are one level (a boundary
//                on a joint, a layer without thickness, a row base on a
//                section's elevation);
//   level        a rise within kSameHeight over a piece of line is no rise:
//                its sign must not decide between up and down.
// Reads and writes nothing; pure functions on their arguments.
#pragma once

#include <cmath>

namespace ties {

inline constexpr float kSamePoint = 0.001f;
inline constexpr float kOnCorner = 0.0005f;
inline constexpr float kSameHeight = 0.0005f;

// Whether (xa, ya) and (xb, yb) are one point.
inline bool samePoint(float xa, float ya, float xb, float yb) {
  return std::fabs(xa - xb) < kSamePoint && std::fabs(ya - yb) < kSamePoint;
}

// Whether two positions along one axis (two x, or a point's x against a
// line's end) are one place.
inline bool samePosition(float a, float b) { return std::fabs(a - b) < kSamePoint; }

// Whether a position (a height or an x) `a` lies on the corner or boundary
// point at `b`.
inline bool onCorner(float a, float b) { return std::fabs(a - b) <= kOnCorner; }

// Whether the heights a and b are one level.
inline bool sameHeight(float a, float b) { return std::fabs(a - b) <= kSameHeight; }

// Whether a rise (m, the difference of two heights) is none.
inline bool level(float rise) { return std::fabs(rise) <= kSameHeight; }

}  // namespace ties
