#include "wall/step_soil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pressure_test_env.h"
#include "wall/earth_pressure.h"
#include "wall/pressure_messages.h"
#include "wall/records/base_joint_work.h"

namespace {

using namespace pressuretest;

class StepSoil : public PressureTest {
 protected:
  int warnings = 0;
  // A wall with one step 1 m wide at 3 m: back (0,5)-(0,3), step to (1,3),
  // lower back down to the heel (1,0).
  static void setSteppedWall() { setOutline({{0, 5}, {0, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 5}}, 4, 5); }
  void SetUp() override {
    PressureTest::SetUp();
    setSteppedWall();
    setOneLayer(30.0f, 20.0f);
    setWallFriction();
  }
  const StepSoilLoadListRecord& loads() const { return StepSoilLoads.set[1]; }
  // The soil on the step: the triangle between the wall above it and the
  // cut line from the step's end at 60.5 degrees (the Rankine plane
  // 45 + phi/2 plus half a degree), 1 m wide and tan 60.5 m high.
  static float triangleHeight() { return std::tan(deg(60.5f)); }
};

TEST_F(StepSoil, StepCarriesTheSoilTriangleAndTheBackFollowsTheCutLine) {
  computeStepSoilLoads(warnings);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  ASSERT_EQ(loads().stepLoadCount, 1);
  const float h = triangleHeight(), area = h / 2.0f;
  EXPECT_NEAR(loads().stepLoadForce[1], 20.0f * area, 1e-3f);
  EXPECT_NEAR(loads().stepLoadArea[1], -area, 1e-4f);  // clockwise polygon
  EXPECT_NEAR(loads().stepLoadX[1], 1.0f / 3.0f, 1e-4f);
  // The centroid's height is brought down to the step it rests on (the
  // joints below the step carry it).
  EXPECT_FLOAT_EQ(loads().stepLoadY[1], 3.0f);
  EXPECT_NEAR(WallForceSums.sumV, 20.0f * area, 1e-3f);
  EXPECT_NEAR(WallForceSums.sumVx, 20.0f * area / 3.0f, 1e-3f);
  // The wall back now runs from the top down the wall to the cut line's top,
  // along the cut line to the step's end and down to the heel.
  ASSERT_EQ(RunIndices.runPointCount, 6);
  EXPECT_EQ(RunIndices.runFirstFoundation, 4);
  EXPECT_FLOAT_EQ(JointWorkArrays.runX[2], 0.0f);
  EXPECT_NEAR(JointWorkArrays.runY[2], 3.0f + h, 1e-4f);
  EXPECT_EQ(RunIndices.pointFailureLineTop[2], 1);
  EXPECT_EQ(RunIndices.pointKind[2], -1);
  EXPECT_FLOAT_EQ(WallForceSums.pointWallFriction[2], deg(30.0f));  // the cut line has the soil's friction
  EXPECT_FLOAT_EQ(JointWorkArrays.runX[3], 1.0f);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[3], 3.0f);
}

// The earth pressure then acts on the back that follows the cut line.
TEST_F(StepSoil, EarthPressureRunsOnTheRebuiltBack) {
  computeStepSoilLoads(warnings);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  int w1 = 0, w2 = 0;
  BaseJointWork.firstPassFlag = 0;
  CalcParameters.earthPressureStripWidth = 0.5f;
  computeEarthPressure(1, w1, w2);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_GT(EarthPressureResults.set[1].stepCount, 0);
  EXPECT_GT(WallForceSums.earthSumH, 0.0f);
}

TEST_F(StepSoil, VerticalBackHasNoSteps) {
  setVerticalWall();
  setWallFriction();
  computeStepSoilLoads(warnings);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(loads().stepLoadCount, 0);
  EXPECT_EQ(RunIndices.runPointCount, 4);
}

// A step pointing to the left (into the wall) carries nothing.
TEST_F(StepSoil, StepPointingIntoTheWallIsNoStep) {
  setOutline({{0, 5}, {0, 3}, {-0.5f, 3}, {-0.5f, 1}, {-0.5f, 0}, {-2, 0}, {-2, 5}}, 5, 6);
  setWallFriction();
  computeStepSoilLoads(warnings);
  EXPECT_EQ(loads().stepLoadCount, 0);
}

// Groundwater through the soil body: two parts, the one above the water
// with "Gam" (20), the one below with "Gamb" (10).
TEST_F(StepSoil, BodyCrossedByTheGroundwaterIsSplit) {
  setWater({{-10, 4}, {100, 4}});
  computeStepSoilLoads(warnings);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  ASSERT_EQ(loads().stepLoadCount, 2);
  const float h = triangleHeight();
  const float top = h - 1.0f;                     // height of the part above the water
  const float above = top * (top / h) / 2.0f;     // similar triangle
  const float below = h / 2.0f - above;
  EXPECT_NEAR(loads().stepLoadForce[1] + loads().stepLoadForce[2], 20.0f * above + 10.0f * below, 1e-3f);
  EXPECT_NEAR(std::fabs(loads().stepLoadArea[1]) + std::fabs(loads().stepLoadArea[2]), h / 2.0f, 1e-4f);
}

TEST_F(StepSoil, BodyEntirelyUnderWaterIsBuoyant) {
  setWater({{-10, 8}, {100, 8}});
  computeStepSoilLoads(warnings);
  ASSERT_EQ(loads().stepLoadCount, 1);
  EXPECT_NEAR(loads().stepLoadForce[1], 10.0f * triangleHeight() / 2.0f, 1e-3f);
}

