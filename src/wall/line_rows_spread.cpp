#include "wall/line_rows_spread.h"

#include <algorithm>

#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"

namespace {

// Line load j carries pressure on the wall back (a range with height).
// Behind ground steeper than phi the lines spread together too, before
// each is raised to its share of the heel's plane (raiseLoadsOnSteepGround).
// Left on their own ranges, the near lines' pressure stood high on the
// wall back and the far lines' low, and a step's force is not linear in
// its load pressure (its cohesion taken off, never below its minimum
// earth pressure), so the lines gave another thrust than the strip of
// their load (generated wall 260, c 5, a strip of 20 kN/m2 over 1.5 m at
// the top of a slope of phi + 6 degrees: H 14.88 kN/m as ten lines, the
// strip 11.26, the trial wedges with cohesion 0.75 and 0.08; the joint on
// the foundation 11.55 against 8.28). Spread together they keep their
// raise (wall 156: 23.67 -> 23.56 kN/m, the strip 24.50).
bool lineRowSpread(int j) {
  const WedgeWorkRecord& w = WedgeWork;
  return w.lineLoadOrdinate[j] != 0.0f && w.lineLoadTop[j] > w.lineLoadBottom[j];
}

}  // namespace

void spreadOverlappingLinesTogether() {
  WedgeWorkRecord& w = WedgeWork;
  const int n = std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity);
  Arr<int, 1, kRunLineLoadCapacity> group{};
  Arr<float, 1, kRunLineLoadCapacity> top{}, bottom{};
  for (int j = 1; j <= n; ++j) {
    group[j] = lineRowSpread(j) ? j : 0;
    top[j] = w.lineLoadTop[j];
    bottom[j] = w.lineLoadBottom[j];
  }
  // Groups joined while any two of them overlap; top and bottom of a group
  // are kept at its first member.
  for (bool joined = true; joined;) {
    joined = false;
    for (int a = 1; a <= n; ++a) {
      if (group[a] != a) continue;
      for (int b = a + 1; b <= n; ++b) {
        if (group[b] != b || !(std::min(top[a], top[b]) > std::max(bottom[a], bottom[b]))) continue;
        for (int j = 1; j <= n; ++j)
          if (group[j] == b) group[j] = a;
        top[a] = std::max(top[a], top[b]);
        bottom[a] = std::min(bottom[a], bottom[b]);
        joined = true;
      }
    }
  }
  Arr<int, 1, kRunLineLoadCapacity> members{};
  for (int j = 1; j <= n; ++j)
    if (group[j] != 0) ++members[group[j]];
  for (int j = 1; j <= n; ++j) {
    const int g = group[j];
    if (g == 0 || members[g] < 2) continue;
    const float own = w.lineLoadTop[j] - w.lineLoadBottom[j], height = top[g] - bottom[g];
    w.lineLoadOrdinate[j] *= own / height;
    w.lineMinimumOrdinate[j] *= own / height;
    w.lineLoadTop[j] = top[g];
    w.lineLoadBottom[j] = bottom[g];
  }
}
