// Index checks of the fixed-capacity arrays and fields. Compiled in when
// LMV_CHECKED is set (debug and test builds); a violation prints where it
// happened and aborts, so a test shows the fault at its source.
#pragma once

[[noreturn]] void lmvIndexFailure(const char* file, int line, long index, long lo, long hi);

#if defined(LMV_CHECKED) && LMV_CHECKED
#define LMV_CHECK_INDEX(i, lo, hi)                                                  \
  do {                                                                              \
    if ((i) < (lo) || (i) > (hi)) lmvIndexFailure(__FILE__, __LINE__, (i), (lo), (hi)); \
  } while (0)
#else
#define LMV_CHECK_INDEX(i, lo, hi) ((void)0)
#endif
