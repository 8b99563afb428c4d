#include "model/messages/finite_results.h"

#include <cmath>
#include <cstdio>

#include "model/messages/messages.h"
#include "model/records/program_control.h"

bool requireFiniteResults(const float* values, int count, int kind, const char* what, const char* file, int line) {
  for (int i = 0; i < count; ++i) {
    if (std::isfinite(values[i])) continue;
#if defined(LMV_CHECKED) && LMV_CHECKED
    std::fprintf(stderr, "%s:%d: %s, value %d of %d is not finite\n", file, line, what, i + 1, count);
#else
    (void)what;
    (void)file;
    (void)line;
#endif
    reportMessageInt(kNonFiniteResultMessage, kind);
    ProgramControl.programState = kStateError;
    return false;
  }
  return true;
}
