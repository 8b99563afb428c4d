// The wall check's working copies of one run: the run outline, the factored
// loads, the layer angles and the earth-pressure shares. The wall frame
// moves the load positions (runLineX, runStripX; wall/wall_frame.cpp lists
// them); the run outline stays in the frame's coordinates after the check,
// as every pass and every other check write it before they read it.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"
#include "model/records/soil_layers.h"

constexpr int kRunLineLoadCapacity = 20;
constexpr int kRunStripCapacity = 100;
constexpr int kRunWallLoadCapacity = 100;
constexpr int kRunWindCapacity = 20;
constexpr int kFigurePolygonCapacity = 150;   // the envelope of EarthPressureResults
constexpr int kFigureEndPolylinePoints = 20;  // points of an end wedge of a slip body

struct JointWorkArraysRecord {
  // The run outline (m); index runPointCount + 1 may hold a closing copy of point 1.
  Arr<float, 1, kOutlineCopyCapacity> runX;
  Arr<float, 1, kOutlineCopyCapacity> runY;
  // Line loads with their factors applied, coincident ones combined: x (m),
  // load (kN/m).
  Arr<float, 1, kRunLineLoadCapacity> runLineX;
  Arr<float, 1, kRunLineLoadCapacity> runLineLoad;
  // Factored surface-load pieces: (k, 1) start, (k, 2) end; x in m, ordinates in kN/m2.
  Arr2<float, 1, kRunStripCapacity, 1, 2> runStripX;
  Arr2<float, 1, kRunStripCapacity, 1, 2> runStripLoad;
  // Loads on the wall, unfactored: (k, 1) horizontal, (k, 2) vertical (kN/m).
  Arr2<float, 1, kRunWallLoadCapacity, 1, 2> runWallLoads;
  // Wind bands: upper and lower pressure (kN/m2).
  Arr<float, 1, kRunWindCapacity> runWindUpper;
  Arr<float, 1, kRunWindCapacity> runWindLower;
  // "Phi", "Dela", "Del0" of soil layer 1..20 in radians.
  Arr<float, 1, kLayerCapacity> layerPhi;
  Arr<float, 1, kLayerCapacity> layerDeltaA;
  Arr<float, 1, kLayerCapacity> layerDelta0;
  // Layer L (counted from 0 under the ground line) takes the values of soil
  // layer L + 1 + layerSoilShift[L]: 0 for a layer with thickness, the step
  // to the nearest layer below (above, for the lowest) with thickness for a
  // layer whose boundaries coincide over the whole line.
  Arr<int, 0, kLayerCapacity> layerSoilShift;
  float activeShare;  // active share / 100, 0.001 when that share is 0
  float atRestShare;  // at-rest share / 100

  // Work data of the report figures (m). The polygon: the earth-pressure
  // distribution of the check situation that the results report copies here
  // (the envelope of a result set), points 1..figurePolygonCount, then the
  // two ends of its base line at figurePolygonCount + 1 and + 2.
  int figurePolygonCount;
  Arr<float, 1, kFigurePolygonCapacity + 2> figurePolygonX;
  Arr<float, 1, kFigurePolygonCapacity + 2> figurePolygonY;
  // For the figure of the critical slip circle: the polyline closing each end
  // of the slip body (point 0 where the body ends); the report's slip-circle
  // section copies them here.
  Arr2<float, 1, 2, 0, kFigureEndPolylinePoints> figureEndPolylineX;
  Arr2<float, 1, 2, 0, kFigureEndPolylinePoints> figureEndPolylineY;
  // The circle of a slip-circle or failure-body figure: centre and radius.
  float figureCircleX;
  float figureCircleY;
  float figureCircleRadius;
};

extern JointWorkArraysRecord JointWorkArrays;
