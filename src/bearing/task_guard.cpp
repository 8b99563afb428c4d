/*
 * Copies the calculation options, the ground line (boundary 0's point count, points and name) and
 * the layer parameters when made, and writes them back once, from restore() or the destructor.
 */
#include "bearing/task_guard.h"

BearingTaskGuard::BearingTaskGuard() {
  options_ = CalcOptions;
  boundaryCount_ = SoilLayers.boundaryPointCount[0];
  for (int k = 1; k <= kPolylinePoints; ++k) {
    boundaryX_[k] = SoilLayers.boundaryX(0, k);
    boundaryY_[k] = SoilLayers.boundaryY(0, k);
  }
  groundName_ = SoilLayers.layerName[0];
  parameters_ = SoilLayers.parameters;
}

BearingTaskGuard::~BearingTaskGuard() { restore(); }

void BearingTaskGuard::restore() {
  if (!active_) return;
  // Cleared first, so the destructor that follows an explicit restore() writes nothing.
  active_ = false;
  CalcOptions = options_;
  SoilLayers.boundaryPointCount[0] = boundaryCount_;
  for (int k = 1; k <= kPolylinePoints; ++k) {
    SoilLayers.boundaryX(0, k) = boundaryX_[k];
    SoilLayers.boundaryY(0, k) = boundaryY_[k];
  }
  SoilLayers.layerName[0] = groundName_;
  SoilLayers.parameters = parameters_;
  // The segment tables derive from the boundary points, so they are rebuilt last.
  computeLayerBoundarySegments();
}
