// The pressure of the line and strip loads on the wall back as the whole
// wall spreads it: the ranges and ordinates that situation 1 (the whole
// wall) left after the reduction of its load ordinates, one diagram per
// load variant, with the factored loads they were computed for. The checks
// of the joints above the foundation, which run after situation 1 in the
// same calculation, take the loads' pressure from here, so that a load
// presses on the wall back above a joint as the whole wall's diagram puts it
// there, whether or not the joint's own wedges reach the load.
#pragma once

#include "kit/base/offset_array.h"
#include "wall/records/joint_work_arrays.h"

struct WholeWallDiagramRecord {
  int kept;  // 1 when situation 1 of this variant left its diagram here
  // 1 when situation 1 raised a load of the diagram to the trial wedge
  // through the heel on ground steeper than phi (steep_ground_loads.h).
  int raisedOnSteepGround;
  int lineCount;
  int stripCount;
  // Line loads: position (m) and factored value (kN/m), ordinate (kN/m2)
  // and height range (m) on the wall back.
  Arr<float, 1, kRunLineLoadCapacity> lineX;
  Arr<float, 1, kRunLineLoadCapacity> lineLoad;
  Arr<float, 1, kRunLineLoadCapacity> lineOrdinate;
  Arr<float, 1, kRunLineLoadCapacity> lineTop;
  Arr<float, 1, kRunLineLoadCapacity> lineBottom;
  Arr<float, 1, kRunLineLoadCapacity> lineMinimumShare;     // WedgeWork's
  Arr<float, 1, kRunLineLoadCapacity> lineMinimumOrdinate;  // WedgeWork's
  Arr<float, 1, kRunLineLoadCapacity> lineMinimumOverBack;  // WedgeWork's
  // Strip loads: start and end x (m), factored values there (kN/m2), the
  // ordinates at the top and at the bottom of the range, the range.
  Arr2<float, 1, kRunStripCapacity, 1, 2> stripX;
  Arr2<float, 1, kRunStripCapacity, 1, 2> stripLoad;
  Arr<float, 1, kRunStripCapacity> stripTopOrdinate;
  Arr<float, 1, kRunStripCapacity> stripBottomOrdinate;
  Arr<float, 1, kRunStripCapacity> stripTop;
  Arr<float, 1, kRunStripCapacity> stripBottom;
  Arr<float, 1, kRunStripCapacity> stripMinimumShare;     // WedgeWork's
  Arr<float, 1, kRunStripCapacity> stripMinimumOrdinate;  // WedgeWork's
  Arr<float, 1, kRunStripCapacity> stripMinimumOverBack;  // WedgeWork's
};

struct WholeWallLoadsRecord {
  // Indexed by the variant flag of RunIndices: 1 with, 2 without the
  // variable loads.
  Arr<WholeWallDiagramRecord, 1, 2> variant;
};

extern WholeWallLoadsRecord WholeWallLoads;
