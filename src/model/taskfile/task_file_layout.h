// Details of the task file shared by its reader and writer (not for other
// callers).
#pragma once

#include "model/records/records.h"

namespace taskfile {

// Part B of the file can be missing from any record on; the reader then takes
// the defaults of the default chain from step D(from) to D9.
void applyDefaultChain(int from);

// What every read file gets after part B or the default chain: full-page
// words of 0 become 2, a sliding-resistance factor of 0 becomes 1.1, and a
// task without element rows gets rows generated from the selected element.
void completeAfterPartB();

// Rows for a file without element rows, from catalogue entry `element`
// (1..100): the number of rows that fills the wall height (or 4 m when the
// height is 0.1 m or less), at most the rows an outline can hold. No row is
// generated when the element has no usable height.
void generateElementRows(int element);

}  // namespace taskfile