TEST_F(StepSoil, GroundwaterNotReachingTheBody) {
  setWater({{5, 4}, {100, 4}});
  computeStepSoilLoads(warnings);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgStepBodyNoWater));
}

TEST_F(StepSoil, GroundwaterEndingInsideTheBody) {
  setWater({{0.2f, 3.5f}, {100, 3.5f}});
  computeStepSoilLoads(warnings);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgStepBodyWaterOnce));
}

// Ground rising at 35 degrees behind the wall (phi 30): the cut line uses
// phi - 0.25 degree, reported once per run.
TEST_F(StepSoil, SteepGroundIsReportedOnce) {
  const float rise = 10.0f * std::tan(deg(35.0f));
  setBoundary(0, {{-10, 5}, {0, 5}, {10, 5 + rise}, {100, 5 + rise}});
  computeStepSoilLoads(warnings);
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgStepBoundarySteep));
  EXPECT_GE(warnings, 1);
  EXPECT_EQ(loads().stepLoadCount, 1);
  EXPECT_GT(loads().stepLoadForce[1], 0.0f);
}

TEST_F(StepSoil, GroundFallingSteeperThanPhiIsAnError) {
  setBoundary(0, {{-10, 5}, {0, 5}, {10, 5 - 10.0f * std::tan(deg(35.0f))}, {100, -10}});
  computeStepSoilLoads(warnings);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgStepBoundaryFalls));
}

// A body whose layer counts a boundary crossing that the wall back does not
// show (a lens ending before the wall): the crossing of its lower boundary
// is missing. With the ground at the wall top the cut line ends at the wall
// (3504); with the ground lower it leaves through the ground first (3505).
TEST_F(StepSoil, MissingWallCrossingOfALayerBoundary) {
  for (const float ground : {5.0f, 4.5f}) {
    SetUp();
    setOutline({{0, 5}, {0, 3.5f}, {0, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 5}}, 5, 6);
    RunIndices.pointKind[2] = 2;  // boundary 2 crosses the wall back at 3.5
    setBoundary(0, {{-10, ground}, {100, ground}});
    setBoundary(1, {{0.3f, 3.8f}, {100, 3.8f}});  // a lens
    setBoundary(2, {{-10, 3.5f}, {100, 3.5f}});
    setSoil(1, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
    setSoil(2, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
    setSoil(3, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
    SoilLayers.layerCount = 2;
    setWallFriction();
    computeStepSoilLoads(warnings);
    EXPECT_EQ(ProgramControl.programState, kStateError) << ground;
    EXPECT_TRUE(recorded(ground == 5.0f ? kMsgStepBodyNoCrossing : kMsgStepBodyNoLowerCrossing)) << ground;
  }
}

TEST_F(StepSoil, SingleSegmentBackSteeperThanPhi) {
  setOutline({{0, 5}, {-3, 0}, {-4, 0}, {-1, 5}}, 2, 3);  // 31 degrees from the vertical
  computeStepSoilLoads(warnings);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgSingleBackTooSteep));
  SetUp();
  setOutline({{0, 5}, {-2.5f, 0}, {-4, 0}, {-1, 5}}, 2, 3);  // 26.6 degrees
  computeStepSoilLoads(warnings);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

TEST(PolygonAreaCentroid, RepeatedPointsAreDroppedAndTheAreaIsSigned) {
  const float xs[] = {0, 2, 2, 2, 0, 0};
  const float ys[] = {0, 0, 0, 1, 1, 0};
  for (int k = 0; k < 6; ++k) {
    EarthPressureWork.scratch1X[k + 1] = xs[k];
    EarthPressureWork.scratch1Y[k + 1] = ys[k];
  }
  int count = 6;
  float area = 0.0f, xc = -1.0f, yc = -1.0f;
  computePolygonAreaCentroid(count, area, xc, yc);
  EXPECT_EQ(count, 5);
  EXPECT_FLOAT_EQ(area, 2.0f);  // counter-clockwise
  EXPECT_FLOAT_EQ(xc, 1.0f);
  EXPECT_FLOAT_EQ(yc, 0.5f);
}

}  // namespace

namespace {

// The underside of a row that overhangs the soil is no step, also where it
// is the last segment before the heel: a double row standing out beyond the
// foundation, or the row above the joint at which situations 2 and 3 end the
// wall back. Nothing rests on it, and no soil body (the wall itself, with a
// negative weight) is recorded.
TEST_F(StepSoil, OverhangJustAboveTheHeelIsNoStep) {
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    StepSoilLoads.set[1].stepLoadCount = 0;
    WallForceSums.sumV = 0.0f;
    // The underside runs into the heel's segment; then the same below two
    // rows that lean into the soil.
    if (k == 0) setOutline({{1, 5}, {1, 3}, {0, 3}, {0, 0}, {-2, 0}, {-2, 5}}, 4, 5);
    else setOutline({{1.2f, 5}, {1.2f, 3}, {1, 3}, {1, 1}, {0, 1}, {0, 0}, {-2, 0}, {-2, 5}}, 6, 7);
    const int first = RunIndices.runFirstFoundation;
    setWallFriction();
    computeStepSoilLoads(warnings);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(loads().stepLoadCount, 0);
    EXPECT_EQ(WallForceSums.sumV, 0.0f);
    EXPECT_EQ(RunIndices.runFirstFoundation, first);
  }
}

}  // namespace
