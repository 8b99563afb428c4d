// The ground line, the soil layers and their parameters. Coordinates in m.
// Its coordinates are listed in model/records/task_coordinates.cpp, from
// which the wall check's frame moves them (wall/wall_frame.h) and the
// tests move a whole task: a new coordinate field goes there too.
#pragma once

#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"

constexpr int kLayerCapacity = 20;
constexpr int kPolylinePoints = 30;  // points of the ground line and of every boundary
constexpr int kSoilParameters = 7;

// Columns of SoilLayers.parameters(layer, column).
constexpr int kSoilGam = 1;   // "Gam" unit weight, kN/m³
constexpr int kSoilGamb = 2;  // "Gamb" unit weight under buoyancy, kN/m³
constexpr int kSoilC = 3;     // "C" cohesion, kN/m²
constexpr int kSoilPhi = 4;   // "Phi" angle of internal friction, degrees
constexpr int kSoilDela = 5;  // "Dela" wall friction used with active earth pressure, degrees
constexpr int kSoilDel0 = 6;  // "Del0" wall friction used with earth pressure at rest, degrees
constexpr int kSoilEs = 7;    // "Es" constrained modulus for the settlement

struct SoilLayersRecord {
  Arr<float, 1, kPolylinePoints> groundLineX;  // the ground line ("GOK") as entered, m
  Arr<float, 1, kPolylinePoints> groundLineY;
  // Row 0 repeats the ground line table; row i is the lower boundary of layer i.
  Arr2<float, 0, kLayerCapacity, 1, kPolylinePoints> boundaryX;
  Arr2<float, 0, kLayerCapacity, 1, kPolylinePoints> boundaryY;
  Arr2<float, 1, kLayerCapacity, 1, kSoilParameters> parameters;  // P(layer, kSoil...)
  // Working copies of the layer polygons kept by the input pages (not stored).
  Arr2<float, 1, kLayerCapacity, 1, kPolylinePoints> layerPageX;
  Arr2<float, 1, kLayerCapacity, 1, kPolylinePoints> layerPageY;
  int groundLinePointCount;                              // 0..30
  int layerCount;                                        // 0..20
  Arr<int, 0, kLayerCapacity> boundaryPointCount;        // points of boundary 0..20 (0: the ground line)
  Arr<FixedText<80>, 0, kLayerCapacity> layerName;       // names of layers 0..20; layer 0 is "GOK"
};

extern SoilLayersRecord SoilLayers;
