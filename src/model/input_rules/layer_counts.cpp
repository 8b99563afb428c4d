/*
 * Bounds the layer count and point counts of SoilLayers to the record's sizes before loops use
 * them as indices.
 */
#include "model/input_rules/layer_counts.h"

#include <algorithm>

#include "model/records/soil_layers.h"

int checkedLayerCount() {
  return SoilLayers.layerCount < 0 ? -1 : std::min(SoilLayers.layerCount, kLayerCapacity);
}

int checkedPointCount(int boundary) {
  if (boundary < 0 || boundary > kLayerCapacity) return 0;
  return std::clamp(SoilLayers.boundaryPointCount[boundary], 0, kPolylinePoints);
}
