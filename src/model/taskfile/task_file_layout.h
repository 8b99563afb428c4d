// Details of the task file shared by its reader and writer (not for other
// callers).
#pragma once

#include "model/records/records.h"

namespace taskfile {

// Part B of the file can be missing from any record on; the reader then takes
// the defaults of the default chain from step `from` to its last step, 9.
void applyDefaultChain(int from);

// What every read file gets after part B or the default chain: full-page
// words of 0 become 2, a sliding-resistance factor of 0 becomes 1.1, and a
// task without element rows gets rows generated from the selected element:
// a file written before the rows were stored, one cut off before them, one
// that stores a row count of 0 (what the format means by it: the rows are
// made; the window says so when the last row is deleted), and a new task.
void completeAfterPartB();

// The settings a new task ("Aufgabe neu") would otherwise leave at 0, set
// as a read of a task file sets them, so that the window, the task opened
// again and "-c" compute alike: the codes and check switches the reader turns
// from 0 (earth-pressure code 1, earth resistance 1, checks 2, switches 17
// and 18 to 2, 19 to 1), the partial factors it reads as 1 when 0 (bearing
// and slope), and where still 0 the values of the default chain: the
// inclination side "hinten", the passive reduction 1, slope situation 1 and
// consequence class 3, the water factors (bearing as the permanent one, slope
// 1); then what every read file gets (completeAfterPartB: element rows made
// from the selected element, as for a file without rows). Reads and writes
// CalcOptions, CalcParameters, PartialFactors, WallModel, WallElements,
// OutputOptions.
void settleNewTaskSettings();

// The switches a stored 0 leaves unset, as a read takes them: earth-pressure
// code 1, earth resistance 1, the five checks 2, switches 17 and 18 to 2, 19
// to 1. Writes CalcOptions.
void settleZeroSwitches();

// Rows for a file without element rows, from catalogue entry `element`
// (1..100): the number of rows that fills the wall height (or 4 m when the
// height is 0.1 m or less), at most the rows an outline can hold. No row is
// generated when the element has no usable height.
void generateElementRows(int element);

}  // namespace taskfile
