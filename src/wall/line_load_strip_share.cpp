#include "wall/line_load_strip_share.h"

#include <algorithm>

#include "wall/records/run_indices.h"
#include "wall/records/wedge_work.h"
#include "wall/load_share_tally.h"

namespace {

// The summed pressure times height (kN/m) that the ranges of the line
// loads (lines) or of the strips (!lines) share with the step from yTop
// down to yBottom (m).
float rangesOver(float yTop, float yBottom, bool lines) {
  const WedgeWorkRecord& w = WedgeWork;
  float sum = 0.0f;
  if (lines) {
    for (int j = 1; j <= std::clamp(RunIndices.lineLoadCount, 0, kRunLineLoadCapacity); ++j) {
      const float shared = std::min(yTop, w.lineLoadTop[j]) - std::max(yBottom, w.lineLoadBottom[j]);
      if (shared > 0.0f) sum += w.lineLoadOrdinate[j] * shared;
    }
    return sum;
  }
  for (int j = 1; j <= std::clamp(RunIndices.stripLoadCount, 0, kRunStripCapacity); ++j) {
    const float top = w.stripLoadTop[j], bottom = w.stripLoadBottom[j];
    const float hi = std::min(yTop, top), lo = std::max(yBottom, bottom);
    if (hi > lo && top > bottom) sum += stripOrdinateAt(j, (hi + lo) / 2.0f) * (hi - lo);
  }
  return sum;
}

}  // namespace

float lineShareOfStepLoad(float yTop, float yBottom) {
  if (!(yTop > yBottom)) return 0.0f;
  const float lines = std::max(0.0f, rangesOver(yTop, yBottom, true));
  const float all = lines + std::max(0.0f, rangesOver(yTop, yBottom, false));
  return all > 0.0f ? std::clamp(lines / all, 0.0f, 1.0f) : 0.0f;
}

float lineLoadFactorCap() {
  const float slope = WedgeWork.wedgeSlope;
  return slope > 0.0f ? 1.0f / slope : 1.0e6f;
}
