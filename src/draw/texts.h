// Lettering of the drawings: strings and text-database records at a world
// point or at a cell of the text grid, sized from the output device and a
// size class, turned by multiples of 90 degrees, numbers with a decimal comma;
// the coordinate axes of the views and the scale bar of the result figures.
#pragma once

// Position modes of drawTextAt / drawTextRecordAt.
constexpr int kTextAtWorldPoint = 2;  // any other value: the grid cell (col, row)
// Size classes.
constexpr int kTextSmall = 0;
constexpr int kTextNormal = 1;
constexpr int kTextLarge = 2;
// Text directions: code 2 turns the text by 90 degrees, 3 by 180, 4 by 270;
// every other code leaves it level.
constexpr int kTextHorizontal = 1;
constexpr int kTextUpward = 2;

// Text-grid cells: 320 x 250 spread over the screen's device window (row 1
// at the top), 640 x 350 over a report picture. The text itself is edited:
// blanks past its used length, commas for decimal points; then all `length`
// characters are shown.
void drawTextAt(const int& col, const int& row, const float& x, const float& y, const int& mode, char* text,
                const int& length, const int& colour, const int& sizeClass, const int& angleCode);

// Record `record` of the text database (80 characters), placed and sized like
// drawTextAt.
void drawTextRecordAt(const int& col, const int& row, const float& x, const float& y, const int& mode,
                      const int& record, const int& colour, const int& sizeClass, const int& angleCode);

// Within the used length n (nothing when n < 3), positions 2..n-1: a "." with
// a digit on its left becomes "," when a digit follows, or when a blank, "{"
// or "}" follows and a comma was made earlier in the same text.
void convertDecimalPointToComma(char* text, const int& length);

// The character height and width that the text routines set for a size
// class (device units), from the frame height of ProgramControl.
void textCharSize(int sizeClass, float& width, float& height);

// Axis kinds of drawAxes.
constexpr int kXAxis = 2;
constexpr int kYAxis = 3;

// One axis with decadic ticks (4 to 10 steps over its range, fewer than 10
// over the window) and labels; callers pass the world window fields, which
// may be changed (a window without width or height is widened to one unit).
void drawAxes(const int& kind, float& xmin, float& xmax, float& ymin, float& ymax, const float& L, float& T,
              const int& colour);

// A bar for a decadic value (between a tenth and a fifth of the window wide)
// with its value, the unit record and the caption record, starting at the
// grid cell (col, row). V is the largest value shown, drawn with the world
// length Wv. Nothing is drawn for a V that is not positive.
void drawScaleBar(const int& col, const int& row, const float& V, const float& Wv, const int& unitRecord,
                  const int& captionRecord, const int& colour);
