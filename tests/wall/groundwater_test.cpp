/*
 * Tests for inserting groundwater crossings into the wall's run outline and for the water pressure
 * on the wall faces. The Groundwater fixture switches groundwater on, makes a retaining wall and
 * selects result set 1. The first tests call insertGroundwaterIntersections on a wall 1 m wide and
 * 3 m high and check the crossings, the shifted run indices and waterReachesWall, which is 1 when
 * the water reaches the wall and 2 when it does not. The WaterPressure fixture presets the
 * crossings, so computeWaterPressure can be checked on its own: table entries per segment, force
 * sums, and the restored outline.
 */
#include "wall/groundwater.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "kit/graphics/recording.h"
#include "wall/wall_messages.h"
#include "wall/wall_test_env.h"

namespace {

class Groundwater : public walltest::WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    CalcOptions.groundwaterOn = kYes;
    WallModel.wallType = kWallTypeRetaining;
    ResultSets.currentSet = 1;
  }
  // Every run point is marked ordinary, so any kPointGroundwater seen later can only come from the
  // insertion.
  static void setRunOutline(fixture::Points points, int first, int last) {
    walltest::setRunOutline(points, first, last);
    for (int i = 1; i <= RunIndices.runPointCount; ++i) RunIndices.pointKind[i] = kPointOrdinary;
  }
  static void setWater(fixture::Points points) { fixture::setWater(points); }
  // A wall 1 m thick and 3 m high between x 9 and 10.
  static void setWall() { setRunOutline({{10, 13}, {10, 10}, {9, 10}, {9, 13}}, 2, 3); }
};

TEST_F(Groundwater, TwoCrossingsAreInsertedIntoTheRunOutline) {
  setWall();
  setWater({{0, 11.5f}, {20, 11.5f}});
  // Water at 11.5 cuts the back face (x 10) and the front face (x 9). Two points are inserted, so
  // the count goes from 4 to 6. The foundation indices 2 and 3 become 3 and 4 because one
  // insertion lies before them.
  insertGroundwaterIntersections();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(BaseJointWork.waterReachesWall, 1);
  ASSERT_EQ(EarthPressureWork.crossingCount, 2);
  EXPECT_FLOAT_EQ(EarthPressureWork.crossingX[1], 10.0f);  // the back face first
  EXPECT_FLOAT_EQ(EarthPressureWork.crossingY[1], 11.5f);
  EXPECT_FLOAT_EQ(EarthPressureWork.crossingX[2], 9.0f);
  EXPECT_EQ(RunIndices.runPointCount, 6);
  EXPECT_EQ(RunIndices.runFirstFoundation, 3);
  EXPECT_EQ(RunIndices.runLastFoundation, 4);
  EXPECT_EQ(RunIndices.pointKind[2], kPointGroundwater);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[2], 11.5f);
  EXPECT_EQ(RunIndices.pointKind[5], kPointGroundwater);
  EXPECT_FLOAT_EQ(JointWorkArrays.runX[5], 9.0f);
  // The inserted back-face point carries -1 in its wall-friction slot.
  EXPECT_EQ(WallForceSums.pointWallFriction[2], -1.0f);
  // Highest point: the first of equal height unless a later one lies further right.
  EXPECT_EQ(BaseJointWork.highestPointIndex, 1);
  // Points 1 (10, 13) and 6 (9, 13) share the top height; point 6 lies left of point 1, so index 1
  // is kept.
  EXPECT_FLOAT_EQ(EarthPressureWork.highestPointY, 13.0f);
}

TEST_F(Groundwater, ThroughAVertexTheCrossingIsListedOnce) {
  setWall();
  // The line runs through both base vertices, and each is shared by two segments; a crossing
  // counted per segment would give 4.
  setWater({{0, 10}, {20, 10}});  // along the base
  insertGroundwaterIntersections();
  EXPECT_EQ(EarthPressureWork.crossingCount, 2);
  EXPECT_EQ(BaseJointWork.waterReachesWall, 1);
}

