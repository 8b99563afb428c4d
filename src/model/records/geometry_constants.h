// The pi cell and the outline as last transferred with the task file.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kTransferredOutlineCapacity = 1000;

struct GeometryConstantsRecord {
  // Every conversion between degrees and radians reads this cell
  // (radians = degrees / 180 * pi). The task defaults set 3.1415925 (bits
  // 0x40490FDA), the bearing-capacity check 3.1415927 (0x40490FDB).
  float pi;
  Arr<float, 1, kTransferredOutlineCapacity> outlineX;  // XS, m
  Arr<float, 1, kTransferredOutlineCapacity> outlineY;  // YS, m
};

extern GeometryConstantsRecord GeometryConstants;
