// Front earth resistance, loads on the wall, wind and the resultants of a
// wall-check pass, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/world_window.h"
#include "kit/graphics/recording.h"
#include "resistance_test_env.h"
#include "wall/front_resistance.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/joint_diagram_work.h"
#include "wall/records/resultant_results.h"
#include "wall/resultants.h"

namespace {

class ResultantsTest : public walltest::ResistanceTest {
 protected:
  void SetUp() override {
    ResistanceTest::SetUp();
    walltest::zero(EarthPressureResults);
    walltest::zero(ResultantResults);
    walltest::zero(LoadResultant);
    walltest::zero(BaseLineWork);
    walltest::zero(SwitchedOffChecks);
    ResultSets.currentSet = 1;
    RunIndices.variantFlag = 1;
    WallModel.wallType = kWallTypeRetaining;
    CalcOptions.bearingCheckOn = kYes;
    CalcOptions.slidingCheckOn = kYes;
    CalcOptions.overturningCheckOn = kYes;
    CalcOptions.settlementCheckOn = kYes;
    CalcOptions.switch10 = kYes;
  }

  // A run outline with a horizontal base 2 m wide: the first foundation
  // point (the heel, P1) at (2, 0), the last (P2) at (0, 0).
  static void base() {
    const float px[] = {2.0f, 2.0f, 0.0f, 0.0f};
    const float py[] = {3.0f, 0.0f, 0.0f, 3.0f};
    for (int k = 1; k <= 4; ++k) {
      JointWorkArrays.runX[k] = px[k - 1];
      JointWorkArrays.runY[k] = py[k - 1];
      GroundPoints.outlineX[k] = px[k - 1];
      GroundPoints.outlineY[k] = py[k - 1];
    }
    RunIndices.runPointCount = 4;
    RunIndices.runFirstFoundation = 2;
    RunIndices.runLastFoundation = 3;
    WallModel.outlineCount = 4;
    WallModel.firstWallPoint = 2;
    WallModel.lastWallPoint = 3;
  }
};

// V = 100 kN/m, H = 0, 0.2 m right of the middle: the resultant meets the
// base at x = 1.2 (y0 is the heel level when sumH is 0).
TEST_F(ResultantsTest, BaseResultantOnTheBase) {
  base();
  WallForceSums.sumV = 100.0f;
  WallForceSums.sumVx = 120.0f;
  computeBaseResultant(1);
  EXPECT_EQ(WallForceSums.sumH, 1e-8f);
  EXPECT_NEAR(LoadResultant.loadResultantX, 1.2f, 1e-4f);
  EXPECT_NEAR(LoadResultant.loadResultantY, 0.0f, 1e-6f);
  EXPECT_EQ(LoadResultant.loadResultantV, 100.0f);
  EXPECT_EQ(RunResults.set[1].baseResultantX, LoadResultant.loadResultantX);
  EXPECT_EQ(ResultantResults.set[1].baseResultantInside, 1);
  EXPECT_EQ(MessageLog.messageCount, 0);
}

// Gravity block 2 m wide and 3 m high (gamma 24: W = 144 kN/m at x = 1) in
// dry sand (phi = 30, gamma 18, h = 3, Rankine Ka = 1/3): Eah = 1/2 * 18 *
// 9 / 3 = 27 kN/m at 1 m above the base. Sums: sumV = 144, sumVx = 144,
// sumH = 27, sumHy = 27. Moments about the front toe (0, 0): stabilising
// 144 * 1 = 144 kNm/m, overturning 27 * 1 = 27 kNm/m; the resultant meets
// the base at (144 - 27) / 144 = 0.8125 m from the toe: e = 1 - 0.8125 =
// 0.1875 m < b/6 = 0.333 (no gaping joint); sliding H/V = 27/144 = 0.1875
// < tan 30 = 0.577.
TEST_F(ResultantsTest, GravityBlockInDrySandByHand) {
  base();
  WallForceSums.sumV = 144.0f;
  WallForceSums.sumVx = 144.0f;
  WallForceSums.sumH = 27.0f;
  WallForceSums.sumHy = 27.0f;
  computeBaseResultant(1);
  const float xr = LoadResultant.loadResultantX;
  EXPECT_NEAR(xr, 0.8125f, 1e-4f);
  EXPECT_NEAR(1.0f - xr, 0.1875f, 1e-4f);
  EXPECT_LT(1.0f - xr, 2.0f / 6.0f);
  EXPECT_NEAR(LoadResultant.loadResultantH / LoadResultant.loadResultantV, 0.1875f, 1e-6f);
  EXPECT_EQ(ResultantResults.set[1].baseResultantInside, 1);
}

TEST_F(ResultantsTest, ResultantBeyondTheBaseSwitchesTheChecksOffForTheRunOnly) {
  base();
  WallForceSums.sumV = 100.0f;
  WallForceSums.sumVx = 100.0f;
  WallForceSums.sumH = 60.0f;
  WallForceSums.sumHy = 120.0f;  // H at 2 m: meets the base at x = 1 - 2 * 0.6 = -0.2
  computeBaseResultant(1);
  EXPECT_NEAR(LoadResultant.loadResultantX, -0.2f, 1e-4f);
  EXPECT_EQ(ResultantResults.set[1].baseResultantInside, 0);
  EXPECT_TRUE(recorded(kMsgResultantBeyondBase));
  EXPECT_EQ(CalcOptions.bearingCheckOn, kNo);
  // Base sliding needs the base's forces only: it stays on.
  EXPECT_EQ(CalcOptions.slidingCheckOn, kYes);
  EXPECT_EQ(SwitchedOffChecks.slidingKept, 1);
  EXPECT_EQ(CalcOptions.overturningCheckOn, kNo);
  EXPECT_EQ(CalcOptions.settlementCheckOn, kNo);
  EXPECT_EQ(CalcOptions.slopeCheckOn, 0);  // untouched
  // The variant with the variable loads meets the same: the user's values stay kept.
  computeBaseResultant(1);
  restoreSwitchedOffChecks();
  EXPECT_EQ(CalcOptions.bearingCheckOn, kYes);
  EXPECT_EQ(CalcOptions.slidingCheckOn, kYes);
  EXPECT_EQ(CalcOptions.overturningCheckOn, kYes);
  EXPECT_EQ(CalcOptions.settlementCheckOn, kYes);

  // Situations 2 and 3: no message; the point moves along the line of action
  // to the level of the first foundation point.
  MessageLog.messageCount = 0;
  ShownMessages.shownCount = 0;
  ResultSets.currentSet = 3;
  computeBaseResultant(2);
  EXPECT_EQ(MessageLog.messageCount, 0);
  EXPECT_EQ(ResultantResults.set[3].baseResultantInside, 1);
  EXPECT_EQ(CalcOptions.bearingCheckOn, kYes);
}

// A wind band from yu = 2 to yo = 4 m, 1 kN/m2 at the top and 3 at the
// bottom: rectangle 2 kN/m at 3 m and triangle 2 kN/m at 2.667 m. Wind is a
// variable load: the run without the variable loads (variant flag 2) and a
// run with "veränd. Lasten berücksichtigen" off leave it out.
TEST_F(ResultantsTest, WindBandOnANoiseBarrier) {
  base();
  CalcOptions.windLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  LoadTables.windLoadCount = 1;
  RunIndices.windLoadCount = 1;
  LoadTables.windTopY[1] = 4.0f;
  LoadTables.windBottomY[1] = 2.0f;
  JointWorkArrays.runWindUpper[1] = 1.0f;
  JointWorkArrays.runWindLower[1] = 3.0f;
  addWallPointAndWindLoads(1);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);  // only for wall type 3
  WallModel.wallType = kWallTypeNoise;
  RunIndices.variantFlag = 2;
  addWallPointAndWindLoads(1);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);  // the run without the variable loads
  RunIndices.variantFlag = 1;
  CalcOptions.variableLoadsOn = kNo;
  addWallPointAndWindLoads(1);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);  // the variable loads switched off
  CalcOptions.variableLoadsOn = kYes;
  addWallPointAndWindLoads(1);
  EXPECT_NEAR(WallForceSums.sumH, 4.0f, 1e-5f);
  EXPECT_NEAR(WallForceSums.sumHy, 6.0f + 2.0f * (2.0f + 2.0f / 3.0f), 1e-4f);
  EXPECT_EQ(LoadTables.windBottomY[1], 2.0f);

  // Situation 3 with the lowest element 2.5 m above point 1 (y = 3 + 2.5 =
  // 5.5): the band lies below and is left out; at 3 m: cut at 3 m, pu = 2.
  WallForceSums.sumH = WallForceSums.sumHy = 0.0f;
  WallModel.selectedElement = 1;
  ElementCatalogue.elementHeight[1] = 250.0f;
  addWallPointAndWindLoads(3);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);
  ElementCatalogue.elementHeight[1] = 0.0f;
  GroundPoints.outlineY[1] = 3.0f;
  addWallPointAndWindLoads(3);
  EXPECT_NEAR(WallForceSums.sumH, 1.0f + 0.5f, 1e-5f);
}