TEST_F(Groundwater, WaterBelowTheWallReachesNothing) {
  setWall();
  setWater({{0, 5}, {20, 5}});
  insertGroundwaterIntersections();
  EXPECT_EQ(EarthPressureWork.crossingCount, 0);
  EXPECT_EQ(BaseJointWork.waterReachesWall, 2);
  EXPECT_EQ(RunIndices.runPointCount, 4);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

TEST_F(Groundwater, SwitchedOffGroundwaterInsertsNothing) {
  setWall();
  setWater({{0, 11.5f}, {20, 11.5f}});
  CalcOptions.groundwaterOn = kNo;
  insertGroundwaterIntersections();
  EXPECT_EQ(BaseJointWork.waterReachesWall, 2);
  EXPECT_EQ(RunIndices.runPointCount, 4);
}

TEST_F(Groundwater, OneCrossingRetriesShiftedAndThenFails) {
  setWall();
  // The line begins inside the wall: one crossing only.
  setWater({{9.5f, 11.5f}, {12, 11.5f}, {20, 11.5f}});
  CalcOptions.showCalculation = 1;
  gfx::startRecording();
  insertGroundwaterIntersections();
  gfx::stopRecording();
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgGroundwaterCrossings));
  // The interior point moved by 1 mm and stays so in the task; the ends stay.
  EXPECT_FLOAT_EQ(WaterLines.gwX[2], 12.0f - 0.001f);
  EXPECT_EQ(WaterLines.gwX[1], 9.5f);
  EXPECT_EQ(WaterLines.gwX[3], 20.0f);
  EXPECT_GT(gfx::recording().primitives.size(), 0u);  // outline and water line drawn
}

class WaterPressure : public Groundwater {
 protected:
  // The crossings are set as insertGroundwaterIntersections would leave them: water at y 3
  // spanning the wall from x 12 to x 7.
  void SetUp() override {
    Groundwater::SetUp();
    BaseJointWork.waterReachesWall = 1;
    EarthPressureWork.crossingCount = 2;
    EarthPressureWork.crossingX[1] = 12.0f;
    EarthPressureWork.crossingY[1] = 3.0f;
    EarthPressureWork.crossingX[2] = 7.0f;
    EarthPressureWork.crossingY[2] = 3.0f;
  }
};

TEST_F(WaterPressure, SubmergedVerticalFaceOfTwoMetres) {
  // Faces 2 m high, water 1 m above their tops; the back face is traversed downwards.
  setRunOutline({{10, 2}, {10, 0}, {9, 0}, {9, 2}}, 2, 3);
  setWater({{0, 3}, {20, 3}});
  computeWaterPressure(1);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const auto& t = RunResults.set[1].WaterPressureTable;
  ASSERT_EQ(t.waterSegmentCount, 3);
  // With 10 kN/m3, the water is 1 m deep at the face top and 3 m deep at its foot. The force is
  // (10 + 30) / 2 * 2 = 40, acting 2 (10 + 2 * 30) / (3 * 40) = 1.1667 below the top.
  EXPECT_FLOAT_EQ(t.pStart[1], 10.0f);
  EXPECT_FLOAT_EQ(t.pEnd[1], 30.0f);
  EXPECT_FLOAT_EQ(t.forceX[1], 40.0f);  // positive towards the wall front
  EXPECT_FLOAT_EQ(t.forceY[1], 0.0f);
  EXPECT_NEAR(2.0f - t.yAct[1], 1.1667f, 1e-4f);
  EXPECT_FLOAT_EQ(t.xAct[1], 10.0f);
  // The base: 30 kN/m2 over 1 m, uplift (negative: vertical forces are positive downwards).
  EXPECT_FLOAT_EQ(t.forceY[2], -30.0f);
  EXPECT_FLOAT_EQ(t.xAct[2], 9.5f);
  // The front face pushes the other way.
  EXPECT_FLOAT_EQ(t.forceX[3], -40.0f);
  EXPECT_NEAR(WallForceSums.sumH, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(WallForceSums.sumV, -30.0f);
  // The only vertical force, the uplift of -30 at x 9.5, gives -285.
  EXPECT_FLOAT_EQ(WallForceSums.sumVx, -30.0f * 9.5f);
  EXPECT_EQ(RunResults.set[1].setWaterReachesWall, 1);
  // The run outline is as it was.
  EXPECT_EQ(RunIndices.runPointCount, 4);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[1], 2.0f);
}

