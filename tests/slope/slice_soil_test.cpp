// Weight, water and strength of the slices.
#include <cmath>
#include <utility>
#include <vector>

#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

class SliceSoilTest : public SlopeTest {
 protected:
  // Level ground at y = 0, layer 1 down to -4 (Gam 18, Gamb 10, c 5, phi 30),
  // layer 2 below (Gam 20, Gamb 11, c 12, phi 25); a circle about (0, 10)
  // with radius 16 (lowest point -6, in layer 2).
  void SetUp() override {
    SlopeTest::SetUp();
    setGround({{-30.0f, 0.0f}, {30.0f, 0.0f}});
    setLayer(1, {{-30.0f, -4.0f}, {30.0f, -4.0f}}, 18.0f, 10.0f, 5.0f, 30.0f);
    setLayer(2, {{-30.0f, -30.0f}, {30.0f, -30.0f}}, 20.0f, 11.0f, 12.0f, 25.0f);
    setCircle(0.0f, 10.0f, 16.0f);
  }
  // One slice of width 1 at each given centre.
  static void slices(std::initializer_list<float> xs) {
    prepare();
    auto& w = SlipCircleWork;
    resetSlipCircleResults();
    w.sliceWidth = 1.0f;
    w.sliceCount = 0;
    for (float x : xs) w.sliceCentreX(++w.sliceCount) = x;
    computeLayerHeightsAtSlices();
    computeWaterLevelsAtSlices();
    computeSliceBaseGeometry();
    computeFreeWaterOnSlices();
    computeSliceBaseSoil();
  }
};

TEST_F(SliceSoilTest, DrySliceWeighsItsLayersAndTakesTheBaseStrength) {
  slices({0.0f});
  const auto& w = SlipCircleWork;
  EXPECT_NEAR(w.sliceWeight(1), 4.0f * 18.0f + 2.0f * 20.0f, 1e-4f);
  EXPECT_FLOAT_EQ(w.sliceCohesion(1), 12.0f);
  EXPECT_NEAR(w.sliceFrictionAngle(1), 25.0f * GeometryConstants.pi / 180.0f, 1e-6f);
  EXPECT_EQ(w.sliceFreeWaterWeight(1), 0.0f);
  EXPECT_EQ(w.sliceBaseWaterForce(1), 0.0f);
  EXPECT_EQ(w.endWaterForces(kLeftWaterThrust), 0.0f);
  EXPECT_EQ(w.endWaterForces(kRightWaterThrust), 0.0f);
}

TEST_F(SliceSoilTest, WaterAboveTheGroundLoadsTheSliceAndItsBase) {
  setWater({{-30.0f, 1.5f}, {30.0f, 1.5f}});
  slices({0.0f});
  const auto& w = SlipCircleWork;
  EXPECT_NEAR(w.sliceFreeWaterWeight(1), 10.0f * 1.5f, 1e-4f);
  EXPECT_NEAR(w.sliceWeight(1), 4.0f * (10.0f + 10.0f) + 2.0f * (11.0f + 10.0f), 1e-4f);
  EXPECT_NEAR(w.sliceBaseWaterForce(1), 10.0f * (1.5f + 6.0f), 1e-4f);
  // A single slice has both end faces: the thrust at each from the head
  // above the circle there.
  const float yf = 10.0f - std::sqrt(256.0f - 0.25f);
  const float head = 1.5f - yf;
  EXPECT_NEAR(w.endWaterForces(kLeftWaterThrust), 10.0f * head * head / 2.0f, 1e-2f);
  EXPECT_NEAR(w.endWaterForces(kRightWaterThrust), 10.0f * head * head / 2.0f, 1e-2f);
  EXPECT_NEAR(w.endWaterForces(kLeftWaterLever), 10.0f - (yf + head / 3.0f), 1e-4f);
}

// The end faces of a single slice at x = 0 lie at -0.5 and +0.5. A face the
// groundwater line reaches takes its level there; a face beyond the line's
// end takes the height of that end, never the level of an earlier circle.
TEST_F(SliceSoilTest, EndFaceWaterLevelIsTakenAfreshForEveryFace) {
  const float yf = 10.0f - std::sqrt(256.0f - 0.25f);  // the circle at both faces
  const auto thrust = [yf](float level) { return 10.0f * (level - yf) * (level - yf) / 2.0f; };
  struct Case {
    std::vector<fixture::Point> line;
    float left, right;  // expected levels at the faces
    const char* what;
  };
  const Case cases[] = {
      {{{-30.0f, -3.0f}, {30.0f, 3.0f}}, -0.05f, 0.05f, "both faces on the line"},
      {{{-0.2f, -2.0f}, {30.0f, -2.0f}}, -2.0f, -2.0f, "left face beyond the line's start"},
      {{{-30.0f, -1.0f}, {0.2f, -1.0f}}, -1.0f, -1.0f, "right face beyond the line's end"},
      {{{-30.0f, 1.5f}, {30.0f, 1.5f}}, 1.5f, 1.5f, "both on the line again"},
      {{{-0.3f, -2.5f}, {0.3f, -2.5f}}, -2.5f, -2.5f, "both faces beyond the line"},
  };
  for (const Case& c : cases) {
    fixture::setWater(c.line);
    slices({0.0f});
    const auto& w = SlipCircleWork;
    EXPECT_NEAR(w.endWaterForces(kLeftWaterThrust), thrust(c.left), 1e-2f) << c.what;
    EXPECT_NEAR(w.endWaterForces(kRightWaterThrust), thrust(c.right), 1e-2f) << c.what;
  }
}

