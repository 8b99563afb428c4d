/*
 * Keeps per-part tallies for the slip-circle search: each evaluated circle is counted under its
 * part, and when the pass minimum etaMin ends below the value it had before that circle, the
 * circle is counted as lowering it and the drop is added as gain. clearSearchCounts runs before a
 * pass and printSearchCounts after it. Printing happens only when the diagnostics variable is set
 * to something other than empty or "0".
 */
#include "slope/search_counts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/messages/finite_results.h"
#include "slope/circle_work.h"
#include "slope/records/slip_circle_work.h"

namespace {

// Above it the pass minimum is no minimum yet (kNone of the search).
constexpr float kNoMinimum = 1e10f;

// Index 0 is empty, so part numbers 1 to kSearchPartCount index their names directly.
const char* const kPartNames[kSearchPartCount + 1] = {
    "",           "close grids", "close walks", "coarse grid", "ring",
    "coarse walks", "ring walks",  "cliffs",      "edges",       "ring edges", "corner lines", "fine finish",
};

bool diagnosticsOn() {
  const char* v = std::getenv(kDiagnosticsVariable);
  return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

}  // namespace

void clearSearchCounts() {
  W.searchPartCircles.fill(0);
  W.searchPartLowered.fill(0);
  W.searchPartGain.fill(0.0f);
}

void countSearchCircle(int part, float before) {
  if (part < 1 || part > kSearchPartCount) return;
  W.searchPartCircles(part) = W.searchPartCircles(part) + 1;
  if (!(W.etaMin < before)) return;
  W.searchPartLowered(part) = W.searchPartLowered(part) + 1;
  // A before at or above kNoMinimum means no minimum existed yet, so that circle counts as
  // lowering but adds no gain.
  if (before < kNoMinimum) W.searchPartGain(part) = W.searchPartGain(part) + (before - W.etaMin);
}

void printSearchCounts(int situation) {
  if (!diagnosticsOn()) return;
  for (int p = 1; p <= kSearchPartCount; ++p)
    std::fprintf(stderr, "search situation %d part %-12s circles %6d lowered %4d gain %.5f\n", situation,
                 kPartNames[p], W.searchPartCircles(p), W.searchPartLowered(p),
                 static_cast<double>(W.searchPartGain(p)));
  std::fprintf(stderr, "search situation %d minimum %.5f\n", situation, static_cast<double>(W.etaMin));
}
