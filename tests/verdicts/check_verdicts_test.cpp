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
    FoundationBase = FoundationBaseRecord{};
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
    FoundationBase = savedFoundationBase;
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
  // The first bearing method whose base sliding is checked as `kind`.
  static int bearingMethodWithSliding(SlidingCheck kind) {
    for (int n = 1; n <= bearingMethodCount(); ++n)
      if (bearingMethodTraits(n).sliding == kind) return n;
    ADD_FAILURE() << "no bearing method with that sliding check";
    return 1;
  }
  // The first bearing method that tells overturning as a utilisation or
  // as a safety.
  static int bearingMethodWithOverturning(bool utilisation) {
    for (int n = 1; n <= bearingMethodCount(); ++n)
      if (bearingMethodTraits(n).overturningAsUtilisation == utilisation) return n;
    ADD_FAILURE() << "no bearing method with overturningAsUtilisation " << utilisation;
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
  const FoundationBaseRecord savedFoundationBase = FoundationBase;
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

// The slope check of a situation is the less safe of the least circles of
// both passes (with and without the variable loads): the smaller safety or
// the larger utilisation, the one with the variable loads on a tie; a
// circle without the variable loads that did not converge decides, as one
// with them does; a pass without the variable loads that kept nothing
// weighs nothing.
TEST_F(CheckVerdicts, TheLeastSafePassDecidesTheSlope) {
  struct Case {
    bool safety;
    float with, without;
    bool withoutKept, withoutNotConverged;
    float shown;
    bool byWithout, notConverged;
  };
  const Case cases[] = {
      {true, 1.40f, 1.20f, true, false, 1.20f, true, false},   {true, 1.20f, 1.40f, true, false, 1.20f, false, false},
      {false, 0.60f, 0.80f, true, false, 0.80f, true, false},  {false, 0.80f, 0.60f, true, false, 0.80f, false, false},
      {true, 1.30f, 1.30f, true, false, 1.30f, false, false},  {true, 1.40f, 1.20f, false, false, 1.40f, false, false},
      {true, 1.40f, 1.20f, true, true, 1.20f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.safety ? "safety " : "utilisation ") << c.with << " / " << c.without);
    SetUp();
    CalcParameters.slopeMethod = slopeMethodWhere(c.safety);
    for (const int situation : {1, 2}) {
      SlopeResults.kept[situation] = 1;
      (situation == 1 ? SlopeResults.slopeResult : SlopeResults.slopeResultJoint) = c.with;
      SlopeResults.slipMinimum[situation].safety = c.with;
      SlopeResults.slipMinimum[situation].centreX = 1.0f;
      SlopeResults.keptWithoutVariable[situation] = c.withoutKept ? 1 : 0;
      SlopeResults.slipMinimumWithoutVariable[situation].safety = c.without;
      SlopeResults.slipMinimumWithoutVariable[situation].centreX = 2.0f;
      SlopeResults.notConvergedWithoutVariable[situation] = c.withoutNotConverged ? 1 : 0;
      const SlopeVerdict v = slopeVerdict(situation);
      EXPECT_FLOAT_EQ(shownSlopeResult(situation), c.shown) << situation;
      EXPECT_EQ(v.deciding.withoutVariable, c.byWithout) << situation;
      EXPECT_EQ(slopeResultNotConverged(situation), c.notConverged) << situation;
      ASSERT_NE(v.circle, nullptr);
      EXPECT_EQ(v.circle->centreX, c.byWithout ? 2.0f : 1.0f) << situation;
      EXPECT_EQ(decidingCaseNote(v.deciding).empty(), !c.byWithout) << situation;
    }
  }
}

// The pass rule of every check: a safety fails below 1.0, a utilisation
// above 1.0, 1.0 itself passes (E_d <= R_d); a value that is not finite
// never passes.
TEST(CheckValueRule, ASafetyFailsBelowOneAUtilisationAboveOne) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float below = std::nextafter(1.0f, 0.0f), above = std::nextafter(1.0f, 2.0f);
  struct Case {
    float value;
    bool safetyFails;
    bool utilisationFails;
  };
  const Case cases[] = {
      {1.0f, false, false}, {below, true, false}, {above, false, true}, {0.0f, true, false},
      {-0.5f, true, false}, {2.5f, false, true},  {nan, true, true},    {inf, true, true},
      {-inf, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "value " << c.value);
    EXPECT_EQ(safetyFails(c.value), c.safetyFails);
    EXPECT_EQ(utilisationFails(c.value), c.utilisationFails);
    EXPECT_EQ(checkValueFails(CheckValueKind::kSafety, c.value), c.safetyFails);
    EXPECT_EQ(checkValueFails(CheckValueKind::kUtilisation, c.value), c.utilisationFails);
  }
}

