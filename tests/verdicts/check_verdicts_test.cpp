// The verdicts of a calculation (verdicts/check_verdicts.h), read from result
// records set by hand: of the cases with and without the variable loads the
// least safe decides a check (the smaller safety, the larger utilisation; a
// tie and a case without a value leave the case with them), only where the
// report lists the case without them; the eccentricity's kern limits by the
// loads that act; a slope result at the cap of the combination is a bound.
// The places that print these verdicts have their tests in tests/views and
// tests/report.
#include "verdicts/check_verdicts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "bearing/records/bearing_records.h"
#include "model/methods/bearing_methods.h"
#include "model/methods/slope_methods.h"
#include "model/records/calc_options.h"
#include "model/records/load_tables.h"
#include "model/records/wall.h"
#include "slope/circle_evaluation.h"
#include "slope/records/slope_results.h"

namespace {

// The records the verdicts read, kept as the test found them and put back.
class CheckVerdicts : public ::testing::Test {
 protected:
  void SetUp() override {
    CalcOptions = CalcOptionsRecord{};
    CalcParameters = CalcParametersRecord{};
    LoadTables = LoadTablesRecord{};
    WallModel = WallModelRecord{};
    ElementJointChecks = ElementJointChecksRecord{};
    BearingCases = BearingCaseRecords{};
    FoundationLoad = FoundationLoadRecord{};
    SlopeResults = SlopeResultsRecord{};
  }
  void TearDown() override {
    CalcOptions = savedOptions;
    CalcParameters = savedParameters;
    LoadTables = savedLoads;
    WallModel = savedWall;
    ElementJointChecks = savedJoints;
    BearingCases = savedCases;
    FoundationLoad = savedFoundationLoad;
    SlopeResults = savedSlope;
  }

  // The first bearing method whose sliding is told as a utilisation
  // (`utilisation`) or as a safety; the test fails where the table has none.
  static int bearingMethodWhere(bool utilisation) {
    for (int n = 1; bearingMethodTraits(n).number != 0; ++n)
      if (bearingMethodTraits(n).slidingAsUtilisation == utilisation && !bearingMethodTraits(n).ownEccentricityLines)
        return n;
    ADD_FAILURE() << "no bearing method with slidingAsUtilisation " << utilisation;
    return 1;
  }
  static int slopeMethodWhere(bool safety) {
    for (int n = 1; slopeMethodTraits(n).number != 0; ++n)
      if (slopeMethodTraits(n).globalSafety == safety) return n;
    ADD_FAILURE() << "no slope method with globalSafety " << safety;
    return 1;
  }

  // The report lists the case without the variable loads: the switch on,
  // a line load flagged variable, no noise barrier.
  static void listWithoutVariableCase() {
    CalcOptions.variableLoadsOn = kYes;
    LoadTables.lineLoadCount = 1;
    LoadTables.lineLoadFlag[1] = kVariableLoad;
  }

