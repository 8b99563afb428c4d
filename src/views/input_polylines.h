// The polylines of the input views: the groundwater line, the soil layers
// filled in their colours with their boundaries and names, and the marker of
// the outline point before the wall.
#pragma once

// The number of the groundwater line among the polylines: a second
// selection (ProgramControl.currentSubSelection) of it draws the line
// highlighted with its point numbers.
constexpr int kGroundwaterLineNumber = 1;

// The groundwater line of WaterLines as polyline kGroundwaterLineNumber
// (nothing when the task has no groundwater, CalcOptions.groundwaterOn 2).
void drawGwLines(const int& colour);

// Dashed segments between points 1..count (at most capacity) in the colour,
// or in colour 12 when the polyline's number is the selected sub-item; while
// any polyline is selected every point carries its number.
void drawNumberedPolyline(const int& colour, const int& number, const int& capacity, const int& count,
                          const float* x, const float* y);

// The soil layers of SoilLayers through drawLayerPolygons.
void drawLayerBoundaries(const int& boundaryColour, const int& labelColour);

// Layer i (1..layerCount) lies between boundaries i - 1 and i; boundary b has
// counts[b] points at x[b * pointCapacity + k - 1], y[...] (k = 1..counts[b]),
// b = 0..layerCount; phi[i - 1], c[i - 1] and names[i] (nameLength
// characters each, names[0] the ground line's) belong to layer i. Fills the
// layers (colours 20 + i with the colour output of UnitTable 1, hatch colours
// 60 + i with 2, no fill otherwise), draws the boundaries, the selected one
// again in colour 12 with its point numbers, and each layer's name at the
// middle of where it has thickness (label colour 0: no names).
void drawLayerPolygons(const int& boundaryColour, const int& labelColour, const int& layerCapacity,
                       const int& pointCapacity, const int& layerCount, const int* counts, const float* x,
                       const float* y, const float* phi, const float* c, const char* names, const int& nameLength);

// Marks the outline point that precedes the first wall point with a dot
// (radius 2 pixels) and the number 1.
void drawOutlinePointMarker(const int& colour);
