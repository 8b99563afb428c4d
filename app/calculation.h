// The calculation of the current task as far as the program runs it today:
// the wall checks of the three design situations with, after each situation,
// its bearing-capacity and slope-stability phases and, after situation 1, the
// settlement; then a summary of the results and, after a complete run, the
// results page or, in a batch run, the batch page with its line appended to
// "lmvaerge.dat" in the current folder.
#pragma once

#include <cstdio>

// What the phases of one batch calculation left: failed phases, and which
// results were computed (the summary prints only those).
struct BatchRunRecord {
  int phasesFailed;
  int bearingDone;     // 1: the bearing phase of situation 1 ended without an error
  int settlementDone;  // 1: the settlement phase ended without an error
};
extern BatchRunRecord BatchRun;

// Messages are a new run: the shown list and the record list are emptied.
// Returns true when every phase ran to its end without an error and the
// results line was appended.
bool calculateTaskAndPrint(std::FILE* out);