TEST_F(SliceSoilTest, WaterInsideTheColumnSplitsTheWeight) {
  setWater({{-30.0f, -2.0f}, {30.0f, -2.0f}});
  slices({0.0f});
  const auto& w = SlipCircleWork;
  EXPECT_NEAR(w.sliceWeight(1), 2.0f * 18.0f + 2.0f * 20.0f + 2.0f * 21.0f, 1e-4f);
  EXPECT_NEAR(w.sliceBaseWaterForce(1), 10.0f * 4.0f, 1e-4f);
  EXPECT_EQ(w.sliceFreeWaterWeight(1), 0.0f);
}

TEST_F(SliceSoilTest, FrictionAndCohesionTakeTheDesignFactors) {
  CalcParameters.slopeMethod = 2;
  PartialFactors.slopeFrictionFactor = 1.25f;
  PartialFactors.slopeCohesionFactor = 1.25f;
  PartialFactors.slopePermanentFactor = 1.0f;
  SoilLayers.parameters(2, kSoilPhi) = 30.0f;
  slices({0.0f});
  EXPECT_NEAR(SlipCircleWork.sliceFrictionAngle(1) * 180.0f / GeometryConstants.pi, 24.79f, 0.01f);
  EXPECT_NEAR(SlipCircleWork.sliceCohesion(1), 12.0f * 0.8f, 1e-5f);
}

// A slice whose base lies above the ground keeps no strength of an earlier
// circle.
TEST_F(SliceSoilTest, StrengthIsClearedForEveryCircle) {
  slices({0.0f});
  ASSERT_GT(SlipCircleWork.sliceCohesion(1), 0.0f);
  setCircle(0.0f, 20.0f, 16.0f);  // base at y = 4, above the ground
  slices({0.0f});
  EXPECT_EQ(SlipCircleWork.sliceCohesion(1), 0.0f);
  EXPECT_EQ(SlipCircleWork.sliceFrictionAngle(1), 0.0f);
  EXPECT_EQ(SlipCircleWork.sliceWeight(1), 0.0f);
}

// A wall in the slice: its weight replaces the soil it covers.
TEST_F(SliceSoilTest, WallWeightReplacesTheSoilItCovers) {
  WallModel.outlineCount = 4;
  WallModel.foundationUnitWeight = 25.0f;
  const float xs[] = {-1.0f, 1.0f, 1.0f, -1.0f}, ys[] = {1.0f, 1.0f, -3.0f, -3.0f};
  for (int k = 1; k <= 4; ++k) GroundPoints.outlineX(k) = xs[k - 1], GroundPoints.outlineY(k) = ys[k - 1];
  slices({0.0f});
  const auto& w = SlipCircleWork;
  EXPECT_EQ(w.wallCrossingCount, 2);
  // Wall from -3 to 1 (4 m), soil of layer 1 from -4 to -3, layer 2 from -6 to -4.
  EXPECT_NEAR(w.sliceWeight(1), 4.0f * 25.0f + 1.0f * 18.0f + 2.0f * 20.0f, 1e-4f);
  // A centre line through a vertex (the gable at x = 0) crosses three edges:
  // it is moved 1 mm to the left for the wall only.
  WallModel.outlineCount = 5;
  const float gx[] = {-1.0f, 0.0f, 1.0f, 1.0f, -1.0f}, gy[] = {1.0f, 2.0f, 1.0f, -3.0f, -3.0f};
  for (int k = 1; k <= 5; ++k) GroundPoints.outlineX(k) = gx[k - 1], GroundPoints.outlineY(k) = gy[k - 1];
  slices({0.0f});
  EXPECT_EQ(SlipCircleWork.wallCrossingCount, 2);
  EXPECT_NEAR(SlipCircleWork.wallCrossingY(2), 1.999f, 1e-4f);
  EXPECT_NEAR(SlipCircleWork.sliceWeight(1), 4.999f * 25.0f + 1.0f * 18.0f + 2.0f * 20.0f, 1e-2f);
}

TEST_F(SliceSoilTest, TooManyWallCrossingsAreAnError) {
  // A comb: 61 edges crossing x = 0.5.
  const int n = 62;
  for (int k = 1; k <= n; ++k) {
    GroundPoints.outlineX(k) = k % 2 == 1 ? 0.0f : 1.0f;
    GroundPoints.outlineY(k) = -5.0f + 0.1f * static_cast<float>(k);
  }
  WallModel.outlineCount = n;
  slices({0.5f});
  EXPECT_TRUE(recorded(4513));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

}  // namespace
