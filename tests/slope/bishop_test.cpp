// The Bishop iteration against independent references (the ordinary method
// for phi = 0, the Fredlund & Krahn comparison slope, a hand-checkable Bishop
// evaluation), its failure paths and the marking of unfavourable actions.
#include <cmath>
#include <string>
#include <vector>

#include "kit/base/fortran_format.h"
#include "slope/bishop.h"
#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

// Ground y = 0 up to x = 10, rising to 10 at x = 20, level beyond (the
// slope rises to the right, towards the active side); one layer down to -20.
struct SimpleSlope {
  static double ground(double x) {
    if (x <= 10.0) return 0.0;
    if (x <= 20.0) return x - 10.0;
    return 10.0;
  }
};

// Independent Bishop evaluation over n equal slices between xl and xr
// (double precision, iterated to convergence): F = sum((c b + W tan phi) / m)
// / sum(W sin a), m = cos a + tan phi sin a / F.
double bishopReference(double xc, double yc, double r, double xl, double xr, int n, double gam, double c,
                       double phiDeg, double (*ground)(double), const std::vector<double>* u = nullptr) {
  const double b = (xr - xl) / n;
  const double t = std::tan(phiDeg * M_PI / 180.0);
  double F = 1.0;
  for (int it = 0; it < 500; ++it) {
    double num = 0.0, den = 0.0;
    for (int i = 0; i < n; ++i) {
      const double x = xl + (i + 0.5) * b;
      const double yb = yc - std::sqrt(r * r - (x - xc) * (x - xc));
      const double W = gam * b * (ground(x) - yb);
      const double s = (x - xc) / r;
      const double ca = std::sqrt(1.0 - s * s);
      const double U = u ? (*u)[i] * b : 0.0;
      num += (c * b + (W - U) * t) / (ca + t * s / F);
      den += W * s;
    }
    const double Fn = num / den;
    if (std::fabs(Fn - F) < 1e-12) break;
    F = Fn;
  }
  return F;
}

class BishopTest : public SlopeTest {
 protected:
  void simpleSlope(float c, float phi) {
    setGround({{-20.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 10.0f}, {50.0f, 10.0f}});
    setLayer(1, {{-20.0f, -20.0f}, {50.0f, -20.0f}}, 18.0f, 10.0f, c, phi);
    prepare();
  }
};

// With phi = 0 the Bishop factor is the ordinary one: sum c l / sum W sin a.
TEST_F(BishopTest, PhiZeroEqualsOrdinaryMethod) {
  simpleSlope(20.0f, 0.0f);
  ASSERT_EQ(evaluateCircle(12.0f, 18.0f, 20.0f), 2);
  const auto& w = SlipCircleWork;
  // Crossings by hand: y = 0 at x = 12 - sqrt(400 - 324), y = 10 at x = 12 + sqrt(400 - 64).
  const double xl = 12.0 - std::sqrt(76.0);
  const double xr = 12.0 + std::sqrt(336.0);
  EXPECT_NEAR(w.bodyLeftX, xl, 1e-4);
  EXPECT_NEAR(w.bodyRightX, xr, 1e-4);
  const int n = static_cast<int>((xr - xl) / 1.0 + 0.5);
  ASSERT_EQ(w.sliceCount, n);
  const double b = (xr - xl) / n;
  double cl = 0.0, drive = 0.0;
  for (int i = 0; i < n; ++i) {
    const double x = xl + (i + 0.5) * b;
    const double yb = 18.0 - std::sqrt(400.0 - (x - 12.0) * (x - 12.0));
    const double s = (x - 12.0) / 20.0;
    cl += 20.0 * b / std::sqrt(1.0 - s * s);
    drive += 18.0 * b * (SimpleSlope::ground(x) - yb) * s;
  }
  EXPECT_NEAR(w.permanentEta, cl / drive, 1e-4 * cl / drive);
  EXPECT_NEAR(w.circleEta, cl / drive, 1e-4 * cl / drive);
  EXPECT_EQ(w.circleNotConverged, 0);
}

