/*
 * Prints a failed LMV_CHECK as "file:line: text" on stderr, then aborts.
 */
#include "kit/base/check.h"

#include <cstdio>
#include <cstdlib>

void lmvCheckFailure(const char* file, int line, const char* what) {
  std::fprintf(stderr, "%s:%d: %s\n", file, line, what);
  std::abort();
}
