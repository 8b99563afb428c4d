// Classification of trial circles and the ends of their slip bodies.
#include <cmath>

#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

class ClassifyTest : public SlopeTest {
 protected:
  void SetUp() override {
    SlopeTest::SetUp();
    setGround({{-20.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 10.0f}, {50.0f, 10.0f}});
    setLayer(1, {{-20.0f, -30.0f}, {50.0f, -30.0f}}, 18.0f, 10.0f, 5.0f, 30.0f);
    prepare();
  }
  static int classify(float xc, float yc, float r) {
    setCircle(xc, yc, r);
    int result = -1;
    classifySlipCircle(0, 3, result);
    return result;
  }
};

TEST_F(ClassifyTest, UsableCircleHasItsBodyBetweenTheGroundCrossings) {
  EXPECT_EQ(classify(12.0f, 18.0f, 20.0f), 2);
  EXPECT_NEAR(SlipCircleWork.bodyLeftX, 12.0f - std::sqrt(76.0f), 1e-4f);
  EXPECT_NEAR(SlipCircleWork.bodyRightX, 12.0f + std::sqrt(336.0f), 1e-4f);
  // The arc is the evaluation's to draw once the left end is settled
  // (CircleEvaluationTest.ViewDrawsTheBodyFromItsLeftEnd).
  EXPECT_TRUE(gfx::recording().primitives.empty());
}

TEST_F(ClassifyTest, UnusableCirclesGiveThree) {
  EXPECT_EQ(classify(-30.0f, 18.0f, 20.0f), 3);  // centre left of the ground line
  EXPECT_EQ(classify(60.0f, 18.0f, 20.0f), 3);   // centre right of it
  EXPECT_EQ(classify(30.0f, 5.0f, 8.0f), 3);     // centre below the ground line
  EXPECT_EQ(classify(12.0f, 18.0f, 50.0f), 3);   // reaches the bottom of the lowest layer
  SoilLayers.layerCount = 0;                     // no layer: every circle meeting the ground
  EXPECT_EQ(classify(12.0f, 18.0f, 20.0f), 3);
  EXPECT_FALSE(recorded(4624));
}

TEST_F(ClassifyTest, OtherCrossingCountsRaiseTheWarning) {
  // Touching the ground line: no crossing at all.
  EXPECT_EQ(classify(0.0f, 5.0f, 5.0f), 0);
  EXPECT_TRUE(recorded(4624));
  // One crossing: the ground line ends inside the circle.
  setGround({{-20.0f, 0.0f}, {2.0f, 0.0f}});
  setLayer(1, {{-20.0f, -30.0f}, {2.0f, -30.0f}}, 18.0f, 10.0f, 5.0f, 30.0f);
  prepare();
  EXPECT_EQ(classify(0.0f, 3.0f, 5.0f), 1);
  // Three crossings.
  // Three crossings: in at x = -5, out on the way down, in again on the
  // way up, and the line ends inside the circle.
  setGround({{-20.0f, 0.0f}, {0.0f, 0.0f}, {2.0f, -5.0f}, {2.5f, 0.0f}});
  setLayer(1, {{-20.0f, -30.0f}, {2.5f, -30.0f}}, 18.0f, 10.0f, 5.0f, 30.0f);
  prepare();
  EXPECT_EQ(classify(-1.0f, 3.0f, 5.0f), 3);
  EXPECT_EQ(ProgramControl.programState, kStateWarnings);
}

// The first crossing is never above the centre: a crossing above the centre
// is stored as the end of the horizontal diameter.
TEST_F(ClassifyTest, CrossingAboveTheCentreBecomesTheDiameterEnd) {
  setGround({{-20.0f, 12.0f}, {-2.0f, 12.0f}, {0.0f, 0.0f}, {50.0f, 0.0f}});
  prepare();
  EXPECT_EQ(classify(0.0f, 10.0f, 5.0f), 2);
  EXPECT_FLOAT_EQ(SlipCircleWork.bodyLeftX, -5.0f);
  EXPECT_GT(SlipCircleWork.bodyRightX, -2.0f);
  EXPECT_LT(SlipCircleWork.bodyRightX, 0.0f);
}

TEST_F(ClassifyTest, FourCrossingsRightOfTheWallTakeTheSecondPair) {
  setGround({{-30.0f, 0.0f}, {-3.0f, 0.0f}, {-1.0f, -2.0f}, {1.0f, -2.0f}, {3.0f, 0.0f}, {30.0f, 0.0f}});
  setLayer(1, {{-30.0f, -50.0f}, {30.0f, -50.0f}}, 18.0f, 10.0f, 5.0f, 30.0f);
  prepare();
  WallModel.outlineCount = 4;
  WallModel.firstWallPoint = 2;
  WallModel.lastWallPoint = 3;
  GroundPoints.outlineX(2) = -10.0f;  // the wall between the first two crossings
  GroundPoints.outlineX(3) = -5.0f;
  EXPECT_EQ(classify(0.0f, 99.0f, 100.0f), 4);
  EXPECT_LT(SlipCircleWork.bodyRightX, 0.0f);  // crossings 1 and 2
  GroundPoints.outlineX(2) = -25.0f;            // both first crossings right of the wall
  GroundPoints.outlineX(3) = -26.0f;
  EXPECT_EQ(classify(0.0f, 99.0f, 100.0f), 4);
  EXPECT_GT(SlipCircleWork.bodyLeftX, 0.0f);
  EXPECT_NEAR(SlipCircleWork.bodyRightX, std::sqrt(10000.0f - 99.0f * 99.0f), 1e-2f);
}

