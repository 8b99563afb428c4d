// The frame every figure of the report starts with: the world window fitted
// to the picture around the model and what the figure adds, the title, the
// axes of the figures that have them, the soil-layer boundaries, and for the
// graphics-page figure a legend of the layer parameters.
#pragma once

// Figure types of drawViewFrameAndSoilLayers.
constexpr int kFrameSystem = 1;          // title record 9, axes, layers with names
constexpr int kFrameSlipCircle = 2;      // record 2031, the figure circle
constexpr int kFrameEarthPressure = 3;   // record 1588, the pressure polygon
constexpr int kFrameWaterPressure = 4;   // record 1584
constexpr int kFrameBaseResultant = 5;   // record 1585
constexpr int kFrameBasePressure = 6;    // record 1586
constexpr int kFrameWall = 9;            // record 2030, axes, the wall framed alone
constexpr int kFrameAppendix = 11;       // record 1680, the pressure polygon
constexpr int kFrameFailureBody = 12;    // records 1685, 7219 or 4003 by the checks, axes, the circle
constexpr int kFrameGraphicsPage = 14;   // record 9, axes, layers with names and the legend

// Sets up the figure of `type` in the current picture (or frame):
//  - the box of the outline (types 1, 2, 12, 14 also of the layer boundaries
//    and the grid of slip-circle centres), widened for what the type draws:
//    the circle of JointWorkArrays (types 2, 12; the window's top at its
//    centre), the base-line end of the pressure polygon in JointWorkArrays
//    (types 3, 11), room for the water, resultant and pressure diagrams
//    (4, 5, 6), the wall's surroundings (9), the legend (14);
//  - margins on the left and below (1/16 of the width and 2/16 of the height
//    when the frame fills more than 3/4 of the device, else 1/8 and 2/8), the
//    window fitted to the page (fitWorldWindowToPage);
//  - the title at text-grid cell (10, 15), large;
//  - types 1, 9, 12, 14: the selection of ProgramControl -1, axes over the
//    window (the vertical one ending a fifth below the top) and caption
//    record 712 (type 12, a figure of results: record 7); types 1 and 14 the
//    layers filled with their names (drawLayerBoundaries), the others each
//    boundary of two or more points as a plain line, cut off where the labels
//    of the x axis stand in types 9 and 12;
//  - type 14: the legend of "Gam" .. "Es" per layer with colour swatches.
// Colours are drawing colours (title, boundary lines, texts). Reads the task
// records and JointWorkArrays; writes only the world window and the selection.
void drawViewFrameAndSoilLayers(const int& type, const int& titleColour, const int& lineColour,
                                const int& textColour);
