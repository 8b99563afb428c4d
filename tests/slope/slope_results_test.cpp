// The kept slope results: on the layered sample task the kept circle of each
// situation is the least-safe record of that situation's final list in the
// scratch file, with the safety as printed (F for method 1, 1/F otherwise);
// a new calculation clears them; a minimum that did not converge keeps its
// mark.
#include <vector>

#include "search_test_env.h"
#include "model/geometry/ground_model.h"
#include "model/methods/slope_methods.h"
#include "model/taskfile/task_file.h"
#include "slope/records/slope_results.h"

namespace {

using searchtest::SearchTest;

// The least-safe record of one list of the scratch file (its circles, the
// end-of-list record, the minimum record and the end block).
bool readListMinimum(SlipCircleFileRecord& minimum) {
  SlipCircleFileRecord r{};
  do {
    if (!readSlipCircleFileRecord(r)) return false;
  } while (r.tag != 0);
  SlipBodyEndBlock ends{};
  return readSlipCircleFileRecord(minimum) && readSlipBodyEndBlock(ends);
}

void expectKeptEquals(int situation, const SlipCircleFileRecord& m, bool reciprocal) {
  const SlipMinimumRecord& k = SlopeResults.slipMinimum[situation];
  EXPECT_EQ(SlopeResults.kept[situation], 1) << situation;
  EXPECT_FLOAT_EQ(k.centreX, m.centreX) << situation;
  EXPECT_FLOAT_EQ(k.centreY, m.centreY) << situation;
  EXPECT_FLOAT_EQ(k.radius, m.radius) << situation;
  EXPECT_FLOAT_EQ(k.safety, reciprocal ? 1.0f / m.eta : m.eta) << situation;
  EXPECT_FLOAT_EQ(k.resistingForce, m.resistingForce) << situation;
  EXPECT_FLOAT_EQ(k.drivingForce, m.drivingForce) << situation;
  EXPECT_EQ(k.endCode, m.endCode) << situation;
  EXPECT_FLOAT_EQ(situation == 1 ? SlopeResults.slopeResult : SlopeResults.slopeResultJoint, k.safety);
}

class SlopeResultsTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    fixture::zero(SlopeResults);
    TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv";
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    ProgramControl.deviceWidth = 1600;
    ProgramControl.deviceHeight = 1200;
    CalcOptions.slopeCheckOn = kYes;
    CalcOptions.variableLoadsOn = kYes;
  }

  // Both phases as a run calls them, then the final list's minimum of each
  // situation read back from the file.
  void runBothPhases(SlipCircleFileRecord& final1, SlipCircleFileRecord& final2) {
    runSlopeStabilityPhase(1, 0);
    ASSERT_LE(ProgramControl.programState, 0);
    runSlopeStabilityPhase(2, 0);
    ASSERT_LE(ProgramControl.programState, 0);
    ASSERT_TRUE(rewindSlipCircleScratchFile());
    for (int p = 1; p <= 2; ++p) {
      SlipCircleFileRecord withoutVariable{}, final{};
      ASSERT_TRUE(readListMinimum(withoutVariable)) << p;
      ASSERT_TRUE(readListMinimum(final)) << p;
      EXPECT_EQ(final.tag, 10 + 2 * p);
      SliceTable t{};
      ASSERT_TRUE(readSliceTable(t)) << p;
      (p == 1 ? final1 : final2) = final;
    }
  }
};

}  // namespace

// The task's loads are flagged variable: each situation has two lists, and
// the kept circle is the minimum of the second (with the variable loads), not
// the lower of the two and not the circle evaluated last.
TEST_F(SlopeResultsTest, KeptCirclesAreTheFinalListsMinimaOfTheFile) {
  int flagged = 0;
  hasFlaggedLoads(flagged);
  ASSERT_EQ(flagged, 1);
  // The task's own centre definition and slope method 1.
  CalcParameters.slopeMethod = 1;
  SlipCircleFileRecord s1{}, s2{};
  runBothPhases(s1, s2);
  expectKeptEquals(1, s1, false);
  expectKeptEquals(2, s2, false);
  EXPECT_EQ(SlopeResults.notConverged[1], 0);
  EXPECT_EQ(SlopeResults.notConverged[2], 0);
  // The whole wall and the joint circles are two different results.
  EXPECT_NE(SlopeResults.slopeResult, SlopeResults.slopeResultJoint);
}

// A partial-factor method keeps the utilisation 1/F, as the report prints it.
TEST_F(SlopeResultsTest, PartialFactorMethodKeepsTheUtilisation) {
  CalcOptions.centreDefinition = kSlipCentresSearch;
  CalcParameters.slopeMethod = slopeMethodTraits(4).numberInPhase;  // method 4 as the phase sees it
  SlipCircleFileRecord s1{}, s2{};
  runBothPhases(s1, s2);
  expectKeptEquals(1, s1, true);
  expectKeptEquals(2, s2, true);
}

// Situation 1 starts a calculation: nothing of an earlier one stays, also
// when the check is now off; situation 2 alone clears nothing.
TEST_F(SlopeResultsTest, ANewCalculationClearsTheKeptResults) {
  CalcOptions.centreDefinition = kSlipCentresSearch;
  SlipCircleFileRecord s1{}, s2{};
  runBothPhases(s1, s2);
  ASSERT_EQ(SlopeResults.kept[2], 1);
  const float joint = SlopeResults.slopeResultJoint;
  ASSERT_TRUE(openSlipCircleScratchFile());
  runSlopeStabilityPhase(2, 0);
  EXPECT_EQ(SlopeResults.kept[1], 1);
  EXPECT_FLOAT_EQ(SlopeResults.slopeResultJoint, joint);

  CalcOptions.slopeCheckOn = kNo;
  runSlopeStabilityPhase(1, 0);
  EXPECT_EQ(SlopeResults.kept[1], 0);
  EXPECT_EQ(SlopeResults.kept[2], 0);
  EXPECT_EQ(SlopeResults.slopeResult, 0.0f);
  EXPECT_EQ(SlopeResults.slopeResultJoint, 0.0f);
}

// The keeping step on its own: a pass without a circle keeps nothing,
// situation 3 keeps nothing, and the non-convergence mark goes with the
// circle.
TEST_F(SearchTest, KeepingTheMinimumOfAPass) {
  fixture::zero(SlopeResults);
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.etaMin = 1e11f;
  keepSlopeSituationResult(1);
  EXPECT_EQ(SlopeResults.kept[1], 0);

  w.etaMin = 0.8f;
  w.etaMinCentreX = 3.0f;
  w.etaMinCentreY = 9.0f;
  w.etaMinRadius = 6.5f;
  w.etaMinResistingForce = 80.0f;
  w.etaMinDrivingForce = 100.0f;
  w.etaMinEndCode = 20;
  w.etaMinNotConverged = 1;
  CalcParameters.slopeMethod = 2;
  keepSlopeSituationResult(3);
  EXPECT_EQ(SlopeResults.kept[1] + SlopeResults.kept[2], 0);
  keepSlopeSituationResult(2);
  EXPECT_EQ(SlopeResults.kept[2], 1);
  EXPECT_EQ(SlopeResults.notConverged[2], 1);
  EXPECT_FLOAT_EQ(SlopeResults.slopeResultJoint, 1.25f);
  EXPECT_EQ(SlopeResults.slipMinimum[2].endCode, 20);
  EXPECT_EQ(SlopeResults.kept[1], 0);
}
