// Every message of the earth pressure on the wall back and of its loads,
// reached by a crafted geometry. 3516 (the boundary crossing of an at-rest
// spread line behind its start or beyond the wall) cannot be reached: the
// crossing is searched only at or to the right of the start, and a wall
// crossing to the left of it ends the line at the wall first.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pressure_test_env.h"
#include "wall/earth_pressure.h"
#include "wall/pressure_messages.h"
#include "wall/records/base_joint_work.h"
#include "wall/records/trial_wedge_floor.h"
#include "wall/surcharge_loads.h"
#include "wall/wall_messages.h"

namespace {

using namespace pressuretest;

class PressureMessages : public PressureTest {
 protected:
  int warnings1 = 0, warnings2 = 0;
  void SetUp() override {
    PressureTest::SetUp();
    setVerticalWall();
    setOneLayer(30.0f, 20.0f);
    setWallFriction();
  }
  void pass(int first) {
    BaseJointWork.firstPassFlag = first;
    computeEarthPressure(1, warnings1, warnings2);
  }
};

TEST_F(PressureMessages, LoadBeyondTheGroundLineStopsTheLoads) {
  setBoundary(0, {{-10, 5}, {10, 5}});
  addLineLoad(20.0f, 10.0f);
  addLineLoad(1.0f, 10.0f);
  applyLineLoads();
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgLoadOffGround));
  EXPECT_EQ(RunIndices.runPointCount, 4);  // the second load was not spread
}

// The load line above the wall top is noted for the driver, which warns
// (3508) only where no trial wedge took the load after the pass.
TEST_F(PressureMessages, LoadLineAboveTheWallTopIsNotedForTheWarning) {
  setBoundary(0, {{-10, 5}, {0, 5}, {10, 15}, {100, 15}});
  addLineLoad(8.0f, 10.0f);
  TrialWedgeFloor.loadAboveTop = 0;
  applyLineLoads();
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_EQ(TrialWedgeFloor.loadAboveTop, 1);
  EXPECT_FALSE(recorded(kMsgLoadSpreadAboveTop));
  TrialWedgeFloor.loadAboveTop = 0;
}

// 3509 only in the first pass, while the first counter is 0; every occurrence counts.
TEST_F(PressureMessages, SteepGroundAtTheWallWarnsInTheFirstPass) {
  const float rise = 10.0f * std::tan(deg(35.0f));
  setBoundary(0, {{-10, 5}, {0, 5}, {10, 5 + rise}, {100, 5 + rise}});
  pass(1);
  EXPECT_TRUE(recorded(kMsgWedgeBoundarySteep));
  EXPECT_EQ(ProgramControl.programState, kStateWedgeWarning);
  EXPECT_EQ(warnings1, 1);
  MessageLog.messageCount = 0;
  pass(0);
  EXPECT_FALSE(recorded(kMsgWedgeBoundarySteep));
  EXPECT_EQ(warnings1, 2);
}

TEST_F(PressureMessages, WarningCounterHeldBackBy3509) {
  const float rise = 10.0f * std::tan(deg(35.0f));
  setBoundary(0, {{-10, 5}, {0, 5}, {10, 5 + rise}, {100, 5 + rise}});
  warnings1 = 1;  // a warning of the step soil loads of this run
  pass(1);
  EXPECT_FALSE(recorded(kMsgWedgeBoundarySteep));
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

TEST_F(PressureMessages, BoundaryNotCoveringTheStep) {
  setBoundary(1, {{1, -10}, {100, -10}});
  pass(0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgBoundaryShort));
}

TEST_F(PressureMessages, GroundwaterNotCoveringTheStep) {
  setWater({{5, 2}, {50, 2}});
  pass(0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgWaterLineShort));
}

// A wall back leaning 38.7 degrees over the soil (more than phi): the angle is
// capped just under phi with one warning.
TEST_F(PressureMessages, WallInclinationReachingPhiIsCappedWithOneWarning) {
  setOutline({{0, 5}, {-4, 0}, {-5, 0}, {-1, 5}}, 2, 3);
  setWallFriction();
  pass(0);
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgAngleReachesPhi));
  EXPECT_EQ(warnings2, 1);
  EXPECT_GT(WallForceSums.earthSumH, 0.0f);
}

TEST_F(PressureMessages, FailurePlaneTooSteepStopsThePass) {
  CalcParameters.failurePlaneFactor = 1.8f;  // 53.6 degrees (delta 20) become 96.5
  CalcParameters.atRestShare = 50.0f;        // so that the segment is not skipped at once
  setShares();
  pass(0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgFailurePlaneSteep));
  EXPECT_EQ(EarthPressureResults.set[1].stepCount, 0);
}

TEST_F(PressureMessages, FailureLineMissingTheGroundSurface) {
  setBoundary(0, {{-10, 5}, {1, 5}});
  pass(0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgNoSurfaceExit));
  EXPECT_EQ(GroundPoints.outlineX[5], 0.0f);  // the closing copy of point 1 is taken back
}

// The failure line (60 degrees) reaches the ground within 3 m, the at-rest
// spread line (30 degrees) does not.
TEST_F(PressureMessages, SpreadLineMissingItsBoundary) {
  setBoundary(0, {{-10, 5}, {3, 5}});
  CalcParameters.atRestShare = 50.0f;
  setShares();
  pass(0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgSpreadMissesBoundary));
  EXPECT_FALSE(recorded(kMsgNoSurfaceExit));
}

TEST_F(PressureMessages, TooManyStepsAreACapacityError) {
  CalcParameters.earthPressureStripWidth = 0.004f;  // 1250 steps
  pass(0);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgStepsFull));
  EXPECT_EQ(EarthPressureResults.set[1].stepCount, kStepCapacity);
}

// A strip width near zero (a damaged task) ends the same way, at once,
// instead of walking the wall back in a million steps per segment.
TEST_F(PressureMessages, NearZeroStripWidthIsTheSameCapacityError) {
  for (float width : {1.0e-30f, std::numeric_limits<float>::denorm_min()}) {
    SCOPED_TRACE(width);
    CalcParameters.earthPressureStripWidth = width;
    EarthPressureResults.set[1].stepCount = 0;
    ProgramControl.programState = kStateOk;
    pass(0);
    EXPECT_EQ(ProgramControl.programState, kStateError);
    EXPECT_TRUE(recorded(kMsgStepsFull));
    EXPECT_EQ(EarthPressureResults.set[1].stepCount, kStepCapacity);
  }
}

}  // namespace
