// The ranges of an element's values that the input check and the window's
// element-row table share (model/input_rules/element_value_ranges.h): each
// column's least and largest value taken as it is, the nearest float past
// it refused with the column's message (the numbers of the catalogue
// entries the check and the table show), and a value that is no number
// refused (except a void volume's least).
#include "model/input_rules/element_value_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/records/wall.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

float below(float v) { return std::nextafter(v, -kInf); }
float above(float v) { return std::nextafter(v, kInf); }

// A column's bounds as the catalogue file and the engineering give them:
// the least value taken (`leastTaken` false: the least itself is refused,
// only values above it are taken) and the largest (the widest value of the
// catalogue file's field, or 5 for a friction coefficient).
struct Column {
  const char* name;
  int column;
  float least;
  bool leastTaken;
  int belowMessage;
  float most;
  int beyondMessage;
};

const Column kColumns[] = {
    {"El.Anz.", kRowElementCount, 0.0f, false, 5500, 99.99f, 5570},
    {"B", kRowWidth, 0.0f, false, 5501, 999.99f, 5570},
    {"H", kRowHeight, 2.0f, true, 5502, 999.99f, 5570},
    {"G", kRowWeight, 0.0f, false, 5503, 99999.9f, 5570},
    {"V", kRowVoidVolume, 0.0f, true, 5504, 9999.9f, 5570},
    {"Reib.bwt.", kRowFriction, 0.001f, true, 5515, 5.0f, 5575},
};

}  // namespace

TEST(ElementValueRanges, EachColumnTakesItsRangeAndRefusesThePlacesPastIt) {
  for (const Column& c : kColumns) {
    SCOPED_TRACE(c.name);
    const float firstTaken = c.leastTaken ? c.least : above(c.least);
    EXPECT_EQ(elementValueBelowLeast(c.column, firstTaken), 0);
    EXPECT_EQ(elementValueBelowLeast(c.column, below(firstTaken)), c.belowMessage);
    EXPECT_EQ(elementValueBelowLeast(c.column, -1.0f), c.belowMessage);
    EXPECT_EQ(elementValueBelowLeast(c.column, c.most), 0);
    EXPECT_EQ(elementValueBeyondMost(c.column, c.most), 0);
    EXPECT_EQ(elementValueBeyondMost(c.column, above(c.most)), c.beyondMessage);
    EXPECT_EQ(elementValueBeyondMost(c.column, kInf), c.beyondMessage);
    // A value within the range is neither below nor beyond.
    EXPECT_EQ(elementValueBeyondMost(c.column, firstTaken), 0);
    // A value that is no number is beyond every column; below every column
    // but the void volume's, which only a negative value is below.
    EXPECT_EQ(elementValueBeyondMost(c.column, kNaN), c.beyondMessage);
    EXPECT_EQ(elementValueBelowLeast(c.column, kNaN), c.column == kRowVoidVolume ? 0 : c.belowMessage);
  }
}

TEST(ElementValueRanges, ColumnsWithoutARuleRefuseNothing) {
  for (int column : {0, 7, -1}) {
    SCOPED_TRACE(column);
    for (float v : {-1.0f, 0.0f, 1e9f, kNaN}) {
      EXPECT_EQ(elementValueBelowLeast(column, v), 0);
      EXPECT_EQ(elementValueBeyondMost(column, v), 0);
    }
  }
}
