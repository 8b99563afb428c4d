// Settlement of the foundation edges: the edge stress of a strip load against
// the textbook value, a hand calculation of s = sum(sigma h / Es), the profile
// points with and without groundwater, the shear part, both variants and the
// failures.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/gui/boxes.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "support/zero_records.h"
#include "slope/records/settlement_results.h"
#include "slope/settlement.h"
#include "support/task_fixture.h"

namespace {

using fixture::zero;

class SettlementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    zero(RunResults);
    zero(SettlementResults);
    ShownMessages.displayOn = 1;
    ProgramControl.unitTable.outputMode = kOutputRecording;
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    GeometryConstants.pi = 3.1415927f;
    CalcOptions.settlementCheckOn = kYes;
    CalcOptions.groundwaterOn = kNo;
    CalcOptions.variableLoadsOn = kYes;
    CalcParameters.horizontalSliceWidth = 1.0f;
    // Ground at 0, one layer 2 m deep; the wall base from x = 0 to x = 2.
    boundary(0, 0.0f);
    layer(1, -2.0f, 10000.0f);
    WallModel.outlineCount = 2;
    WallModel.firstWallPoint = 1;
    WallModel.lastWallPoint = 2;
    GroundPoints.outlineX[1] = 2.0f;
    GroundPoints.outlineX[2] = 0.0f;
    edges(1, 100.0f, 100.0f, 0.0f);
  }
  void TearDown() override { gui::setBoxHandler({}); }

  static void boundary(int b, float y) { fixture::setBoundary(b, {{-20.0f, y}, {20.0f, y}}); }
  static void layer(int L, float bottom, float Es) {
    boundary(L, bottom);
    SoilLayers.layerCount = L;
    SoilLayers.parameters(L, kSoilGam) = 18.0f;
    SoilLayers.parameters(L, kSoilGamb) = 10.0f;
    SoilLayers.parameters(L, kSoilEs) = Es;
  }
  // Edges at x = 0 and x = 2 on the level 0 with the pressures p1, p2 and the
  // horizontal resultant H in result set `set`.
  static void edges(int set, float p1, float p2, float H) {
    Arr<float, 1, kBasePressureFields>& bp = RunResults.set[set].basePressure;
    bp[1] = 0.0f;
    bp[2] = 0.0f;
    bp[5] = p1;
    bp[6] = 2.0f;
    bp[7] = 0.0f;
    bp[10] = p2;
    RunResults.set[set].baseResultantH = H;
  }
  static bool recorded(int number) {
    for (int k = 1; k <= MessageLog.messageCount && k <= 100; ++k)
      if (std::abs(MessageLog.messageNumbers(k)) == number) return true;
    return false;
  }
};

TEST_F(SettlementTest, EdgeStressOfAStripAndTheHandCalculatedSettlement) {
  runSettlementPhase();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const SettlementResultsRecord& S = SettlementResults;
  for (int e = 1; e <= 2; ++e) {
    ASSERT_EQ(S.profilePointCount[e], 2);
    EXPECT_FLOAT_EQ(S.profileLevel(e, 1), -1.0f);
    EXPECT_FLOAT_EQ(S.profileLevel(e, 2), -2.0f);
    // Strip of width B = 2 m, q = 100 kN/m2, below its edge:
    // sigma = q / pi (alpha + sin alpha cos alpha), alpha = atan(B / z).
    // z = 1: alpha = atan 2, sin cos = 0.4 -> 47.97; z = 2: alpha = pi/4 -> 40.92.
    EXPECT_NEAR(S.stressIncrease(e, 1), 47.97f, 0.01f);
    EXPECT_NEAR(S.stressIncrease(e, 2), 40.92f, 0.01f);
    EXPECT_FLOAT_EQ(S.stressTriangular(e, 1), 0.0f);
    EXPECT_FLOAT_EQ(S.stressShear(e, 1), 0.0f);
  }
  // s = (47.97 + 40.92) kN/m2 x 1 m / 10000 kN/m2 = 0.008889 m at both edges.
  EXPECT_NEAR(S.settlementSums(2, kSettlementTotalEdge1), 0.008889f, 2e-6f);
  EXPECT_NEAR(S.settlementSums(2, kSettlementTotalEdge2), 0.008889f, 2e-6f);
  EXPECT_NEAR(S.settlementSums(2, kSettlementVerticalEdge1), 0.008889f, 2e-6f);
  EXPECT_FLOAT_EQ(S.settlementSums(2, kSettlementShearEdge2), 0.0f);
  // No variable load: the variant with them stays empty.
  EXPECT_FLOAT_EQ(S.settlementSums(1, kSettlementTotalEdge1), 0.0f);
  // Without groundwater nothing is submerged: 2 m of soil at 18 kN/m3, also
  // below the elevation 0.0 m.
  EXPECT_FLOAT_EQ(S.overburdenStress(1, 2), 36.0f);
}

