// The drawings of the input pages in the main drawing frame. Each view first
// records its number in ProgramControl.currentView (also when it then draws
// nothing), lets the graphics editor follow (all but the system view), frames
// the model with axes, caption and heading and draws its content.
#pragma once

// Numbers of ProgramControl.currentView.
constexpr int kSystemView = 1;
constexpr int kWallView = 2;
constexpr int kLayerView = 3;
constexpr int kChecksView = 4;
constexpr int kGroundLoadsView = 5;
constexpr int kWallLoadsView = 6;
constexpr int kGroundwaterView = 7;
constexpr int kForceArrowView = 8;
constexpr int kBatchResultsView = 9;
constexpr int kListsLayerView = 10;
constexpr int kResultsView = 13;

// drawSystemView: views/system_view.h.
// The wall with its element rows, the outline-point marker and the selected
// inclination section as a dashed line.
void drawWallView();
// The soil layers (view 10 while the main page "Listen" is shown, with the
// groundwater line).
void drawLayerView();
// The calculation page: layers, groundwater, wall, loads and the grid of
// slip-circle centres.
void drawChecksView();
// Line and surface loads on the ground line with the layers, the wall and
// the groundwater line; with both lists off the same view without loads
// (the frame never keeps the view of the page before).
void drawGroundLoadsView();
// Loads on the wall.
void drawWallLoadsView();
// The groundwater line with the layers and the wall; without groundwater the
// layers and the wall alone (the frame never keeps the line drawn before).
void drawGwView();

// In the calculation frame after a wall check: the system of the running
// check and the arrow of the foundation-joint resultant (5 m long, head
// strokes of 0.4 m at 15 degrees), then the end of the drawing step with the
// button that ends its pause (0 = no pause).
void drawForceArrow(const int& button);
