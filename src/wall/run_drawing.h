// What the calculation frame shows while the wall check runs: wall and ground
// filled, the layer boundaries and the ground-line loads, with a title saying
// which part of the check is being worked on. Draws only while CalcOptions'
// show-calculation switch is 1. Coordinates in m.
#pragma once

// View codes and their titles (text records).
constexpr int kViewWaterPressure = 1;    // record 1584: outline and all layer boundaries
constexpr int kViewOutline = 12;         // record 1587: the task outline, centred
constexpr int kViewBaseResultant = 13;   // record 1588
constexpr int kViewEarthResistance = 15; // record 1589: outline widened to the right
constexpr int kViewEarthPressure = 16;   // record 1590: outline and all layer boundaries

// Mode 1 draws the task outline filled, 2 the run outline filled, 3 the task
// outline filled with the run outline over it as a line. The fill style goes
// to drawHatchedPolygon (0 outline only, 1 solid, 2 and more hatched).
void drawCalculationState(const int& mode, const int& viewCode, const int& fillStyle);

// Extents of the system for a view code. A negative code returns the raw
// extents of its absolute value (widened only where degenerate); a code of 0
// or more returns a world window with margins fitted to the drawing frame.
void computeDrawingExtents(const int& viewCode, float& xMin, float& xMax, float& yMin, float& yMax);

// The title record of a view code (0 when it has none).
int calculationViewTitle(int viewCode);
