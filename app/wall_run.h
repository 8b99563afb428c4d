// The wall check of the current task for the three design situations and
// both load variants, with a summary of the foundation joint per result set.
#pragma once

#include <cstdio>

// Runs the six passes; writes one line per result set to out. Returns true
// when every pass ran to its end.
bool runWallChecksAndPrint(std::FILE* out);
