// The task outline as a wall check of one situation found it: the check works
// on the task outline (reduced for the joints above the foundation, cut by the
// groundwater) and puts it back from here when it ends.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/wall.h"

struct KeptTaskOutlineRecord {
  int pointCount;       // WallModel.outlineCount
  int firstWallPoint;   // WallModel.firstWallPoint
  int lastWallPoint;    // WallModel.lastWallPoint
  Arr<float, 1, kOutlineCapacity> x;  // GroundPoints.outlineX, m
  Arr<float, 1, kOutlineCapacity> y;  // GroundPoints.outlineY, m
};

extern KeptTaskOutlineRecord KeptTaskOutline;
