// The crossing test of the soil-layer boundaries before a calculation: a
// boundary above the ground line is lowered onto the ground line (the ground
// the user typed is never raised: soil above it does not exist); where a
// boundary lies above the one over it below the ground, the upper one is
// lifted onto it. The window shows the repaired points in its layer tables
// (the hook showBoundariesInLayerTables, input/layers/layer_tables_shown.h).
#include <algorithm>

#include "model/geometry/ground_model.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "report/input_check.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"

namespace {

constexpr int kCrossingXCapacity = 200;  // distinct x of all boundary points looked at
constexpr float kCrossingTolerance = 0.005f;

struct CrossingXs {
  float x[kCrossingXCapacity];
  int count;
};

// Distinct x of the points of boundaries 0..n; when the list is full, a new
// value takes the last place.
void collectBoundaryXs(int n, CrossingXs& xs) {
  xs.count = 0;
  for (int i = 0; i <= n; ++i) {
    const int m = checkedPointCount(i);
    for (int j = 1; j <= m; ++j) {
      const float x = SoilLayers.boundaryX(i, j);
      if (std::find(xs.x, xs.x + xs.count, x) != xs.x + xs.count) continue;
      if (xs.count < kCrossingXCapacity) ++xs.count;
      xs.x[xs.count - 1] = x;
    }
  }
}

// Height of the ground line at x (the ground model's), or false where the
// line does not reach.
bool groundLineReaches(float x, float& y) {
  int status = 1;
  evaluateGroundLineAt(x, y, status);
  return status == 0;
}

// Boundary i (>= 1) made the lower of itself and the ground line over its own
// x range: its points keep their x and take the lower height, the ground
// line's corners where the boundary lies above it and the points where the
// two lines cross are added. Writes SoilLayers.boundaryX/Y and the point
// count of i; leaves a boundary that stays below the ground untouched. When
// the lowered line needs more points than a boundary holds, only its own
// points are lowered. Heights in m.
void lowerOntoGroundLine(int i) {
  const int m = checkedPointCount(i);
  const int g = checkedPointCount(0);
  if (m < 2 || g < 2) return;
  const float first = SoilLayers.boundaryX(i, 1), last = SoilLayers.boundaryX(i, m);
  // The x where both lines are straight in between: the points of both.
  float xs[2 * kPolylinePoints];
  int count = 0;
  for (int j = 1; j <= m; ++j) xs[count++] = SoilLayers.boundaryX(i, j);
  for (int j = 1; j <= g; ++j) {
    const float x = SoilLayers.boundaryX(0, j);
    if (x > first && x < last) xs[count++] = x;
  }
  std::sort(xs, xs + count);
  count = static_cast<int>(std::unique(xs, xs + count) - xs);
  float outX[4 * kPolylinePoints];
  float outY[4 * kPolylinePoints];
  int out = 0;
  bool lowered = false;
  float prevX = 0.0f, prevD = 0.0f;
  bool prevKnown = false;
  for (int k = 0; k < count; ++k) {
    const float x = xs[k];
    const float b = boundaryHeightOrZero(i, x);
    float ground = 0.0f;
    const bool known = groundLineReaches(x, ground);
    const float d = known ? b - ground : -1.0f;
    // A crossing inside the interval: the lines meet where d is 0.
    if (prevKnown && known && ((prevD > 0.0f && d < 0.0f) || (prevD < 0.0f && d > 0.0f))) {
      const float xc = prevX + (x - prevX) * prevD / (prevD - d);
      outX[out] = xc;
      outY[out++] = boundaryHeightOrZero(i, xc);
    }
    bool own = false;
    for (int j = 1; j <= m; ++j) own = own || SoilLayers.boundaryX(i, j) == x;
    if (own || d >= 0.0f) {
      outX[out] = x;
      outY[out++] = d > 0.0f ? ground : b;
    }
    lowered = lowered || d > 0.0f;
    prevX = x;
    prevD = d;
    prevKnown = known;
  }
  if (!lowered) return;
  if (out > kPolylinePoints) {
    for (int j = 1; j <= m; ++j) {
      float ground = 0.0f;
      if (groundLineReaches(SoilLayers.boundaryX(i, j), ground) && SoilLayers.boundaryY(i, j) > ground)
        SoilLayers.boundaryY(i, j) = ground;
    }
    return;
  }
  for (int j = 1; j <= kPolylinePoints; ++j) {
    SoilLayers.boundaryX(i, j) = j <= out ? outX[j - 1] : 0.0f;
    SoilLayers.boundaryY(i, j) = j <= out ? outY[j - 1] : 0.0f;
  }
  SoilLayers.boundaryPointCount[i] = out;
}

}  // namespace

void repairCrossingBoundaries() {
  const int n = checkedLayerCount();
  CrossingXs xs;
  collectBoundaryXs(n, xs);
  bool repaired = false;
  for (int k = 0; k < xs.count; ++k) {
    const float x = xs.x[k];
    float height[kLayerCapacity + 1] = {};
    for (int i = 0; i <= n; ++i) height[i] = boundaryHeightOrZero(i, x);
    for (int i = 1; i <= n; ++i) {
      if (height[i] - kCrossingTolerance > height[i - 1]) {
        reportMessageIntReal(kMsgBoundaryCrossing, i, x);
        enforceLayerBoundaryOrder();
        repaired = true;
      }
    }
  }
  if (repaired) callHook(&TaskUiHooks::showBoundariesInLayerTables);
}

void enforceLayerBoundaryOrder() {
  if (checkedPointCount(0) < 1) return;
  const int n = checkedLayerCount();
  for (int i = 1; i <= n; ++i) lowerOntoGroundLine(i);
  for (int i = 1; i <= n - 1; ++i) {
    const int m = checkedPointCount(i);
    for (int j = 1; j <= m; ++j) {
      float below = 0.0f;
      int status = 0;
      evaluateLayerBoundaryAt(i + 1, SoilLayers.boundaryX(i, j), below, status);
      if (status == 0 && SoilLayers.boundaryY(i, j) < below) SoilLayers.boundaryY(i, j) = below;
    }
  }
}