// A phi > 0 case against the independent evaluation above with 10 slices.
TEST_F(BishopTest, FrictionalSlopeMatchesHandBishop) {
  simpleSlope(10.0f, 25.0f);
  CalcParameters.verticalSliceWidth = 5.0f;  // a tenth of the body is narrower: 10 slices
  ASSERT_EQ(evaluateCircle(12.0f, 18.0f, 20.0f), 2);
  ASSERT_EQ(SlipCircleWork.sliceCount, 10);
  const double F = bishopReference(12.0, 18.0, 20.0, 12.0 - std::sqrt(76.0), 12.0 + std::sqrt(336.0), 10, 18.0, 10.0,
                                   25.0, SimpleSlope::ground);
  EXPECT_NEAR(SlipCircleWork.circleEta, F, 1e-3);
  EXPECT_GT(F, 1.0);
}

// Fredlund & Krahn (1977): 2:1 slope 40 ft high, c' = 600 psf, phi' = 20
// degrees, 120 pcf, circle about (120 ft, 90 ft) with radius 80 ft; as a
// metric task (toe at 100 ft / 20 ft, crest at 180 ft / 60 ft).
class FredlundKrahnTest : public SlopeTest {
 protected:
  static constexpr float ft = 0.3048f;
  static constexpr float gam = 18.85f;
  static constexpr float c = 5.0f * ft * gam;  // c / (gamma ft) = 600 / 120
  void SetUp() override {
    SlopeTest::SetUp();
    setGround({{0.0f, 20.0f * ft}, {100.0f * ft, 20.0f * ft}, {180.0f * ft, 60.0f * ft}, {300.0f * ft, 60.0f * ft}});
    setLayer(1, {{0.0f, 0.0f}, {300.0f * ft, 0.0f}}, gam, gam - 10.0f, c, 20.0f);
    prepare();
  }
  static double ground(double x) {
    const double xf = x / 0.3048;
    double y;
    if (xf <= 100.0) y = 20.0;
    else if (xf <= 180.0) y = 20.0 + (xf - 100.0) / 2.0;
    else y = 60.0;
    return y * 0.3048;
  }
};

TEST_F(FredlundKrahnTest, DryCircleGivesPublishedBishopFactor) {
  CalcParameters.verticalSliceWidth = 0.1f;  // as many slices as the grid holds
  ASSERT_EQ(evaluateCircle(120.0f * ft, 90.0f * ft, 80.0f * ft), 2);
  EXPECT_EQ(SlipCircleWork.sliceCount, 150);
  EXPECT_NEAR(SlipCircleWork.circleEta, 2.08, 0.01 * 2.08);
}

// ru = 0.25 as a groundwater line through the slice centres at the level
// whose head gives u = 0.25 gamma h; Gamb + 10 = gamma keeps the weights.
TEST_F(FredlundKrahnTest, PorePressureRatioQuarterGivesPublishedBishopFactor) {
  const float xc = 120.0f * ft, yc = 90.0f * ft, r = 80.0f * ft;
  ASSERT_EQ(evaluateCircle(xc, yc, r), 2);
  const float xl = SlipCircleWork.bodyLeftX, xr = SlipCircleWork.bodyRightX;
  CalcParameters.verticalSliceWidth = (xr - xl) / 28.0f;
  const int n = 28;
  const float b = (xr - xl) / n;
  std::vector<std::pair<float, float>> pts;
  pts.push_back({0.0f, 0.0f});
  std::vector<double> u;
  for (int i = 1; i <= n; ++i) {
    const float x = xl + (static_cast<float>(i) - 0.5f) * b;
    const float yb = yc - std::sqrt(r * r - (x - xc) * (x - xc));
    const float h = static_cast<float>(ground(x)) - yb;
    pts.push_back({x, yb + 0.25f * gam * h / 10.0f});
    u.push_back(0.25 * gam * h);
  }
  pts.push_back({300.0f * ft, 0.0f});
  fixture::setWater(pts);
  prepare();
  ASSERT_EQ(evaluateCircle(xc, yc, r), 2);
  ASSERT_EQ(SlipCircleWork.sliceCount, n);
  EXPECT_EQ(SlipCircleWork.endWaterForces(kLeftWaterThrust), 0.0f);
  EXPECT_NEAR(SlipCircleWork.circleEta, 1.77, 0.01 * 1.77);
  // And against the independent evaluation of the same slices.
  const double F = bishopReference(xc, yc, r, xl, xr, n, gam, c, 20.0, ground, &u);
  EXPECT_NEAR(SlipCircleWork.circleEta, F, 2e-3);
}

