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

#include "wall/joint_tables.h"
#include "wall/records/resultant_results.h"

namespace {

// Switch 10 at 2 (the resultant point off): after the walk, the horizontal
// and vertical sums are those of the load resultant as it stands; the
// moment sums and the soil-load list keep what the walk added. The wall back
// of one segment takes no walk and keeps its sums.
TEST_F(StepSoil, ResultantSwitchOffTakesTheSumsFromTheLoadResultant) {
  struct Case {
    int switch10;
    bool stepped;
    bool fromResultant;
  };
  const Case cases[] = {{kNo, true, true}, {kYes, true, false}, {0, true, false}, {kNo, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "switch10 " << c.switch10 << " stepped " << c.stepped);
    SetUp();
    if (!c.stepped) {
      setVerticalWall();
      setWallFriction();
    }
    CalcOptions.switch10 = c.switch10;
    LoadResultant.loadResultantX = -0.4f;
    LoadResultant.loadResultantY = 0.0f;
    LoadResultant.loadResultantH = 12.5f;
    LoadResultant.loadResultantV = 80.0f;
    // The sums as the self-weight leaves them.
    WallForceSums.sumH = 7.0f;
    WallForceSums.sumV = 100.0f;
    WallForceSums.sumVx = -50.0f;
    WallForceSums.sumHy = 3.0f;
    computeStepSoilLoads(warnings);
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    const float soil = c.stepped ? 20.0f * triangleHeight() / 2.0f : 0.0f;
    ASSERT_EQ(loads().stepLoadCount, c.stepped ? 1 : 0);
    if (c.stepped) {
      EXPECT_NEAR(loads().stepLoadForce[1], soil, 1e-3f);
    }
    EXPECT_NEAR(WallForceSums.sumVx, -50.0f + soil / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(WallForceSums.sumHy, 3.0f);
    if (c.fromResultant) {
      EXPECT_FLOAT_EQ(WallForceSums.sumH, 12.5f);
      EXPECT_FLOAT_EQ(WallForceSums.sumV, 80.0f);
    } else {
      EXPECT_FLOAT_EQ(WallForceSums.sumH, 7.0f);
      EXPECT_NEAR(WallForceSums.sumV, 100.0f + soil, 1e-3f);
    }
    // The load resultant itself is only read.
    EXPECT_FLOAT_EQ(LoadResultant.loadResultantH, 12.5f);
    EXPECT_FLOAT_EQ(LoadResultant.loadResultantV, 80.0f);
  }
}

// The heel: with only active pressure, a last wall-back segment that leans
// under the soil by more than phi from the vertical (angle a < -phi) moves
// the heel up by one point while the Coulomb failure plane (vertical wall,
// level ground, delta of the point above) is steeper than 90 degrees + a,
// and the test is repeated at the new heel.
TEST_F(StepSoil, HeelMovesUpWhileTheFailurePlaneIsSteeperThanTheUndercut) {
  float phi = deg(30.0f), delta = deg(20.0f), theta = 0.0f;
  computeFailurePlaneAngle(phi, delta, 0.0f, 0.0f, theta);
  // Hand reference (Coulomb, vertical wall, level ground):
  // cot(theta - phi) = tan phi + sqrt((tan phi + cot phi)(tan phi + tan delta)),
  // 55.98 degrees from the horizontal here.
  const float tp = std::tan(deg(30.0f)), cotp = 1.0f / tp, td = std::tan(deg(20.0f));
  const float thetaRef = deg(30.0f) + std::atan(1.0f / (tp + std::sqrt((tp + cotp) * (tp + td))));
  ASSERT_NEAR(theta, thetaRef, 1e-4f);
  ASSERT_LT(theta, deg(58.0f));  // the cases below rely on it

  struct Case {
    const char* name;
    float aDeg;            // angle of the segments into the heel from the vertical (negative: under the soil)
    int segments;          // number of such segments above the heel
    float atRestPercent;   // share of the earth pressure at rest
    int heelAfter;         // runFirstFoundation afterwards
  };
  const float steep = (theta - kPi / 2.0f) / kPi * 180.0f - 5.0f;    // 90 + a = theta - 5 degrees
  const float shallow = (theta - kPi / 2.0f) / kPi * 180.0f + 2.0f;  // 90 + a = theta + 2 degrees, still < -phi
  const Case cases[] = {
      {"undercut beyond the failure plane", steep, 1, 0.0f, 2},
      {"two such segments, moved twice", steep, 2, 0.0f, 2},
      {"undercut within the failure plane", shallow, 1, 0.0f, 3},
      {"with earth pressure at rest", steep, 1, 50.0f, 3},
      {"undercut less than phi", -20.0f, 1, 0.0f, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // A vertical back 2 m high at x = 2, then the undercut segments down to
    // the heel at (0, 0), 2 m wide together (tan(-a) m wide per m of height).
    const float run = std::tan(deg(-c.aDeg));
    if (c.segments == 1) {
      const float h = 2.0f / run;  // height of the undercut
      setOutline({{2, 2 + h}, {2, h}, {0, 0}, {-1, 0}, {-1, 2 + h}}, 3, 4);
    } else {
      const float h = 1.0f / run;
      setOutline({{2, 2 + 2 * h}, {2, 2 * h}, {1, h}, {0, 0}, {-1, 0}, {-1, 2 + 2 * h}}, 4, 5);
    }
    setBoundary(0, {{-10, JointWorkArrays.runY[1]}, {100, JointWorkArrays.runY[1]}});
    CalcParameters.atRestShare = c.atRestPercent;
    CalcParameters.activeShare = 100.0f - c.atRestPercent;
    setShares();
    setWallFriction();
    const int pointsBefore = RunIndices.runPointCount;
    computeStepSoilLoads(warnings);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(RunIndices.runFirstFoundation, c.heelAfter);
    // Only the heel index moves: the outline and the soil loads stay.
    EXPECT_EQ(RunIndices.runPointCount, pointsBefore);
    EXPECT_EQ(loads().stepLoadCount, 0);
  }
}

}  // namespace
