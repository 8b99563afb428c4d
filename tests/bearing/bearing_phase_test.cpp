// test-timeout: 120
// The bearing phase: the check of every method 1 to 9 on a sample strip task
// with golden values of its governing case, the task records unchanged by the
// phase, the records of an earlier run cleared, the slot rules of the case
// records, the limiting terrain inclination of method 9, and the element-row
// joint checks of design situations 2 and 3 against hand values.
#include "bearing/bearing_phase.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "bearing/bearing_driver.h"
#include "bearing/foundation_load.h"
#include "bearing/method9.h"
#include "bearing_check_env.h"
#include "model/methods/bearing_methods.h"
#include "model/records/element_catalogue.h"
#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "wall/partial_safety.h"
#include "wall/records/resultant_results.h"
#include "wall/records/wall_force_sums.h"
#include "wall/resultants.h"

namespace {

using bearingtest::BearingCheckTest;

template <class R>
std::vector<unsigned char> bytesOf(const R& r) {
  const auto* p = reinterpret_cast<const unsigned char*>(&r);
  return std::vector<unsigned char>(p, p + sizeof(R));
}

class BearingPhaseTest : public BearingCheckTest {
 protected:
  void SetUp() override {
    BearingCheckTest::SetUp();
    installDataFile("oenorm.bwt");
    installDataFile("trbwt.seq");
    installDataFile("trbwt.rnd");
  }

  // Two element rows of a retaining wall for joint checks by hand: elements
  // 50 cm from the foundation's edge, row 1 60 x 40 cm (friction 0.6), row 2
  // 40 x 40 cm (friction 0.5).
  static void setTwoHandRows() {
    WallElementsRecord& E = WallElements;
    E.elementOffset = 50.0f;
    E.elementRows(1, kRowWidth) = 60.0f;
    E.elementRows(1, kRowHeight) = 40.0f;
    E.elementRows(1, kRowFriction) = 0.6f;
    E.elementRows(2, kRowWidth) = 40.0f;
    E.elementRows(2, kRowHeight) = 40.0f;
    E.elementRows(2, kRowFriction) = 0.5f;
    WallModel.wallType = kWallTypeRetaining;
  }