// Hand-made slice sets for the iteration itself.
class IterationTest : public SlopeTest {
 protected:
  void SetUp() override {
    SlopeTest::SetUp();
    auto& w = SlipCircleWork;
    w.sliceCount = 2;
    w.sliceWidth = 1.0f;
    w.circleRadius = 10.0f;
    for (int j = 1; j <= 2; ++j) {
      w.sliceLever(j) = 10.0f;
      w.sliceWeight(j) = 100.0f;
      w.sliceCohesion(j) = 10.0f;
      w.sliceFrictionAngle(j) = 0.5f;
    }
    w.sliceSinAlpha(1) = -0.2f, w.sliceCosAlpha(1) = std::sqrt(1.0f - 0.04f);
    w.sliceSinAlpha(2) = 0.6f, w.sliceCosAlpha(2) = 0.8f;
    w.drivingMomentSum = 400.0f;
  }
  static std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& p : gfx::recording().primitives)
      if (p.kind == gfx::PrimKind::Text) out.push_back(p.text);
    return out;
  }
};

TEST_F(IterationTest, ConvergesToFixedPointAndLabelsRadiusAndFactor) {
  iterateSafetyFactor(1, 0, 3);
  const auto& w = SlipCircleWork;
  // The computed value of the last pass is a fixed point of V(F) / M.
  double V = 0.0;
  for (int j = 1; j <= 2; ++j) {
    const double t = std::tan(0.5), m = t * w.sliceSinAlpha(j) / w.circleEta + w.sliceCosAlpha(j);
    V += 10.0 * (100.0 * t + 10.0) / m;
  }
  EXPECT_NEAR(w.circleEta, V / 400.0, 1e-3);
  EXPECT_FLOAT_EQ(w.permanentEta, w.circleEta);
  EXPECT_FLOAT_EQ(w.drivingMomentSum, 400.0f);
  ASSERT_EQ(labels().size(), 1u);
  const std::string expected = ftn::writeF(10.0f, 6, 2) + "  " + ftn::writeF(w.circleEta, 6, 3);
  std::string shown = expected;
  for (char& ch : shown)
    if (ch == '.') ch = ',';
  EXPECT_EQ(labels()[0].substr(0, shown.size()), shown);
}

TEST_F(IterationTest, PartialFactorMethodsLabelTheUtilisation) {
  CalcParameters.slopeMethod = 2;
  iterateSafetyFactor(1, 0, 3);
  std::string shown = ftn::writeF(1.0f / SlipCircleWork.circleEta, 6, 3);
  for (char& ch : shown)
    if (ch == '.') ch = ',';
  ASSERT_EQ(labels().size(), 1u);
  EXPECT_NE(labels()[0].find(shown), std::string::npos);
}

TEST_F(IterationTest, ZeroResistanceGivesHundredAndDashes) {
  auto& w = SlipCircleWork;
  for (int j = 1; j <= 2; ++j) w.sliceCohesion(j) = 0.0f, w.sliceFrictionAngle(j) = 0.0f;
  iterateSafetyFactor(1, 0, 3);
  EXPECT_EQ(w.circleEta, 100.0f);
  EXPECT_EQ(w.resistingMomentSum, 0.0f);
  ASSERT_EQ(labels().size(), 1u);
  EXPECT_NE(labels()[0].find("------"), std::string::npos);
}

TEST_F(IterationTest, DrivingSumNotPositiveIsTakenAsTiny) {
  SlipCircleWork.drivingMomentSum = -5.0f;
  iterateSafetyFactor(1, 0, 0);
  EXPECT_FLOAT_EQ(SlipCircleWork.circleEta, 99.999f);
  EXPECT_FLOAT_EQ(SlipCircleWork.drivingMomentSum, 1e-6f);
}

// A case that cannot converge keeps the 100 of the search but is marked and
// reported, and gets no label.
TEST_F(IterationTest, NoConvergenceIsMarkedAndWarned) {
  SlipCircleWork.sliceWeight(2) = std::nanf("");
  iterateSafetyFactor(1, 0, 3);
  EXPECT_EQ(SlipCircleWork.circleEta, 100.0f);
  EXPECT_EQ(SlipCircleWork.resistingMomentSum, 0.0f);
  EXPECT_EQ(SlipCircleWork.circleNotConverged, 1);
  EXPECT_TRUE(recorded(4627));
  EXPECT_TRUE(labels().empty());
  resetSlipCircleResults();
  EXPECT_EQ(SlipCircleWork.circleNotConverged, 0);
}