TEST_F(SettlementTest, ProfilePointsAndGroundwater) {
  layer(1, -10.0f, 10000.0f);
  CalcParameters.horizontalSliceWidth = 0.5f;
  struct Case {
    bool water;
    float level;
    int points;
  };
  // 10 m in steps of 0.5 m: 20 points; a level between two steps adds one, a
  // level on a step none.
  for (const Case c : {Case{false, 0.0f, 20}, Case{true, -3.25f, 21}, Case{true, -3.0f, 20}}) {
    zero(SettlementResults);
    CalcOptions.groundwaterOn = c.water ? kYes : kNo;
    WaterLines.workingCounts[1] = 2;
    WaterLines.workingX[1] = -20.0f;
    WaterLines.workingY[1] = c.level;
    WaterLines.workingX[2] = 20.0f;
    WaterLines.workingY[2] = c.level;
    WaterLines.gwPointCount = 2;
    WaterLines.gwX[1] = -20.0f;
    WaterLines.gwY[1] = c.level;
    WaterLines.gwX[2] = 20.0f;
    WaterLines.gwY[2] = c.level;
    computeWaterLineSegments();
    float level = 0.0f;
    interpolateLayerProfile(1.0f, level, 1);
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(SettlementResults.profilePointCount[1], c.points);
    EXPECT_FLOAT_EQ(level, -10.5f);
    if (c.points == 21) {
      EXPECT_FLOAT_EQ(SettlementResults.profileLevel(1, 7), -3.25f);
      computeSoilWeightStresses();
      // Points above the water weigh Gam over the step above them, the point
      // on the water level and those below it Gamb: 3 x 18 + 0.25 x 10.
      EXPECT_FLOAT_EQ(SettlementResults.overburdenStress(1, 7), 56.5f);
      EXPECT_FLOAT_EQ(SettlementResults.overburdenStress(1, 8), 56.5f + 2.5f);
    }
  }
}

TEST_F(SettlementTest, ShearRaisesEdgeOneAndLowersEdgeTwo) {
  edges(1, 100.0f, 100.0f, 50.0f);  // tau = 50 / 2 = 25 kN/m2
  runSettlementPhase();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const SettlementResultsRecord& S = SettlementResults;
  // z = 2, W = 2: 25 / (pi (1 + 1)) = 3.979.
  EXPECT_NEAR(S.stressShear(1, 2), 3.979f, 1e-3f);
  EXPECT_NEAR(S.stressShear(2, 2), -3.979f, 1e-3f);
  EXPECT_FLOAT_EQ(S.stressIncrease(1, 2), S.stressVertical(1, 2) + S.stressShear(1, 2));
  EXPECT_NEAR(S.settlementSums(2, kSettlementShearEdge1), -S.settlementSums(2, kSettlementShearEdge2), 1e-7f);
}

TEST_F(SettlementTest, UnequalPressuresAddATriangleLargestBelowTheHighEdge) {
  edges(1, 150.0f, 50.0f, 0.0f);
  runSettlementPhase();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const SettlementResultsRecord& S = SettlementResults;
  EXPECT_GT(S.stressTriangular(1, 1), S.stressTriangular(2, 1));
  EXPECT_GT(S.stressTriangular(2, 1), 0.0f);
  // The uniform part is that of q0 = 50.
  EXPECT_NEAR(S.stressUniform(1, 1), 47.97f / 2.0f, 0.01f);
  // The triangle adds at most its own peak of 100 kN/m2.
  EXPECT_LT(S.stressTriangular(1, 1), 100.0f);
}

// A pure triangle (q0 = 0) narrower than the wall base: the low edge takes the
// value on the line through both edge values at the wall-base edge; with both
// base edges outside the loaded width the last one, x = -1, stays.
TEST_F(SettlementTest, PureTriangleNarrowerThanTheWallBase) {
  edges(1, 100.0f, 0.0f, 0.0f);
  runSettlementPhase();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const float t1 = SettlementResults.stressTriangular(1, 2);
  const float t2 = SettlementResults.stressTriangular(2, 2);
  EXPECT_GT(t1, t2);
  SetUp();
  edges(1, 100.0f, 0.0f, 0.0f);
  GroundPoints.outlineX[1] = 3.0f;   // first wall point right of x2 = 2
  GroundPoints.outlineX[2] = -1.0f;  // last wall point left of x1 = 0
  runSettlementPhase();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_FLOAT_EQ(SettlementResults.stressTriangular(1, 2), t1);
  EXPECT_NEAR(SettlementResults.stressTriangular(2, 2), t1 + (t2 - t1) / 2.0f * -1.0f, 1e-4f);
}