  const CalcOptionsRecord savedOptions = CalcOptions;
  const CalcParametersRecord savedParameters = CalcParameters;
  const LoadTablesRecord savedLoads = LoadTables;
  const WallModelRecord savedWall = WallModel;
  const ElementJointChecksRecord savedJoints = ElementJointChecks;
  const BearingCaseRecords savedCases = BearingCases;
  const FoundationLoadRecord savedFoundationLoad = FoundationLoad;
  const SlopeResultsRecord savedSlope = SlopeResults;
};

// A joint's sliding in one case: its safety, or no value (not examined,
// or without a sliding load).
enum class JointCase { kSafety, kNotExamined, kNoSlidingLoad };

struct JointSlidingCase {
  const char* what;
  bool utilisation;  // a method that tells sliding as a utilisation
  bool listed;       // the report lists the case without the variable loads
  JointCase withKind;
  float with;
  JointCase withoutKind;
  float without;
  bool exists;  // expected: a value decides
  float value;
  bool withoutVariable;
};

void setJointCase(int variant, JointCase kind, float safety) {
  ElementJointChecks.slidingRatio(kFoundationJoint, variant) = safety;
  ElementJointChecks.slidingResistance(kFoundationJoint, variant) = 10.0f;
  ElementJointChecks.drivingForce(kFoundationJoint, variant) = 5.0f;
  if (kind == JointCase::kNotExamined) ElementJointChecks.towardsEarth(kFoundationJoint, variant) = kJointPushedTowardsEarth;
  if (kind == JointCase::kNoSlidingLoad) {
    ElementJointChecks.noSlidingLoad(kFoundationJoint, variant) = 1;
    ElementJointChecks.slidingRatio(kFoundationJoint, variant) = 99.9f;
  }
}

TEST_F(CheckVerdicts, TheLeastSafeCaseOfAJointDecidesItsSliding) {
  constexpr JointCase S = JointCase::kSafety;
  const JointSlidingCase cases[] = {
      {"without the variable loads less safe", false, true, S, 1.8f, S, 1.4f, true, 1.4f, true},
      {"with the variable loads less safe", false, true, S, 1.4f, S, 1.8f, true, 1.4f, false},
      {"a tie keeps the case with them", false, true, S, 1.5f, S, 1.5f * (1.0f - 1e-6f), true, 1.5f, false},
      {"the case without them not listed", false, false, S, 1.8f, S, 1.4f, true, 1.8f, false},
      {"the case without them not examined", false, true, S, 1.8f, JointCase::kNotExamined, 1.4f, true, 1.8f, false},
      {"the case with them without sliding load", false, true, JointCase::kNoSlidingLoad, 0.0f, S, 1.4f, true, 1.4f,
       true},
      {"neither case with a value", false, true, JointCase::kNotExamined, 1.8f, JointCase::kNoSlidingLoad, 0.0f,
       false, 0.0f, false},
      {"utilisations: the larger decides", true, true, S, 2.0f, S, 1.25f, true, 0.8f, true},
      {"utilisations: a safety of 0 is unbounded", true, true, S, 0.0f, S, 2.0f, true,
       std::numeric_limits<float>::infinity(), false},
  };
  for (const JointSlidingCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CalcOptions.bearingMethod = bearingMethodWhere(c.utilisation);
    if (c.listed) listWithoutVariableCase();
    setJointCase(kJointWithVariableLoads, c.withKind, c.with);
    setJointCase(kJointWithoutVariableLoads, c.withoutKind, c.without);
    const DecidingValue d = decidingJointSliding(kFoundationJoint);
    EXPECT_EQ(d.exists, c.exists);
    if (!c.exists) continue;
    EXPECT_FLOAT_EQ(d.value, c.value);
    EXPECT_EQ(d.withoutVariable, c.withoutVariable);
    EXPECT_EQ(decidingCaseNote(d), c.withoutVariable ? "(ohne veränderliche Lasten)" : "");
  }
}

TEST_F(CheckVerdicts, TheNoteNamesTheCaseThatDecides) {
  EXPECT_EQ(decidingCaseNote(DecidingValue{true, 1.0f, false, false}), "");
  EXPECT_EQ(decidingCaseNote(DecidingValue{false, 1.0f, true, true}), "");
  EXPECT_EQ(decidingCaseNote(DecidingValue{true, 1.0f, true, false}), "(ohne veränderliche Lasten)");
  EXPECT_EQ(decidingCaseNote(DecidingValue{true, 1.0f, false, true}), "(zweiter Bruchkörper)");
  EXPECT_EQ(decidingCaseNote(DecidingValue{true, 1.0f, true, true}),
            "(zweiter Bruchkörper, ohne veränderliche Lasten)");
}

// The kern limits of the methods without eccentricity lines of their own:
// the permanent loads alone within the first kern width (class 1), all
// loads within the second (up to class 2), on either side of the base.
TEST_F(CheckVerdicts, TheEccentricityLimitFollowsTheLoadsThatAct) {
  struct Case {
    int record;
    float eccentricityClass;
    bool variablePart;  // a variable load reaches the base
    bool outside;
  };
  const Case cases[] = {
      {1, 1.0f, true, false}, {1, 2.0f, true, false}, {1, 3.0f, true, true},
      {1, 1.0f, false, false}, {1, 2.0f, false, true},  {3, 1.0f, true, false},
      {3, 2.0f, true, true},  {3, 3.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "record " << c.record << " class " << c.eccentricityClass
                                    << (c.variablePart ? " with" : " without") << " a variable part");
    SetUp();
    CalcOptions.bearingMethod = bearingMethodWhere(false);
    CalcOptions.variableLoadsOn = kYes;
    FoundationLoad.permanentV = 200.0f;
    FoundationLoad.variableV = c.variablePart ? 20.0f : 0.0f;
    for (float side : {1.0f, -1.0f}) {
      BearingCases.record[c.record].eccentricityClass = c.eccentricityClass;
      BearingCases.record[c.record].eccentricity = side * 0.2f;
      EXPECT_EQ(eccentricityOutsideLimit(c.record), c.outside) << "side " << side;
    }
  }
}

// A kept circle whose factor stands at the cap is a bound: under a method
// with a global safety the safety at the cap, under one with a utilisation
// its inverse; a circle that did not converge, or none kept, is no bound.
TEST_F(CheckVerdicts, ASlopeResultAtTheCapIsABound) {
  struct Case {
    bool safety;
    bool kept;
    bool notConverged;
    float shown;
    bool capped;
  };
  const Case cases[] = {
      {true, true, false, kSafetyCap, true},        {true, true, false, 12.5f, false},
      {false, true, false, 1.0f / kSafetyCap, true}, {false, true, false, 0.5f, false},
      {true, true, true, kSafetyCap, false},       {true, false, false, kSafetyCap, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.safety ? "safety " : "utilisation ") << c.shown << (c.kept ? "" : " not kept")
                                    << (c.notConverged ? " not converged" : ""));
    SetUp();
    CalcParameters.slopeMethod = slopeMethodWhere(c.safety);
    ASSERT_EQ(slopeAsSafety(), c.safety);
    SlopeResults.kept[1] = c.kept ? 1 : 0;
    SlopeResults.notConverged[1] = c.notConverged ? 1 : 0;
    SlopeResults.slopeResult = c.shown;
    EXPECT_EQ(slopeResultKept(1), c.kept);
    EXPECT_EQ(slopeResultCapped(1), c.capped);
    EXPECT_FLOAT_EQ(shownSlopeResult(1), c.shown);
  }
}

}  // namespace
