// The wall outline as the builder walked it: every point of GroundPoints
// and every joint point of ResultSets as its offset from the reference point
// the build ran about (m). Far from the datum a single-precision coordinate
// keeps only some hundredths of a millimetre, so a point less the reference
// point is not the offset the build found; a check that works relative to
// the wall reads the offsets here. buildWallOutline writes the record; a
// reader trusts an offset only while the reference point plus it is still
// the outline point (the outline may have been changed since).
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"
#include "model/records/wall.h"

struct OutlineOffsetsRecord {
  float originX;  // the reference point of the build (m)
  float originY;
  int pointCount;  // outline points written by the build
  Arr<float, 1, kOutlineCapacity + 1> x;
  Arr<float, 1, kOutlineCapacity + 1> y;
  int jointCount;  // joint points written by the build (0 when it wrote none)
  Arr<float, 1, kElementRowJointCapacity> jointX;
  Arr<float, 1, kElementRowJointCapacity> jointY;
};

extern OutlineOffsetsRecord OutlineOffsets;
