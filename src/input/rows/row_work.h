// Working memory of the row and line operations: the table's rows as they
// are moved, and the pre-image that holds them as they were before the
// operation (the old values the tracked re-read compares with). Kept for the
// whole run; the next operation overwrites it.
#pragma once

#include "input/rows/table_rows.h"
#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"
#include "model/records/task_texts.h"

struct RowEditWorkRecord {
  Arr2<float, 1, kRowWorkRows, 1, kRowWorkColumns> rows;      // cell values; toggles as 1 on / 2 off
  Arr2<float, 1, kRowWorkRows, 1, kRowWorkColumns> preImage;
  Arr<FixedText<80>, 1, kGeneralLineCount> linePreImage;
};

extern RowEditWorkRecord RowEditWork;