// The slice sets of tests/slope/bishop_root_test.cpp through the iteration
// of one load case: a base at +30 degrees (tan phi 0.5, numerator NA) and
// one at -60 degrees in front (tan phi 0.38, numerator NB), lever 1,
// driving moment h; the front base's m is 0 at F = 0.658. The factor is
// the largest root with every base pressed (by a bisection in double),
// within the iteration's own tolerance of 0.001: 0.76331 for (10, 1, 30),
// where the right side falls with slope -3.87, and 0.66932 for (5, 0.05,
// 15), whose iteration from above ran past that root onto 0.092 with the
// front base in tension. The permanent case's factor, the reference of the
// unfavourable actions, is that root too.
TEST_F(IterationTest, RootWithEveryBasePressedOrNone) {
  struct Case {
    float NA, NB, h, F;
  } cases[] = {{10.0f, 1.0f, 30.0f, 0.76331f}, {5.0f, 0.05f, 15.0f, 0.66932f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.NA << " " << c.NB << " " << c.h);
    SetUp();
    auto& w = SlipCircleWork;
    const float pi = 3.14159265f;
    w.circleRadius = 1.0f;
    w.sliceSinAlpha(1) = std::sin(pi / 6.0f), w.sliceCosAlpha(1) = std::cos(pi / 6.0f);
    w.sliceFrictionAngle(1) = std::atan(0.5f), w.sliceWeight(1) = c.NA / 0.5f;
    w.sliceSinAlpha(2) = -std::sin(pi / 3.0f), w.sliceCosAlpha(2) = 0.5f;
    w.sliceFrictionAngle(2) = std::atan(0.38f), w.sliceWeight(2) = c.NB / 0.38f;
    for (int j = 1; j <= 2; ++j) w.sliceCohesion(j) = 0.0f, w.sliceLever(j) = 1.0f;
    w.drivingMomentSum = c.h;
    iterateSafetyFactor(1, 0, 0);
    EXPECT_EQ(w.circleNotConverged, 0);
    EXPECT_FALSE(recorded(4627));
    EXPECT_NEAR(w.circleEta, c.F, 1e-3f);
    EXPECT_NEAR(w.permanentEta, c.F, 1e-3f);
    EXPECT_GT(0.5f - std::sin(pi / 3.0f) * 0.38f / w.circleEta, 0.0f);
  }
}

TEST_F(IterationTest, FrictionAbove60DegreesUsesTinyDenominator) {
  auto& w = SlipCircleWork;
  w.sliceFrictionAngle(1) = 1.1f;  // above pi / 3
  w.sliceCohesion(1) = 0.0f;
  iterateSafetyFactor(1, 0, 0);
  // Slice 1 alone gives R N / 1e-5: far beyond the cap.
  EXPECT_FLOAT_EQ(w.circleEta, 99.999f);
}

// Methods 1, 2, 7: a strictly lower factor marks the action; method 3
// compares the sums.
TEST_F(IterationTest, UnfavourableActionsAreMarked) {
  auto& w = SlipCircleWork;
  iterateSafetyFactor(1, 0, 0);
  const float permanent = w.permanentEta;
  // Action 23 with a larger driving moment: less safe.
  w.drivingMomentSum = 500.0f;
  iterateSafetyFactor(2, 23, 0);
  EXPECT_LT(w.circleEta, permanent);
  EXPECT_EQ(w.unfavourableAction(23), 1);
  // Action 24 equal to the permanent case: not marked.
  w.drivingMomentSum = 400.0f;
  iterateSafetyFactor(2, 24, 0);
  EXPECT_FLOAT_EQ(w.circleEta, permanent);
  EXPECT_EQ(w.unfavourableAction(24), 0);
  // A horizontal action (111..130) adds nothing to the numerators: with the
  // permanent driving moment it is not marked.
  w.actionSliceLoad(1, 111) = 5.0f;
  iterateSafetyFactor(2, 111, 0);
  EXPECT_EQ(w.unfavourableAction(111), 0);
  // Action 25 with a vertical load on slice 1 and more driving moment.
  w.actionSliceLoad(1, 25) = 50.0f;
  w.drivingMomentSum = 450.0f;
  iterateSafetyFactor(2, 25, 0);
  EXPECT_EQ(w.unfavourableAction(25), w.circleEta < permanent ? 1 : 0);
}

