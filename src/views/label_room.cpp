#include "views/label_room.h"

#include <algorithm>
#include <cmath>

#include "draw/texts.h"
#include "draw/world_window.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"

namespace {

constexpr int kAxisLabelCharacters = 5;  // "-12,0" at most, written upwards
constexpr int kLabelSteps = 12;          // half box heights tried each way

// World units per output unit along x and y (0 for a window without extent).
float worldPerOutputX() {
  const float d = std::fabs(mapWorldToOutputX(WorldWindow.xmin + 1.0f) - mapWorldToOutputX(WorldWindow.xmin));
  return d > 0.0f ? 1.0f / d : 0.0f;
}
float worldPerOutputY() {
  const float d = std::fabs(mapWorldToOutputY(WorldWindow.ymin + 1.0f) - mapWorldToOutputY(WorldWindow.ymin));
  return d > 0.0f ? 1.0f / d : 0.0f;
}

// Whether the segment a-b meets the box (Liang-Barsky clipping).
bool segmentMeetsBox(float ax, float ay, float bx, float by, float x0, float y0, float x1, float y1) {
  const float dx = bx - ax, dy = by - ay;
  float t0 = 0.0f, t1 = 1.0f;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0.0f) {
      if (q[k] < 0.0f) return false;
      continue;
    }
    const float r = q[k] / p[k];
    if (p[k] < 0.0f) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

void textBoxInWorld(int sizeClass, int chars, float& width, float& height) {
  float w = 0.0f, h = 0.0f;
  textCharSize(sizeClass, w, h);
  width = static_cast<float>(std::max(chars, 0)) * w * worldPerOutputX();
  height = h * worldPerOutputY();
}

bool boxMeetsDrawnLines(float x0, float y0, float x1, float y1) {
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int b = 0; b <= layers; ++b) {
    const int m = std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints);
    for (int j = 2; j <= m; ++j)
      if (segmentMeetsBox(SoilLayers.boundaryX(b, j - 1), SoilLayers.boundaryY(b, j - 1), SoilLayers.boundaryX(b, j),
                          SoilLayers.boundaryY(b, j), x0, y0, x1, y1))
        return true;
  }
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  for (int k = 1; k <= n && n >= 2; ++k) {
    const int next = k == n ? 1 : k + 1;
    if (segmentMeetsBox(GroundPoints.outlineX[k], GroundPoints.outlineY[k], GroundPoints.outlineX[next],
                        GroundPoints.outlineY[next], x0, y0, x1, y1))
      return true;
  }
  return false;
}

float axisLabelBandTop() {
  const float extent = WorldWindow.ymax - WorldWindow.ymin;
  // The tick height of the x axis as drawAxes takes it from its callers.
  float tick = extent / 40.0f;
  if (UiState.landscape > 0) tick = tick / 2.0f;
  float w = 0.0f, h = 0.0f;
  textCharSize(kTextSmall, w, h);
  const float labelLength = static_cast<float>(kAxisLabelCharacters) * w * worldPerOutputY();
  return WorldWindow.ymin + 3.0f * tick + labelLength;
}

float clearLabelHeight(float x, float preferred, float low, float high, float width, float height) {
  const auto clear = [&](float y) {
    return y >= low && y + height <= high && !boxMeetsDrawnLines(x, y, x + width, y + height);
  };
  if (!(height > 0.0f) || clear(preferred)) return preferred;
  // Downwards first: above a layer's middle the wall figure draws its
  // inclination marks and dimensions, which the check does not know.
  const float step = height / 2.0f;
  for (int k = 1; k <= kLabelSteps; ++k)
    if (clear(preferred - static_cast<float>(k) * step)) return preferred - static_cast<float>(k) * step;
  for (int k = 1; k <= kLabelSteps; ++k)
    if (clear(preferred + static_cast<float>(k) * step)) return preferred + static_cast<float>(k) * step;
  return preferred;
}
