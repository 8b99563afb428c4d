// Slices of a slip body, heights at their centre lines, base geometry and
// the crossings of a circle with a boundary.
#include <cmath>

#include "model/messages/messages.h"
#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

TEST_F(SlopeTest, SliceCountFollowsTheSliceWidth) {
  struct Case {
    float width, s;
    int n;
  } cases[] = {{10.0f, 1.0f, 10}, {10.5f, 1.0f, 11}, {2000.0f, 1.0f, 150}, {5.0f, 1.0f, 10}};
  for (const auto& c : cases) {
    SlipCircleWork.bodyLeftX = 2.0f;
    SlipCircleWork.bodyRightX = 2.0f + c.width;
    CalcParameters.verticalSliceWidth = c.s;
    buildSliceGrid();
    EXPECT_EQ(SlipCircleWork.sliceCount, c.n) << c.width;
    EXPECT_NEAR(SlipCircleWork.sliceWidth, c.width / c.n, 1e-4f);
    EXPECT_NEAR(SlipCircleWork.sliceCentreX(1), 2.0f + 0.5f * c.width / c.n, 1e-4f);
  }
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

TEST_F(SlopeTest, SliceGridEndsAtTheWedgeFeet) {
  SlipCircleWork.bodyLeftX = 0.0f;
  SlipCircleWork.bodyRightX = 20.0f;
  SlipCircleWork.leftEndKind = 2;
  SlipCircleWork.leftWedgeA(1) = 2.0f;
  SlipCircleWork.rightEndKind = 2;
  SlipCircleWork.rightWedgeA(1) = 12.0f;
  CalcParameters.endWedges = 2;  // only the left wedge counts
  buildSliceGrid();
  EXPECT_NEAR(SlipCircleWork.sliceCentreX(1) - SlipCircleWork.sliceWidth / 2.0f, 2.0f, 1e-5f);
  EXPECT_NEAR(SlipCircleWork.sliceCentreX(SlipCircleWork.sliceCount) + SlipCircleWork.sliceWidth / 2.0f, 20.0f, 1e-4f);
  CalcParameters.endWedges = 4;
  buildSliceGrid();
  EXPECT_NEAR(SlipCircleWork.sliceCentreX(SlipCircleWork.sliceCount) + SlipCircleWork.sliceWidth / 2.0f, 12.0f, 1e-4f);
}

// A slice width of 0 is an error, not a division by zero; a body without
// width gets no slices and a warning, so the search goes on without it.
TEST_F(SlopeTest, DegenerateSliceInputGivesAMessage) {
  SlipCircleWork.bodyLeftX = 0.0f;
  SlipCircleWork.bodyRightX = 10.0f;
  CalcParameters.verticalSliceWidth = 0.0f;
  buildSliceGrid();
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(4625));
  ProgramControl.programState = kStateOk;
  CalcParameters.verticalSliceWidth = 1.0f;
  for (const float right : {0.0f, -0.5f}) {
    resetMessageLog();
    resetShownMessages(1);
    SlipCircleWork.sliceCount = 7;
    SlipCircleWork.bodyRightX = right;
    buildSliceGrid();
    EXPECT_EQ(ProgramControl.programState, kStateWarnings) << right;
    EXPECT_EQ(SlipCircleWork.sliceCount, 0) << right;
    EXPECT_TRUE(recorded(-4626)) << right;
  }
}

