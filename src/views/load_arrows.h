// The task's loads drawn as arrows into the current world window; one scale
// for all of them, set by the largest load, which gets a fixed part of the
// window's height.
#pragma once

// Load kinds of drawLoads.
constexpr int kLoadsOfTheRun = 1;     // the ground line and the load strips of LoadSegments
constexpr int kGroundLoads = 2;       // line and surface loads on the ground line
constexpr int kWallLoads = -5;        // point loads and trapezoidal (wind) loads on the wall
constexpr int kReinforcementLoads = 7;  // draws nothing

// Kinds 1, 2 and -5 draw their loads in loadColour; kind 1 adds the ground
// line in groundColour.
void drawLoads(const int& kind, const int& loadColour, const int& groundColour);

// Puts drawLoads into the drawing hooks of the wall and bearing checks.
void installLoadViewHooks();
