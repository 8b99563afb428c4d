// One slip circle through the evaluation: a published Bishop factor, the
// combination equal to the permanent case without actions, the combination
// with an unfavourable action, the limits of the combination, the situation-2
// drop, the warning of a body without width, and the scratch-file blocks of
// the three modes.
#include "search_test_env.h"
#include "wall/records/run_indices.h"

namespace {

using searchtest::SearchTest;

class CircleEvaluationTest : public SearchTest {
 protected:
  void SetUp() override {
    SearchTest::SetUp();
    CalcOptions.showCalculation = 1;
    SlipCircleWork.recordCircles = 1;
    SlipCircleWork.etaMin = 1e11f;
    SlopeSituationResults.wallCircleEta = 1e11f;
    RunIndices.variantFlag = 2;
  }
  static void evaluate(float xc, float yc, float r, int situation = 1, int modeB = kSearchCircle) {
    setCircle(xc, yc, r);
    evaluateSlipCircle(situation, 2, modeB, 2);
  }
};

// Fredlund & Krahn (1977): 2:1 slope 40 ft high, c' = 600 psf, phi' = 20
// degrees, 120 pcf; the circle about (120 ft, 90 ft), radius 80 ft, has the
// published Bishop factor 2.08. Without actions the combination is the
// permanent case.
TEST_F(CircleEvaluationTest, PublishedBishopFactorThroughTheWholeEvaluation) {
  const float ft = 0.3048f;
  const float gam = 18.85f;
  setGround({{0.0f, 20.0f * ft}, {100.0f * ft, 20.0f * ft}, {180.0f * ft, 60.0f * ft}, {300.0f * ft, 60.0f * ft}});
  setLayer(1, {{0.0f, 0.0f}, {300.0f * ft, 0.0f}}, gam, gam - 10.0f, 5.0f * ft * gam, 20.0f);
  prepare();
  CalcParameters.verticalSliceWidth = 0.1f;
  evaluate(120.0f * ft, 90.0f * ft, 80.0f * ft);
  ASSERT_LE(ProgramControl.programState, 0);
  const SlipCircleWorkRecord& w = SlipCircleWork;
  EXPECT_NEAR(w.circleEta, 2.08f, 0.01f * 2.08f);
  EXPECT_NEAR(w.circleEta, w.permanentEta, 1e-3f);
  EXPECT_EQ(w.evaluationCount, 1);
  EXPECT_FLOAT_EQ(w.etaMin, w.circleEta);
  EXPECT_EQ(circlesOfFirstList(), 1);
  // The label moved one line down.
  EXPECT_EQ(w.labelRow, 10);
}

// ACADS 1(a) with the critical toe circle that the grid finds.
TEST_F(CircleEvaluationTest, VariableActionBehindTheCrestLowersTheCombination) {
  acadsSlope();
  evaluate(30.0f, 52.38f, 27.38f);
  const float permanent = SlipCircleWork.circleEta;
  EXPECT_NEAR(permanent, 0.987f, 0.02f);
  // A variable surface load on the crest, in the variant with the loads.
  SetUp();
  acadsSlope();
  RunIndices.variantFlag = 1;
  fixture::setSurfaceLoad(1, 50.0f, 56.0f, 30.0f, 30.0f, kVariableLoad);
  evaluate(30.0f, 52.38f, 27.38f);
  ASSERT_LE(ProgramControl.programState, 0);
  EXPECT_EQ(SlipCircleWork.unfavourableAction(21), 1);
  EXPECT_LT(SlipCircleWork.circleEta, permanent);
  // Recorded in result set 2 (situation 1 with the variable loads).
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  SlipCircleFileRecord r{};
  ASSERT_TRUE(readSlipCircleFileRecord(r));
  EXPECT_EQ(r.tag, 2);
  EXPECT_FLOAT_EQ(r.eta, SlipCircleWork.circleEta);
  EXPECT_FLOAT_EQ(r.resistingForce, SlipCircleWork.resistingMomentSum / 27.38f);
}

// The combination: a body with no driving moment is no failure mechanism
// (skipped: circleNoMechanism, no factor), and the value shown and recorded
// is at most 99.999; a slice steeper than 60 degrees of friction gets the
// denominator 1e-5. A ratio that falls onto the trivial root F = 0 (the
// friction over a constant denominator, nothing else resisting) has no
// larger root: skipped too. (A driving sum of 0 counted as 1e-6 and gave a
// factor of 0 over a body with no resistance: "Sicherheit 0.000".)
TEST_F(CircleEvaluationTest, CombinationLimits) {
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.sliceCount = 1;
  w.sliceWidth = 1.0f;
  w.sliceCohesion(1) = 10.0f;
  w.sliceCosAlpha(1) = 1.0f;
  w.sliceLever(1) = 5.0f;
  w.circleRadius = 5.0f;
  w.drivingMomentSum = 0.0f;
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 1);
  EXPECT_FALSE(w.circleEta < 1e11f);
  w.circleNoMechanism = 0;
  w.drivingMomentSum = 0.01f;
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 0);
  EXPECT_FLOAT_EQ(w.circleEta, 99.999f);
  // Friction above 60 degrees: N / 1e-5 with N = 1 x 10 + 0.
  w.sliceFrictionAngle(1) = 1.1f;
  w.sliceCohesion(1) = 1e-9f;
  w.sliceWeight(1) = 1.0f;
  w.drivingMomentSum = 1e6f;
  evaluateActionCombination(1, -1, 3);
  const float expected = std::tan(1.1f) / 1e-5f * 5.0f / 1e6f;
  EXPECT_EQ(w.circleNoMechanism, 0);
  EXPECT_NEAR(w.circleEta, expected, 1e-3f * expected);
  w.drivingMomentSum = 1e12f;
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 1);
  EXPECT_FALSE(w.circleEta < 1e11f);
}

