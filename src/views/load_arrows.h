// The loads of the task as arrows in the current world window, scaled so that
// the largest load has a fixed share of the window's height.
#pragma once

// Load kinds of drawLoads.
constexpr int kLoadsOfTheRun = 1;     // the ground line and the load strips of LoadSegments
constexpr int kGroundLoads = 2;       // line and surface loads on the ground line
constexpr int kWallLoads = -5;        // point loads and trapezoidal (wind) loads on the wall
constexpr int kReinforcementLoads = 7;  // draws nothing

// Kinds 1 and 2 draw the loads in the load colour (kind 1 the ground line in
// the ground-line colour); kind -5 in the load colour.
void drawLoads(const int& kind, const int& loadColour, const int& groundColour);

// Puts drawLoads into the drawing hooks of the wall and bearing checks.
void installLoadViewHooks();
