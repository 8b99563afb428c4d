#include "wall/line_rows_spread.h"

#include <algorithm>

#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"
#include "wall/steep_ground_loads.h"

namespace {

// Line load j carries pressure on the wall back (a range with height) and
// stands behind ground no steeper than phi. On steeper ground each line is
// raised to its share of the heel's plane over its own range
// (raiseLoadsOnSteepGround), and lines spread together lost part of that
// raise (generated wall 156, a strip's load as ten lines on a slope of phi
// + 6 degrees: 23.10 -> 22.95 kN/m where the strip gives 24.21).
bool lineRowSpread(int j) {
  const WedgeWorkRecord& w = WedgeWork;
  return w.lineLoadOrdinate[j] != 0.0f && w.lineLoadTop[j] > w.lineLoadBottom[j] &&
         !groundSteeperThanPhiBefore(JointWorkArrays.runLineX[j]);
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
