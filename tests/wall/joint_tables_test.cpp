/*
 * Checks the step that turns a wall's run outline into joint tables, plus the helpers that step
 * uses. Where a soil layer boundary cuts the wall back above the foundation, a point is inserted.
 * Each outline point gets a kind: 0 for the ground line, the boundary number for a crossing, -1
 * for an ordinary point. Each point also gets the wall friction of the layer below it, and the
 * foundation indices shift with every insertion or removal. Further tests call the helpers for
 * removing coincident points, duplicating a point, counting crossings, finding boundary slope and
 * the lowest boundary below a point, and the Coulomb failure plane angle. Every call reads and
 * writes the shared global records, so each test builds them through the fixture first.
 */
#include "wall/joint_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "wall/run_outline.h"
#include "wall/wall_messages.h"
#include "wall/wall_test_env.h"

namespace {

// Angles go through deg() everywhere: the fixture stores layer angles with it, and the friction
// checks compare against deg() of the same degrees with EXPECT_EQ, so a value copied unchanged
// into the point table matches bit for bit.
constexpr float kPi = 3.1415925f;
float deg(float d) { return d / 180.0f * kPi; }

class JointTables : public walltest::WallTest {
 protected:
  // The run outline (and the task outline) from a list of points.
  static void setOutline(fixture::Points points, int first, int last) { walltest::setRunOutline(points, first, last); }
  // Writes the points of boundary j and updates the boundary count; boundary 0 holds the ground
  // line.
  static void setBoundary(int j, fixture::Points points) { walltest::setBoundaryAndCount(j, points); }
  // Layer L is 1-based; phi and the active wall friction delta_a are stored in radians, and the
  // point friction table is filled from the latter.
  static void setLayer(int L, float phiDeg, float deltaDeg) {
    JointWorkArrays.layerPhi[L] = deg(phiDeg);
    JointWorkArrays.layerDeltaA[L] = deg(deltaDeg);
  }
  // Every test starts with level ground at y 13 from x 0 to 20, a full active share and two layers
  // (phi 30 / delta 20, phi 35 / delta 25); most outlines below begin at the crown (10, 13), so
  // point 1 sits on the ground line.
  void SetUp() override {
    WallTest::SetUp();
    CalcParameters.activeShare = 100.0f;
    setBoundary(0, {{0, 13}, {20, 13}});
    setLayer(1, 30, 20);
    setLayer(2, 35, 25);
  }
};

TEST_F(JointTables, BoundaryCrossingIsInsertedAndCarriesTheLowerLayersFriction) {
  // The back runs from (10, 13) down to the foundation at y 10; boundary 1 at y 12 cuts the
  // segment from point 1 to 2 at (10, 12), so a point is inserted at index 2 and the foundation
  // points 3, 4 move to 4, 5, while boundary 2 at y 5 lies below the foundation and adds nothing.
  setOutline({{10, 13}, {10, 11.5f}, {10, 10}, {9, 10}, {9, 13}}, 3, 4);
  setBoundary(1, {{0, 12}, {20, 12}});
  setBoundary(2, {{0, 5}, {20, 5}});
  prepareJointTables();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(RunIndices.runPointCount, 6);
  EXPECT_EQ(RunIndices.runFirstFoundation, 4);
  EXPECT_EQ(RunIndices.runLastFoundation, 5);
  EXPECT_FLOAT_EQ(JointWorkArrays.runX[2], 10.0f);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[2], 12.0f);
  // Kinds of points 1 to 4: ground line, crossing of boundary 1, then the old points 2 and 3 as
  // ordinary points.
  const int kinds[] = {0, 1, -1, -1};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(RunIndices.pointKind[i], kinds[i - 1]) << i;
  EXPECT_EQ(WallForceSums.pointWallFriction[1], deg(20));  // layer 0 (soil layer 1)
  EXPECT_EQ(WallForceSums.pointWallFriction[2], deg(25));  // below boundary 1: soil layer 2
  EXPECT_EQ(WallForceSums.pointWallFriction[3], deg(25));
  EXPECT_EQ(WallForceSums.pointWallFriction[4], deg(25));
  EXPECT_EQ(RunIndices.pointFailureLineTop[2], 0);
  int layer = -1;
  // Point 3 lies below the crossing at point 2, so one layer has been passed; point 1 has nothing
  // before it.
  countLayerCrossingsBefore(3, layer);
  EXPECT_EQ(layer, 1);
  countLayerCrossingsBefore(1, layer);
  EXPECT_EQ(layer, 0);
}

