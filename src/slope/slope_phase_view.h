// What the slip-circle view asks of the model views, and the view window of
// the slope phase. The model views come later in the link order and put their
// routines into these hooks when they start; a hook that nobody set draws
// nothing (the drawings of the wall check's hooks stand in where they exist),
// and the extents then come from the ground model itself.
#pragma once

struct SlopeViewHooks {
  // Extents of the drawing of a view kind: 11 the slip-circle view of the
  // grid search, 3 that of the automatic search.
  void (*computeViewExtents)(int kind, float& xMin, float& xMax, float& yMin, float& yMax) = nullptr;
  void (*drawLayerBoundaries)(int lineColour, int nameColour) = nullptr;
  void (*drawGwLines)(int colour) = nullptr;
  // The wall's element rows; the slip-circle view passes the view code 12.
  void (*drawWall)(int colour, int viewCode) = nullptr;
  // Kind 2 the loads on the ground line, -5 the wall and trapezoid loads.
  void (*drawLoads)(int kind, int colour, int secondColour) = nullptr;
  // The resultant on the foundation base and the grid of centres (mode 2).
  void (*drawBaseResultantAndCentreGrid)(int colour, int mode) = nullptr;
};

extern SlopeViewHooks slopeViewHooks;

// View kinds of the slope phase.
constexpr int kGridSearchView = 11;
constexpr int kAutomaticSearchView = 3;

// Frame 6 made current; the extents of the view kind widened to the left and
// downwards by 1/16 and 1/8 of their width and height when the frame takes
// more than three quarters of the device in either direction, else by 1/8
// and 1/4; the result set as the world window. The room gained at the lower
// left holds the labels of the view.
void setSlopeViewWindow(int viewKind);
// The widening alone, with the frame and device sizes of ProgramControl.
void widenSlopeView(float& xMin, float& xMax, float& yMin, float& yMax);

// Calls of the hooks (with the stand-ins described above).
void slopeViewExtents(int kind, float& xMin, float& xMax, float& yMin, float& yMax);
void slopeDrawLayerBoundaries(int lineColour, int nameColour);
void slopeDrawGwLines(int colour);
void slopeDrawWall(int colour, int viewCode);
void slopeDrawLoads(int kind, int colour, int secondColour);
void slopeDrawBaseResultantAndCentreGrid(int colour, int mode);

// Colour of drawing element n of the task (ProgramControl.drawingColours).
int slopeColour(int n);