// Bishop's denominator m = cos a + sin a tan phi / F of a base that leaves
// the ground in front at -60 degrees with tan phi_d = tan 25.5 / 1.25
// (0.3815): zero at F = sin 60 tan phi_d / cos 60 = 0.661, negative below.
TEST(SlipBaseDenominator, ChangesSignWhereTheBaseWouldCarryTension) {
  const float tanPhi = std::tan(25.5f * 3.14159265f / 180.0f) / 1.25f;
  const float s = -std::sin(60.0f * 3.14159265f / 180.0f);
  const float c = 0.5f;
  const float zero = -s * tanPhi / c;
  EXPECT_NEAR(zero, 0.661f, 0.001f);
  struct Case {
    float F, m;
  };
  for (const Case k : {Case{0.015f, 0.5f + s * tanPhi / 0.015f}, Case{2.5f, 0.5f + s * tanPhi / 2.5f},
                       Case{99.999f, 0.5f + s * tanPhi / 99.999f}}) {
    SCOPED_TRACE(k.F);
    EXPECT_NEAR(slipBaseDenominator(s, c, tanPhi, k.F), k.m, 1e-5f * std::fabs(k.m) + 1e-6f);
  }
  EXPECT_LT(slipBaseDenominator(s, c, tanPhi, 0.015f), -20.0f);
  EXPECT_LT(slipBaseDenominator(s, c, tanPhi, 0.99f * zero), 0.0f);
  EXPECT_GT(slipBaseDenominator(s, c, tanPhi, 1.01f * zero), 0.0f);
  // A base rising to the driving side is pressed at every F.
  EXPECT_GT(slipBaseDenominator(-s, c, tanPhi, 0.015f), 0.0f);
}

// Two slices with lever 1: a base at +30 degrees (tan phi 0.5, numerator
// NA kN/m) and one at -60 degrees in front (tan phi 0.38, numerator NB),
// driving moment h. The front base's m = 0.5 - 0.866 * 0.38 / F is 0 at
// F0 = 0.658 and negative below.
void setUpTwoSlices(float NA, float NB, float h) {
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.circleNoMechanism = 0;
  w.circleNotConverged = 0;
  w.sliceCount = 2;
  w.sliceWidth = 1.0f;
  w.circleRadius = 1.0f;
  const float pi = 3.14159265f;
  w.sliceSinAlpha(1) = std::sin(pi / 6.0f);
  w.sliceCosAlpha(1) = std::cos(pi / 6.0f);
  w.sliceFrictionAngle(1) = std::atan(0.5f);
  w.sliceWeight(1) = NA / 0.5f;
  w.sliceSinAlpha(2) = -std::sin(pi / 3.0f);
  w.sliceCosAlpha(2) = 0.5f;
  w.sliceFrictionAngle(2) = std::atan(0.38f);
  w.sliceWeight(2) = NB / 0.38f;
  for (int j = 1; j <= 2; ++j) {
    w.sliceCohesion(j) = 0.0f;
    w.sliceLever(j) = 1.0f;
  }
  w.drivingMomentSum = h;
}

