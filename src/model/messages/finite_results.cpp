/*
 * Scans a result array for the first NaN or infinity. On finding one, it may name the source place
 * on standard error, then raises message 4632 with the kind and sets the error state.
 */
#include "model/messages/finite_results.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "model/messages/messages.h"
#include "model/records/program_control.h"

bool requireFiniteResults(const float* values, int count, int kind, const char* what, const char* file, int line) {
  for (int i = 0; i < count; ++i) {
    if (std::isfinite(values[i])) continue;
    // The place in the program is for its developers: a user sees message
    // 4632 alone.
    const char* diagnose = std::getenv(kDiagnosticsVariable);
    // Any non-empty value other than "0" turns the note on; i + 1 numbers the values from 1.
    if (diagnose != nullptr && *diagnose != '\0' && std::string_view(diagnose) != "0")
      std::fprintf(stderr, "%s:%d: %s, value %d of %d is not finite\n", file, line, what, i + 1, count);
    // Only the first non-finite value is reported, because the function returns right after.
    reportMessageInt(kNonFiniteResultMessage, kind);
    ProgramControl.programState = kStateError;
    return false;
  }
  return true;
}