TEST_F(IterationTest, MethodThreeMarksWhenDrivingGrowsMoreThanResisting) {
  auto& w = SlipCircleWork;
  CalcParameters.slopeMethod = 3;
  iterateSafetyFactor(1, 0, 0);
  // More driving moment and a little more resistance: marked.
  w.actionSliceLoad(1, 30) = 10.0f;
  w.drivingMomentSum = 600.0f;
  iterateSafetyFactor(2, 30, 0);
  EXPECT_GT(w.resistingMomentSum, w.permanentResistingSum);
  EXPECT_GT(w.drivingMomentSum - w.permanentDrivingSum, w.resistingMomentSum - w.permanentResistingSum);
  EXPECT_EQ(w.unfavourableAction(30), 1);
  // Less driving moment: not marked, whatever the resistance does.
  w.actionSliceLoad(2, 31) = 1.0f;
  w.drivingMomentSum = 300.0f;
  iterateSafetyFactor(2, 31, 0);
  EXPECT_EQ(w.unfavourableAction(31), 0);
}

// A circle of few slices after one of many keeps nothing of the many: its
// own slices are those of the circle evaluated alone (the same factor to
// the bit), every per-slice value beyond its count is zero, and a reset
// leaves all 150 zero. Wet soil and a surface load write every kind of
// per-slice value; so does a reset after the same body was parted again
// into fewer slices. (The reset clears only the slices a grid since the
// last reset can have made.)
TEST_F(BishopTest, ACircleOfFewSlicesKeepsNothingOfOneOfMany) {
  simpleSlope(10.0f, 30.0f);
  setWater({{-20.0f, -2.0f}, {50.0f, 4.0f}});
  fixture::setSurfaceLoad(1, 12.0f, 40.0f, 10.0f, 10.0f, kPermanentLoad);
  CalcOptions.groundwaterOn = kYes;
  CalcOptions.surfaceLoadsOn = kYes;
  prepare();
  auto perSlice = [] {
    const auto& w = SlipCircleWork;
    return std::vector<const Arr<float, 1, kSliceCapacity>*>{
        &w.sliceWeight,         &w.sliceFreeWaterWeight, &w.sliceBaseWaterForce,  &w.sliceCohesion,
        &w.sliceFrictionAngle,  &w.sliceReserved,        &w.sliceSurcharge,       &w.sliceSurchargeMoment,
        &w.sliceHorizontalLoad, &w.sliceHorizontalMoment};
  };
  auto zeroFrom = [&](int first) {
    for (int j = first; j <= kSliceCapacity; ++j) {
      for (const auto* a : perSlice()) ASSERT_EQ((*a)(j), 0.0f) << "slice " << j;
      ASSERT_EQ(SlipCircleWork.sliceWaterLevel(1, j), 0.0f) << "slice " << j;
    }
  };
  CalcParameters.verticalSliceWidth = 1.0f;
  ASSERT_EQ(evaluateCircle(12.0f, 14.0f, 15.0f), 2);
  const int few = SlipCircleWork.sliceCount;
  const float alone = SlipCircleWork.permanentEta;
  ASSERT_GE(few, 10);
  CalcParameters.verticalSliceWidth = 0.1f;
  ASSERT_EQ(evaluateCircle(12.0f, 18.0f, 20.0f), 2);
  ASSERT_GT(SlipCircleWork.sliceCount, 2 * few);
  const int many = SlipCircleWork.sliceCount;
  ASSERT_GT(SlipCircleWork.sliceWeight(many), 0.0f);
  // The same body parted again into fewer slices, then reset.
  CalcParameters.verticalSliceWidth = 1.0f;
  buildSliceGrid();
  ASSERT_LT(SlipCircleWork.sliceCount, many);
  resetSlipCircleResults();
  zeroFrom(1);
  ASSERT_EQ(evaluateCircle(12.0f, 18.0f, 20.0f), 2);
  CalcParameters.verticalSliceWidth = 0.1f;
  ASSERT_EQ(evaluateCircle(12.0f, 18.0f, 20.0f), 2);
  CalcParameters.verticalSliceWidth = 1.0f;
  ASSERT_EQ(evaluateCircle(12.0f, 14.0f, 15.0f), 2);
  ASSERT_EQ(SlipCircleWork.sliceCount, few);
  EXPECT_EQ(SlipCircleWork.permanentEta, alone);
  zeroFrom(few + 1);
  resetSlipCircleResults();
  zeroFrom(1);
}

}  // namespace
