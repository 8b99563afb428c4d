// The groups of tests of the input-data check, in the order checkInputData
// runs them, and the helpers they share. A group's `raise` is false when the
// page code leaves its messages out; its repairs are made either way.
#pragma once

#include "model/input_rules/layer_counts.h"
#include "model/messages/messages.h"

// Element of the catalogue, wall, foundation and outline.
void checkWallInput(bool raise);
// Ground line against outline point 1, layer count, boundary points, the
// boundary crossing (wholeTask only) and the soil parameters.
void checkLayerInput(bool raise, bool wholeTask);
// The groundwater line (only with groundwater on).
void checkGroundwaterInput(bool raise);
// Line and surface loads on the ground line, loads and wind loads on the wall.
void checkLoadInput(bool raise);
// Calculation parameters and the switches of the checks.
void checkCalcInput(bool raise);
// A line load within 2 cm of a surface-load start; every page code.
void checkLineLoadsAtSurfaceStarts();
// The variable-load switch off when no load is variable, else the warning
// when it is off; every page code.
void checkVariableLoadSwitch();

// The physical ranges of the stored values, after the tests of the pages
// (whose repairs of exact zeros they take as given); each flag is the
// `raise` of its page's group.
void checkInputRanges(bool wall, bool layers, bool loads, bool calc);

// The points of the ground line and the layer boundaries within 10 km of
// the origin (message 5576), before the layer tests: those lift a point that
// lies above the boundary over it onto that boundary (5558), which would
// take a point far away for one the user meant there.
void checkBoundaryPointRanges(bool raise);

// The boundary crossing test with its repair (page code 0 only).
void repairCrossingBoundaries();
// The ground line's table (SoilLayers.groundLineX/Y) made equal to boundary 0.
void copyBoundaryZeroToGroundTable();

// Height of boundary i at x, interpolated linearly in the segment whose ends
// enclose x (a later such segment wins); 0 for a boundary of one point or
// none, and for an x that no segment covers.
float boundaryHeightOrZero(int boundary, float x);

inline void raiseMessage(bool raise, int number) {
  if (raise) reportMessage(number);
}
inline void raiseMessageInt(bool raise, int number, int value) {
  if (raise) reportMessageInt(number, value);
}
