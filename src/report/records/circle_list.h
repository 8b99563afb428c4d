// The circles of one list of slip circles that the report shows, the most
// critical first: kept while the list is read back from the scratch file
// (report/circle_list_order.h) and printed from here. Units as in the
// scratch file's circle records (m, kN/m).
#pragma once

#include "kit/base/offset_array.h"
#include "slope/scratch_file.h"

// Circles one list keeps at most, even when every circle is asked for; the
// rest is counted as left out.
constexpr int kCircleListCapacity = 20000;

struct CircleListEntry {
  SlipCircleFileRecord circle;
  int ordinal;  // its place in the list as the search wrote it (1 the first)
};

struct CircleListRecord {
  int evaluated;  // circle records the list holds
  int kept;       // entries in use: the most critical circles, ordered
  Arr<CircleListEntry, 1, kCircleListCapacity> entry;
};

extern CircleListRecord CircleList;