TEST_F(WaterPressure, PartlySubmergedSegmentIsCutAtTheWater) {
  // The front face rises to 4, above the water at 3. Only 0 to 3 is loaded: 30 * 3 / 2 = 45,
  // acting at a third of 3 above the foot.
  setRunOutline({{10, 2}, {10, 0}, {9, 0}, {9, 4}}, 2, 3);
  setWater({{0, 3}, {20, 3}});
  computeWaterPressure(1);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const auto& t = RunResults.set[1].WaterPressureTable;
  ASSERT_EQ(t.waterSegmentCount, 3);
  EXPECT_FLOAT_EQ(t.yEnd[3], 3.0f);  // the loaded part ends at the water
  EXPECT_FLOAT_EQ(t.pStart[3], 30.0f);
  EXPECT_FLOAT_EQ(t.pEnd[3], 0.0f);
  EXPECT_FLOAT_EQ(t.forceX[3], -45.0f);
  EXPECT_NEAR(t.yAct[3], 1.0f, 1e-5f);  // a third of the loaded height
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[4], 4.0f);  // the run outline is restored
}

TEST_F(WaterPressure, SegmentTouchingTheWaterGetsNoEntry) {
  // The base lies at the water level itself, so it has zero pressure; the faces above it are dry.
  setRunOutline({{10, 4}, {10, 3}, {9, 3}, {9, 4}}, 2, 3);
  setWater({{0, 3}, {20, 3}});
  computeWaterPressure(1);
  EXPECT_EQ(RunResults.set[1].WaterPressureTable.waterSegmentCount, 0);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);
}

TEST_F(WaterPressure, NothingWhenTheWaterDoesNotReachTheWall) {
  setRunOutline({{10, 2}, {10, 0}, {9, 0}, {9, 2}}, 2, 3);
  setWater({{0, 3}, {20, 3}});
  BaseJointWork.waterReachesWall = 2;
  computeWaterPressure(1);
  EXPECT_EQ(RunResults.set[1].setWaterReachesWall, 2);
  EXPECT_EQ(RunResults.set[1].WaterPressureTable.waterSegmentCount, 0);
  EXPECT_EQ(WallForceSums.sumV, 0.0f);
}

TEST_F(WaterPressure, WaterLineNotCoveringASegmentEndFails) {
  setRunOutline({{10, 2}, {10, 0}, {9, 0}, {9, 2}}, 2, 3);
  // With the water line starting at x 9.5, the run points at x 9 have no water level above them.
  setWater({{9.5f, 3}, {20, 3}});
  computeWaterPressure(1);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgWaterMissesSegmentEnd));
}

TEST_F(WaterPressure, DiagramIsDrawnWhenTheSwitchIsOn) {
  setRunOutline({{10, 2}, {10, 0}, {9, 0}, {9, 2}}, 2, 3);
  setWater({{0, 3}, {20, 3}});
  CalcOptions.showCalculation = 1;
  gfx::startRecording();
  computeWaterPressure(1);
  gfx::stopRecording();
  int lines = 0;
  for (const auto& p : gfx::recording().primitives)
    if (p.kind == gfx::PrimKind::Line || p.kind == gfx::PrimKind::Polyline) ++lines;
  EXPECT_GE(lines, 3);
  // With the switch at 2, the same computation records no primitives at all.
  CalcOptions.showCalculation = 2;
  gfx::startRecording();
  computeWaterPressure(1);
  gfx::stopRecording();
  EXPECT_EQ(gfx::recording().primitives.size(), 0u);
}

}  // namespace