TEST_F(SlopeTest, HeightsComeFromTheFirstSegmentAndMissingOnesAreErrors) {
  setGround({{0.0f, 0.0f}, {5.0f, 5.0f}, {10.0f, 0.0f}});
  setLayer(1, {{0.0f, -10.0f}, {10.0f, -10.0f}}, 18.0f, 10.0f, 0.0f, 30.0f);
  prepare();
  SlipCircleWork.sliceCount = 3;
  SlipCircleWork.sliceCentreX(1) = 2.0f;
  SlipCircleWork.sliceCentreX(2) = 5.0f;  // the shared point of two segments
  SlipCircleWork.sliceCentreX(3) = 8.0f;
  computeLayerHeightsAtSlices();
  EXPECT_FLOAT_EQ(SlipCircleWork.sliceLayerHeight(0, 1), 2.0f);
  EXPECT_FLOAT_EQ(SlipCircleWork.sliceLayerHeight(0, 2), 5.0f);
  EXPECT_FLOAT_EQ(SlipCircleWork.sliceLayerHeight(0, 3), 2.0f);
  EXPECT_FLOAT_EQ(SlipCircleWork.sliceLayerHeight(1, 2), -10.0f);
  SlipCircleWork.sliceCentreX(3) = 11.0f;
  computeLayerHeightsAtSlices();
  EXPECT_TRUE(recorded(4508));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

TEST_F(SlopeTest, WaterLevelsOnlyWithGroundwater) {
  SlipCircleWork.sliceCount = 1;
  SlipCircleWork.sliceCentreX(1) = 3.0f;
  computeWaterLevelsAtSlices();  // groundwater off: nothing, no message
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  setWater({{0.0f, 1.0f}, {10.0f, 2.0f}});
  prepare();
  computeWaterLevelsAtSlices();
  EXPECT_NEAR(SlipCircleWork.sliceWaterLevel(1, 1), 1.3f, 1e-5f);
  EXPECT_NEAR(SlipCircleWork.sliceWaterSlope(1, 1), 0.1f, 1e-6f);
  SlipCircleWork.sliceCentreX(1) = -1.0f;
  computeWaterLevelsAtSlices();
  EXPECT_TRUE(recorded(4509));
}

TEST_F(SlopeTest, BaseGeometry) {
  setCircle(5.0f, 10.0f, 4.0f);
  SlipCircleWork.sliceCount = 3;
  SlipCircleWork.sliceCentreX(1) = 5.0f;  // below the centre
  SlipCircleWork.sliceCentreX(2) = 9.0f;  // end of the horizontal diameter
  SlipCircleWork.sliceCentreX(3) = 3.0f;
  computeSliceBaseGeometry();
  const auto& w = SlipCircleWork;
  EXPECT_EQ(w.sliceBaseAngle(1), 0.0f);
  EXPECT_EQ(w.sliceCosAlpha(1), 1.0f);
  EXPECT_FLOAT_EQ(w.sliceBaseAngle(2), 0.5f * GeometryConstants.pi);
  EXPECT_FLOAT_EQ(w.sliceSinAlpha(2), 1.0f);
  EXPECT_NEAR(w.sliceBaseAngle(3), std::asin(-0.5f), 1e-6f);
  EXPECT_FLOAT_EQ(w.sliceBaseAngleCopy(3), w.sliceBaseAngle(3));
  EXPECT_FLOAT_EQ(w.sliceLever(3), 4.0f);
}

TEST_F(SlopeTest, CircleCrossingsWithABoundary) {
  // Tangent: no crossing.
  setGround({{0.0f, 0.0f}, {10.0f, 0.0f}});
  prepare();
  setCircle(5.0f, 4.0f, 4.0f);
  int n = -1;
  intersectCircleWithLayerLines(0, n);
  EXPECT_EQ(n, 0);
  // Two segments meeting at a crossing give one point.
  setGround({{0.0f, 0.0f}, {2.0f, 0.0f}, {10.0f, 0.0f}});
  prepare();
  setCircle(5.0f, 4.0f, 5.0f);  // crosses y = 0 at x = 2 and x = 8
  intersectCircleWithLayerLines(0, n);
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(SlipCircleWork.circleCrossingX(1), 2.0f, 1e-4f);
  EXPECT_NEAR(SlipCircleWork.circleCrossingX(2), 8.0f, 1e-4f);
  // A crossing above the centre on the left becomes (xc - r, yc) ...
  setGround({{-10.0f, 8.0f}, {10.0f, 8.0f}});
  prepare();
  setCircle(0.0f, 5.0f, 4.0f);
  intersectCircleWithLayerLines(0, n);
  ASSERT_EQ(n, 2);
  EXPECT_FLOAT_EQ(SlipCircleWork.circleCrossingX(1), -4.0f);
  EXPECT_FLOAT_EQ(SlipCircleWork.circleCrossingY(1), 5.0f);
  EXPECT_FLOAT_EQ(SlipCircleWork.circleCrossingX(2), 4.0f);
  // ... and is dropped, with the second root of the segment, when the
  // boundary starts right of that point.
  setGround({{-3.0f, 8.0f}, {10.0f, 8.0f}});
  prepare();
  intersectCircleWithLayerLines(0, n);
  EXPECT_EQ(n, 0);
}

// A vertical step of the ground is crossed only within its height.
TEST_F(SlopeTest, VerticalSegmentIsCrossedWithinItsHeight) {
  setGround({{0.0f, 0.0f}, {5.0f, 0.0f}, {5.0f, 2.0f}, {10.0f, 2.0f}});
  prepare();
  setCircle(5.0f, 10.0f, 11.0f);  // meets x = 5 at y = -1, below the step
  int n = 0;
  intersectCircleWithLayerLines(0, n);
  for (int k = 1; k <= SlipCircleWork.circleCrossingCount; ++k)
    EXPECT_NE(SlipCircleWork.circleCrossingX(k), 5.0f);
  setCircle(5.0f, 11.0f, 10.0f);  // meets x = 5 at y = 1, on the step
  intersectCircleWithLayerLines(0, n);
  bool onStep = false;
  for (int k = 1; k <= SlipCircleWork.circleCrossingCount; ++k)
    onStep = onStep || (SlipCircleWork.circleCrossingX(k) == 5.0f && std::fabs(SlipCircleWork.circleCrossingY(k) - 1.0f) < 1e-4f);
  EXPECT_TRUE(onStep);
}

// More crossings than the list holds: the list keeps 10, the count says how
// many there were, and a warning is raised.
TEST_F(SlopeTest, CrossingListKeepsItsCapacity) {
  // A zig-zag ground line around y = 0 (20 segments) under a wide flat
  // circle bottom: one crossing per segment.
  for (int k = 1; k <= 21; ++k) {
    SoilLayers.boundaryX(0, k) = -30.0f + 3.0f * static_cast<float>(k - 1);
    SoilLayers.boundaryY(0, k) = k % 2 == 1 ? 1.0f : -1.0f;
  }
  SoilLayers.boundaryPointCount(0) = 21;
  prepare();
  setCircle(0.0f, 4000.0f, 4000.0f);
  int n = 0;
  intersectCircleWithLayerLines(0, n);
  EXPECT_GT(n, 10);
  EXPECT_EQ(SlipCircleWork.circleCrossingCount, 10);
  EXPECT_TRUE(recorded(4628));
}

}  // namespace
