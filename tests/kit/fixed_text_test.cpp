/*
 * Checks the fixed-width text field type, the code-page helpers and the offset-indexed arrays.
 * FixedText<N> always holds exactly N characters: assignment pads with blanks or cuts to N, and
 * comparison ignores trailing blanks. Positions in sub, setSub and at count from one.
 * getTrimmedLength drops trailing blanks and NULs only. Arr and Arr2 map their declared index
 * ranges onto a flat zero-based v. Under LMV_CHECKED, an index out of range ends the program with
 * a message.
 */
#include "kit/base/fixed_text.h"

#include <gtest/gtest.h>

#include "kit/base/cp1252.h"
#include "kit/base/offset_array.h"

namespace {
FixedText<80> g_atStart;  // static storage: all NUL before anything runs
}

TEST(FixedText, GlobalFieldIsNulAtStartAndHasNoUsedLength) {
  for (char ch : g_atStart.view()) EXPECT_EQ(ch, '\0');
  EXPECT_EQ(g_atStart.trimmedLength(), 0);
}

TEST(FixedText, TrimmedLengthRules) {
  struct Case {
    std::string text;
    int declared;
    int expected;
  };
  // Trailing blanks and NULs are both dropped, and a declared length of zero or below gives 0.
  // Only the first L characters are looked at before trimming, so "abc   " with L 2 gives 2.
  const Case cases[] = {
      {std::string(80, ' '), 80, 0},
      {"Bodenname" + std::string(71, ' '), 80, 9},
      {"Bodenname" + std::string(71, '\0'), 80, 9},
      {std::string("ab\0cd  ", 7), 7, 5},  // a NUL inside the text stays
      {"abc", 0, 0},
      {"abc", -3, 0},
      {"abc   ", 2, 2},  // only the first L characters count
  };
  for (const auto& c : cases) EXPECT_EQ(getTrimmedLength(c.text.data(), c.declared), c.expected) << c.text;
}

TEST(FixedText, AssignPadsAndCutsAndComparesBlankPadded) {
  FixedText<10> f;
  f = "Sand";
  EXPECT_EQ(f.view(), std::string_view("Sand      "));
  EXPECT_TRUE(f == "Sand");
  EXPECT_TRUE(f == "Sand   ");
  EXPECT_FALSE(f == "Sandig");
  f = "Schluffiger Sand";
  EXPECT_EQ(f.view(), std::string_view("Schluffige"));
  FixedText<4> shortField;
  shortField = f;
  EXPECT_EQ(shortField.view(), std::string_view("Schl"));
  FixedText<12> longField;
  longField = shortField;
  EXPECT_EQ(longField.view(), std::string_view("Schl        "));
}

TEST(FixedText, PartsArePositionedFromOne) {
  FixedText<10> f;
  f = "0123456789";
  // sub(2, 4) takes positions 2 to 4 inclusive, which are zero-based indices 1 to 3, so it gives
  // "123". setSub(3, 6, "ab") fills positions 3 to 6 and pads them with blanks.
  EXPECT_EQ(f.sub(2, 4), std::string_view("123"));
  f.setSub(3, 6, "ab");
  EXPECT_EQ(f.view(), std::string_view("01ab  6789"));
  EXPECT_EQ(f.at(1), '0');
}

TEST(Cp1252, RoundTripsGermanTextAndSpecialBytes) {
  const std::string w = W("Stützwand – Größe 5 €");
  EXPECT_EQ(w.size(), 21u);
  EXPECT_EQ(static_cast<unsigned char>(w[2]), 0xFC);    // ü
  EXPECT_EQ(static_cast<unsigned char>(w[10]), 0x96);   // en dash
  EXPECT_EQ(static_cast<unsigned char>(w[20]), 0x80);   // euro
  EXPECT_EQ(cp1252::toUtf8(w), "Stützwand – Größe 5 €");
  EXPECT_EQ(W("σ"), "?");  // not in the code page
  // every byte survives the round trip
  std::string all;
  // Byte 0 is left out, and each byte from 1 to 255 must come back unchanged from its UTF-8 form.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(all)), all);
}

TEST(OffsetArray, IndexRangesStartWhereDeclared) {
  Arr<int, 0, 20> counts{};
  counts[0] = 4;
  counts[20] = 7;
  EXPECT_EQ(counts.v[0], 4);
  EXPECT_EQ(counts.v[20], 7);
  Arr2<float, 0, 20, 1, 30> xy{};
  xy(0, 1) = 1.5f;
  xy(20, 30) = 2.5f;
  EXPECT_EQ(xy.v[0], 1.5f);
  // The first element (0, 1) sits at v[0] and the last element (20, 30) at the last flat slot, 21
  // * 30 - 1 = 629.
  EXPECT_EQ(xy.v[21 * 30 - 1], 2.5f);
}

#if LMV_CHECKED
TEST(OffsetArrayDeathTest, OutOfRangeAccessStopsAtTheFault) {
  Arr<int, 1, 30> a{};
  EXPECT_DEATH(a[31] = 1, "index 31 outside 1..30");
  EXPECT_DEATH(a[0] = 1, "index 0 outside 1..30");
}
#endif
