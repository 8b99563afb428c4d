// Guard for results that are not finite numbers.
//
// A result that is NaN or infinite (a division by a foundation width of 0, a
// square root of a negative difference) must never reach the summary, the
// results page or the report. Each phase checks the values it leaves for the
// readers where it writes them:
//  - with the environment variable LMV_DIAGNOSTICS set (not empty, not "0")
//    the first non-finite value is named on standard error with the source
//    place where it was found, so a developer sees where the fault arose; a
//    user never sees the program's source (the run goes on to its numbered
//    message: an input the check does not yet refuse must not end the
//    program with unsaved input);
//  - in every build message 4632 with the kind of result (kFinite... below)
//    and the error state word 1 of ProgramControl, so the caller stops and a
//    batch run ends with a non-zero exit code.
#pragma once

// Message: "a result is not a finite number"; its integer names the kind.
constexpr int kNonFiniteResultMessage = 4632;

// The environment variable that asks for the source place of a non-finite
// result on standard error.
constexpr const char* kDiagnosticsVariable = "LMV_DIAGNOSTICS";

// Kinds of result named by message 4632.
constexpr int kFiniteWallBase = 1;     // resultant and base pressure of the foundation joint
constexpr int kFiniteBearing = 2;      // bearing capacity of the governing case
constexpr int kFiniteSlipCircle = 3;   // least safety factor of the slip circles
constexpr int kFiniteSettlement = 4;   // settlements of the foundation edges

// True when all `count` values are finite. Otherwise reports as above and
// returns false; `what` names the values for the checked-build note.
bool requireFiniteResults(const float* values, int count, int kind, const char* what, const char* file, int line);

#define LMV_REQUIRE_FINITE(values, count, kind, what) \
  requireFiniteResults((values), (count), (kind), (what), __FILE__, __LINE__)
