// Engineering symbols of the drawings: load arrows below a load line,
// dimension lines and angle arcs, each labelled with its number. Their sizes
// are shares of the current world window, so a symbol keeps its look whatever
// the scale.
#pragma once

// Load kinds of drawDistributedLoad.
constexpr int kLoadWithValues = 1;
constexpr int kLoadArrowsOnly = -1;

// A load on the segment (x1, y1)-(x2, y2) (left to right) with the values q1,
// q2 at its ends, drawn as a row of arrows of head width a with tails at the
// load line (s: drawing length of one load unit); one arrow when x1 = x2.
// Kind 1 adds the values as labels where they fit into the window; angle is
// not used.
void drawDistributedLoad(const int& kind, const float& x1, const float& y1, const float& x2, const float& y2,
                         const float& q1, const float& q2, const float& angle, const float& a, const float& s,
                         const int& colour);

// A dimension line with extension lines, end ticks and the number in text:
// kinds 1 (text below), 2 (above) and -2 (above, turned) horizontal at the
// height `level`, kind 3 vertical at x = `level`. The text's leading blanks
// are removed in the caller's string itself.
void drawDimensionLine(const int& kind, const float& x1, const float& y1, const float& x2, const float& y2,
                       const float& level, const int& colour, char* text, const int& length);

// An angle dimension at (x0, y0): the first leg along +x (|code| 1), -x (2)
// or +y (3), the arc in 1-degree steps over |alpha| (counter-clockwise for a
// positive code), the second leg at alpha, and the angle in degrees times
// factor (negated for |code| 3), in drawing colour 0.
void drawAngleArc(const float& x0, const float& y0, const float& alpha, const int& code, const float& factor);
