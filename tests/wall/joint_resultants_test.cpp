// Joint resultants along the wall back, on a wall without self-weight so
// that every force is placed by hand. The reference for the crossing of the
// resultant with the joint level is the moment balance about that point:
// xc = sum[V * px - H * (py - level)] / sum V, with H positive towards the
// front and V downwards.
#include <gtest/gtest.h>

#include "resistance_test_env.h"
#include "wall/joint_resultants.h"
#include "wall/pressure_messages.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wedge_work.h"

namespace {

class JointResultantTest : public walltest::ResistanceTest {
 protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    walltest::zero(WedgeWork);
    walltest::zero(EarthPressureResults);
    walltest::zero(StepSoilLoads);
    ResultSets.currentSet = 1;
    RunIndices.variantFlag = 1;
    WallModel.wallType = kWallTypeRetaining;
  }

  // A 1 m wide block from y = bottom to bottom + 3 with its back at x = 0.
  void block(float bottom) {
    const float px[] = {0.0f, 0.0f, -1.0f, -1.0f};
    const float py[] = {bottom + 3.0f, bottom, bottom, bottom + 3.0f};
    for (int k = 1; k <= 4; ++k) {
      GroundPoints.outlineX[k] = px[k - 1];
      GroundPoints.outlineY[k] = py[k - 1];
      JointWorkArrays.runX[k] = px[k - 1];
      JointWorkArrays.runY[k] = py[k - 1];
    }
    GroundPoints.outlineX[5] = px[0];  // closed as the earth-pressure pass closes it
    GroundPoints.outlineY[5] = py[0];
    WallModel.outlineCount = 4;
    WallModel.firstWallPoint = 2;
    WallModel.lastWallPoint = 3;
    RunIndices.runPointCount = 4;
    RunIndices.runFirstFoundation = 2;
    RunIndices.runLastFoundation = 3;
    WedgeWork.backWaterX = WedgeWork.frontWaterX = 0.0f;
    WedgeWork.backWaterY = WedgeWork.frontWaterY = bottom + 3.0f;
    WedgeWork.thrustX = -0.5f;
    WedgeWork.thrustY = bottom + 3.0f;
  }

  // Earth pressure so far: H = 10 at y = 2, V = 5 at x = 1.
  static void earth() {
    WallForceSums.earthSumH = 10.0f;
    WallForceSums.earthSumYH = 20.0f;
    WallForceSums.earthSumV = 5.0f;
    WallForceSums.earthSumXV = 5.0f;
  }
};

TEST_F(JointResultantTest, EarthPressureAndLoadsAboveTheJointMeetByMoments) {
  block(0.0f);
  earth();
  // Step at y = 1, 0.5 m high: the joint lies at 0.75.
  const float level = 0.75f;
  computeJointResultant(1, 0.0f, 1.0f, 0.0f, -0.5f, 1);
  EXPECT_NEAR(WedgeWork.resultantJointX, (5.0f * 1.0f - 10.0f * (2.0f - level)) / 5.0f, 1e-4f);  // -1.5

  // A point load on the wall, V = 20 at (-0.5, 3), and soil on a step,
  // 8 kN/m at (0.5, 2): both lie above the joint.
  CalcOptions.wallLoadsOn = kYes;
  RunIndices.wallLoadCount = 1;
  JointWorkArrays.runWallLoads(1, 2) = 20.0f;
  LoadTables.wallLoadX[1] = -0.5f;
  LoadTables.wallLoadY[1] = 3.0f;
  StepSoilLoads.set[1].stepLoadCount = 1;
  StepSoilLoads.set[1].stepLoadX[1] = 0.5f;
  StepSoilLoads.set[1].stepLoadY[1] = 2.0f;
  StepSoilLoads.set[1].stepLoadForce[1] = 8.0f;
  block(0.0f);
  computeJointResultant(1, 0.0f, 1.0f, 0.0f, -0.5f, 1);
  const float xc = (5.0f * 1.0f - 10.0f * (2.0f - level) + 20.0f * -0.5f + 8.0f * 0.5f) / 33.0f;
  EXPECT_NEAR(WedgeWork.resultantJointX, xc, 1e-4f);
  EXPECT_NEAR(WedgeWork.jointResultantH, 10.0f, 1e-5f);
  EXPECT_NEAR(WedgeWork.jointResultantV, 33.0f, 1e-4f);
  const EarthPressureSetRecord& rec = EarthPressureResults.set[1];
  EXPECT_NEAR(rec.jointLevel[1], 1.0f - 0.25f + 0.0005f, 1e-6f);
  EXPECT_EQ(rec.jointMidX[1], -0.5f);
  EXPECT_EQ(rec.jointWidth[1], 1.0f);
  EXPECT_NEAR(rec.jointMoment[1], 33.0f * (-0.5f - xc), 1e-3f);
  EXPECT_EQ(WedgeWork.thrustX, WedgeWork.resultantJointX);  // the line of thrust moved on

  // Loads count only for steps at or below their own height: a step at 2.5
  // does not carry the soil at 2.
  block(0.0f);
  computeJointResultant(1, 0.0f, 2.5f, 0.0f, -0.5f, 2);
  EXPECT_NEAR(WedgeWork.jointResultantV, 25.0f, 1e-4f);
  // Without a recorded step index nothing is stored and the thrust stays.
  const float thrust = WedgeWork.thrustX;
  computeJointResultant(1, 0.0f, 1.0f, 0.0f, -0.5f, 0);
  EXPECT_EQ(WedgeWork.thrustX, thrust);
  EXPECT_EQ(rec.jointH[3], 0.0f);
}

