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
  int evaluated;  // circles the list holds, each once (circle records less the repeats)
  int kept;       // entries in use: the most critical circles, ordered
  Arr<CircleListEntry, 1, kCircleListCapacity> entry;
};

// The circles of the list being read, each once: a search comes back to a
// centre it evaluated (a later walk, the ring, the halving of a jump) and
// evaluates the same circle again, a hair off. Two circles whose centres and
// radii lie within ties::kSamePoint of each other are one; its cell keeps
// the more critical evaluation and the place of the first. An
// open-addressed index of the circles' cells (centre and radius in steps of
// kSamePoint, m) into the cells, which are filled in order: a list touches
// only the memory of the circles it holds (the index is 64 KB), filled and
// used within one collectCircleList.
constexpr int kCircleTableSlots = 16384;  // a power of two
constexpr int kCircleTableLimit = 12288;  // circles kept at most; more go to the list unchecked

struct CircleTableCell {
  int cellX, cellY, cellR;  // the circle's cell
  CircleListEntry best;     // the most critical evaluation, the ordinal of the first
};

struct CircleTableRecord {
  int count;                                    // cells in use
  Arr<int, 0, kCircleTableSlots - 1> slot;      // 0 free, else the cell's number
  Arr<CircleTableCell, 1, kCircleTableLimit> cell;
};

extern CircleListRecord CircleList;
extern CircleTableRecord CircleTable;
