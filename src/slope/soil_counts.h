// The point and layer counts of the ground model, cut to the capacity of
// their tables, for the loops of the slip-circle routines.
#pragma once

#include "model/records/soil_layers.h"
#include "model/records/water_lines.h"

// Points in use of boundary b (0 the ground line, i the bottom of layer i).
inline int boundaryPointsInUse(int b) {
  const int n = SoilLayers.boundaryPointCount(b);
  return n > kPolylinePoints ? kPolylinePoints : n;
}

// Soil layers in use.
inline int layersInUse() {
  const int n = SoilLayers.layerCount;
  return n > kLayerCapacity ? kLayerCapacity : n;
}

// Points in use of the groundwater line as entered.
inline int waterPointsInUse() {
  const int n = WaterLines.gwPointCount;
  return n > kWaterPoints ? kWaterPoints : n;
}