// A wall whose top lies at y = 0: a line load standing on it has the ground
// height 0 there, which is a height like any other (no message 5549).
TEST_F(JointResultantTest, LineLoadOnAWallTopAtLevelZero) {
  block(-3.0f);
  earth();
  CalcOptions.lineLoadsOn = kYes;
  RunIndices.lineLoadCount = 1;
  JointWorkArrays.runLineX[1] = -0.5f;
  JointWorkArrays.runLineLoad[1] = 15.0f;
  computeJointResultant(1, 0.0f, -1.0f, 0.0f, -0.5f, 1);
  EXPECT_FALSE(recorded(kMsgLineLoadOverNoWall));
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_NEAR(WedgeWork.jointResultantV, 20.0f, 1e-4f);
}

TEST_F(JointResultantTest, FrontResistanceCountsInSituationOneBelowItsLevel) {
  block(0.0f);
  earth();
  CalcOptions.earthResistance = 2;
  CalcParameters.verticalEarthResistanceOn = kNo;
  SetResultsRecord& own = RunResults.set[1];
  own.resistanceForceX = -1.0f;
  own.resistanceForceY = 1.5f;
  own.resistanceForceH = 4.0f;
  own.resistanceForceV = 1.0f;
  computeJointResultant(1, 0.0f, 1.0f, 0.0f, -0.5f, 1);
  EXPECT_NEAR(WedgeWork.jointResultantH, 6.0f, 1e-5f);
  EXPECT_NEAR(WedgeWork.jointResultantV, 5.0f, 1e-5f);  // no vertical part without the choice
  const float level = 0.75f;
  const float xc = (5.0f * 1.0f - 10.0f * (2.0f - level) + 4.0f * (1.5f - level)) / 5.0f;
  EXPECT_NEAR(WedgeWork.resultantJointX, xc, 1e-4f);
  block(0.0f);
  computeJointResultant(2, 0.0f, 1.0f, 0.0f, -0.5f, 1);  // not in situation 2
  EXPECT_NEAR(WedgeWork.jointResultantH, 10.0f, 1e-5f);
}

TEST_F(JointResultantTest, WaterOnTheFacesOnlyWithGroundwater) {
  block(0.0f);
  earth();
  WaterLines.gwPointCount = 2;
  WaterLines.gwX[1] = -10.0f;
  WaterLines.gwY[1] = 2.0f;
  WaterLines.gwX[2] = 10.0f;
  WaterLines.gwY[2] = 2.0f;
  computeJointResultant(1, 0.0f, 1.0f, 0.0f, -0.5f, 1);
  EXPECT_EQ(WedgeWork.backWaterSums[3], 0.0f);
  EXPECT_EQ(WedgeWork.frontWaterSums[3], 0.0f);

  block(0.0f);
  CalcOptions.groundwaterOn = kYes;
  computeJointResultant(1, 0.0f, 1.0f, 0.0f, -0.5f, 1);
  EXPECT_GT(WedgeWork.backWaterSums[3], 0.0f);   // pressing towards the front
  EXPECT_LT(WedgeWork.frontWaterSums[3], 0.0f);  // pressing towards the back
  EXPECT_EQ(WedgeWork.backWaterX, 0.0f);
  EXPECT_EQ(WedgeWork.frontWaterX, -1.0f);
}

}  // namespace
