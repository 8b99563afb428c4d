// Layer colours from the soil properties and from the ramp.
#include "draw/layer_colours.h"

#include <gtest/gtest.h>

#include "draw_test_env.h"

using namespace drawtest;

namespace {

// Compares each component within 1e-6 and tags every failure with the case name.
void expectRgb(const LayerRgb& got, float r, float g, float b, const char* what) {
  EXPECT_NEAR(got.r, r, 1e-6f) << what;
  EXPECT_NEAR(got.g, g, 1e-6f) << what;
  EXPECT_NEAR(got.b, b, 1e-6f) << what;
}

}  // namespace

// The last argument 1 selects the ramp. Ramp values are divided by 256, whereas the property
// colours below use 255. With one layer the pale colour equals the full one, and the grey repeats
// the full green in all three components.
TEST(LayerColours, RampOfOneAndFourLayers) {
  const auto one = layerColours(1, 1, 30, 0, 1);
  expectRgb(one.full, 0, 159.375f / 256, 95.625f / 256, "one layer");
  expectRgb(one.pale, 0, 159.375f / 256, 95.625f / 256, "one layer, pale = full");
  expectRgb(one.grey, 159.375f / 256, 159.375f / 256, 159.375f / 256, "one layer, grey");
  const float expected[4][3] = {{0, 170, 85}, {0, 255, 0}, {102, 153, 0}, {204, 51, 0}};
  for (int i = 1; i <= 4; ++i) {
    const auto set = layerColours(i, 4, 30, 0, 1);
    expectRgb(set.full, expected[i - 1][0] / 256, expected[i - 1][1] / 256, expected[i - 1][2] / 256, "four layers");
  }
  // Two layers: P = 10/3, Q = 5 and 2.
  expectRgb(layerColours(2, 2, 0, 0, 1).full, (255 - 255 * (2 - 1) / (10.0f / 3 - 1)) / 256,
            255 * (2 - 1) / (10.0f / 3 - 1) / 256, 0, "two layers");
}

// The last argument 0 takes colours from phi and c. The full red is limited to 1, but the pale red
// is not, as the clay case shows. Phi and c are capped before use, and the grey still comes from
// the ramp.
TEST(LayerColours, PropertyColoursAndTheirLimits) {
  const auto sand = layerColours(1, 3, 30, 0, 0);
  expectRgb(sand.full, 128.0f / 255, 0.5f, 80.0f / 255, "phi 30, c 0");
  expectRgb(sand.pale, 218.0f / 255, 0.85f, 144.0f / 255, "phi 30, c 0, pale");
  expectRgb(sand.grey, layerColours(1, 3, 0, 0, 1).full.g, layerColours(1, 3, 0, 0, 1).full.g,
            layerColours(1, 3, 0, 0, 1).full.g, "grey from the ramp");
  const auto clay = layerColours(1, 3, 20, 80, 0);
  EXPECT_FLOAT_EQ(clay.full.r, 1.0f);            // 256/255 limited
  EXPECT_FLOAT_EQ(clay.pale.r, 292.0f / 255);    // not limited
  const auto rock = layerColours(1, 3, 60, 200, 0);  // phi 50 and c 80 at most
  EXPECT_FLOAT_EQ(rock.full.b, 144.0f / 255);  // phi taken as 50
  EXPECT_FLOAT_EQ(rock.pale.r, 292.0f / 255);
  EXPECT_LT(layerColours(1, 3, 0, 0, 0).full.b, 0.0f);  // below 5 degrees the blue is negative
}

// The entries checked show full colours from 22, pale from 42 and grey from 62, offset by the
// layer number. Entry 24 keeps its earlier value because only existing layers are written. The
// pale red above 1 is clamped when the kit stores it, and a count of 0 writes nothing.
TEST(LayerColours, DefinesThreeSetsOfPaletteEntries) {
  setUpScreen(100, 100, 0, 1, 0, 1);
  const float phi[] = {30, 25};
  const float c[] = {0, 80};
  WindowSettings.colourScheme = 0;
  gfx::defineRGB(24, 0.1f, 0.1f, 0.1f);
  defineLayerColours(2, phi, c);
  float r, g, b;
  gfx::enqRGB(22, r, g, b);  // layer 1, full
  EXPECT_NEAR(r, 128.0f / 255, 1e-6f);
  gfx::enqRGB(43, r, g, b);  // layer 2, pale: red clamped by the kit
  EXPECT_EQ(r, 1.0f);
  EXPECT_NEAR(g, 0.85f, 1e-6f);
  gfx::enqRGB(62, r, g, b);  // layer 1, grey
  EXPECT_EQ(r, g);
  EXPECT_EQ(g, b);
  gfx::enqRGB(24, r, g, b);  // layer 3 does not exist: untouched
  EXPECT_NEAR(r, 0.1f, 1e-6f);
  defineLayerColours(0, phi, c);  // nothing
}
