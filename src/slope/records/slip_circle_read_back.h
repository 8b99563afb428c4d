// What the report read back from the slip-circle scratch file: the
// least-safe circles of the lists passed over, the end block of the last
// list read and the slice table of the last situation read. The report's
// slip-circle sections and the slip-circle figure read these after
// reloadSlipCircleData (slope/slip_circle_reload.h).
#pragma once

#include "slope/scratch_file.h"

struct SlipCircleReadBackRecord {
  int listAPresent;                     // 1 when the run wrote a list without the variable loads
  SlipCircleFileRecord listAMinimum;    // least-safe circle of list A of the situation last read
  SlipCircleFileRecord listBMinimum;    // least-safe circle of list B (the final list)
  SlipBodyEndBlock listAEnds;           // slip-body ends of list A's least-safe circle
  SlipBodyEndBlock ends;                // slip-body ends of the last list read
  SliceTable slices;                    // slice table of the governing circle last read
  int damaged;                          // 1 once a read met the file's end or a damaged record
  // Where the least-safe circle of each list stands in the file (after the
  // list's end record), per situation and list (1 list A, 2 list B), so that
  // a read back passes over a list it read before without reading its
  // circles again: valid while the file's count of changes is
  // listEndsChanges (recfile::RecordFile::changes); 0 where not yet known.
  unsigned long long listEndsChanges;
  Arr2<int, 1, 2, 1, 2> listEndKnown;
  Arr2<long long, 1, 2, 1, 2> listEndAt;
};

extern SlipCircleReadBackRecord SlipCircleReadBack;
