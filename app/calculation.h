// The calculation of the current task as far as the program runs it today:
// the wall checks of the three design situations with, after each situation,
// its bearing-capacity and slope-stability phases and, after situation 1, the
// settlement; then a summary of the results and, after a complete run, the
// results page or, in a batch run, the batch page with its line appended to
// "lmvaerge.dat" in the current folder.
#pragma once

#include <cstdio>

// Returns true when every phase ran to its end without an error and the
// results line was appended.
bool calculateTaskAndPrint(std::FILE* out);
