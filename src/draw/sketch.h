// Primitives of the help sketches: drawn directly in device coordinates of the
// help pane's frame (sketch x to the right, sketch y downwards), bypassing the
// world-coordinate pen. While a sketch is drawn the pen of WorldWindow holds
// the current point in device coordinates. Palette entry 20 is the sketch
// colour. The sketch interpreter activates the frame in its plain mode and
// calls fitWorldToDeviceAspect before the first primitive.
#pragma once

// While `measuring` is 1 the primitives draw nothing and only widen the box
// xmin..xmax, ymin..ymax (device units, y upwards) around what they would
// draw: line ends, polygon points and each text's extent (its advance, one
// em above the base line and a quarter em below). `marked` is 0 while the
// box holds nothing. The sketch interpreter measures a sketch so before it
// draws it, to fit it into its frame.
struct SketchExtentRecord {
  int measuring;
  int marked;
  float xmin, xmax, ymin, ymax;
};
extern SketchExtentRecord SketchExtent;

// Empties the box and turns measuring on.
void startSketchMeasuring();

float mapSketchToDeviceX(const float& x);
float mapSketchToDeviceY(const float& y);
// Entry 20 := (red / 256, green / 256, blue / 256), made the line colour.
void setSketchColourRgb(const int& red, const int& green, const int& blue);
void moveSketchPenTo(const float& x, const float& y);
void drawSketchLineTo(const float& x, const float& y);
// Pieces of 6 frame pixels from the pen, drawn and skipped in turn.
void drawSketchDashedLineTo(const float& x, const float& y);
// The closed polygon X(1..n), Y(1..n) (X[0] is point 1; at most 1000 points),
// filled solid in the current colour when fill is 1.
void drawSketchPolygon(const int& n, const float* X, const float* Y, const int& fill);
// The text at the point, sized with the pane (s the size factor); nothing when
// the characters would be 1 unit or smaller, never higher than 22.
void drawSketchText(const float& x, const float& y, char* text, const int& length, const float& s);
