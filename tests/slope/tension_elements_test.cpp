// Tension elements: wall loads as elements along their line of action, and
// the soil stress along a reinforcement strip.
#include <cmath>

#include "slope/tension_elements.h"
#include "slope/tension_stress.h"
#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

class TensionTest : public SlopeTest {
 protected:
  void SetUp() override {
    SlopeTest::SetUp();
    setGround({{-30.0f, 0.0f}, {30.0f, 0.0f}});
    setLayer(1, {{-30.0f, -2.0f}, {30.0f, -2.0f}}, 18.0f, 10.0f, 0.0f, 30.0f);
    setLayer(2, {{-30.0f, -30.0f}, {30.0f, -30.0f}}, 20.0f, 11.0f, 0.0f, 20.0f);
    prepare();
    setCircle(0.0f, 5.0f, 10.0f);
    auto& w = SlipCircleWork;
    w.bodyLeftX = -std::sqrt(75.0f);
    w.bodyRightX = std::sqrt(75.0f);
    w.sliceCount = 10;
    w.sliceWidth = 2.0f * w.bodyRightX / 10.0f;
    w.sliceStartX = w.bodyLeftX;  // as the slice grid keeps it
    for (int j = 1; j <= 10; ++j) w.sliceCentreX(j) = w.bodyLeftX + (static_cast<float>(j) - 0.5f) * w.sliceWidth;
    LoadTables.wallLoadCount = 1;
    LoadTables.wallLoadX(1) = -8.0f;
    LoadTables.wallLoadY(1) = -1.0f;
    w.wallLoadForce(1, kLoadH) = -10.0f;  // pulling towards +x along the element
    w.wallLoadForce(1, kLoadV) = 0.0f;
  }
};

// With the free length 0 (all this program supplies) a wall load never crosses.
TEST_F(TensionTest, WallLoadsWithoutFreeLengthNeverCross) {
  float sx, sy, d, T, beta;
  int k = -1, s = -1;
  computeTensionElementForce(1, 10, SlipCircleWork.sliceWidth, sx, sy, d, T, beta, k, s);
  EXPECT_EQ(s, kTensionNotCrossing);
  EXPECT_EQ(sx, -8.0f);
  // No force at all: no direction, not crossing.
  SlipCircleWork.wallLoadForce(1, kLoadH) = 0.0f;
  computeTensionElementForce(1, 10, SlipCircleWork.sliceWidth, sx, sy, d, T, beta, k, s);
  EXPECT_EQ(s, kTensionNotCrossing);
}

TEST_F(TensionTest, ElementWithFreeLengthCrossesTheCircleInItsSlice) {
  // The element runs above the ground at the body's left end.
  setGround({{-30.0f, -5.0f}, {-9.0f, -5.0f}, {-8.0f, 0.0f}, {30.0f, 0.0f}});
  prepare();
  TensionInput.wallLoadFreeLength(1) = 20.0f;  // inner end at x = 12, outside the circle
  float sx, sy, d, T, beta;
  int k = 0, s = 0;
  computeTensionElementForce(1, 10, SlipCircleWork.sliceWidth, sx, sy, d, T, beta, k, s);
  EXPECT_FLOAT_EQ(sx, 12.0f);
  EXPECT_EQ(s, kTensionCrossesCircle);
  EXPECT_FLOAT_EQ(T, 10.0f);
  EXPECT_NEAR(d, 6.0f, 1e-5f);  // lever of the line y = -1 about (0, 5)
  // It meets the circle at x = +8 (the larger root between head and inner end): slice 10.
  EXPECT_EQ(k, 10);
}

TEST_F(TensionTest, StressAlongAStrip) {
  BoundaryHeights heights{};
  // Above the ground: every height is y and there is no soil stress.
  layerBoundaryHeightsAt(0.0f, 1.0f, heights);
  float sigma = -1.0f;
  overburdenStressAt(0.0f, heights, sigma);
  EXPECT_EQ(sigma, 0.0f);
  // Without groundwater nothing is submerged.
  layerBoundaryHeightsAt(0.0f, -3.0f, heights);
  overburdenStressAt(0.0f, heights, sigma);
  EXPECT_NEAR(sigma, 2.0f * 18.0f + 1.0f * 20.0f, 1e-4f);
  // With groundwater at -1: layer 1 is split, layer 2 buoyant.
  setWater({{-30.0f, -1.0f}, {30.0f, -1.0f}});
  overburdenStressAt(0.0f, heights, sigma);
  EXPECT_NEAR(sigma, 1.0f * 18.0f + 1.0f * 10.0f + 1.0f * 11.0f, 1e-4f);
  // Friction angle: on the ground Phi 1, on the boundary the mean.
  float phi = 0.0f;
  frictionAngleAt(0.0f, 0.0f, phi);
  EXPECT_EQ(phi, 30.0f);
  frictionAngleAt(0.0f, -2.0f, phi);
  EXPECT_EQ(phi, 25.0f);  // on the boundary of layers 1 and 2
  frictionAngleAt(0.0f, -5.0f, phi);
  EXPECT_EQ(phi, 20.0f);
}

TEST_F(TensionTest, IntegrationSteps) {
  TensionInput.reinforcement(1, kReinMu) = 1.0f;
  float T = -1.0f;
  integrateVerticalStressAlongLine(1, 0.0f, -1.0f, 0.1f, -1.0f, T);
  EXPECT_EQ(T, 0.0f);  // 0.1 m: no step
  integrateVerticalStressAlongLine(1, 0.0f, -1.0f, 1.0f, -1.0f, T);
  EXPECT_NEAR(T, 18.0f * 1.0f * std::tan(30.0f * GeometryConstants.pi / 180.0f), 1e-3f);
  // A strip whose part 1 ends at the right edge of the model is fully anchored.
  TensionInput.firstFacePoint = 1;
  TensionInput.reinforcement(1, kReinLevel) = -1.0f;
  TensionInput.reinforcement(1, kReinLength1) = 60.0f;
  integrateVerticalStressAlongLine(1, 0.0f, -1.0f, 1.0f, -1.0f, T);
  EXPECT_EQ(T, 1e11f);
  TensionInput.firstFacePoint = 0;
  // Face points missing: the strip ends are not computed.
  float e[8];
  EXPECT_FALSE(computeTensionElementEnds(1, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7]));
  EXPECT_TRUE(recorded(4604));
  float sum = -1.0f;
  sumTensionElementResistances(1.0f, sum);
  EXPECT_EQ(sum, 0.0f);
}

}  // namespace