TEST_F(JointTables, CrossingAtAnOutlineVertexIsAcceptedAndMerged) {
  // Boundary 1 at y 11.5 meets the back exactly at vertex 2; that vertex takes the crossing's kind
  // instead of gaining a twin, so the foundation stays at 3.
  setOutline({{10, 13}, {10, 11.5f}, {10, 10}, {9, 10}, {9, 13}}, 3, 4);
  setBoundary(1, {{0, 11.5f}, {20, 11.5f}});
  prepareJointTables();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  // The crossing replaces the vertex it lies on: no point more.
  EXPECT_EQ(RunIndices.runPointCount, 5);
  EXPECT_EQ(RunIndices.runFirstFoundation, 3);
  EXPECT_EQ(RunIndices.pointKind[2], 1);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[2], 11.5f);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[3], 10.0f);
}

TEST_F(JointTables, GroundLineIsNeverInserted) {
  // Boundary 0 runs through point 1 itself and boundary 1 passes under the foundation, so nothing
  // is inserted and point 2 keeps layer 1's friction of 20 degrees.
  setOutline({{10, 13}, {10, 10}, {9, 10}, {9, 13}}, 2, 3);
  setBoundary(1, {{0, 5}, {20, 5}});
  prepareJointTables();
  EXPECT_EQ(RunIndices.runPointCount, 4);
  EXPECT_EQ(RunIndices.pointKind[1], 0);
  EXPECT_EQ(RunIndices.pointKind[2], -1);
  EXPECT_EQ(WallForceSums.pointWallFriction[2], deg(20));
}

// The search for a second crossing starts on the first crossing's own
// segment, so it meets that point again: a boundary that comes back to the
// wall back further down keeps its first crossing, inserted once.
TEST_F(JointTables, BoundaryMeetingTheWallBackAgainKeepsItsFirstCrossing) {
  // Boundary 1 at y 12 cuts the first segment at x = 10 + 0.5 * (13 - 12) / (13 - 11.5) = 10.333;
  // it meets the zigzag again at x 10.75 and 11.1, yet only one point is added, giving 7 points
  // and moving the first foundation point from 4 to 5.
  setOutline({{10, 13}, {10.5f, 11.5f}, {11, 12.5f}, {11.5f, 10}, {9, 10}, {9, 13}}, 4, 5);
  setBoundary(1, {{0, 12}, {20, 12}});
  prepareJointTables();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_FALSE(recorded(kMsgBoundaryCrossesWallTwice));
  EXPECT_EQ(RunIndices.runPointCount, 7);
  EXPECT_NEAR(JointWorkArrays.runX[2], 10.0f + 1.0f / 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[2], 12.0f);
  EXPECT_EQ(RunIndices.pointKind[2], 1);
  EXPECT_EQ(RunIndices.runFirstFoundation, 5);
}