// With NB = 0.05 and h = 15 the iteration settles, from below and from
// above, on F = 0.092, where the front base's m is -3.1: its normal force
// would be tension, no safety. The root with every base pressed lies just
// above F0, at F = 0.66932 (m = 0.0083, by a bisection in double: the
// front term 0.05 / 0.0083 = 6.0 and the back one 5 / (0.866 + 0.25 /
// 0.6693) = 4.04 give 10.04 / 15 = 0.6693); the iteration cannot hold it
// (the right side falls steeply there), the bracketing finds it. With NB
// = 1, NA = 10 and h = 5 the root F = 2.614 has every base pressed (m =
// 0.374 in front) and stands as the iteration finds it. With a front
// numerator below 0 (the base lifted by its water) there is no root with
// every base pressed: the body is skipped as no failure mechanism.
TEST_F(CircleEvaluationTest, RootWithABaseInTensionIsNoSafety) {
  SlipCircleWorkRecord& w = SlipCircleWork;
  setUpTwoSlices(5.0f, 0.05f, 15.0f);
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 0);
  EXPECT_EQ(w.circleNotConverged, 0);
  EXPECT_NEAR(w.circleEta, 0.66932f, 1e-4f);
  EXPECT_GT(slipBaseDenominator(w.sliceSinAlpha(2), 0.5f, 0.38f, w.circleEta), 0.0f);

  setUpTwoSlices(10.0f, 1.0f, 5.0f);
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 0);
  const float F = w.circleEta;
  EXPECT_NEAR(F, 2.614f, 0.002f);
  // The root satisfies the equation by hand.
  const float byHand = (10.0f / (std::cos(3.14159265f / 6.0f) + 0.5f * 0.5f / F) +
                        1.0f / (0.5f - std::sin(3.14159265f / 3.0f) * 0.38f / F)) / 5.0f;
  EXPECT_NEAR(F, byHand, 1e-3f);

  setUpTwoSlices(10.0f, -0.5f, 15.0f);
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 1);
  EXPECT_FALSE(w.circleEta < 1e11f);
}

// With NA = 10, NB = 1 and h = 30 the root F = 0.76331 has every base
// pressed (m = 1.1935 and 0.0689; R = 8.378 + 14.521 = 22.899, / 30), but
// the right side falls there with slope -3.87: the damped trials swing
// about it from 1.5 and from the cap and end apart. The circle was marked
// as not converged and left out of the minimum (with the last ratio 1.067);
// it gets its root by bracketing and counts.
TEST_F(CircleEvaluationTest, TrialsThatSwingGetTheRootByBracketing) {
  SlipCircleWorkRecord& w = SlipCircleWork;
  setUpTwoSlices(10.0f, 1.0f, 30.0f);
  evaluateActionCombination(1, -1, 3);
  EXPECT_EQ(w.circleNoMechanism, 0);
  EXPECT_EQ(w.circleNotConverged, 0);
  EXPECT_FALSE(recorded(4627));
  EXPECT_NEAR(w.circleEta, 0.76331f, 1e-4f);
  EXPECT_NEAR(w.resistingMomentSum, 22.899f, 0.01f);
  EXPECT_FLOAT_EQ(w.drivingMomentSum, 30.0f);
}

// Situation 2: a body ending left of the first outline point is dropped
// without a record; otherwise the body begins at the joint point.
TEST_F(CircleEvaluationTest, SituationTwoDropsABodyLeftOfTheModel) {
  acadsSlope();
  setOutline({{60.0f, 35.0f}}, 1);  // the first outline point right of the body
  evaluate(30.0f, 52.38f, 27.38f, 2);
  EXPECT_EQ(circlesOfFirstList(), 0);
  EXPECT_FLOAT_EQ(SlipCircleWork.etaMin, 1e11f);
  openSlipCircleScratchFile();  // reading ended the writing of the file
  setOutline({{25.0f, 25.0f}}, 1);
  SlopeSituationResults.jointPointX = 31.0f;
  evaluate(30.0f, 52.38f, 27.38f, 2);
  EXPECT_FLOAT_EQ(SlipCircleWork.bodyLeftX, 31.0f);
  EXPECT_EQ(circlesOfFirstList(), 1);
  EXPECT_LT(SlopeSituationResults.wallCircleEta, 1e11f);
}

// The view draws the slip body, not the whole arc under the ground: the
// whole wall's from its left ground crossing, a joint's from the joint point
// (the report's figure draws the same), never through the wall in front of
// the joint. The device x of the arc's leftmost point against that of the
// body's left end.
TEST_F(CircleEvaluationTest, ViewDrawsTheBodyFromItsLeftEnd) {
  acadsSlope();
  setOutline({{22.0f, 25.0f}}, 1);
  setWorldWindow(20.0f, 70.0f, 0.0f, 60.0f);
  // The circle about (30, 45) of radius 21 enters the ground at x 23.6; the
  // joint's corner lies on it at x 30.
  for (const int situation : {1, 2}) {
    SCOPED_TRACE(situation);
    SlopeSituationResults.jointPointX = 30.0f;
    SlopeSituationResults.jointPointY = 24.0f;
    SlipCircleWork.evaluationCount = 1;  // the view is drawn: only the circle follows
    gfx::clearRecording();
    evaluate(30.0f, 45.0f, 21.0f, situation);
    ASSERT_LE(ProgramControl.programState, 0);
    const float left = SlipCircleWork.bodyLeftX;
    EXPECT_NEAR(left, situation == 2 ? 30.0f : 30.0f - std::sqrt(41.0f), 1e-3f);
    float leftmost = 1e9f;
    int lines = 0;
    for (const gfx::Primitive& p : gfx::recording().primitives) {
      if (p.kind != gfx::PrimKind::Line && p.kind != gfx::PrimKind::Polyline) continue;
      for (const gfx::Point2& q : p.points) leftmost = std::min(leftmost, q.x);
      ++lines;
    }
    ASSERT_GT(lines, 0) << "no arc drawn";
    // The recording device's 800 pixels over the window's 50 m; a 0.2 m step
    // of the arc's points.
    EXPECT_NEAR(leftmost, 16.0f * (left - 20.0f), 3.2f);
  }
}