  // The sample task: a 2 m strip from x = 1 to 3 under level ground, sand
  // (30 degrees) over denser sand (35 degrees), the wall checks' resultants of
  // situation 1 without (set 1) and with (set 2) the variable loads.
  static void buildSampleTask(int method) {
    bearingtest::buildBearingModel(method, true);
    SoilLayers.layerName[0] = "GOK";
    fixture::setGroundLine("(-40 0, 40 0)");
    CalcOptions.bearingCheckOn = kYes;
    CalcOptions.slidingCheckOn = kYes;
    CalcOptions.overturningCheckOn = kYes;
    CalcOptions.designSituation = 1;
    CalcOptions.earthResistance = 1;
    CalcParameters.earthResistanceFactor = 1.0f;
    WallModel.baseFrictionAngle = 0.0f;
    SetResultsRecord& s1 = RunResults.set[1];
    s1.baseResultantX = 2.1f;
    s1.baseResultantY = -0.001f;
    s1.baseResultantH = 30.0f;
    s1.baseResultantV = 300.0f;
    s1.resistanceForceX = 1.0f;
    s1.resistanceForceY = -0.5f;
    SetResultsRecord& s2 = RunResults.set[2];
    s2 = s1;
    s2.baseResultantH = 36.0f;
    s2.baseResultantV = 360.0f;
    s2.baseResultantX = 2.05f;
    int code = method;
    int situation = 1;
    applyDesignSituationFactors(code, situation);
    // The check starts from a fresh base and work record.
    FoundationBase = {};
    fixture::zero(BearingWork);
    BearingWork.pictureLeft = -1e6f;
    BearingWork.pictureBottom = -1e6f;
  }
};

// Golden values of the governing case (record 1) of every method on the
// sample task: the bearing value and the eccentricity class.
TEST_F(BearingPhaseTest, EveryMethodRunsAndPinsItsGoverningCase) {
  struct Golden {
    int method;
    float bearingValue;  // governing ratio of record 1
    float resistance;    // characteristic resistance R, kN/m
    int variant;
  };
  // Pinned from this implementation (method 2 checked by hand: R / |Rk| =
  // 796.0 / |(36, 360)| = 2.200); a change shows up here first.
  const Golden golden[] = {{1, 2.20865f, 795.1f, 3}, {2, 2.2001f, 796.0f, 3},   {3, 2.15729f, 780.5f, 3},
                           {4, 0.923316f, 334.1f, 3}, {5, 2.19794f, 791.3f, 3}, {6, 2.18024f, 784.9f, 3},
                           {7, 1.30165f, 902.0f, 3},  {8, 1.21653f, 843.1f, 3}, {9, 1.21653f, 843.1f, 1}};
  for (const Golden& g : golden) {
    clearMessages();
    buildSampleTask(g.method);
    const auto soil = bytesOf(SoilLayers);
    const auto options = bytesOf(CalcOptions);
    const auto loads = bytesOf(LoadTables);
    const auto wall = bytesOf(WallElements);
    const auto model = bytesOf(WallModel);
    const auto outline = bytesOf(GroundPoints);
    runBearingCapacityPhase(1, 0);
    const BearingCaseRecord& r = BearingCases.record[1];
    EXPECT_LE(ProgramControl.programState, kStateOk) << g.method;
    EXPECT_EQ(r.storedFlag, 1) << g.method;
    EXPECT_NEAR(r.bearingValue, g.bearingValue, 2e-4f * g.bearingValue) << g.method;
    EXPECT_NEAR(r.resistance, g.resistance, 0.1f) << g.method;
    EXPECT_EQ(r.variant, g.variant) << g.method;
    EXPECT_EQ(r.combinationCount, 2) << g.method;
    EXPECT_EQ(r.eccentricityClass, 1.0f) << g.method;
    EXPECT_EQ(BearingCases.record[3].storedFlag, 1) << g.method;  // combination 2
    // The task records are the same before and after the phase.
    EXPECT_TRUE(bytesOf(SoilLayers) == soil) << g.method;
    EXPECT_TRUE(bytesOf(CalcOptions) == options) << g.method;
    EXPECT_TRUE(bytesOf(LoadTables) == loads) << g.method;
    EXPECT_TRUE(bytesOf(WallElements) == wall) << g.method;
    EXPECT_TRUE(bytesOf(WallModel) == model) << g.method;
    EXPECT_TRUE(bytesOf(GroundPoints) == outline) << g.method;
  }
}

TEST_F(BearingPhaseTest, ChecksSwitchedOffLeaveNoResultOfAnEarlierRun) {
  buildSampleTask(6);
  CalcOptions.bearingCheckOn = kNo;
  CalcOptions.slidingCheckOn = kNo;
  CalcOptions.overturningCheckOn = kNo;
  BearingCases.record[1].storedFlag = 1;
  BearingCases.record[1].bearingValue = 2.0f;
  ElementJointChecks.slidingRatio(2, 1) = 3.0f;
  const FoundationBaseRecord base = FoundationBase;
  runBearingCapacityPhase(1, 0);
  EXPECT_EQ(BearingCases.record[1].storedFlag, 0);
  EXPECT_EQ(BearingCases.record[1].bearingValue, kBearingValuePreset);
  EXPECT_EQ(ElementJointChecks.slidingRatio(2, 1), 0.0f);
  EXPECT_EQ(std::memcmp(&base, &FoundationBase, sizeof base), 0);  // nothing prepared
  EXPECT_EQ(PartialFactors.brgResistanceFactorRun, 1.0f);          // factors reset
}

// Without variable loads there is one combination; a resultant before the
// base's start (4057) or beyond its end (4058) is a warning that leaves the
// checks of the base out for the rest of the run, as 3522 does. (4057 was an
// error that ended the run without its other results.)
TEST_F(BearingPhaseTest, OneCombinationAndResultantsOutsideTheBase) {
  buildSampleTask(2);
  RunResults.set[2] = RunResults.set[1];
  runBearingCapacityPhase(1, 0);
  EXPECT_LE(ProgramControl.programState, kStateOk);
  EXPECT_EQ(BearingCases.record[1].combinationCount, 1);
  EXPECT_EQ(BearingCases.record[1].storedFlag, 1);
  EXPECT_EQ(BearingCases.record[3].storedFlag, 0);

  struct Case {
    float x;
    int message;
    int state;
  };
  for (const Case& c : {Case{0.5f, kMsgResultantBeforeBase, kStateWarnings},
                        Case{3.5f, kMsgResultantBehindBase, kStateWarnings}}) {
    clearMessages();
    buildSampleTask(2);
    for (int k = 1; k <= 2; ++k) {
      RunResults.set[k].baseResultantX = c.x;
      RunResults.set[k].baseResultantH = 0.0f;
    }
    const auto soil = bytesOf(SoilLayers);
    runBearingCapacityPhase(1, 0);
    EXPECT_TRUE(recorded(c.message)) << c.x;
    EXPECT_EQ(ProgramControl.programState, c.state) << c.x;
    EXPECT_EQ(BearingCases.record[1].storedFlag, 0) << c.x;
    EXPECT_TRUE(bytesOf(SoilLayers) == soil) << c.x;
    EXPECT_EQ(foundationChecksTurnedOffBy(), c.message) << c.x;
    EXPECT_EQ(CalcOptions.bearingCheckOn, kNo) << c.x;
    restoreSwitchedOffChecks();
    SwitchedOffChecks.turnedOff = 0;
  }
}

// Slot rules on scripted passes (governing ratio g, eccentricity e).
TEST_F(BearingPhaseTest, SlotRulesOfTheMethods) {
  struct Pass {
    int c, v;
    float g;
  };
  struct Case {
    int method;
    std::vector<Pass> passes;
    std::vector<float> expected;  // bearing value of records 1 to 4 (1e11: none)
  };
  const float none = kBearingValuePreset;
  const Case cases[] = {
      // Methods 1-3: variant 3 governs; variant 4 only when more critical.
      {2, {{1, 3, 2.0f}, {1, 4, 1.5f}, {2, 3, 2.5f}}, {2.0f, 1.5f, 2.5f, none}},
      {2, {{1, 3, 2.0f}, {1, 4, 3.0f}}, {2.0f, none, none, 3.0f}},
      // Method 5: the more critical variant 3 of both combinations in slot 1,
      // combination 2's variant 3 also in slot 3.
      {5, {{1, 3, 2.0f}, {2, 3, 1.8f}}, {1.8f, none, 1.8f, none}},
      {5, {{1, 3, 2.0f}, {2, 3, 2.2f}}, {2.0f, none, 2.2f, none}},
      // Method 6: variant 2 or 4 in slot 2 when more critical.
      {6, {{1, 1, 2.0f}, {1, 2, 1.9f}, {1, 3, 1.7f}, {1, 4, 2.5f}}, {2.0f, 1.9f, none, 2.5f}},
      // Method 8: variant 1 sets the flag, variant 3 then goes to slot 4.
      {8, {{1, 1, 2.0f}, {1, 3, 1.0f}, {2, 3, 3.0f}}, {2.0f, none, 3.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    clearBearingCaseRecords();
    CalcOptions.bearingMethod = c.method;
    SlotRuleState s;
    int lastCombination = 0;
    for (const Pass& p : c.passes) {
      if (p.c != lastCombination) s.firstStored = s.secondStored = false;
      lastCombination = p.c;
      BearingWork.combination = p.c;
      BearingCheck.bearingValue = p.g;
      BearingCheck.eccentricity = 0.0f;
      if (storeBySlotRules(c.method, p.c, p.v, p.g, 0.0f, s) == 0) storeBearingCaseResult(4);
    }
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(BearingCases.record[k].bearingValue, c.expected[static_cast<size_t>(k - 1)])
          << "method " << c.method << " record " << k;
  }
}

// Method 9: the limiting terrain inclination.
TEST_F(BearingPhaseTest, LimitingTerrainInclination) {
  bearingtest::buildBearingModel(9, false);
  SoilLayers.parameters(1, kSoilPhi) = 25.0f;
  FoundationBase = {0.0f, 0.0f, 2.0f, 0.0f, 1.0f};
  BearingWork.xP = 0.0f;
  float beta = -1.0f;

  // Level terrain: beta = 0.
  bearingtest::setBoundary(0, {{-40.0f, 0.0f}, {40.0f, 0.0f}});
  computeLayerBoundarySegments();
  computeBetaMax(-16.0f, beta);
  EXPECT_EQ(beta, 0.0f);
  EXPECT_EQ(ProgramControl.programState, kStateOk);

  // Terrain falling away from the base at 30 degrees on Phi 25: 24.5 degrees.
  const float t30 = std::tan(30.0f / 180.0f * GeometryConstants.pi);
  bearingtest::setBoundary(0, {{-40.0f, -40.0f * t30}, {0.0f, 0.0f}, {40.0f, 0.0f}});
  computeLayerBoundarySegments();
  computeBetaMax(-16.0f, beta);
  EXPECT_NEAR(beta / GeometryConstants.pi * 180.0f, 24.5f, 1e-3f);
  EXPECT_EQ(BearingWork.slopeFlag, 0);

  // A hollow in front of the base, left of the last exit point: the mean
  // inclination (45 degrees over 8 m, 14 degrees over 8 m: 29.5) would run
  // above the ground at x = -16, so beta is raised in steps of 0.0175 rad
  // until the line stays below the ground (32 degrees at least) and then by
  // 0.008; on Phi 35 it stays, on Phi 30 it is an error (1024).
  bearingtest::setBoundary(0, {{-40.0f, -10.0f}, {-16.0f, -10.0f}, {-8.0f, -2.0f}, {0.0f, 0.0f}, {40.0f, 0.0f}});
  computeLayerBoundarySegments();
  SoilLayers.parameters(1, kSoilPhi) = 35.0f;
  BearingWork.xP = -20.0f;
  computeBetaMax(-16.0f, beta);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(BearingWork.slopeFlag, 1);
  const float betaDeg = beta / GeometryConstants.pi * 180.0f;
  EXPECT_GT(betaDeg, 32.0f + 0.45f);
  EXPECT_LT(betaDeg, 32.0f + 0.46f + 1.003f);
  SoilLayers.parameters(1, kSoilPhi) = 30.0f;
  computeBetaMax(-16.0f, beta);
  EXPECT_TRUE(recorded(kMsgBetaAboveFriction));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  clearMessages();

  // The ground line starts at the base's left end: a message, not a division by 0.
  bearingtest::setBoundary(0, {{0.0f, 0.0f}, {40.0f, 0.0f}});
  computeLayerBoundarySegments();
  computeBetaMax(0.0f, beta);
  EXPECT_TRUE(recorded(kMsgNoTerrainBeforeBase));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  clearMessages();
  ProgramControl.programState = kStateOk;

  // A body whose exit lies on the base plane, at or right of the base's
  // left end (a small effective base at the heel), on a ground line that
  // begins 16 m before the base, falling at 30 degrees: the body reaches no
  // terrain in front, it meets level ground (beta 0), and the ground line
  // is not to blame (no error 1092).
  bearingtest::setBoundary(0, {{-16.0f, -16.0f * t30}, {0.0f, 0.0f}, {40.0f, 0.0f}});
  computeLayerBoundarySegments();
  for (const float exitX : {0.0f, 0.6f}) {
    SCOPED_TRACE(exitX);
    beta = -1.0f;
    BearingWork.xP = exitX;
    BearingWork.slopeFlag = 1;
    computeBetaMax(exitX, beta);
    EXPECT_FALSE(recorded(kMsgNoTerrainBeforeBase));
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    EXPECT_EQ(beta, 0.0f);
    EXPECT_EQ(BearingWork.slopeFlag, 0);
  }
}

// Method 9 on terrain that falls away from the base at 10 degrees: the search
// finds a terrain inclination above 0 and keeps its governing case. Warnings
// recorded before the check (state word -1) do not end its search, and the
// task records come back unchanged.
TEST_F(BearingPhaseTest, MethodNineSearchesOnFallingTerrain) {
  buildSampleTask(9);
  const float t = std::tan(10.0f / 180.0f * GeometryConstants.pi);
  bearingtest::setBoundary(0, {{-40.0f, -41.0f * t}, {1.0f, 0.0f}, {40.0f, 0.0f}});
  bearingtest::setBoundary(1, {{-40.0f, -8.5f}, {40.0f, -1.5f}});
  SoilLayers.groundLinePointCount = 3;
  computeLayerBoundarySegments();
  const auto soil = bytesOf(SoilLayers);
  const auto options = bytesOf(CalcOptions);
  ProgramControl.programState = kStateWarnings;
  runBearingCapacityPhase(1, 0);
  const BearingCaseRecord& r = BearingCases.record[1];
  EXPECT_LE(ProgramControl.programState, kStateOk);
  ASSERT_EQ(r.storedFlag, 1);
  EXPECT_GT(r.substituteSlopeAngle, 0.0f);
  EXPECT_LT(r.substituteSlopeAngle, 10.5f / 180.0f * GeometryConstants.pi);
  EXPECT_EQ(r.failureGround.count, 2);
  EXPECT_GT(r.bearingValue, 0.0f);
  EXPECT_LT(r.bearingValue, BearingCases.record[4].bearingValue + 1e-6f);  // the best pass governs
  EXPECT_TRUE(bytesOf(SoilLayers) == soil);
  EXPECT_TRUE(bytesOf(CalcOptions) == options);
}

// Element-row joints by hand: wall reference point (0, 0), level foundation
// top, elements 50 cm from the edge, row 1 60 x 40 cm (friction 0.6), row 2
// 40 x 40 cm (friction 0.5), single rows.
TEST_F(BearingPhaseTest, JointChecksAgreeWithHandValues) {
  setTwoHandRows();
  const ElementJointChecksRecord& J = ElementJointChecks;

  // Set 3 (row 1): P = (-0.5, 0). Resultant through (-1, -2.3), H = 10, V = 50:
  // its line (slope 5) meets the face x = -0.5 at y = 0.2, so z = 0.2;
  // N = 50, T = 10 (level joint); b = 0.3.
  //   restoring 0.3 * 50 = 15, overturning 0.2 * 10 = 2, ratio 7.5;
  //   sliding (method 2) mu N / T = 0.6 * 50 / 10 = 3.
  CalcOptions.bearingMethod = 2;
  FoundationLoad.resultantX = -1.0f;
  FoundationLoad.resultantY = -2.3f;
  FoundationLoad.resultantH = 10.0f;
  FoundationLoad.resultantV = 50.0f;
  checkElementRowJoint(3);
  EXPECT_NEAR(J.restoringMoment(2, 1), 15.0f, 1e-4f);
  EXPECT_NEAR(J.overturningMoment(2, 1), 2.0f, 1e-4f);
  EXPECT_NEAR(J.overturningRatio(2, 1), 7.5f, 1e-3f);
  EXPECT_NEAR(J.slidingRatio(2, 1), 3.0f, 1e-4f);

  // Set 4 under method 7 (gammaG 1.35, gammaQ 1.5, gammaRh 1.1): resultant
  // H = 12, V = 60 at the same line, set 3's resultant Rp = |(10, 50)|:
  //   Td = |1.35 Rp + 1.5 (R - Rp)| sin a = (1.35 * 50.990 + 1.5 * 10.198) * 0.196116 = 16.500
  //   t = N mu / gammaRh = 60 * 0.6 / 1.1 = 32.727, ratio t / Td = 1.9835.
  CalcOptions.bearingMethod = 7;
  PartialFactors.brgPermanentFactorRun = 1.35f;
  PartialFactors.brgVariableFactorRun = 1.5f;
  PartialFactors.brgSlidingFactorRun = 1.1f;
  RunResults.set[3].baseResultantH = 10.0f;
  RunResults.set[3].baseResultantV = 50.0f;
  FoundationLoad.resultantH = 12.0f;
  FoundationLoad.resultantV = 60.0f;
  checkElementRowJoint(4);
  EXPECT_NEAR(J.drivingForce(2, 2), 16.500f, 2e-3f);
  EXPECT_NEAR(J.slidingResistance(2, 2), 32.727f, 2e-3f);
  EXPECT_NEAR(J.slidingRatio(2, 2), 1.9835f, 2e-4f);
  EXPECT_NEAR(J.restoringMoment(2, 2), 0.3f * 60.0f, 1e-4f);
  // Methods 5 and 6 form the same ratio and keep the same two values (the
  // report and the results line read them); so does method 9.
  for (const int method : {5, 6, 9}) {
    SCOPED_TRACE(method);
    CalcOptions.bearingMethod = method;
    checkElementRowJoint(4);
    EXPECT_NEAR(J.drivingForce(2, 2), 16.500f, 2e-3f);
    EXPECT_NEAR(J.slidingResistance(2, 2), 32.727f, 2e-3f);
    EXPECT_NEAR(J.slidingRatio(2, 2), 1.9835f, 2e-4f);
  }
  CalcOptions.bearingMethod = 7;

  // Set 5 (row 2): P = (-0.5 + 0.3 - 0.2, 0.4) = (-0.4, 0.4). A vertical
  // resultant at x = -1 (V = 50): no overturning values, a = pi/2 is not
  // used (V not 0), T = 0 gives the sliding ratio 99.9 (method 7: t = 0).
  FoundationLoad.resultantH = 0.0f;
  FoundationLoad.resultantV = 50.0f;
  checkElementRowJoint(5);
  EXPECT_EQ(J.overturningComputed(3, 1), 0);
  EXPECT_EQ(J.slidingRatio(3, 1), 99.9f);
  EXPECT_EQ(J.slidingResistance(3, 1), 0.0f);
  EXPECT_EQ(J.drivingForce(3, 1), 0.0f);

  // Set 6 (row 2), method 2: resultant through (-1, -2.4), H = 10, V = 50:
  // its line meets the face x = -0.4 at y = 0.6, z = 0.6 - 0.4 = 0.2; b = 0.2,
  // restoring 0.2 * 50 = 10, overturning 0.2 * 10 = 2, ratio 5; sliding
  // mu N / T = 0.5 * 50 / 10 = 2.5.
  CalcOptions.bearingMethod = 2;
  FoundationLoad.resultantY = -2.4f;
  FoundationLoad.resultantH = 10.0f;
  FoundationLoad.resultantV = 50.0f;
  checkElementRowJoint(6);
  EXPECT_NEAR(J.restoringMoment(3, 2), 10.0f, 1e-4f);
  EXPECT_NEAR(J.overturningMoment(3, 2), 2.0f, 1e-4f);
  EXPECT_NEAR(J.overturningRatio(3, 2), 5.0f, 1e-3f);
  EXPECT_NEAR(J.slidingRatio(3, 2), 2.5f, 1e-4f);

  // A resultant with V = 0 takes the angle pi/2: N = 0, T = R.
  FoundationLoad.resultantV = 0.0f;
  checkElementRowJoint(3);
  EXPECT_NEAR(J.slidingRatio(2, 1), 0.0f, 1e-5f);
}

// A joint whose horizontal force points to the earth side is not examined:
// the checks look at the air side only. Method 2 formed a negative sliding
// safety from it (mu N / T with T < 0), which the outputs showed as a
// failed check. Each result set decides on its own: the set without the
// variable loads is examined when its force points to the air side,
// whatever the set with them does (the run skipped both).
TEST_F(BearingPhaseTest, AJointPressedTowardsTheEarthIsNotExamined) {
  setTwoHandRows();
  WallElementsRecord& E = WallElements;
  CalcOptions.bearingMethod = 2;
  const ElementJointChecksRecord& J = ElementJointChecks;
  const auto values = [&J](int situation, int variant) {
    return std::vector<float>{J.restoringMoment(situation, variant),   J.overturningMoment(situation, variant),
                              J.overturningRatio(situation, variant),  J.slidingRatio(situation, variant),
                              J.slidingResistance(situation, variant), J.drivingForce(situation, variant)};
  };

  // The hand-checked resultant of set 3 (sliding 3, overturning 7.5), then
  // the same with its horizontal force reversed, and one that is no number.
  struct Case {
    const char* name;
    float H;
    int towardsEarth;
  } cases[] = {{"towards the air side", 10.0f, 0},
               {"towards the earth side", -10.0f, 1},
               {"no number", std::nanf(""), 1},
               {"no horizontal force", 0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FoundationLoad.resultantX = -1.0f;
    FoundationLoad.resultantY = -2.3f;
    FoundationLoad.resultantH = c.H;
    FoundationLoad.resultantV = 50.0f;
    checkElementRowJoint(3);
    EXPECT_EQ(J.towardsEarth(2, 1), c.towardsEarth);
    if (c.towardsEarth == 1) {
      EXPECT_EQ(values(2, 1), std::vector<float>(6, 0.0f));
      EXPECT_EQ(J.overturningComputed(2, 1), 0);
    }
  }
  checkElementRowJoint(3);  // with H = 0: examined, T = 0 gives 99.9
  EXPECT_EQ(J.slidingRatio(2, 1), 99.9f);

  // A joint inclined by 8 degrees: H = 5 with V = 50 (5.7 degrees) leaves
  // the force along the joint pointing to the earth side (T = -2.01 kN/m);
  // under every method the joint is not examined, for that reason. H = 10
  // (11.3 degrees) turns it to the air side: examined, by hand
  // mu N / T = 0.6 * 50.91 / 2.944 = 10.37 under method 2 (0.05).
  E.foundationTopInclination = 8.0f;
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE(method);
    CalcOptions.bearingMethod = method;
    FoundationLoad.resultantH = 5.0f;
    checkElementRowJoint(3);
    EXPECT_EQ(J.towardsEarth(2, 1), kJointSlidesTowardsEarth);
    EXPECT_EQ(values(2, 1), std::vector<float>(6, 0.0f));
    EXPECT_EQ(J.overturningComputed(2, 1), 0);
    FoundationLoad.resultantH = 10.0f;
    checkElementRowJoint(3);
    EXPECT_EQ(J.towardsEarth(2, 1), 0);
  }
  CalcOptions.bearingMethod = 2;
  checkElementRowJoint(3);
  EXPECT_NEAR(J.slidingRatio(2, 1), 10.37f, 0.05f);
  E.foundationTopInclination = 0.0f;

  // The phase of situation 2: set 3 pushes to the air side, set 4 (a
  // variable load pulling towards the earth) to the earth side.
  SetResultsRecord& s3 = RunResults.set[3];
  s3.baseResultantX = -1.0f;
  s3.baseResultantY = -2.3f;
  s3.baseResultantH = 10.0f;
  s3.baseResultantV = 50.0f;
  RunResults.set[4] = s3;
  RunResults.set[4].baseResultantH = -4.0f;
  runBearingCapacityPhase(2, 0);
  EXPECT_EQ(J.towardsEarth(2, 1), 0);
  EXPECT_NEAR(J.slidingRatio(2, 1), 3.0f, 1e-4f);
  EXPECT_NEAR(J.overturningRatio(2, 1), 7.5f, 1e-3f);
  EXPECT_EQ(J.towardsEarth(2, 2), 1);
  EXPECT_EQ(values(2, 2), std::vector<float>(6, 0.0f));
}

// What every output asks before it shows a joint's overturning: a ratio above
// 0 and below the bound; the bound itself, infinity and no number are none.
TEST(JointOverturning, FoundOnlyBetweenZeroAndTheBound) {
  const struct {
    float ratio;
    bool found;
  } cases[] = {{1.5f, true},   {0.01f, true},  {99.89f, true},  {0.0f, false},
               {-2.0f, false}, {kUnboundedOverturning, false}, {150.0f, false},
               {INFINITY, false}, {NAN, false}};
  for (const auto& c : cases) EXPECT_EQ(jointOverturningFound(c.ratio), c.found) << c.ratio;
}

// The foundation-joint resultant of a set handed on for the figures and the
// force-arrow view: the four load fields and the two sums from that set, the
// rest untouched; a set outside 1..6 changes nothing.
TEST(SetBaseResultant, FillsTheLoadAndTheTwoSumsFromTheSet) {
  for (int s = 1; s <= kResultSetCount; ++s) {
    RunResults.set[s].baseResultantX = 1.0f * s;
    RunResults.set[s].baseResultantY = 2.0f * s;
    RunResults.set[s].baseResultantH = 3.0f * s;
    RunResults.set[s].baseResultantV = 4.0f * s;
  }
  FoundationLoad.permanentX = 7.5f;
  WallForceSums.sumHy = 8.5f;
  showSetBaseResultant(4);
  EXPECT_EQ(FoundationLoad.resultantX, 4.0f);
  EXPECT_EQ(FoundationLoad.resultantY, 8.0f);
  EXPECT_EQ(FoundationLoad.resultantH, 12.0f);
  EXPECT_EQ(FoundationLoad.resultantV, 16.0f);
  EXPECT_EQ(WallForceSums.sumH, 12.0f);
  EXPECT_EQ(WallForceSums.sumV, 16.0f);
  EXPECT_EQ(FoundationLoad.permanentX, 7.5f);
  EXPECT_EQ(WallForceSums.sumHy, 8.5f);
  const auto load = bytesOf(FoundationLoad);
  const auto sums = bytesOf(WallForceSums);
  showSetBaseResultant(0);
  showSetBaseResultant(kResultSetCount + 1);
  EXPECT_EQ(bytesOf(FoundationLoad), load);
  EXPECT_EQ(bytesOf(WallForceSums), sums);
}

}  // namespace
