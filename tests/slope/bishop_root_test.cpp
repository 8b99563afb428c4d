// Bishop's equation solved by bracketing (slope/bishop_root.h) against an
// independent bisection in double, on a hand-checked slice set whose damped
// iteration a := (a + F) / 2 swings about the root and never settles.
//
// Two slices of lever 1: a base at +30 degrees (tan phi 0.5, numerator
// NA = 10 kN/m) and one at -60 degrees in front (tan phi 0.38, numerator
// NB = 1 kN/m), driving moment 30. The front base's m = 0.5 - 0.866 * 0.38
// / F is 0 at F0 = 0.6582. The largest root is F = 0.76331: m = 1.1935 and
// 0.0689, R = 10 / 1.1935 + 1 / 0.0689 = 8.378 + 14.521 = 22.899, / 30 =
// 0.7633. There the right side R(F) / 30 falls with slope -3.87, so the
// damped step has the factor (1 - 3.87) / 2 = -1.43: every trial lands
// further from the root on the other side.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "slope/bishop_root.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct TwoSlices {
  float NA, NB, h;
  // The right side R(F) / h in float, one slice after the other as the
  // program sums them.
  float ratio(float F) const {
    const float s1 = std::sin(3.14159265f / 6.0f), c1 = std::cos(3.14159265f / 6.0f);
    const float s2 = -std::sin(3.14159265f / 3.0f), c2 = 0.5f;
    float R = NA / (c1 + s1 * 0.5f / F);
    R = R + NB / (c2 + s2 * 0.38f / F);
    return R / h;
  }
  double g(double F) const {
    const double m1 = std::cos(kPi / 6.0) + std::sin(kPi / 6.0) * 0.5 / F;
    const double m2 = 0.5 - std::sin(kPi / 3.0) * 0.38 / F;
    return (NA / m1 + NB / m2) / h - F;
  }
  float floor() const {
    const float st[2] = {std::sin(3.14159265f / 6.0f) * 0.5f, -std::sin(3.14159265f / 3.0f) * 0.38f};
    const float c[2] = {std::cos(3.14159265f / 6.0f), 0.5f};
    return pressedFactorFloor(
        2, [&](int j) { return st[j - 1]; }, [&](int j) { return c[j - 1]; }, [](int) { return true; }, 1e-3f);
  }
};

// An independent reference: the sign changes of g over a fine grid from F0
// to 100 in double, the largest one halved to the last bit.
double largestRootInDouble(const TwoSlices& s) {
  const double F0 = std::sin(kPi / 3.0) * 0.38 / 0.5;
  double lo = 0.0, hi = 0.0;
  double prevF = F0 * (1.0 + 1e-12), prevG = s.g(prevF);
  for (int i = 1; i <= 200000; ++i) {
    const double t = i / 200000.0;
    const double F = F0 * (1.0 + 1e-12) + (100.0 - F0) * t * t * t;
    const double v = s.g(F);
    if ((v > 0.0) != (prevG > 0.0)) lo = prevF, hi = F;
    prevF = F, prevG = v;
  }
  if (hi == 0.0) return 0.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (s.g(mid) > 0.0 ? lo : hi) = mid;
  }
  return hi;
}

TEST(BishopRoot, FindsTheRootWhereTheDampedIterationSwings) {
  const TwoSlices s{10.0f, 1.0f, 30.0f};
  // The damped iteration of the combination does not settle, from 1.5 nor
  // from the cap.
  for (const float start : {1.5f, 99.999f}) {
    float a = 0.0f, F = 2.0f * start;
    for (int trial = 1; trial <= 50 && std::fabs(a - F) >= 1e-4f; ++trial) {
      a = (a + F) / 2.0f;
      F = s.ratio(a);
    }
    EXPECT_GE(std::fabs(a - F), 1e-2f) << start;
  }
  const float F0 = s.floor();
  EXPECT_NEAR(F0, 0.65818f, 1e-4f);
  float root = 0.0f;
  ASSERT_EQ(solveBishopByBracketing([&](float F) { return s.ratio(F); }, F0, 99.999f, root), BishopRootKind::kRoot);
  const double reference = largestRootInDouble(s);
  EXPECT_NEAR(reference, 0.76331, 1e-5);
  EXPECT_NEAR(root, reference, 1e-4);
  // The front base is pressed at the root.
  EXPECT_GT(0.5 - std::sin(kPi / 3.0) * 0.38 / root, 0.05);
}

// A table of slice sets: the root with every base pressed against the
// reference; where the right side stays below F above F0 there is none.
TEST(BishopRoot, LargestPressedRootOrNone) {
  struct Case {
    TwoSlices s;
    BishopRootKind kind;
    double root;  // by the double bisection (0: none)
  } cases[] = {
      // The swinging case above and one twice as large: the same root.
      {{10.0f, 1.0f, 30.0f}, BishopRootKind::kRoot, 0.76331},
      {{20.0f, 2.0f, 60.0f}, BishopRootKind::kRoot, 0.76331},
      // The iteration settles on 0.092 with the front base in tension; the
      // root with it pressed lies just above F0 (m = 0.0083).
      {{5.0f, 0.05f, 15.0f}, BishopRootKind::kRoot, 0.66932},
      // Every base pressed at the root the iteration finds too.
      {{10.0f, 1.0f, 5.0f}, BishopRootKind::kRoot, 2.61434},
      // A front base whose numerator is negative (water lifts it more than
      // its weight presses it): its term falls without bound towards F0, and
      // the back base's 10 / (0.866 + 0.25 / F) / 15 stays below F above F0
      // (0.54 at F0, 0.77 at most): no root with every base pressed.
      {{10.0f, -0.5f, 15.0f}, BishopRootKind::kNone, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s.NA << " " << c.s.NB << " " << c.s.h);
    float root = 0.0f;
    const BishopRootKind kind =
        solveBishopByBracketing([&](float F) { return c.s.ratio(F); }, c.s.floor(), 99.999f, root);
    ASSERT_EQ(kind, c.kind);
    if (c.kind != BishopRootKind::kRoot) continue;
    EXPECT_NEAR(largestRootInDouble(c.s), c.root, 1e-5);
    EXPECT_NEAR(root, c.root, 1e-4 * c.root);
  }
}

// The ends: a safety beyond the cap keeps the cap; a right side that is not
// a number is no result; an empty range has no root.
TEST(BishopRoot, CapNotANumberAndEmptyRange) {
  float root = 0.0f;
  EXPECT_EQ(solveBishopByBracketing([](float) { return 200.0f; }, 1e-3f, 99.999f, root), BishopRootKind::kAboveCap);
  EXPECT_FLOAT_EQ(root, 99.999f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(solveBishopByBracketing([&](float) { return nan; }, 1e-3f, 99.999f, root), BishopRootKind::kNotFinite);
  EXPECT_EQ(solveBishopByBracketing([&](float F) { return F < 50.0f ? nan : 10.0f; }, 1e-3f, 99.999f, root),
            BishopRootKind::kNotFinite);
  EXPECT_EQ(solveBishopByBracketing([](float) { return 1.0f; }, 99.999f, 99.999f, root), BishopRootKind::kNone);
  // A right side constant at 2: the root 2 to the tolerance.
  ASSERT_EQ(solveBishopByBracketing([](float) { return 2.0f; }, 1e-3f, 99.999f, root), BishopRootKind::kRoot);
  EXPECT_NEAR(root, 2.0f, 1e-5f);
}

}  // namespace
