#include "model/geometry/clamped_int.h"

#include <gtest/gtest.h>

#include <limits>

// The integer part of a real for a count or an integer field: values beyond
// the limits (also beyond an int, and infinities) stop at them, a value that
// is not a number gives the caller's choice; inside, the part towards zero.
TEST(ClampedInt, ValuesBeyondTheLimitsStopThere) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    int least, most, expected;
  };
  const Case cases[] = {
      {3.9f, 0, 10, 3},          {-3.9f, -10, 10, -3},       {12.0f, 0, 10, 10},
      {-0.5f, 0, 10, 0},         {1.0e30f, 0, 3600, 3600},   {-1.0e30f, 0, 3600, 0},
      {inf, 1, 100, 100},        {-inf, 1, 100, 1},          {2147483648.0f, kMin, kMax, kMax},
      {-2147483648.0f, kMin, kMax, kMin}, {2147483520.0f, kMin, kMax, 2147483520},
  };
  for (const Case& c : cases) EXPECT_EQ(clampedInt(c.value, c.least, c.most, -7), c.expected) << c.value;
  EXPECT_EQ(clampedInt(std::numeric_limits<float>::quiet_NaN(), 0, 10, -7), -7);
}
