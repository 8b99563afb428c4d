// Work data of the boundary list of the page "Listen" (the XK list: one
// column per distinct x of all lines, one row per line), kept between the
// building of the list and its reading back.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kXkColumns = 99;       // columns of the list widget
constexpr int kXkRows = 23;          // "x", "GW", "GOK", boundaries 1 to 20
constexpr int kXkRowX = 1;
constexpr int kXkRowWater = 2;
constexpr int kXkRowGround = 3;
constexpr int kXkFirstBoundaryRow = 4;  // row of boundary i: 3 + i

struct XkListWorkRecord {
  // Values written at the last building: row 1 the x, rows 2 to 23 the y of
  // each line where it has a point (0 elsewhere).
  Arr2<float, 1, kXkRows + 1, 1, kXkColumns + 1> builtValues;
  // What the list showed at its last building or reading: the old content
  // the tracked reading compares each cell with.
  Arr2<float, 1, kXkRows + 1, 1, kXkColumns + 1> readValues;
  // 1 where a line had a point at the column's x when the list was built:
  // such a cell stands for a point also when it is empty.
  Arr2<int, 1, kXkRows + 1, 1, kXkColumns + 1> pointFlags;
  int columnCount;     // columns in use (0 to 99)
  int distinctXCount;  // distinct x of all lines at the last building (may pass 99)
  int incomplete;      // 1 when the last building had more distinct x than columns
};

extern XkListWorkRecord XkListWork;
