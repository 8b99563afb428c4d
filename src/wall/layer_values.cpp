/*
 * Finds boundary heights by linear interpolation, uses them to test whether a layer has no
 * thickness at a point or over a stretch, and draws calculation lines only while the
 * show-calculation switch is 1.
 */
#include "wall/layer_values.h"

#include <cmath>

#include "draw/pen.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/ties.h"
#include "model/records/calc_options.h"

namespace layers {

bool boundaryHeightAt(int j, float x, float& y) {
  if (j < 0 || j > kLayerCapacity) return false;
  const int n = boundaryPoints(j);
  for (int k = 2; k <= n; ++k) {
    const float xa = SoilLayers.boundaryX(j, k - 1), xb = SoilLayers.boundaryX(j, k);
    if (!(xa <= x && x <= xb)) continue;
    const float ya = SoilLayers.boundaryY(j, k - 1), yb = SoilLayers.boundaryY(j, k);
    // A vertical segment (xa == xb) gives its lower-end height yb; otherwise, for example, a
    // segment from (0, 0) to (2, -1) gives y = -0.5 at x = 1.
    y = xa == xb ? yb : ya + (yb - ya) * (x - xa) / (xb - xa);
    return true;
  }
  return false;
}

bool emptyAt(int L, float x) {
  if (L < 0 || L >= count()) return false;
  float upper = 0.0f, lower = 0.0f;
  if (!boundaryHeightAt(L, x, upper) || !boundaryHeightAt(L + 1, x, lower)) return false;
  return ties::sameHeight(upper, lower);
}

bool emptyOver(int L, float xa, float xb) {
  // Swapping the ends lets callers pass the stretch in either direction.
  if (xb < xa) std::swap(xa, xb);
  if (!emptyAt(L, xa) || !emptyAt(L, xb)) return false;
  for (const int j : {L, L + 1})
    for (int k = 1; k <= boundaryPoints(j); ++k) {
      const float x = SoilLayers.boundaryX(j, k);
      // Only points strictly between the ends are checked here, since emptyAt has already tested
      // both ends.
      if (xa < x && x < xb && !emptyAt(L, x)) return false;
    }
  return true;
}

}  // namespace layers

void drawRunLine(float x1, float y1, float x2, float y2, int c) {
  if (CalcOptions.showCalculation != 1) return;
  movePenTo(x1, y1);
  drawLineTo(x2, y2, c);
}

void flushRunDrawing() {
  if (CalcOptions.showCalculation == 1) gfx::flushGraphics();
}