// Right end in a uniform layer under level ground: the foot where the circle
// is no steeper than the active plane, and a straight line to the ground.
TEST_F(SlopeTest, RightEndWedgeLineRisesToTheGround) {
  setGround({{-30.0f, 0.0f}, {40.0f, 0.0f}});
  setLayer(1, {{-30.0f, -30.0f}, {40.0f, -30.0f}}, 18.0f, 10.0f, 0.0f, 30.0f);
  prepare();
  setCircle(0.0f, 2.0f, 10.0f);
  int result = 0;
  classifySlipCircle(0, 3, result);
  ASSERT_EQ(result, 2);
  findSlipBodyRightEnd(2, 3);
  const auto& w = SlipCircleWork;
  ASSERT_EQ(w.rightEndKind, 2);
  ASSERT_GE(w.rightWedgeCount, 2);
  // The foot lies where the circle's inclination reaches 60 degrees.
  const float theta = std::atan2(w.rightWedgeA(1), 2.0f - w.rightWedgeB(1));
  EXPECT_NEAR(theta, 60.0f * GeometryConstants.pi / 180.0f, GeometryConstants.pi / 360.0f + 1e-4f);
  EXPECT_NEAR(w.rightWedgeB(w.rightWedgeCount), 0.0f, 1e-3f);
  EXPECT_GE(w.rightWedgeA(w.rightWedgeCount), w.bodyRightX);
  EXPECT_GT(w.rightWedgeA(w.rightWedgeCount), w.rightWedgeA(1));
}

TEST_F(SlopeTest, NarrowBodyOrSteepLayerGivesNoWedge) {
  setGround({{-30.0f, 0.0f}, {40.0f, 0.0f}});
  setLayer(1, {{-30.0f, -30.0f}, {40.0f, -30.0f}}, 18.0f, 10.0f, 0.0f, 65.0f);
  prepare();
  setCircle(0.0f, 2.0f, 10.0f);
  int result = 0;
  classifySlipCircle(0, 3, result);
  findSlipBodyRightEnd(2, 3);
  EXPECT_EQ(SlipCircleWork.rightEndKind, 0);  // design friction above 60 degrees
  findSlipBodyLeftEnd(3);
  EXPECT_EQ(SlipCircleWork.leftEndKind, 0);
  SlipCircleWork.bodyLeftX = 1.0f;
  SlipCircleWork.bodyRightX = 1.05f;  // narrower than 0.01 r
  SoilLayers.parameters(1, kSoilPhi) = 30.0f;
  findSlipBodyRightEnd(2, 3);
  EXPECT_EQ(SlipCircleWork.rightEndKind, 0);
}

TEST_F(SlopeTest, LeftEndFootAndWallInputs) {
  setGround({{-30.0f, 0.0f}, {40.0f, 0.0f}});
  setLayer(1, {{-30.0f, -30.0f}, {40.0f, -30.0f}}, 18.0f, 10.0f, 0.0f, 30.0f);
  prepare();
  setCircle(0.0f, 2.0f, 10.0f);
  int result = 0;
  classifySlipCircle(0, 3, result);
  findSlipBodyLeftEnd(3);
  const auto& w = SlipCircleWork;
  ASSERT_EQ(w.leftEndKind, 2);
  // Passive plane 45 - phi / 2 = 30 degrees: the foot where the circle is
  // no steeper than that.
  const float theta = std::atan2(-w.leftWedgeA(1), 2.0f - w.leftWedgeB(1));
  EXPECT_NEAR(theta, 30.0f * GeometryConstants.pi / 180.0f, GeometryConstants.pi / 360.0f + 1e-4f);
  EXPECT_EQ(JointWorkArrays.runX(1), w.leftWedgeA(1));
  EXPECT_EQ(RunIndices.runPointCount, 1);
  EXPECT_EQ(RunIndices.runLastFoundation, 1);
}

TEST_F(SlopeTest, MissingBoundaryBelowTheCircleIsAnError) {
  setGround({{-30.0f, 0.0f}, {40.0f, 0.0f}});
  setLayer(1, {{-30.0f, -30.0f}, {2.0f, -30.0f}}, 18.0f, 10.0f, 0.0f, 30.0f);
  prepare();
  setCircle(0.0f, 2.0f, 10.0f);
  SlipCircleWork.bodyLeftX = -std::sqrt(96.0f);
  SlipCircleWork.bodyRightX = std::sqrt(96.0f);
  findSlipBodyRightEnd(2, 3);
  EXPECT_TRUE(recorded(4504));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

}  // namespace