// Sliding in the base worked by hand: H = 100 kN/m, V = 250 kN/m, base
// friction angle 30 degrees; the resistance with the full angle
// R = V tan 30 = 144.34 kN/m, with two thirds of it V tan 20 = 90.99 kN/m.
// As safeties R/H the smaller decides (0.910, fails); as utilisations H/R
// the larger (1.099, fails); the one-value check with the design resistance
// takes the full angle (0.693, passes), and a negative resistance leaves
// sliding unbounded (fails).
TEST_F(CheckVerdicts, TheBaseSlidingValueIsTheLeastSafeOfItsChecks) {
  const double pi = std::acos(-1.0);
  const double full = 250.0 * std::tan(30.0 * pi / 180.0), twoThirds = 250.0 * std::tan(20.0 * pi / 180.0);
  struct Case {
    const char* what;
    SlidingCheck kind;
    float s1;
    float s2;
    float s4;
    double expected;
    bool fails;
  };
  const Case cases[] = {
      {"two safeties", SlidingCheck::kTwoSafeties, 1.0f, static_cast<float>(full / 100.0),
       static_cast<float>(twoThirds / 100.0), twoThirds / 100.0, true},
      {"two utilisations", SlidingCheck::kTwoUtilisations, 1.0f, static_cast<float>(100.0 / full),
       static_cast<float>(100.0 / twoThirds), 100.0 / twoThirds, true},
      {"design resistance", SlidingCheck::kDesignResistance, 1.0f, static_cast<float>(100.0 / full),
       static_cast<float>(100.0 / twoThirds), 100.0 / full, false},
      {"negative resistance", SlidingCheck::kTwoUtilisations, -1.0f, 0.5f, 0.5f,
       std::numeric_limits<double>::infinity(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CalcOptions.bearingMethod = bearingMethodWithSliding(c.kind);
    BearingCases.record[1].S1 = c.s1;
    BearingCases.record[1].S2 = c.s2;
    BearingCases.record[1].S4 = c.s4;
    const float v = governingBaseSliding();
    if (std::isinf(c.expected))
      EXPECT_TRUE(std::isinf(v) && v > 0.0f) << v;
    else
      EXPECT_NEAR(v, c.expected, 1e-4);
    const bool safety = c.kind == SlidingCheck::kTwoSafeties;
    EXPECT_EQ(safety ? safetyFails(v) : utilisationFails(v), c.fails);
  }
}

// An inclined base whose front edge lies higher is also checked in the
// horizontal plane through its lower edge: the larger utilisation decides.
TEST_F(CheckVerdicts, TheLowerEdgePlaneOfAnInclinedBaseCounts) {
  int n = 0;
  for (int m = 1; m <= bearingMethodCount() && n == 0; ++m)
    if (bearingMethodTraits(m).sliding == SlidingCheck::kDesignResistance && bearingMethodTraits(m).basePlaneChecks)
      n = m;
  if (n == 0) GTEST_SKIP() << "no method checks the lower edge plane";
  CalcOptions.bearingMethod = n;
  BearingCaseRecord& r = BearingCases.record[1];
  r.finalDesignT = 30.0f;
  r.finalDesignN = 100.0f;
  r.S1 = 1.0f;
  r.S2 = 0.70f;
  r.M2 = 0.85f;
  FoundationBase.leftY = 0.0f;
  FoundationBase.rightY = 0.0f;
  EXPECT_FLOAT_EQ(governingBaseSliding(), 0.70f);
  FoundationBase.leftY = 0.3f;
  EXPECT_FLOAT_EQ(governingBaseSliding(), 0.85f);

  // The force along the base leans to the earth side while the plane
  // carries a horizontal force of 17 kN/m: the plane is the check, and a
  // value; without a horizontal force in the plane the base has none.
  r.finalDesignT = -5.0f;
  r.S2 = -0.1f;
  r.M3 = 17.0f;
  EXPECT_FLOAT_EQ(governingBaseSliding(), 0.85f);
  DecidingValue d = decidingBaseSliding();
  EXPECT_TRUE(d.exists);
  EXPECT_FLOAT_EQ(d.value, 0.85f);
  r.M3 = 0.0f;
  d = decidingBaseSliding();
  EXPECT_FALSE(d.exists);
}

// The eccentricity of a base 3.00 m wide (b = 2 |e| + b'), the kern widths
// b/6 = 0.50 m for the permanent loads and b/3 = 1.00 m for all loads
// (DIN 1054: no gaping joint under the permanent loads, gaping up to the
// centre under all loads). The case nearer its limit decides, a case
// outside its limit over one within; the verdict is that case's.
TEST_F(CheckVerdicts, TheEccentricityNearerItsKernLimitDecides) {
  struct Case {
    const char* what;
    bool listed;  // the report repeats the case without the variable loads
    float e1;     // all loads (m)
    float e3;     // the permanent loads (m)
    int record;   // expected: the deciding case
    bool failed;
    int classText;
  };
  const Case cases[] = {
      // 0.40 / 1.00 = 0.40 against 0.45 / 0.50 = 0.90: the permanent loads.
      {"the permanent loads nearer", true, 0.40f, 0.45f, 3, false, kEccentricityClassTexts + 1},
      // 0.90 / 1.00 = 0.90 against 0.30 / 0.50 = 0.60: all loads.
      {"all loads nearer", true, 0.90f, 0.30f, 1, false, kEccentricityClassTexts + 2},
      // 0.55 > 0.50: the permanent loads gape, outside their limit.
      {"the permanent loads gape", true, 0.90f, 0.55f, 3, true, kEccentricityClassTexts + 2},
      // the same on the earth side of the base
      {"the permanent loads gape on the earth side", true, 0.90f, -0.55f, 3, true, kEccentricityClassTexts + 2 + 3},
      // 1.10 > 1.00: all loads beyond the centre, outside their limit.
      {"all loads beyond the second kern", true, 1.10f, 0.45f, 1, true, kEccentricityClassTexts + 3},
      // without the variable loads the case of all loads is the permanent
      // loads: 0.60 > 0.50 gapes; it stands whatever the other.
      {"no variable loads", false, 0.60f, 0.30f, 1, true, kEccentricityClassTexts + 2},
  };
  const auto kernClass = [](float e, float b) {
    const float a = std::fabs(e);
    return a <= b / 6.0f ? 1.0f : (a <= b / 3.0f ? 2.0f : 3.0f);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CalcOptions.bearingMethod = bearingMethodWhere(false);
    CalcOptions.variableLoadsOn = c.listed ? kYes : kNo;
    FoundationLoad.permanentV = 200.0f;
    FoundationLoad.variableV = 20.0f;
    const float b = 3.0f;
    const int records[2] = {1, 3};
    const float es[2] = {c.e1, c.e3};
    for (int i = 0; i < 2; ++i) {
      BearingCaseRecord& r = BearingCases.record[records[i]];
      r.combinationCount = 2;
      r.combinationIndex = i + 1;
      r.eccentricity = es[i];
      r.effectiveWidth = b - 2.0f * std::fabs(es[i]);
      r.eccentricityClass = kernClass(es[i], b);
    }
    const EccentricityVerdict v = eccentricityVerdict();
    EXPECT_EQ(v.record, c.record);
    EXPECT_EQ(v.failed, c.failed);
    EXPECT_EQ(v.classText, c.classText);
    EXPECT_FLOAT_EQ(v.deciding.value, c.record == 3 ? c.e3 : c.e1);
    EXPECT_EQ(v.deciding.withoutVariable, c.record == 3);
    const DecidingValue d = decidingEccentricity();
    EXPECT_EQ(d.exists, true);
    EXPECT_FLOAT_EQ(d.value, v.deciding.value);
  }
}

// Overturning of the foundation joint: the restoring over the overturning
// moment, 80 / 50 = 1.60 with the variable loads and 65 / 50 = 1.30 without
// them; the smaller safety (the larger utilisation 1 / 1.30 = 0.769)
// decides where the report lists the case without them. A joint without an
// overturning moment (the marker 99.9) has no value and gives way.
TEST_F(CheckVerdicts, TheLeastSafeCaseOfAJointDecidesItsOverturning) {
  struct Case {
    const char* what;
    bool utilisation;
    bool listed;
    float with;
    float without;
    double value;
    bool withoutVariable;
  };
  const Case cases[] = {
      {"safeties", false, true, 80.0f / 50.0f, 65.0f / 50.0f, 65.0 / 50.0, true},
      {"utilisations", true, true, 80.0f / 50.0f, 65.0f / 50.0f, 50.0 / 65.0, true},
      {"the case without them not listed", false, false, 80.0f / 50.0f, 65.0f / 50.0f, 80.0 / 50.0, false},
      {"the case with them less safe", false, true, 65.0f / 50.0f, 80.0f / 50.0f, 65.0 / 50.0, false},
      {"no overturning moment with them", false, true, 99.9f, 65.0f / 50.0f, 65.0 / 50.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CalcOptions.bearingMethod = bearingMethodWithOverturning(c.utilisation);
    if (c.listed) listWithoutVariableCase();
    ElementJointChecks.overturningRatio(kFoundationJoint, kJointWithVariableLoads) = c.with;
    ElementJointChecks.overturningRatio(kFoundationJoint, kJointWithoutVariableLoads) = c.without;
    const DecidingValue d = decidingJointOverturning(kFoundationJoint);
    ASSERT_TRUE(d.exists);
    EXPECT_NEAR(d.value, c.value, 1e-5);
    EXPECT_EQ(d.withoutVariable, c.withoutVariable);
    EXPECT_FALSE(c.utilisation ? utilisationFails(d.value) : safetyFails(d.value));
  }
  SetUp();
  listWithoutVariableCase();
  ElementJointChecks.overturningRatio(kFoundationJoint, kJointWithVariableLoads) = 99.9f;
  ElementJointChecks.overturningRatio(kFoundationJoint, kJointWithoutVariableLoads) = 0.0f;
  EXPECT_FALSE(decidingJointOverturning(kFoundationJoint).exists);
}

// Method 9's kern-class rule, against the limits by hand: all loads may
// leave the second kern width b/3 only beyond it (class 3); the permanent
// loads of two combinations must stay inside b/6 (class 1) in design
// situation 1 and inside b/3 (class 2) in situation 2; the one combination of
// a run without variable loads inside b/6; situation 3 never fails by class.
// Exact integer relation, no tolerance.
TEST(NineEccentricityRule, EachCaseFailsOutsideItsKernWidth) {
  using C = NineEccentricityCase;
  struct KernRow {
    C loads;
    int situation;
    int firstFailingClass;  // 4: no class fails
  };
  const KernRow rows[] = {
      {C::kAllLoads, 1, 3},          {C::kAllLoads, 2, 3},          {C::kAllLoads, 3, 4},
      {C::kPermanentLoads, 1, 2},    {C::kPermanentLoads, 2, 3},    {C::kPermanentLoads, 3, 4},
      {C::kSingleCombination, 1, 2}, {C::kSingleCombination, 2, 2}, {C::kSingleCombination, 3, 4},
  };
  for (const KernRow& row : rows) {
    for (int kernClass = 0; kernClass <= 3; ++kernClass) {
      SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(row.loads) << ", situation " << row.situation
                                      << ", class " << kernClass);
      EXPECT_EQ(nineKernClassFails(row.loads, kernClass, row.situation), kernClass >= row.firstFailingClass);
    }
  }
}

// Design situation 3: a bearing utilisation fails above 1.005 only (the
// tolerance of a value printed with two decimals); at it and below it holds.
TEST(NineEccentricityRule, AUtilisationFailsAboveTheTolerance) {
  const float limit = 1.005f;
  struct UtilisationRow {
    float utilisation;
    bool exceeded;
  };
  const UtilisationRow rows[] = {
      {0.0f, false},
      {1.0f, false},
      {std::nextafter(limit, 0.0f), false},
      {limit, false},
      {std::nextafter(limit, 2.0f), true},
      {1.01f, true},
      {std::numeric_limits<float>::infinity(), true},
  };
  EXPECT_EQ(kNineUtilisationTolerance, limit);
  for (const UtilisationRow& row : rows) {
    SCOPED_TRACE(row.utilisation);
    EXPECT_EQ(nineUtilisationExceeded(row.utilisation), row.exceeded);
  }
}

}  // namespace