// The ground line of a new task rises through a stepped wall back that
// leans into the soil: it meets the top row's back, the underside of the
// top row and the back of the row below before it runs on inside the wall.
// The ground line is never inserted and the run goes on.
TEST_F(JointTables, GroundLineRisingThroughASteppedBackIsAccepted) {
  setOutline({{10.08f, 12}, {10.08f, 11.6f}, {10.0095f, 11.6f}, {10.0095f, 11.2f}, {9.9389f, 11.2f},
              {9.9389f, 10.8f}, {9.8684f, 10.8f}, {9.8684f, 10}, {10, 10}, {10, 9.5f}, {9, 9.5f}, {9, 12}},
             10, 11);
  // This ground line starts at y 10, below the crown at y 12, and climbs 3 m over 1.42 m between x
  // 9.3 and 10.72 through the steps; boundary 1 at y 0 passes under the foundation at y 9.5, so
  // the 12 points and the foundation index 10 stay as given.
  setBoundary(0, {{0, 10}, {9.3f, 10}, {10.72f, 13}, {15, 13}});
  setBoundary(1, {{0, 0}, {15, 0}});
  prepareJointTables();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_FALSE(recorded(kMsgBoundaryCrossesWallTwice));
  EXPECT_EQ(RunIndices.runPointCount, 12);
  EXPECT_EQ(RunIndices.runFirstFoundation, 10);
  EXPECT_EQ(RunIndices.pointKind[1], 0);
}

TEST_F(JointTables, SteepBoundaryBehindTheWallWarnsWithoutChangingTheState) {
  setOutline({{10, 13}, {10, 10}, {9, 10}, {9, 13}}, 2, 3);
  setBoundary(1, {{0, 11.5f}, {9, 11.5f}, {10.5f, 13.5f}});  // rises at 53 deg behind the wall
  SoilLayers.layerCount = 2;
  setBoundary(2, {{0, 5}, {20, 5}});
  prepareJointTables();
  // Boundary 1 reaches x 10 at y = 11.5 + 2 * (10 - 9) / 1.5 = 12.83, between points 1 and 2, so
  // it is still inserted as kind 1 at index 2; the steep rise only adds a warning.
  EXPECT_TRUE(recorded(kMsgBoundaryRisesSteeply));
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(RunIndices.pointKind[2], 1);
}

TEST_F(JointTables, CoincidentOrdinaryPointGivesWayToTheCrossing) {
  // Points 2 and 3 lie 0.0005 apart and count as one; point 3 is the crossing, so its kind,
  // friction and failure-line flag end up at index 2, and every later point moves down one place,
  // the foundation 5, 6 becoming 4, 5.
  setOutline({{10, 13}, {10, 12}, {10, 12.0005f}, {10, 11}, {10, 10}, {9, 10}}, 5, 6);
  for (int i = 1; i <= 6; ++i) RunIndices.pointKind[i] = kPointOrdinary;
  RunIndices.pointKind[3] = 2;
  WallForceSums.pointWallFriction[3] = 0.3f;
  RunIndices.pointFailureLineTop[3] = 1;
  removeCoincidentOutlinePoints();
  EXPECT_EQ(RunIndices.runPointCount, 5);
  EXPECT_EQ(RunIndices.pointKind[2], 2);
  EXPECT_EQ(WallForceSums.pointWallFriction[2], 0.3f);
  EXPECT_EQ(RunIndices.pointFailureLineTop[2], 1);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[3], 11.0f);
  EXPECT_EQ(RunIndices.runFirstFoundation, 4);  // the removed point lay before it
  EXPECT_EQ(RunIndices.runLastFoundation, 5);
  EXPECT_EQ(JointWorkArrays.runX[6], -6.0f);  // the vacated place
}