TEST_F(ResultantsTest, LoadsOnTheWallWithinTheOutlineOnly) {
  base();
  CalcOptions.wallLoadsOn = kYes;
  RunIndices.wallLoadCount = 3;
  const float xs[] = {1.0f, 5.0f, 1.5f};
  const int flags[] = {kPermanentLoad, kPermanentLoad, kVariableLoad};
  for (int j = 1; j <= 3; ++j) {
    LoadTables.wallLoadX[j] = xs[j - 1];
    LoadTables.wallLoadY[j] = 3.0f;
    LoadTables.wallLoadFlag[j] = flags[j - 1];
    JointWorkArrays.runWallLoads(j, 1) = 2.0f;
    JointWorkArrays.runWallLoads(j, 2) = 10.0f;
  }
  RunIndices.variantFlag = 2;
  addWallPointAndWindLoads(1);
  EXPECT_EQ(WallForceSums.sumV, 10.0f);  // x = 5 lies outside; the variable one is left out
  EXPECT_EQ(WallForceSums.sumVx, 10.0f);
  EXPECT_EQ(WallForceSums.sumHy, 6.0f);
  RunIndices.variantFlag = 1;
  addWallPointAndWindLoads(1);
  EXPECT_EQ(WallForceSums.sumV, 30.0f);
}

