// The report's list of slip circles takes two circles for one where their
// centres and radii print alike (two decimals). It compares the figures as
// computed (listedHundredths), not as printed: here every figure is held
// against the text the list's F format prints for it, over the values of
// real tasks (a few metres to a few hundred, both signs), the ties that a
// float can hold exactly (0.125 prints "0.12", 0.375 "0.38": the nearer
// even digit) and the values a hair beside a printed half.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "kit/base/fortran_format.h"
#include "report/circle_list_order.h"

namespace {

// The hundredths of the list's printed figure of v, read back from its text.
int printedCircleListHundredths(float v) {
  std::string s = ftn::writeF(v, 0, 2);
  s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
  return std::atoi(s.c_str());
}

TEST(CircleListCells, AFigureIsTheOneTheListPrints) {
  std::mt19937 random(20261216u);  // seeded: the same values on every run
  for (const float scale : {0.1f, 3.0f, 40.0f, 700.0f, 9000.0f, 999999.0f}) {
    std::uniform_real_distribution<float> value(-scale, scale);
    for (int k = 0; k < 20000; ++k) {
      const float v = value(random);
      ASSERT_EQ(listedHundredths(v), printedCircleListHundredths(v)) << v;
    }
  }
}

TEST(CircleListCells, TiesAndNeighboursOfAPrintedHalf) {
  for (int m = -4000; m <= 4000; ++m) {
    const float tie = static_cast<float>(2 * m + 1) / 8.0f;  // exactly ...x25 or ...x75 hundredths and a half
    for (const float v : {tie, std::nextafter(tie, 1e9f), std::nextafter(tie, -1e9f)})
      ASSERT_EQ(listedHundredths(v), printedCircleListHundredths(v)) << v;
    const float half = (static_cast<float>(m) + 0.5f) / 100.0f;  // the nearest float to a printed half
    for (const float v : {half, std::nextafter(half, 1e9f), std::nextafter(half, -1e9f)})
      ASSERT_EQ(listedHundredths(v), printedCircleListHundredths(v)) << v;
  }
  EXPECT_EQ(listedHundredths(0.125f), 12);
  EXPECT_EQ(listedHundredths(0.375f), 38);
  EXPECT_EQ(listedHundredths(-0.125f), -12);
  EXPECT_EQ(listedHundredths(-0.004f), 0);
  EXPECT_EQ(listedHundredths(12.345f), 1235);
  EXPECT_EQ(listedHundredths(kListedLimit), 100000000);
}

}  // namespace
