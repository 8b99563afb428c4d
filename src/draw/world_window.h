// The world window of the drawings and its mapping onto the current graphics
// frame (screen) or report picture, the palette of drawing colours, and the
// choice of the current graphics frame.
//
// ProgramControl's output mode word picks the target: 0 the screen (the
// frame's device coordinates, one scale for x and y, margins centring the
// picture); 2, while a calculation or report runs, the report picture, which
// the world window fills edge to edge. The mapping and colour routines read
// the word on each call, so the drawing code above them never asks.
#pragma once

#include "kit/base/offset_array.h"

struct WorldWindowRecord {
  Arr<int, 1, 3> helpPaneIds;  // widgets of the help pane (application shell)
  float xmin, xmax, ymin, ymax;  // the world window, m
  // The current graphics frame in pixels: corner (x0, y0) and its far corner
  // x1 = x0 + width, y1 = y0 + height.
  float deviceX0, deviceX1, deviceY0, deviceY1;
  // The pen in world coordinates (in device coordinates while a help sketch
  // is drawn).
  float penX, penY;
  float scale;             // device units per world unit
  float xMargin, yMargin;  // device offsets that centre the world window
  float rememberedDeviceY1, rememberedDeviceX1;  // taken when a window is selected
  float sketchAspect;      // height / width of the help sketch shown
  // The site point that the coordinates handed to the drawing routines are
  // measured from (m): (0, 0) but while the wall check works relative to
  // the wall. The axes label site coordinates.
  double axisOriginX, axisOriginY;
};

struct ViewScaleRecord {
  float textSizeFactor;  // multiplies every character size (1 when found 0)
  float secondScale;     // copy of the scale of every fit; the help sketches use it
  float savedXmin, savedXmax, savedYmin, savedYmax;  // world window at zoom factor 1
  float zoomFactor;      // 1 = no zoom (the graphics editor changes it)
};

extern WorldWindowRecord WorldWindow;
extern ViewScaleRecord ViewScale;

// Window numbers of selectGraphicsWindow.
constexpr int kInputViewWindow = 5;  // main frame (or the graphics editor's)
constexpr int kCalcViewWindow = 6;   // calculation page frame

// Palette, line width 0.01, font 101, weight 0; grid step of the editor 0.001
// when unset; zoom factor 1 and the world-window lock cleared.
void initGraphicsStyle();

// Window 5: the graphics editor's frame while it is open, else the main
// frame, activated with the grey background (mode 1) unless m is -1 (then mode
// 0). Window 6: the calculation frame, grey background. Then the remembered
// device x1, y1 are taken.
void selectGraphicsWindow(const int& n, const int& m);

// Sets the world window (unless the lock is set), keeps it as the saved window
// at zoom factor 1, rebuilds it around its centre while the editor is zoomed,
// and fits it to the device window.
void setWorldWindow(const float& xmin, const float& xmax, const float& ymin, const float& ymax);

// Scale and margins for the current world and device windows; the world
// window grows to the device's shape (upwards or to the right). A device or
// world window without width or height gives scale 1 and margins 0.
void fitWorldToDeviceAspect();

// Widens the rectangle to the page shape, adds 10 % margins, applies the fixed
// picture scale of a landscape report picture, and makes it the world window
// (without a new fit). The values are written back.
void fitWorldWindowToPage(float& xmin, float& xmax, float& ymin, float& ymax);

// Room for the axes and their labels: xmin moves left by the width over
// xDivisor, ymin down by the height over yDivisor; both divisors double (the
// margins halve) when the frame takes more than three quarters of the
// screen's width or height (ProgramControl frame and device sizes, pixels).
// The calculation page's and the report's bearing pictures and the slope
// view frame their extents so.
void addPictureMargins(float& xmin, const float& xmax, float& ymin, const float& ymax, float xDivisor,
                       float yDivisor);

float mapWorldToDeviceX(const float& x);
float mapWorldToDeviceY(const float& y);
float mapWorldToPictureX(const float& x);
float mapWorldToPictureY(const float& y);
float mapPixelToWorldX(const int& px);
float mapPixelToWorldY(const int& py);
int mapGridToPictureX(const int& col);
int mapGridToPictureY(const int& row);

// The output coordinate of a world point: device on the screen, picture in
// report mode.
float mapWorldToOutputX(const float& x);
float mapWorldToOutputY(const float& y);
bool inReportMode();

// Uses of applyDrawingColour.
constexpr int kLineColourUse = 1;
constexpr int kFillColourUse = 2;

// Drawing colour c is palette entry c + 1 (c = -14 gives 15). In report
// pictures 9..14 become their dark partners, 15 black, 16 white only in colour
// pictures, and monochrome pictures draw everything but the greys 7 and 8 in
// black; 21..41 show the pale layer set (c + 21), 60..101 stay c + 1.
// Use 1 selects the line colour; use 2 copies the colour into the work entry
// 18 and selects that.
void applyDrawingColour(const int& c, const int& use);
// The palette entry applyDrawingColour selects for c (use 1).
int drawingColourEntry(int c);

// The fixed palette of drawing colours 0..15 (entries 1..16), as fractions.
struct PaletteRgb {
  float r, g, b;
};
PaletteRgb paletteColour(int entry);