// A joint point right of the body's end leaves a body without width: a
// grid of centres, which the user sets, warns (4626); the automatic search,
// whose region is its own, skips such a circle silently; the minimum of a
// pass evaluated again warns whatever found it.
TEST_F(CircleEvaluationTest, BodyWithoutWidthWarnsWhereTheUserSetTheCentres) {
  struct Case {
    int definition, modeB;
    bool warns;
  } cases[] = {{kSlipCentresGrid, kSearchCircle, true},
               {kSlipCentresSearch, kSearchCircle, false},
               {kSlipCentresSearch, kPassMinimum, true}};
  for (const Case& c : cases) {
    SetUp();
    acadsSlope();
    setOutline({{25.0f, 25.0f}}, 1);
    SlopeSituationResults.jointPointX = 69.0f;
    CalcOptions.centreDefinition = c.definition;
    evaluate(30.0f, 52.38f, 27.38f, 2, c.modeB);
    EXPECT_LE(ProgramControl.programState, 0) << c.definition << " " << c.modeB;
    EXPECT_EQ(SlipCircleWork.sliceCount, 0) << c.definition << " " << c.modeB;
    EXPECT_EQ(recorded(-4626), c.warns) << c.definition << " " << c.modeB;
  }
}

// The combination alone (no variable loads) on a ratio that is not a
// number: the search keeps 99.999, but the circle and the minimum it becomes
// are marked as not converged, with the warning.
TEST_F(CircleEvaluationTest, CombinationThatDoesNotSettleMarksTheCircle) {
  acadsSlope();
  evaluate(30.0f, 52.38f, 27.38f);
  EXPECT_EQ(SlipCircleWork.circleNotConverged, 0);
  EXPECT_EQ(SlipCircleWork.etaMinNotConverged, 0);
  EXPECT_FALSE(recorded(4627));

  SetUp();
  acadsSlope();
  SoilLayers.parameters(1, kSoilC) = std::nanf("");
  CalcOptions.variableLoadsOn = kNo;
  evaluate(30.0f, 52.38f, 27.38f);
  ASSERT_LE(ProgramControl.programState, 0);
  EXPECT_FLOAT_EQ(SlipCircleWork.circleEta, 99.999f);
  EXPECT_EQ(SlipCircleWork.circleNotConverged, 1);
  EXPECT_EQ(SlipCircleWork.etaMinNotConverged, 1);
  EXPECT_TRUE(recorded(4627));
}

// The blocks of a minimum and of the final circle; a search circle writes
// its record only.
TEST_F(CircleEvaluationTest, ModesWriteTheirBlocks) {
  acadsSlope();
  CalcParameters.endWedges = 2;
  SlipCircleWork.recordCircles = 0;
  evaluate(30.0f, 52.38f, 27.38f, 1, kPassMinimum);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  const size_t afterMinimum = testenv::readFile(slipCircleScratchFilePath()).size();
  SlipBodyEndBlock b{};
  ASSERT_TRUE(readSlipBodyEndBlock(b));
  EXPECT_FLOAT_EQ(b.bodyLeftX, SlipCircleWork.bodyLeftX);
  EXPECT_EQ(b.leftEndKind, SlipCircleWork.leftEndKind);
  EXPECT_EQ(b.leftCount, b.leftEndKind == 2 ? SlipCircleWork.leftWedgeCount : 0);
  // The final circle: its slice table, with a wall load shown on its slice.
  openSlipCircleScratchFile();
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = 45.0f;
  LoadTables.wallLoadY[1] = 35.0f;
  evaluate(30.0f, 52.38f, 27.38f, 1, kFinalCircle);
  ASSERT_TRUE(rewindSlipCircleScratchFile());
  SliceTable t{};
  ASSERT_TRUE(readSliceTable(t));
  EXPECT_EQ(t.sliceCount, SlipCircleWork.sliceCount);
  EXPECT_FLOAT_EQ(t.summary(4), SlipCircleWork.circleEta);
  EXPECT_GT(afterMinimum, 0u);
}

}  // namespace
