/*
 * Derives RGB fractions for each soil layer and loads them into three blocks of palette entries.
 * rampColour places a layer on a colour ramp from its index and the layer count. layerColours
 * picks between that ramp and the property formula. defineLayerColours runs one pass per block and
 * recomputes each layer's whole set every time.
 */
#include "draw/layer_colours.h"

#include <algorithm>

#include "kit/graphics/graphics.h"
#include "model/records/shell_state.h"
#include "model/records/soil_layers.h"

namespace {

LayerRgb rampColour(int i, int n) {
  float P = 0, Q = 0;
  if (n >= 3) {
    P = 1.5f * static_cast<float>(n);
    Q = static_cast<float>(3 * n - n / 2 - 2 * i);
  } else if (n == 2) {
    P = 10.0f / 3.0f;
    Q = static_cast<float>(8 - 3 * i);
  } else {
    P = 0.4f;
    Q = 0.55f;
  }
  // With n 3, layer 1 gives P 4.5 and Q 6, so share is 85 and the colour is green-blue (0,
  // 170/256, 85/256). Layer 3 gives Q 2, which takes the second branch with share about 72.9 and a
  // mostly red colour.
  if (P < Q) {
    const float share = 255.0f * (Q - P) / P;
    return {0.0f, (255.0f - share) / 256.0f, share / 256.0f};
  }
  const float share = 255.0f * (Q - 1.0f) / (P - 1.0f);
  return {(255.0f - share) / 256.0f, share / 256.0f, 0.0f};
}

}  // namespace

LayerColourSet layerColours(int i, int n, float phi, float c, int colourScheme) {
  LayerColourSet set{};
  const LayerRgb ramp = rampColour(i, n);
  if (colourScheme == 0) {
    const float cc = std::min(80.0f, c);
    const float ff = std::min(50.0f, phi);
    // Cohesion 40 and phi 30 give red (64 + 128) / 255 ≈ 0.753 and blue (48 + 32) / 255 ≈ 0.314,
    // with green fixed at 0.5.
    set.full = {std::min(1.0f, (cc * 1.6f + 128.0f) / 255.0f), 0.5f, std::min(1.0f, ((ff - 15.0f) * 3.2f + 32.0f) / 255.0f)};
    set.pale = {(cc * 0.925f + 218.0f) / 255.0f, 0.85f, std::min(1.0f, ((ff - 15.0f) * 3.2f + 96.0f) / 255.0f)};
  } else {
    set.full = ramp;
    set.pale = ramp;
  }
  set.grey = {ramp.g, ramp.g, ramp.g};
  return set;
}

void defineLayerColours(const int& n, const float* phi, const float* c) {
  const int count = std::min(n, kLayerCapacity);
  if (count < 1) return;
  const int scheme = WindowSettings.colourScheme;
  for (int i = 1; i <= count; ++i) {
    const LayerRgb f = layerColours(i, count, phi[i - 1], c[i - 1], scheme).full;
    gfx::defineRGB(21 + i, f.r, f.g, f.b);
  }
  for (int i = 1; i <= count; ++i) {
    const LayerRgb p = layerColours(i, count, phi[i - 1], c[i - 1], scheme).pale;
    gfx::defineRGB(41 + i, p.r, p.g, p.b);
  }
  for (int i = 1; i <= count; ++i) {
    const LayerRgb g = layerColours(i, count, phi[i - 1], c[i - 1], scheme).grey;
    gfx::defineRGB(61 + i, g.r, g.g, g.b);
  }
}