TEST_F(JointTables, CoincidentCrossingsAreSortedByBoundary) {
  // Two crossings at one place, boundary 3 listed before boundary 2: neither is removed, they are
  // swapped into boundary order, boundary 3's failure-line flag moves with it to index 3, and both
  // end with friction 0.2.
  setOutline({{10, 13}, {10, 12}, {10, 12}, {10, 10}, {9, 10}}, 4, 5);
  RunIndices.pointKind[1] = 0;
  RunIndices.pointKind[2] = 3;
  RunIndices.pointKind[3] = 2;
  RunIndices.pointKind[4] = kPointOrdinary;
  RunIndices.pointFailureLineTop[2] = 1;
  WallForceSums.pointWallFriction[2] = 0.1f;
  WallForceSums.pointWallFriction[3] = 0.2f;
  removeCoincidentOutlinePoints();
  EXPECT_EQ(RunIndices.runPointCount, 5);
  EXPECT_EQ(RunIndices.pointKind[2], 2);
  EXPECT_EQ(RunIndices.pointKind[3], 3);
  EXPECT_EQ(RunIndices.pointFailureLineTop[2], 0);
  EXPECT_EQ(RunIndices.pointFailureLineTop[3], 1);
  EXPECT_EQ(WallForceSums.pointWallFriction[2], 0.2f);
  EXPECT_EQ(WallForceSums.pointWallFriction[3], 0.2f);
}

TEST_F(JointTables, TwoCrossingsOfOneBoundaryEndTheCleanUp) {
  // Points 2 and 3 coincide and both cross boundary 2, which stops the clean-up before the
  // coincident pair 4, 5 is reached.
  setOutline({{10, 13}, {10, 12}, {10, 12}, {10, 11}, {10, 11}, {9, 10}}, 5, 6);
  for (int i = 1; i <= 6; ++i) RunIndices.pointKind[i] = kPointOrdinary;
  RunIndices.pointKind[2] = 2;
  RunIndices.pointKind[3] = 2;
  removeCoincidentOutlinePoints();
  EXPECT_EQ(RunIndices.runPointCount, 6);  // the later pair (4, 5) stays too
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[5], 11.0f);
}

TEST_F(JointTables, RemovalBehindTheFoundationKeepsItsIndices) {
  // The coincident pair 4, 5 lies after the foundation 2, 3, so removing one point needs no index
  // shift.
  setOutline({{10, 13}, {10, 10}, {9, 10}, {9, 13}, {9, 13}}, 2, 3);
  for (int i = 1; i <= 5; ++i) RunIndices.pointKind[i] = kPointOrdinary;
  removeCoincidentOutlinePoints();
  EXPECT_EQ(RunIndices.runPointCount, 4);
  EXPECT_EQ(RunIndices.runFirstFoundation, 2);
  EXPECT_EQ(RunIndices.runLastFoundation, 3);
}

TEST_F(JointTables, DuplicatePointShiftsTablesAndCounts) {
  // With point 2, a copy carrying its coordinates, kind and friction goes in at index 3, the
  // foundation 3, 4 moves to 4, 5 and point advances to the copy; with point 5, above the first
  // argument 3, nothing changes.
  setOutline({{10, 13}, {10, 12}, {10, 10}, {9, 10}}, 3, 4);
  RunIndices.pointKind[2] = 4;
  WallForceSums.pointWallFriction[2] = 0.4f;
  int point = 2;
  duplicateOutlinePoint(3, point);
  EXPECT_EQ(point, 3);
  EXPECT_EQ(RunIndices.runPointCount, 5);
  EXPECT_EQ(RunIndices.runFirstFoundation, 4);
  EXPECT_EQ(RunIndices.runLastFoundation, 5);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[3], 12.0f);
  EXPECT_EQ(RunIndices.pointKind[3], 4);
  EXPECT_EQ(WallForceSums.pointWallFriction[3], 0.4f);
  point = 5;
  duplicateOutlinePoint(3, point);  // beyond the limit: nothing
  EXPECT_EQ(point, 5);
  EXPECT_EQ(RunIndices.runPointCount, 5);
}

TEST_F(JointTables, FullRunOutlineStopsWithTheCapacityMessage) {
  // At capacity the call leaves point and count untouched, sets the error state and records the
  // capacity message.
  RunIndices.runPointCount = kOutlineCapacity;
  RunIndices.runFirstFoundation = 10;
  int point = 2;
  duplicateOutlinePoint(3, point);
  EXPECT_EQ(point, 2);
  EXPECT_EQ(RunIndices.runPointCount, kOutlineCapacity);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgRunOutlineFull));
}

