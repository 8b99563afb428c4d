// Indices of the current wall-check run: the run outline's counts, the load
// counts, the load variant and the per-point kind list of the run outline.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/result_sets.h"

// Point kinds of the run outline.
constexpr int kPointOrdinary = -1;
constexpr int kPointFirst = 0;       // outline point 1, or where a cut line ends on the ground line
constexpr int kPointGroundwater = 21;  // a groundwater crossing; 1..20 cross that layer boundary

struct RunIndicesRecord {
  int runPointCount;
  int runFirstFoundation;
  int runLastFoundation;
  int lineLoadCount;
  int stripLoadCount;
  int wallLoadCount;
  int windLoadCount;
  int variantFlag;  // 2 the variant without variable loads, 1 with them
  int envelopeCount;
  int envelopeSecondCount;
  int figurePointCount;  // the outline counts kept for the figures
  int figureFirstFoundation;
  int figureLastFoundation;
  // Per run-outline point (kept parallel to runX, runY).
  Arr<int, 1, kOutlineCopyCapacity> pointKind;
  Arr<int, 1, kOutlineCopyCapacity> pointFailureLineTop;  // 1 where a cut line meets the wall back
};

extern RunIndicesRecord RunIndices;