TEST_F(SettlementTest, BothVariantsWithAVariableLoad) {
  LoadTables.lineLoadCount = 1;
  LoadTables.lineLoadFlag[1] = kVariableLoad;
  edges(2, 200.0f, 200.0f, 0.0f);
  runSettlementPhase();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_NEAR(SettlementResults.settlementSums(2, kSettlementTotalEdge1), 0.008889f, 2e-6f);
  EXPECT_NEAR(SettlementResults.settlementSums(1, kSettlementTotalEdge1), 2.0f * 0.008889f, 4e-6f);
  // With the switch off only variant 2 runs.
  zero(SettlementResults);
  CalcOptions.variableLoadsOn = kNo;
  runSettlementPhase();
  EXPECT_FLOAT_EQ(SettlementResults.settlementSums(1, kSettlementTotalEdge1), 0.0f);
  // And the check switched off does nothing.
  zero(SettlementResults);
  CalcOptions.settlementCheckOn = kNo;
  runSettlementPhase();
  EXPECT_FLOAT_EQ(SettlementResults.settlementSums(2, kSettlementTotalEdge1), 0.0f);
}

// The same base on the same soil some hundred metres from the datum: the
// profile walks down by depths, so every sum comes out as where the task
// lies near the datum, to the last bit. (The profile levels, as single
// -precision elevations of 700 m, keep only 6e-5 m of each 0.3 m step: the
// steps worked from them moved the settlement in its fourth digit, and the
// tilt of the base, the ratio of the width to the difference of two nearly
// equal settlements, by several units.)
TEST_F(SettlementTest, TheSameBaseFarFromTheDatumSettlesAlike) {
  struct Place {
    float dx, dy;
  };
  float sums[2][6] = {};
  const Place places[] = {{0.0f, 0.0f}, {640.0f, 700.3f}};
  for (int p = 0; p < 2; ++p) {
    SetUp();
    const float dx = places[p].dx, dy = places[p].dy;
    CalcParameters.horizontalSliceWidth = 0.3f;
    fixture::setBoundary(0, {{-20.0f + dx, dy}, {20.0f + dx, dy}});
    const float bottoms[] = {-2.1f, -4.7f, -9.7f};
    for (int L = 1; L <= 3; ++L) {
      fixture::setBoundary(L, {{-20.0f + dx, bottoms[L - 1] + dy}, {20.0f + dx, bottoms[L - 1] + dy}});
      SoilLayers.parameters(L, kSoilGam) = 17.0f + static_cast<float>(L);
      SoilLayers.parameters(L, kSoilGamb) = 9.0f + static_cast<float>(L);
      SoilLayers.parameters(L, kSoilEs) = 8000.0f * static_cast<float>(L);
    }
    SoilLayers.layerCount = 3;
    GroundPoints.outlineX[1] = 2.0f + dx;
    GroundPoints.outlineX[2] = dx;
    edges(1, 80.0f, 130.0f, 35.0f);
    Arr<float, 1, kBasePressureFields>& bp = RunResults.set[1].basePressure;
    bp[1] = dx;
    bp[2] = dy;
    bp[6] = 2.0f + dx;
    bp[7] = dy;
    runSettlementPhase();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    for (int c = 1; c <= 6; ++c) sums[p][c - 1] = SettlementResults.settlementSums(2, c);
  }
  for (int c = 0; c < 6; ++c) EXPECT_EQ(sums[1][c], sums[0][c]) << "column " << c + 1;
  EXPECT_GT(sums[0][0], 0.0f);
}

TEST_F(SettlementTest, Failures) {
  struct Case {
    void (*setUp)();
    int message;
  };
  const Case cases[] = {
      // A boundary that does not reach the edge.
      {[] { SoilLayers.boundaryX(1, 1) = 0.5f; }, 5000},
      // A boundary with one point.
      {[] { SoilLayers.boundaryPointCount[1] = 1; }, 5000},
      // A step of 0 would never reach the bottom: the capacity ends it.
      {[] { CalcParameters.horizontalSliceWidth = 0.0f; }, 5001},
      // More than 150 points.
      {[] { CalcParameters.horizontalSliceWidth = 0.01f; }, 5001},
      // A layer without Es.
      {[] { SoilLayers.parameters(1, kSoilEs) = 0.0f; }, 5002},
  };
  for (const Case& c : cases) {
    SetUp();
    c.setUp();
    runSettlementPhase();
    EXPECT_EQ(ProgramControl.programState, kStateError) << c.message;
    EXPECT_TRUE(recorded(c.message)) << c.message;
    EXPECT_LE(SettlementResults.profilePointCount[1], kProfilePointCapacity);
  }
}

}  // namespace
