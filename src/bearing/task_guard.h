// Puts back, when it leaves its scope by any way, the task values that the
// bearing-capacity check changes for its duration: the option words of
// CalcOptions, the ground line (boundary 0 of SoilLayers, its name and its
// segment tables) and the soil parameters of the layers (unit weights). The
// values come back bit for bit as they were when the guard was made.
#pragma once

#include "model/geometry/segment_tables.h"
#include "model/records/calc_options.h"
#include "model/records/soil_layers.h"

class BearingTaskGuard {
 public:
  BearingTaskGuard();
  ~BearingTaskGuard();
  BearingTaskGuard(const BearingTaskGuard&) = delete;
  BearingTaskGuard& operator=(const BearingTaskGuard&) = delete;

  // Puts the values back now (the destructor then does nothing more).
  void restore();

 private:
  bool active_ = true;
  CalcOptionsRecord options_;
  int boundaryCount_;
  Arr<float, 1, kPolylinePoints> boundaryX_;
  Arr<float, 1, kPolylinePoints> boundaryY_;
  FixedText<80> groundName_;
  Arr2<float, 1, kLayerCapacity, 1, kSoilParameters> parameters_;
};