TEST_F(ResultantsTest, WallBackEarthPressureResultant) {
  base();
  RunIndices.figurePointCount = 4;
  RunIndices.figureFirstFoundation = 2;
  RunIndices.figureLastFoundation = 3;
  for (int k = 1; k <= 4; ++k) {
    JointDiagramWork.figureX[k] = JointWorkArrays.runX[k];
    JointDiagramWork.figureY[k] = JointWorkArrays.runY[k];
  }
  RunIndices.runPointCount = 9;  // points inserted by the earth pressure are dropped again
  EarthPressureSetRecord& s = EarthPressureResults.set[1];
  s.stepCount = 2;
  s.stepX[1] = 2.0f;
  s.stepY[1] = 2.0f;
  s.stepForce[1] = 10.0f;
  s.stepX[2] = 2.0f;
  s.stepY[2] = 1.0f;
  s.stepForce[2] = 20.0f;
  s.stepForceAngle[2] = 0.5f;
  computeResultantForces(4.0f);
  EXPECT_EQ(RunIndices.runPointCount, 4);
  const float h2 = 20.0f * std::cos(0.5f), v2 = 20.0f * std::sin(0.5f);
  EXPECT_NEAR(WallForceSums.sumH, 10.0f + h2, 1e-4f);
  EXPECT_NEAR(WallForceSums.sumV, v2, 1e-4f);
  EXPECT_NEAR(WallForceSums.sumHy, 20.0f + h2, 1e-4f);
  EXPECT_NEAR(WallForceSums.sumVx, 2.0f * v2, 1e-4f);
  const ResultantSetRecord& own = ResultantResults.set[1];
  EXPECT_NEAR(own.backResultantH, 10.0f + h2, 1e-4f);
  // The point lies on the wall back (x = 2) at the level of the horizontal moments.
  EXPECT_NEAR(own.backResultantX, 2.0f, 1e-4f);
  EXPECT_NEAR(own.backResultantY, (20.0f + h2) / (10.0f + h2), 1e-4f);
}

