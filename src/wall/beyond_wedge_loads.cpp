#include "wall/beyond_wedge_loads.h"

#include <algorithm>

#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"

namespace {

// The factor that raises `thrust` (kN/m, what the load brought, times the
// factor `share` it gets anyway) to `target`; 1 where it reaches it (to a
// millionth) or brought nothing.
float factorToPlane(float target, float thrust, float share) {
  const float now = thrust * share;
  return now > 0.0f && target > now * 1.000001f ? target / now : 1.0f;
}

}  // namespace

void raiseLoadsBeyondWedges(LoadShareFactors& f) {
  const WedgeWorkRecord& w = WedgeWork;
  for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) {
    const float k = factorToPlane(w.lineBeyondThrust[j], w.lineLoadThrust[j], f.line[j]);
    if (!(k > f.lineThrust[j])) continue;
    f.lineThrust[j] = k;
    f.any = true;
  }
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const float k = factorToPlane(w.stripBeyondThrust[j], w.stripLoadThrust[j], f.strip[j]);
    if (!(k > f.stripThrust[j])) continue;
    f.stripThrust[j] = k;
    f.any = true;
  }
}
