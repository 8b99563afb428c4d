#include "wall/earth_pressure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "pressure_test_env.h"
#include "wall/records/base_joint_work.h"
#include "wall/joint_tables.h"
#include "wall/minimum_pressure_loads.h"
#include "wall/surcharge_loads.h"

namespace {

using namespace pressuretest;

class EarthPressure : public PressureTest {
 protected:
  int warnings1 = 0, warnings2 = 0;

  // The two passes as the situation driver runs them: loads first, the
  // refining pass only with loads and an active share, then the force pass.
  void runPasses(int situation = 1) {
    clearWallForceSums();
    BaseJointWork.firstPassFlag = 1;
    applyLineLoads();
    if (ProgramControl.programState == kStateError) return;
    if (LoadTables.lineLoadCount + LoadTables.surfaceLoadCount != 0 && CalcParameters.activeShare != 0.0f) {
      computeEarthPressure(situation, warnings1, warnings2);
      if (ProgramControl.programState == kStateError) return;
      reduceLoadOrdinates();
      if (CalcParameters.minimumEarthPressureOn == kYes) setMinimumPressureShares();
    }
    BaseJointWork.firstPassFlag = 0;
    computeEarthPressure(situation, warnings1, warnings2);
  }
  void setUpWall(float phi, float dela, float c = 0.0f, float stripWidth = 4.0f) {
    setVerticalWall();
    setOneLayer(phi, dela, c);
    setWallFriction();
    CalcParameters.earthPressureStripWidth = stripWidth;
  }
  const EarthPressureSetRecord& set1() const { return EarthPressureResults.set[1]; }
};

// Rankine: vertical smooth wall, level ground, dry cohesionless soil of
// phi = 30 degrees: Ka = tan^2(45 - phi/2) = 1/3, so a wall 5 m high in soil
// of 20 kN/m3 takes E = 0.5 * 20 * 25 / 3 = 83.333 kN/m. The trial wedge
// method gives it exactly (the pressure is linear, each step is taken at its
// middle), whatever the step length. The centroid of the step forces lies at
// H/3 + dy^2 / (6 H) (the midpoint sum of the moments), and the wedges reach
// (H - dy/2) cot 60 behind the wall (the lowest step point).
TEST_F(EarthPressure, SmoothVerticalWallGivesRankine) {
  for (const float width : {4.0f, 1.0f, 0.25f, 0.0f}) {
    SetUp();
    setUpWall(30.0f, 0.0f, 0.0f, width);
    runPasses();
    ASSERT_EQ(ProgramControl.programState, kStateOk) << width;
    const float ka = 1.0f / 3.0f;
    const int n = width > 0.0f ? std::max(1, static_cast<int>(5.0f / width + 0.5f)) : 1;  // width 0: one step
    const float dy = 5.0f / static_cast<float>(n);
    EXPECT_NEAR(WallForceSums.earthSumH, 0.5f * 20.0f * 25.0f * ka, 83.333f * 1e-4f) << width;
    EXPECT_NEAR(WallForceSums.earthSumV, 0.0f, 0.01f) << width;
    EXPECT_NEAR(WallForceSums.earthSumYH / WallForceSums.earthSumH, 5.0f / 3.0f + dy * dy / 30.0f, 1e-4f) << width;
    // Failure plane at 45 + phi/2 = 60 degrees.
    EXPECT_NEAR(WedgeWork.failureAngle[0], deg(60.0f), 1e-5f) << width;
    EXPECT_NEAR(EarthPressureWork.highestPointX, (5.0f - dy / 2.0f) / std::tan(deg(60.0f)), 1e-4f) << width;
    ASSERT_EQ(set1().stepCount, n) << width;
    for (int k = 1; k <= n; ++k) {
      const float depth = 5.0f - set1().stepY[k];
      EXPECT_NEAR(set1().stepForce[k], 20.0f * depth * ka * dy, 1e-3f) << width << " step " << k;
    }
  }
}

// Coulomb with wall friction: phi = 30, delta = 20 degrees, vertical wall,
// level ground: Ka = 0.2973, horizontal 0.2794, vertical Ka sin delta.
TEST_F(EarthPressure, WallFrictionGivesCoulomb) {
  setUpWall(30.0f, 20.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const float ka = 0.29731f;
  EXPECT_NEAR(WallForceSums.earthSumH, 250.0f * 0.2794f, 250.0f * 0.2794f * 1e-3f);
  EXPECT_NEAR(WallForceSums.earthSumV, 250.0f * ka * std::sin(deg(20.0f)), 0.03f);
  EXPECT_NEAR(set1().stepForceAngle[1], deg(20.0f), 1e-5f);
}

// Cohesion c = 10 kN/m2: e(h) = gamma h Ka - 2 c sqrt(Ka), no tension above
// the crack at h0 = 2 c / (gamma sqrt(Ka)) = 1.732 m; the force is the
// integral below the crack, 35.598 kN/m. Steps of 5 cm; a step that
// straddles the crack is off by less than slope * dy^2 / 8.
TEST_F(EarthPressure, CohesionReducesByTwoCRootK) {
  setUpWall(30.0f, 0.0f, 10.0f, 0.05f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const float ka = 1.0f / 3.0f, h0 = 2.0f * 10.0f / (20.0f * std::sqrt(ka));
  const float expected = 20.0f * ka / 2.0f * (25.0f - h0 * h0) - 2.0f * 10.0f * std::sqrt(ka) * (5.0f - h0);
  EXPECT_NEAR(WallForceSums.earthSumH, expected, 0.01f);
  // Steps above the crack carry no force and are not recorded before the
  // first that does: the 35 step midpoints above 1.732 m depth.
  EXPECT_EQ(set1().stepCount, 100 - 35);
}

// Earth pressure at rest, K0 = 1 - sin phi = 0.5 for phi = 30: 0.5 * 20 * 25 / 2
// = 125 kN/m. An active share of 0 % is taken as 0.001, so 0.1 % of the active
// pressure (0.083 kN/m) comes on top by design. Half and half gives the mean.
TEST_F(EarthPressure, AtRestShareUsesOneMinusSinPhi) {
  struct Case {
    float active, atRest, expected;
  };
  const float ea = 250.0f / 3.0f, e0 = 125.0f;
  for (const Case c : {Case{0.0f, 100.0f, e0 + 0.001f * ea}, Case{50.0f, 50.0f, 0.5f * ea + 0.5f * e0}}) {
    SetUp();
    setUpWall(30.0f, 0.0f, 0.0f, 0.5f);
    CalcParameters.activeShare = c.active;
    CalcParameters.atRestShare = c.atRest;
    setShares();
    runPasses();
    ASSERT_EQ(ProgramControl.programState, kStateOk) << c.active;
    EXPECT_NEAR(WallForceSums.earthSumH, c.expected, 0.01f) << c.active;
  }
  // The spread line of the step with the farthest reach is kept for the figures.
  EXPECT_EQ(WedgeWork.loadSpreadCount, 2);
  EXPECT_NEAR(WedgeWork.savedFarthestY, 5.0f, 1e-4f);
}

// A surcharge q on level ground adds Ka q over the height: 10 * 5 / 3 =
// 16.667 kN/m. The strip begins 1 mm behind the top of the wall back, so it
// acts from 0.6 mm below the top: 0.002 kN/m less, by design. A strip that
// begins at the top of the wall back puts nothing on the wall: the soil
// behind carries it from there (the wall took the first 5 mm of it as well,
// 0.05 kN/m carried twice).
TEST_F(EarthPressure, SurchargeAddsKaQOverTheHeight) {
  setUpWall(30.0f, 0.0f);
  addStripLoad(0.0f, 100.0f, 10.0f, 10.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, 250.0f / 3.0f + 10.0f * 5.0f / 3.0f, 0.005f);
  EXPECT_EQ(WallForceSums.sumV, 0.0f);
  EXPECT_EQ(WallForceSums.sumVx, 0.0f);
  EXPECT_EQ(WallForceSums.groundLoadsOnWallV, 0.0f);
  // The load's point on the wall back.
  ASSERT_EQ(RunIndices.runPointCount, 5);
  EXPECT_EQ(RunIndices.pointKind[2], 301);
  EXPECT_NEAR(JointWorkArrays.runY[2], 5.0f - 0.001f * std::tan(deg(30.0f)), 1e-5f);
  EXPECT_EQ(WedgeWork.stripLoadTop[1], JointWorkArrays.runY[2]);
  EXPECT_EQ(RunIndices.runFirstFoundation, 3);
}

// A strip that begins in front of the top of the wall back: the part up to
// the top stands on the wall (q times its width, at its middle), the rest
// acts behind the wall; both listed for the report. A trapezoid 20 -> 10
// kN/m2 from x -0.4 to 3.6 has 19 kN/m2 at the top (x 0): on the wall
// (20 + 19) / 2 * 0.4 = 7.8 kN/m at 0.4 / 3 * (20 + 2 * 19) / 39 = 0.198 m
// from its start.
TEST_F(EarthPressure, StripOnTheCrestStandsOnTheWallUpToTheTopOfItsBack) {
  setUpWall(30.0f, 0.0f);
  addStripLoad(-0.4f, 3.6f, 20.0f, 10.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.groundLoadsOnWallV, 7.8f, 1e-4f);
  EXPECT_NEAR(WallForceSums.sumVx, 7.8f * (-0.4f + 0.4f / 3.0f * (20.0f + 2.0f * 19.0f) / 39.0f), 1e-4f);
}

// A line load P behind the wall: its point on the wall back where the load
// line at phi meets it, a second point where the wedges' surface exit passes
// the load, and between the two the pressure that sums up to Coulomb's
// P tan(theta - phi) = P tan 30 for a smooth wall.
TEST_F(EarthPressure, LineLoadInsertsWallPointsAndAddsCoulombsShare) {
  setUpWall(30.0f, 0.0f, 0.0f, 0.1f);
  addLineLoad(2.0f, 50.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, 250.0f / 3.0f + 50.0f * std::tan(deg(30.0f)), 0.01f);
  ASSERT_EQ(RunIndices.runPointCount, 6);
  EXPECT_EQ(RunIndices.pointKind[2], 201);
  EXPECT_NEAR(JointWorkArrays.runY[2], 5.0f - 2.0f * std::tan(deg(30.0f)), 1e-5f);
  EXPECT_EQ(RunIndices.pointKind[3], -201);
  // The surface exit passes x = 2 at the depth 2 tan 60 (y = 1.536), within one step.
  EXPECT_LE(JointWorkArrays.runY[3], 5.0f - 2.0f * std::tan(deg(60.0f)));
  EXPECT_GT(JointWorkArrays.runY[3], 5.0f - 2.0f * std::tan(deg(60.0f)) - 0.11f);
  EXPECT_EQ(WedgeWork.lineLoadBottom[1], JointWorkArrays.runY[3]);
  EXPECT_EQ(RunIndices.runFirstFoundation, 4);
  EXPECT_EQ(WedgeWork.lineLoadOrdinate[1], 0.0f);  // cleared at the end of the second pass
}

// The first pass walks the wall back on its own steps, whatever loads part
// it: the reach of its wedges, whose slope scales the loads' ordinates, is
// that of the wedge from the heel, on level ground behind a smooth vertical
// wall (phi 30, the plane at 60 degrees) H / (H cot 60) = tan 60, with a
// line load and a strip as without them; and the points of the line load's
// range lie where they lie without the strip.
TEST_F(EarthPressure, LoadsPartingTheWallBackMoveNeitherTheReachNorEachOthersRanges) {
  auto firstPass = [this](bool line, bool strip) {
    SetUp();
    setUpWall(30.0f, 0.0f, 0.0f, 0.25f);
    if (line) addLineLoad(2.0f, 50.0f);
    if (strip) addStripLoad(0.5f, 1.7f, 10.0f, 10.0f);
    clearWallForceSums();
    BaseJointWork.firstPassFlag = 1;
    applyLineLoads();
    computeEarthPressure(1, warnings1, warnings2);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
  };
  firstPass(false, false);
  const float reach = EarthPressureWork.highestPointX;
  EXPECT_NEAR(WedgeWork.wedgeSlope, std::tan(deg(60.0f)), 1e-5f);
  firstPass(true, false);
  const float lineTop = WedgeWork.lineLoadTop[1], lineBottom = WedgeWork.lineLoadBottom[1];
  const float lineOrdinate = WedgeWork.lineLoadOrdinate[1];
  EXPECT_EQ(EarthPressureWork.highestPointX, reach);
  firstPass(true, true);
  EXPECT_EQ(EarthPressureWork.highestPointX, reach);
  EXPECT_NEAR(WedgeWork.wedgeSlope, std::tan(deg(60.0f)), 1e-5f);
  EXPECT_EQ(WedgeWork.lineLoadTop[1], lineTop);
  EXPECT_EQ(WedgeWork.lineLoadBottom[1], lineBottom);
  EXPECT_EQ(WedgeWork.lineLoadOrdinate[1], lineOrdinate);
  // The strip ends within the wedges: its range ends where their exit
  // passes x = 1.7, at the depth 1.7 tan 60 within a step.
  EXPECT_LE(WedgeWork.stripLoadBottom[1], 5.0f - 1.7f * std::tan(deg(60.0f)));
  EXPECT_GT(WedgeWork.stripLoadBottom[1], 5.0f - 1.7f * std::tan(deg(60.0f)) - 0.26f);
}

// A trapezoidal strip brings into the wedges the load it carries within
// their reach: Coulomb's wedge at 60 degrees behind a smooth vertical wall
// (phi 30, 5 m, reach 5 cot 60 = 2.887 m) takes tan 30 times the strip's
// load between the wall and the reach, on top of Rankine's 83.333 kN/m.
//  - 0 -> 24 kN/m2 from -0.4 (on the wall's crest) to 2.0 m, within the
//    reach: behind the wall 4 to 24 kN/m2 over 2 m, 28 kN/m, 16.17 kN/m of
//    thrust (the load at its start on the crest, 0, was taken for the load
//    at the top of the wall back: 13.86);
//  - 5 -> 25 kN/m2 from 0.5 to 10 m, cut by the reach: 5 to 10.03 kN/m2
//    over 2.387 m, 17.93 kN/m, 10.35 kN/m of thrust (the load at the strip's
//    far end, 25, was taken for the load at the cut: 20.67); and the part
//    beyond the reach the flatter planes through it hold: the largest over
//    theta of tan(theta - 30) times the strip's load up to 5 cot theta,
//    11.98 kN/m at about 48 degrees. That part was dropped (93.69 kN/m in
//    all, where Coulomb's wedge of the soil and the strip together gives
//    93.9 at 58 degrees; now 95.31).
TEST_F(EarthPressure, TrapezoidStripBringsTheLoadItCarriesWithinTheWedges) {
  const struct {
    float xa, xe, qa, qe;
  } strips[] = {{0.5f, 10.0f, 5.0f, 25.0f}, {-0.4f, 2.0f, 0.0f, 24.0f}};
  for (const auto& c : strips) {
    SCOPED_TRACE(c.xa);
    SetUp();
    setUpWall(30.0f, 0.0f, 0.0f, 0.25f);
    addStripLoad(c.xa, c.xe, c.qa, c.qe);
    runPasses();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    // The strip's load behind the wall up to x, and the largest thrust of
    // the planes from the heel that hold it (at 60 degrees or flatter).
    auto held = [&](double x) {
      const double a = std::max(0.0, static_cast<double>(c.xa)), b = std::min(x, static_cast<double>(c.xe));
      if (!(b > a)) return 0.0;
      auto q = [&](double u) { return c.qa + (c.qe - c.qa) * (u - c.xa) / (c.xe - c.xa); };
      return (q(a) + q(b)) / 2.0 * (b - a);
    };
    double load = 0.0;
    for (int k = 3001; k <= 6000; ++k) {
      const double t = k / 100.0 * 3.14159265358979 / 180.0;
      load = std::max(load, std::tan(t - 3.14159265358979 / 6.0) * held(5.0 / std::tan(t)));
    }
    EXPECT_NEAR(WallForceSums.earthSumH, 250.0f / 3.0f + load, 0.05f);
  }
}

// Two layers of the same friction angle, the upper one lighter (18 kN/m3
// above 2.5 m, 20 below): the failure lines run straight through the
// boundary and the pressure follows the overburden, Ka (18 * 2.5^2 / 2 +
// 18 * 2.5 * 2.5 + 20 * 2.5^2 / 2) = 77.083 kN/m.
TEST_F(EarthPressure, LayersOfEqualFrictionFollowTheOverburden) {
  setOutline({{0, 5}, {0, 2.5f}, {0, 0}, {-1, 0}, {-1, 5}}, 3, 4);
  RunIndices.pointKind[2] = 1;  // boundary 1 crosses the wall back at 2.5
  setBoundary(0, {{-10, 5}, {100, 5}});
  setBoundary(1, {{-10, 2.5f}, {100, 2.5f}});
  setBoundary(2, {{-10, -10}, {100, -10}});
  setSoil(1, 18.0f, 8.0f, 0.0f, 30.0f, 0.0f, 0.0f);
  setSoil(2, 20.0f, 10.0f, 0.0f, 30.0f, 0.0f, 0.0f);
  setWallFriction();
  CalcParameters.earthPressureStripWidth = 0.25f;
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, (56.25f + 112.5f + 62.5f) / 3.0f, 0.01f);
  // The failure line of the lowest step passes the boundary: three points.
  EXPECT_EQ(WedgeWork.failureLineCount, 3);
}

// One soil (phi = 30, delta = 20 degrees, 20 kN/m3) behind a vertical wall
// 5 m high under level ground, split into two layers by a boundary that
// crosses the wall back at 2 m: horizontal, rising steeply from the wall
// (34 degrees, steeper than phi), or falling away from it. The boundary
// lies inside one soil, so the wedge must not see it: Coulomb's
// Ka = cos^2 phi / (cos delta (1 + sqrt(sin(phi + delta) sin phi / cos delta))^2)
// = 0.29731, the horizontal force Ka cos delta gamma H^2 / 2 = 69.85 kN/m as
// without the boundary (to 0.1 %), every step force as without it, and no
// warning of a steep boundary. Before, the lower layer took its failure plane
// from the boundary's inclination: 7 % less force under the rising one, on
// the unsafe side.
TEST_F(EarthPressure, OneSoilSplitIntoLayersGivesTheUnsplitWedge) {
  const float ka = std::pow(std::cos(deg(30.0f)), 2.0f) /
                   (std::cos(deg(20.0f)) *
                    std::pow(1.0f + std::sqrt(std::sin(deg(50.0f)) * std::sin(deg(30.0f)) / std::cos(deg(20.0f))), 2.0f));
  ASSERT_NEAR(ka, 0.29731f, 1e-4f);
  const float expected = ka * std::cos(deg(20.0f)) * 20.0f * 25.0f / 2.0f;

  // The unsplit soil.
  setOutline({{0, 5}, {0, 2}, {0, 0}, {-1, 0}, {-1, 5}}, 3, 4);
  setOneLayer(30.0f, 20.0f);
  setWallFriction();
  CalcParameters.earthPressureStripWidth = 0.25f;
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, expected, expected * 1e-3f);
  const EarthPressureSetRecord unsplit = set1();

  struct Case {
    const char* name;
    Points boundary;
  };
  const Case cases[] = {
      {"horizontal", {{-10, 2}, {100, 2}}},
      {"rising", {{-10, 2}, {0, 2}, {3, 4}, {100, 4.5f}}},
      {"falling", {{-10, 2}, {0, 2}, {3, 1}, {100, 0.5f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    setOutline({{0, 5}, {0, 2}, {0, 0}, {-1, 0}, {-1, 5}}, 3, 4);
    RunIndices.pointKind[2] = 1;  // boundary 1 crosses the wall back at 2 m
    setBoundary(0, {{-10, 5}, {100, 5}});
    setBoundary(1, c.boundary);
    setBoundary(2, {{-10, -10}, {100, -10}});
    setSoil(1, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
    setSoil(2, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
    setWallFriction();
    CalcParameters.earthPressureStripWidth = 0.25f;
    MessageLog.messageCount = 0;
    runPasses();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(MessageLog.messageCount, 0) << MessageLog.messageNumbers[1];
    EXPECT_NEAR(WallForceSums.earthSumH, expected, expected * 1e-3f);
    ASSERT_EQ(set1().stepCount, unsplit.stepCount);
    for (int k = 1; k <= unsplit.stepCount; ++k) EXPECT_NEAR(set1().stepForce[k], unsplit.stepForce[k], 1e-4f) << k;
    // Both layers' failure planes at the Coulomb angle of the unsplit soil.
    EXPECT_NEAR(WedgeWork.failureAngle[1], WedgeWork.failureAngle[0], 1e-6f);
  }
}

// A wall back leaning 20 degrees over the soil above a short vertical part:
// the upper failure planes are flatter (50 degrees) than the lower ones (60),
// so the lower failure lines meet the envelope of the upper ones, are bent
// onto it and reach the surface where the lowest upper line does (1.14 m
// behind the wall instead of 0.9 m).
TEST_F(EarthPressure, LowerFailureLinesFollowTheEnvelope) {
  const float x2 = -2.5f * std::tan(deg(20.0f));
  setOutline({{0, 5}, {x2, 2.5f}, {x2, 1.75f}, {x2 - 1, 1.75f}, {x2 - 1, 5}}, 3, 4);
  setOneLayer(30.0f, 0.0f);
  setWallFriction();
  CalcParameters.earthPressureStripWidth = 0.25f;
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(WedgeWork.followsEnvelope, 1);
  // The lowest step of the upper segment (11 steps) and its failure plane.
  float delta = 0.0f, theta = 0.0f;
  computeFailurePlaneAngle(deg(30.0f), delta, 0.0f, -deg(20.0f), theta);
  const float xs = x2 * 10.5f / 11.0f, ys = 5.0f - 2.5f * 10.5f / 11.0f;
  const float exitX = xs + (5.0f - ys) / std::tan(theta);
  const int k = WedgeWork.failureLineCount;
  EXPECT_NEAR(WedgeWork.failureLineX[k], exitX, 1e-3f);
  EXPECT_NEAR(WedgeWork.failureLineY[k], 5.0f, 1e-4f);
  EXPECT_GT(WedgeWork.failureLineX[k], x2 + (5.0f - 1.875f) / std::tan(deg(60.0f)) + 0.2f);
}

// A load beyond the farthest reach of the soil's wedges (they reach 2.89 m
// behind the smooth vertical wall 5 m high, phi 30, 20 kN/m3) is taken by
// the trial wedge through it: the plane from the heel through the load of
// 50 kN/m 4 m behind the wall rises at atan(5/4) = 51.34 degrees and adds
// the load's thrust on it, 50 tan(51.34 - 30) = 19.53 kN/m, to the soil's
// 83.33 (the sum of the two largest thrusts). Coulomb's wedge of soil and
// load together on that plane gives (200 + 50) tan(21.34) = 97.69, the
// most of any plane: the sum lies above it, on the safe side. Before, the
// load was taken as none (83.33).
TEST_F(EarthPressure, LoadBeyondTheWedgesIsTakenByTheWedgeThroughIt) {
  setUpWall(30.0f, 0.0f, 0.0f, 0.5f);
  addLineLoad(4.0f, 50.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const double theta = std::atan(5.0 / 4.0), phi = 30.0 / 180.0 * 3.14159265358979;
  const double sum = 250.0 / 3.0 + 50.0 * std::tan(theta - phi);
  const double together = (20.0 * 25.0 / (2.0 * std::tan(theta)) + 50.0) * std::tan(theta - phi);
  EXPECT_NEAR(WallForceSums.earthSumH, sum, 0.01 * sum);
  EXPECT_GE(WallForceSums.earthSumH, together);
}

// Line loads standing on the wall go into the vertical sums once, also the
// one exactly above the top of the wall back.
TEST_F(EarthPressure, LoadsOnTheWallCountOnce) {
  setUpWall(30.0f, 0.0f);
  addLineLoad(-0.5f, 7.0f);
  addLineLoad(0.0f, 3.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_FLOAT_EQ(WallForceSums.sumV, 10.0f);
  EXPECT_FLOAT_EQ(WallForceSums.sumVx, -3.5f);
}

// Groundwater 2.5 m below the top: below it the wedge weighs with the
// buoyant unit weight (10 kN/m3): Ka (20 * 2.5^2 / 2 + 20 * 2.5 * 2.5 +
// 10 * 2.5^2 / 2) = 72.917 kN/m (water pressure itself is another step).
TEST_F(EarthPressure, WedgeBelowGroundwaterWeighsBuoyant) {
  setUpWall(30.0f, 0.0f, 0.0f, 0.25f);
  setWater({{-10, 2.5f}, {100, 2.5f}});
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, (62.5f + 125.0f + 31.25f) / 3.0f, 0.02f);
}

// The minimum earth pressure: 0.2 of the vertical stress where the active
// pressure falls below it (here everywhere: cohesion makes it 0).
TEST_F(EarthPressure, MinimumEarthPressureIsAFifthOfTheOverburden) {
  setUpWall(30.0f, 0.0f, 50.0f, 0.5f);
  CalcParameters.minimumEarthPressureOn = kYes;
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, 0.2f * 20.0f * 25.0f / 2.0f, 0.01f);
}

// The minimum earth pressure of loads belongs to the wedge of 40 degrees,
// whatever the soil's phi: on the vertical smooth wall of 5 m with a
// cohesion that leaves no active pressure, a line load of 40 kN/m 1 m
// behind the top (within that wedge, which reaches 5 / tan 65 = 2.33 m)
// adds 0.2 * 40 * tan 65 = 17.16 kN/m to 0.2 * 20 * 25 / 2 = 50, and a
// uniform surcharge of 10 kN/m2 adds 0.2 * 10 * 5 = 10. The line load's
// share followed the soil's own wedges before (12.56 kN/m at phi 25, 14.58
// at 32.5, 16.22 at 37.5): a larger phi raised the earth pressure.
// Tolerance 0.5 %: the wedge's plane is sought in steps of 0.05 degrees.
TEST_F(EarthPressure, MinimumEarthPressureOfLoadsFollowsTheWedgeOfFortyDegrees) {
  for (const float phi : {25.0f, 32.5f, 37.5f}) {
    SCOPED_TRACE(phi);
    SetUp();
    setUpWall(phi, 0.0f, 50.0f, 0.1f);
    CalcParameters.minimumEarthPressureOn = kYes;
    addLineLoad(1.0f, 40.0f);
    runPasses();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    const float tan65 = std::tan(deg(65.0f));
    EXPECT_NEAR(WallForceSums.earthSumH, 50.0f + 0.2f * 40.0f * tan65, 0.005f * (50.0f + 8.0f * tan65));

    SetUp();
    setUpWall(phi, 0.0f, 50.0f, 0.1f);
    CalcParameters.minimumEarthPressureOn = kYes;
    addStripLoad(0.0f, 100.0f, 10.0f, 10.0f);
    runPasses();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_NEAR(WallForceSums.earthSumH, 60.0f, 0.3f);
  }
}

// A line load on the wall's crest stands on the wall (its force sums): it
// presses on no wall back, in the minimum earth pressure neither; the
// cohesion leaves only the minimum, 0.2 * 20 * 25 / 2 = 50 kN/m.
TEST_F(EarthPressure, LoadOnTheCrestAddsNoMinimumEarthPressure) {
  setUpWall(30.0f, 0.0f, 50.0f, 0.1f);
  CalcParameters.minimumEarthPressureOn = kYes;
  addLineLoad(-0.5f, 40.0f);
  runPasses();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(WallForceSums.earthSumH, 50.0f, 0.01f);
  EXPECT_FLOAT_EQ(WallForceSums.sumV, 40.0f);
}

TEST_F(EarthPressure, HorizontalWallBackHasNoSteps) {
  setOutline({{0, 5}, {3, 5}, {3, 4}, {0, 4}}, 2, 3);
  setOneLayer(30.0f, 0.0f);
  setWallFriction();
  runPasses();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(set1().stepCount, 0);
  EXPECT_EQ(WallForceSums.earthSumH, 0.0f);
}

// The task records are the same, byte for byte, before and after a pass,
// also when the pass fails (the closing copy of point 1 is taken back).
TEST_F(EarthPressure, TaskRecordsUnchangedByAPass) {
  for (const bool failing : {false, true}) {
    SetUp();
    setUpWall(30.0f, 20.0f, 5.0f, 0.5f);
    addLineLoad(1.0f, 20.0f);
    addStripLoad(0.5f, 3.0f, 5.0f, 5.0f);
    if (failing) setBoundary(0, {{-10, 5}, {1, 5}});  // the failure lines find no ground surface
    GroundPoints.outlineX[5] = 123.0f;                // whatever the slot behind the outline holds
    auto bytes = [](const auto& r) {
      std::vector<unsigned char> b(sizeof(r));
      std::memcpy(b.data(), &r, sizeof(r));
      return b;
    };
    const auto g = bytes(GroundPoints), s = bytes(SoilLayers), w = bytes(WaterLines), l = bytes(LoadTables),
               m = bytes(WallModel), e = bytes(WallElements), o = bytes(CalcOptions), p = bytes(CalcParameters);
    runPasses();
    EXPECT_EQ(ProgramControl.programState == kStateError, failing);
    EXPECT_TRUE(bytes(GroundPoints) == g) << failing;
    EXPECT_TRUE(bytes(SoilLayers) == s) << failing;
    EXPECT_TRUE(bytes(WaterLines) == w) << failing;
    EXPECT_TRUE(bytes(LoadTables) == l) << failing;
    EXPECT_TRUE(bytes(WallModel) == m) << failing;
    EXPECT_TRUE(bytes(WallElements) == e) << failing;
    EXPECT_TRUE(bytes(CalcOptions) == o) << failing;
    EXPECT_TRUE(bytes(CalcParameters) == p) << failing;
  }
}

}  // namespace