TEST_F(ResultantsTest, FrontResistanceOfTheSet) {
  // Level ground at y = 0 in front of the foundation, the front corner 2 m
  // below it at x = 0: Rankine Eph = 108 kN/m with the factor 0.5 of the run.
  levelGroundOneLayer(18.0f, 0.0f, 30.0f, 20.0f);
  base();
  for (int k = 1; k <= 4; ++k) JointWorkArrays.runY[k] -= 2.0f;
  CalcParameters.earthResistanceFactorRun = 0.5f;
  CalcParameters.verticalEarthResistanceOn = kNo;
  computeFrontEarthResistance();
  const SetResultsRecord& set = RunResults.set[1];
  ASSERT_EQ(ResultSets.faceStatus, kFaceValid);
  EXPECT_EQ(CalcParameters.resistanceFactorInEffect, 0.5f);
  EXPECT_EQ(set.resistanceForceH, ResistanceFace.resistanceH);
  EXPECT_EQ(set.resistanceForceV, 0.0f);  // without the vertical choice
  EXPECT_EQ(set.resistanceForceX, 0.0f);
  EXPECT_EQ(set.resistanceForceY, ResistanceFace.resistanceLevel);
  EXPECT_EQ(ResultantResults.set[1].resistanceFactorUsed, 0.5f);
  EXPECT_EQ(ResultantResults.set[1].resistanceDiagramH[20], ResistanceFace.diagramH[20]);
  CalcParameters.verticalEarthResistanceOn = kYes;
  computeFrontEarthResistance();
  EXPECT_GT(set.resistanceForceV, 0.0f);

  // The corner on the ground line: no face, no resistance for the set,
  // whatever the face record still holds.
  for (int k = 1; k <= 4; ++k) JointWorkArrays.runY[k] += 2.0f;
  computeFrontEarthResistance();
  EXPECT_EQ(ResultSets.faceStatus, kFaceNone);
  EXPECT_EQ(set.resistanceForceH, 0.0f);
  EXPECT_EQ(set.resistanceForceV, 0.0f);

  // "keiner": nothing is computed and the set keeps its values.
  RunResults.set[1].resistanceForceH = 7.0f;
  CalcOptions.earthResistance = 1;
  ResultSets.faceStatus = -5;
  computeFrontEarthResistance();
  EXPECT_EQ(set.resistanceForceH, 7.0f);
  EXPECT_EQ(ResultSets.faceStatus, -5);
}

// The arrow of the front resistance: a shaft of one eighth of the window
// width whatever the force, horizontal, or falling by the base friction
// angle (30 degrees) towards its tail with the vertical earth resistance.
TEST_F(ResultantsTest, EarthResistanceArrowHasAFixedLength) {
  base();
  for (int k = 1; k <= 10; ++k) ProgramControl.drawingColours.colour[k] = k;
  WallModel.baseFrictionAngle = 30.0f;
  gfx::openRecordingDevice(800.0f, 800.0f);
  initGraphicsStyle();
  WorldWindow.deviceX0 = 0.0f;
  WorldWindow.deviceX1 = 800.0f;
  WorldWindow.deviceY0 = 0.0f;
  WorldWindow.deviceY1 = 800.0f;
  ProgramControl.frameWidth = 800;
  ProgramControl.frameHeight = 800;
  setWorldWindow(-8.0f, 8.0f, -8.0f, 8.0f);
  CalcOptions.showCalculation = 1;
  ResultSets.faceStatus = kFaceValid;
  ResistanceFace.resistanceLevel = 0.0f;
  auto shaft = [](float H, float V, float& dx, float& dy) {
    ResistanceFace.resistanceH = H;
    ResistanceFace.resistanceV = V;
    gfx::clearRecording();
    drawEarthResistanceArrow();
    const auto& prims = gfx::recording().primitives;
    ASSERT_GE(prims.size(), 1u);
    const auto& pts = prims.front().points;
    ASSERT_GE(pts.size(), 2u);
    dx = pts.back().x - pts.front().x;
    dy = pts.back().y - pts.front().y;
  };
  CalcParameters.verticalEarthResistanceOn = kNo;
  float dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
  shaft(5.0f, 0.0f, dx1, dy1);
  shaft(500.0f, 0.0f, dx2, dy2);
  EXPECT_NEAR(dx1, dx2, 1e-3f);
  EXPECT_EQ(dy1, 0.0f);
  EXPECT_LT(dx1, 0.0f);  // the tail lies to the left of the tip
  CalcParameters.verticalEarthResistanceOn = kYes;
  float dx3 = 0, dy3 = 0;
  shaft(5.0f, 1.0f, dx3, dy3);
  EXPECT_NEAR(dx3, dx1, 1e-3f);
  EXPECT_NEAR(std::fabs(dy3 / dx3), std::tan(30.0f / 180.0f * 3.1415925f), 1e-3f);
  // Nothing for a face that is not valid.
  ResultSets.faceStatus = kFaceFailed;
  gfx::clearRecording();
  drawEarthResistanceArrow();
  EXPECT_TRUE(gfx::recording().primitives.empty());
  gfx::closeDevice();
}

}  // namespace
