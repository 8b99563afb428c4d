// Conditions the code relies on and cannot report otherwise. Compiled in
// when LMV_CHECKED is set (debug and test builds, as the index checks of
// kit/base/checked.h); a violation prints where it happened and what, and
// aborts, so a test shows the fault at its source.
#pragma once

[[noreturn]] void lmvCheckFailure(const char* file, int line, const char* what);

#if defined(LMV_CHECKED) && LMV_CHECKED
#define LMV_CHECK(condition, what)                                 \
  do {                                                             \
    if (!(condition)) lmvCheckFailure(__FILE__, __LINE__, (what)); \
  } while (0)
#else
#define LMV_CHECK(condition, what) ((void)0)
#endif