TEST_F(JointTables, CountOfLayerCrossingsSkipsGroundwaterPoints) {
  // Points before 5 are the ground line, a groundwater point, the crossing of boundary 1 and an
  // ordinary point; the groundwater point is skipped and the result is layer 1.
  RunIndices.pointKind[1] = 0;
  RunIndices.pointKind[2] = kPointGroundwater;
  RunIndices.pointKind[3] = 1;
  RunIndices.pointKind[4] = -1;
  int layer = -1;
  countLayerCrossingsBefore(5, layer);
  EXPECT_EQ(layer, 1);
}

TEST_F(JointTables, BoundaryInclinationAndLowestBoundary) {
  // Boundary 1 is flat from x 0 to 4 and rises 4 m over 4 m from 4 to 8; segments are half-open,
  // so x 4 belongs to the rising one (45 degrees) and x 8, the last vertex, falls in none and
  // gives 0.
  setBoundary(1, {{0, 10}, {4, 10}, {8, 14}});
  float angle = -1.0f;
  boundaryInclinationAt(1, 5.0f, angle);
  EXPECT_FLOAT_EQ(angle, std::atan(1.0f));
  boundaryInclinationAt(1, 8.0f, angle);  // x(k) itself is not in [x(k-1), x(k))
  EXPECT_EQ(angle, 0.0f);
  boundaryInclinationAt(1, 4.0f, angle);
  EXPECT_FLOAT_EQ(angle, std::atan(1.0f));

  setBoundary(2, {{0, 5}, {8, 5}});
  JointWorkArrays.runX[1] = 6.0f;
  // Boundary 1 is at y 12 at x 6, so this point counts as lying on it and boundary 2 is found;
  // once the point drops to y 4, under boundary 2, the result is 0.
  JointWorkArrays.runY[1] = 11.99995f;  // on boundary 1 within 1e-4
  int boundary = -1;
  findLowestBoundaryBelow(1, boundary);
  EXPECT_EQ(boundary, 2);  // the bottom one is tried first
  JointWorkArrays.runY[1] = 4.0f;
  findLowestBoundaryBelow(1, boundary);
  EXPECT_EQ(boundary, 0);
}

TEST_F(JointTables, FailurePlaneAngleOfCoulomb) {
  float delta = 0.0f, theta = 0.0f;
  // With delta and both trailing arguments zero the angle is 45 + phi / 2 = 60 degrees; wall
  // friction 20 lowers it to about 55.98.
  computeFailurePlaneAngle(deg(30), delta, 0.0f, 0.0f, theta);
  EXPECT_NEAR(theta / kPi * 180.0f, 60.0f, 1e-3f);
  delta = deg(20);
  computeFailurePlaneAngle(deg(30), delta, 0.0f, 0.0f, theta);
  EXPECT_NEAR(theta / kPi * 180.0f, 55.984f, 2e-3f);
  // phi 70 deg works as 59.9 deg.
  float d1 = 0.0f, d2 = 0.0f, t1 = 0.0f, t2 = 0.0f;
  computeFailurePlaneAngle(deg(70), d1, 0.0f, 0.0f, t1);
  // pi / 3 - 0.1 / 180 * pi is 59.9 degrees in radians, so the identical output shows larger phi
  // is capped at that value.
  computeFailurePlaneAngle(kPi / 3.0f - 0.000555555569f * kPi, d2, 0.0f, 0.0f, t2);
  EXPECT_EQ(t1, t2);
  // delta above phi is written back as phi.
  delta = deg(40);
  computeFailurePlaneAngle(deg(30), delta, 0.0f, 0.0f, theta);
  EXPECT_EQ(delta, deg(30));
}

}  // namespace
