#include "kit/base/fortran_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "kit/base/fixed_text.h"

namespace {

// name (35 columns), 1X, count F5.2, 1X, B F6.2, H F6.2, G F7.1, V F6.1
const std::string kCatalogueLine =
    "Betonstein 60" + std::string(22, ' ') + " " + " 2.00" + " " + " 60.00" + " 40.00" + "  550.5" + "  12.0";

// Expected layouts were checked against gfortran output of the same
// descriptors, except where the comment says this program differs.

TEST(FtnWrite, IntegersRightAlignedOrAsterisks) {
  struct Case {
    long long v;
    int w;
    const char* out;
  } const cases[] = {
      {7, 3, "  7"},     {-99, 3, "-99"},  {1000, 3, "***"},       {-100, 3, "***"},
      {0, 1, "0"},       {12, 2, "12"},    {9, 2, " 9"},           {-2147483648LL, 11, "-2147483648"},
      {42, 0, "42"},     {-5, 0, "-5"},    {123, 10, "       123"},
  };
  for (const auto& c : cases) EXPECT_EQ(ftn::writeI(c.v, c.w), c.out) << c.v << " I" << c.w;
}

TEST(FtnWrite, FixedPointRoundingLeadingZeroAndOverflow) {
  struct Case {
    float v;
    int w, d;
    const char* out;
  } const cases[] = {
      {0.5f, 5, 2, " 0.50"},
      {0.5f, 4, 2, "0.50"},
      {0.5f, 3, 2, ".50"},        // the optional zero goes first
      {-0.5f, 5, 2, "-0.50"},
      {-0.5f, 4, 2, "-.50"},
      {-0.5f, 3, 2, "***"},
      {1.5f, 6, 2, "  1.50"},
      {2.675f, 6, 2, "  2.67"},   // the float is 2.67499995...
      {0.125f, 5, 2, " 0.12"},    // exact tie: to even, as gfortran
      {0.375f, 5, 2, " 0.38"},
      {0.0005f, 6, 3, " 0.001"},  // the float is a hair above the tie
      {999.994f, 6, 2, "999.99"},
      {999.996f, 6, 2, "******"}, // rounds up to 1000.00
      {1000.0f, 5, 2, "*****"},
      {-99.995f, 6, 2, "******"}, // -100.00 needs seven columns
      {12345.678f, 7, 2, "*******"},
      {12345.678f, 10, 2, "  12345.68"},
      {3.0f, 4, 0, "  3."},       // Fw.0 keeps the point
      {0.0f, 4, 0, "  0."},
      {0.0f, 1, 0, "*"},
      {0.4f, 2, 0, "0."},
      {-3.7f, 5, 0, "  -4."},
      {1.23456f, 10, 4, "    1.2346"},
      {99.99f, 5, 2, "99.99"},    // the largest count of the element catalogue
      {1234.5f, 8, 2, " 1234.50"},
      {-1234.5f, 8, 2, "-1234.50"},
      {1.5f, 0, 2, "1.50"},       // w 0: as few columns as needed
      {3.0e38f, 10, 2, "**********"},
  };
  for (const auto& c : cases) EXPECT_EQ(ftn::writeF(c.v, c.w, c.d), c.out) << c.v << " F" << c.w << "." << c.d;
}

TEST(FtnWrite, NegativeZeroAfterRoundingHasNoSign) {
  // gfortran writes "-0.00"; reports and data files of this program show no sign
  EXPECT_EQ(ftn::writeF(-0.001f, 5, 2), " 0.00");
  EXPECT_EQ(ftn::writeF(-0.0f, 5, 2), " 0.00");
  EXPECT_EQ(ftn::writeF(-0.4f, 3, 0), " 0.");
  EXPECT_EQ(ftn::writeE(-0.0f, 10, 2), "  0.00E+00");
  EXPECT_EQ(ftn::writeF(-0.006f, 5, 2), "-0.01");  // not zero after rounding: keeps its sign
}

TEST(FtnWrite, ExponentLayout) {
  struct Case {
    float v;
    int w, d, e;
    const char* out;
  } const cases[] = {
      {123.0f, 10, 2, 0, "  0.12E+03"},
      {1.5f, 9, 3, 0, "0.150E+01"},
      {-1.5f, 9, 3, 0, "-.150E+01"},  // no room for the zero
      {-1.5f, 10, 3, 0, "-0.150E+01"},
      {1.5f, 8, 2, 0, "0.15E+01"},
      {1.5f, 7, 2, 0, ".15E+01"},
      {1.5f, 6, 2, 0, "******"},
      {0.0f, 10, 2, 0, "  0.00E+00"},
      {1.0e-30f, 10, 4, 0, "0.1000E-29"},
      {0.0099999f, 10, 2, 0, "  0.10E-01"},  // rounding carries into the exponent
      {0.00123f, 10, 2, 0, "  0.12E-02"},
      {1.5e20f, 12, 3, 3, "  0.150E+021"},
      {1.5e20f, 12, 3, 1, "************"},
      {2.5e7f, 9, 3, 0, "0.250E+08"},
      {-2.5e-7f, 10, 4, 0, "-.2500E-06"},
      {9.9999f, 9, 3, 0, "0.100E+02"},
      {1.5f, 10, 0, 0, "**********"},        // E needs at least one digit
  };
  for (const auto& c : cases)
    EXPECT_EQ(ftn::writeE(c.v, c.w, c.d, c.e), c.out) << c.v << " E" << c.w << "." << c.d << "E" << c.e;
}

TEST(FtnWrite, NotANumberAndInfinity) {
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(ftn::writeF(inf, 10, 2), "  Infinity");
  EXPECT_EQ(ftn::writeF(-inf, 10, 2), " -Infinity");
  EXPECT_EQ(ftn::writeF(inf, 5, 2), "  Inf");
  EXPECT_EQ(ftn::writeF(-inf, 3, 2), "***");
  EXPECT_EQ(ftn::writeF(std::nanf(""), 6, 2), "   NaN");
  EXPECT_EQ(ftn::writeE(std::nanf(""), 2, 1), "**");
}

TEST(FtnWrite, TextFields) {
  EXPECT_EQ(ftn::writeA("ab", 5), "   ab");
  EXPECT_EQ(ftn::writeA("abcd", 2), "ab");
  EXPECT_EQ(ftn::writeA("abc", 3), "abc");
  EXPECT_EQ(ftn::writeA("abc", -1), "abc");
  EXPECT_EQ(ftn::writeA("", 2), "  ");
}

TEST(FtnRead, Integers) {
  struct Case {
    const char* field;
    int w;
    int value;
    int status;
  } const cases[] = {
      {"  123", 5, 123, ftn::kOk},
      {"-  12", 5, -12, ftn::kOk},           // blanks count as nothing
      {" 1 2 ", 5, 12, ftn::kOk},
      {"     ", 5, 0, ftn::kOk},             // a blank field is 0
      {"", 3, 0, ftn::kOk},                  // beyond the line's end
      {"9", 2, 9, ftn::kOk},                 // shorter than the field: rest is blank
      {" 9", 2, 9, ftn::kOk},
      {"100", 2, 10, ftn::kOk},              // only the field's w columns
      {"+7", 2, 7, ftn::kOk},
      {"1.5", 3, 0, ftn::kBadNumber},
      {"12a", 3, 0, ftn::kBadNumber},
      {"  -", 3, 0, ftn::kBadNumber},
      {"2147483647", 10, 2147483647, ftn::kOk},
      {"-2147483648", 11, -2147483647 - 1, ftn::kOk},
      {"2147483648", 10, 0, ftn::kOverflow},
      {"99999999999999999999", 20, 0, ftn::kOverflow},
  };
  for (const auto& c : cases) {
    int st = -1;
    EXPECT_EQ(ftn::readI(c.field, st, c.w), c.value) << '"' << c.field << '"';
    EXPECT_EQ(st, c.status) << '"' << c.field << '"';
  }
  int st = -1;
  EXPECT_EQ(ftn::readI(std::string_view("1\0 2", 4), st), 12);  // NUL counts as blank
  EXPECT_EQ(st, ftn::kOk);
}

TEST(FtnRead, RealsWithImpliedDecimalsAndExponents) {
  struct Case {
    const char* field;
    int d;
    float value;
    int status;
  } const cases[] = {
      {"  150", 2, 1.5f, ftn::kOk},          // no point: 2 implied decimals
      {" 1.50", 2, 1.5f, ftn::kOk},          // own point: as written
      {"  1.5", 0, 1.5f, ftn::kOk},
      {"  150", 0, 150.0f, ftn::kOk},
      {"1 5 0", 1, 15.0f, ftn::kOk},         // blanks count as nothing
      {"-1234", 2, -12.34f, ftn::kOk},
      {"     ", 2, 0.0f, ftn::kOk},
      {"", 2, 0.0f, ftn::kOk},
      {"1.5E3", 2, 1500.0f, ftn::kOk},
      {"1.5e-3", 2, 0.0015f, ftn::kOk},
      {"1.5D3", 2, 1500.0f, ftn::kOk},
      {"1.5+3", 2, 1500.0f, ftn::kOk},       // exponent without its letter
      {"1.5-3", 2, 0.0015f, ftn::kOk},
      {"15E2", 2, 15.0f, ftn::kOk},          // implied decimals apply before the exponent
      {".5", 3, 0.5f, ftn::kOk},
      {"-.5", 3, -0.5f, ftn::kOk},
      {"5.", 3, 5.0f, ftn::kOk},
      {"0.1", 3, 0.1f, ftn::kOk},            // correctly rounded to the float
      {"1,85", 2, 0.0f, ftn::kBadNumber},    // decimal comma is not a number
      {"abc", 2, 0.0f, ftn::kBadNumber},
      {"-", 2, 0.0f, ftn::kBadNumber},
      {".", 2, 0.0f, ftn::kBadNumber},
      {"1.2.3", 2, 0.0f, ftn::kBadNumber},
      {"1.5E", 2, 0.0f, ftn::kBadNumber},
      {"1.5E+", 2, 0.0f, ftn::kBadNumber},
      {"1.5Ex", 2, 0.0f, ftn::kBadNumber},
      {"1E99", 2, 0.0f, ftn::kOverflow},
      {"1E-99", 0, 0.0f, ftn::kOk},          // underflow reads as 0
      {"1E999999999999", 0, 0.0f, ftn::kOverflow},
  };
  for (const auto& c : cases) {
    int st = -1;
    EXPECT_EQ(ftn::readF(c.field, c.d, st), c.value) << '"' << c.field << '"';
    EXPECT_EQ(st, c.status) << '"' << c.field << '"';
  }
}

TEST(FtnRead, RealFieldIsCutToItsWidth) {
  int st = -1;
  EXPECT_EQ(ftn::readF("12.5xyz", 2, st, 4), 12.5f);
  EXPECT_EQ(st, ftn::kOk);
}

TEST(FtnRead, TextFieldsPadOrTakeTheRightmostCharacters) {
  char buf[5];
  ftn::readA("ab", 3, buf, 5);  // short line: missing columns are blanks
  EXPECT_EQ(std::string(buf, 5), "ab   ");
  ftn::readA("abcdefgh", 7, buf, 5);  // wider than the target: its rightmost characters
  EXPECT_EQ(std::string(buf, 5), "cdefg");
  ftn::readA("abcdefgh", -1, buf, 5);  // A without width: the target's length
  EXPECT_EQ(std::string(buf, 5), "abcde");
}

TEST(FtnFormat, LinesFromFormatLists) {
  struct Case {
    std::string out;
    std::string expected;
  };
  FixedText<80> name;
  name = "Betonstein 60";
  const Case cases[] = {
      {ftn::format("(I3)", {7}), "  7"},
      {ftn::format("(I5,2X,F8.2,A)", {12, 3.14159f, "cm"}), "   12      3.14cm"},
      {ftn::format("(A35,1X,F5.2,1X,F6.2,F6.2,F7.1,F6.1)", {name, 2.0f, 60.0f, 40.0f, 550.5f, 12.0f}),
       kCatalogueLine},
      {ftn::format("(4I10)", {20, 30, 800, 600}), "        20        30       800       600"},
      {ftn::format("(A4,4(1X,F10.4),1X,I5,1X,I5)", {"RECT", 1.0f, 2.0f, 0.5f, 0.25f, 0, 1}),
       "RECT     1.0000     2.0000     0.5000     0.2500     0     1"},
      {ftn::format("(2(F7.2,3X))", {1.0f, -2.0f}), "   1.00     -2.00   "},  // X always gives its blanks
      {ftn::format("(I3,T10,A,T2,A)", {1, "x", "y"}), " y1      x"},           // T moves, later text overwrites
      {ftn::format("(A,TR2,A,TL1,A)", {"ab", "cd", "Z"}), "ab  cZ"},
      {ftn::format("('Wert ',F6.2,' m')", {1.5f}), "Wert   1.50 m"},
      {ftn::format("('It''s',I2)", {3}), "It's 3"},
      {ftn::format("I3,I3", {1, 2}), "  1  2"},                                   // outer parentheses optional
      {ftn::format("( i3 , f5.1 )", {7, 2.5f}), "  7  2.5"},                     // blanks, lower case
      {ftn::format("(I3,' cm',I3,' kg')", {7}), "  7 cm"},                       // stops at the first unfilled item
      {ftn::format("(E10.2,E9.3E1)", {123.0f, 1.5f}), "  0.12E+03 0.150E+1"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.out, c.expected);
  // a NUL text item, as the labels of the load diagrams end
  EXPECT_EQ(ftn::format("(F10.1,A1)", {12.5f, std::string_view("\0", 1)}), std::string("      12.5\0", 11));
}

TEST(FtnFormat, StatusOfBadListsAndMismatchedValues) {
  int st = -1;
  EXPECT_EQ(ftn::format("(I3,Q5)", {1}, &st), "");
  EXPECT_EQ(st, ftn::kBadFormat);
  for (const char* bad : {"(I3", "(F8)", "(F8.)", "(E9.0)", "(I)", "((I3)", "(I3))", "(T0)", "(3'x')",
                          "('open)", "(99999999999I3)", "(9999(9999(I1)))", "(99999I1)", "(4000I1,100I1)", "", "(/)",
                          "(I3,,I3)"}) {
    st = -1;
    ftn::format(bad, {1}, &st);
    EXPECT_EQ(st, ftn::kBadFormat) << bad;
  }
  // up to 4096 items is a list
  EXPECT_EQ(ftn::format("(4095X,I1)", {7}, &st), std::string(4095, ' ') + "7");
  EXPECT_EQ(st, ftn::kOk);
  EXPECT_EQ(ftn::format("()", {1}, &st), "");
  EXPECT_EQ(st, ftn::kTooManyItems);
  EXPECT_EQ(ftn::format("(I3,F5.1)", {1.5f, 2}, &st), "********");
  EXPECT_EQ(st, ftn::kTypeMismatch);
  EXPECT_EQ(ftn::format("(A3)", {7}, &st), "***");
  EXPECT_EQ(st, ftn::kTypeMismatch);
  EXPECT_EQ(ftn::format("(I3)", {1, 2}, &st), "  1");
  EXPECT_EQ(st, ftn::kTooManyItems);
  EXPECT_EQ(ftn::format("(I3)", {1000}, &st), "***");
  EXPECT_EQ(st, ftn::kOk);  // asterisks are not an error
}

TEST(FtnFormat, ReadsWholeLines) {
  // the window placement setting: four integers of 10 columns
  int x = -1, y = -1, w = -1, h = -1;
  EXPECT_EQ(ftn::read("        20        30       800       600", "(4I10)", {x, y, w, h}), ftn::kOk);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 30);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  // a short line: missing fields are blanks, so 0
  EXPECT_EQ(ftn::read("        20        30", "(4I10)", {x, y, w, h}), ftn::kOk);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);

  // an element catalogue line, and one cut short after the count
  FixedText<35> name;
  float count = -1, b = -1, hh = -1, g = -1, v = -1;
  const char* fmt = "(A35,1X,F5.2,1X,F6.2,F6.2,F7.1,F6.1)";
  EXPECT_EQ(ftn::read(kCatalogueLine, fmt,
                      {name, count, b, hh, g, v}),
            ftn::kOk);
  EXPECT_EQ(name, "Betonstein 60");
  EXPECT_EQ(count, 2.0f);
  EXPECT_EQ(b, 60.0f);
  EXPECT_EQ(hh, 40.0f);
  EXPECT_EQ(g, 550.5f);
  EXPECT_EQ(v, 12.0f);
  EXPECT_EQ(ftn::read("Kurz" + std::string(32, ' ') + "  150", fmt, {name, count, b, hh, g, v}), ftn::kOk);
  EXPECT_EQ(name, "Kurz");
  EXPECT_EQ(count, 1.5f);  // "  150" with 2 implied decimals
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(v, 0.0f);

  // a bad field: earlier targets are set, the bad one and later ones are kept
  int a = -1, c = -1, d = -1;
  EXPECT_EQ(ftn::read("  1  x  3", "(3I3)", {a, c, d}), ftn::kBadNumber);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(d, -1);

  // skips, tabs and text without a width
  char word[4];
  float f = 0;
  EXPECT_EQ(ftn::read("PICT   1.2500", "(A4,T5,F9.4)", {ftn::Target(word, 4), f}), ftn::kOk);
  EXPECT_EQ(std::string(word, 4), "PICT");
  EXPECT_EQ(f, 1.25f);
  EXPECT_EQ(ftn::read("ab  7", "(A2,2X,I1)", {ftn::Target(word, 4), a}), ftn::kOk);
  EXPECT_EQ(std::string(word, 4), "ab  ");
  EXPECT_EQ(a, 7);

  EXPECT_EQ(ftn::read("1", "(I3)", {f}), ftn::kTypeMismatch);
  EXPECT_EQ(ftn::read("1", "(I3)", {a, c}), ftn::kTooManyItems);
  EXPECT_EQ(ftn::read("1", "(I0)", {a}), ftn::kBadFormat);
  EXPECT_EQ(ftn::read("1", "(I3", {a}), ftn::kBadFormat);
}

TEST(FtnFormat, WrittenLinesReadBack) {
  // every value the element catalogue can hold survives a write and a read
  const float values[] = {0.0f, 0.01f, 1.5f, 12.34f, 99.99f, -9.99f};
  for (float x : values) {
    const std::string line = ftn::format("(F5.2)", {x});
    float back = -1;
    ASSERT_EQ(ftn::read(line, "(F5.2)", {back}), ftn::kOk) << line;
    EXPECT_EQ(back, x) << line;
  }
}

}  // namespace

// The numbers are rounded as printf rounds them in the C locale (the float's
// exact value to nearest), for the halfway cases, the ends of the float range
// and a spread of bit patterns, in fixed and exponent form.
TEST(FtnWrite, DigitsAreThoseOfPrintfForEveryKindOfFloat) {
  std::vector<float> values = {0.125f, 0.375f, 2.5f, 0.005f, 1.005f, 9.995f, 99.999f, 0.5f, 1.5f,
                               1e-8f, 3.4028235e38f, 1.1754944e-38f, 1.4e-45f, 123456.789f, 16777217.0f};
  std::uint32_t bits = 12345u;
  for (int k = 0; k < 20000; ++k) {
    bits = bits * 1664525u + 1013904223u;
    float v = 0.0f;
    const std::uint32_t b = (bits & 0x7fffffffu) % 0x7f000000u;  // finite, positive
    std::memcpy(&v, &b, sizeof v);
    values.push_back(v);
    values.push_back(static_cast<float>(bits % 2000000u) / 1000.0f);
  }
  char buffer[512];
  for (float v : values) {
    for (int d : {0, 1, 2, 3, 4, 6}) {
      std::snprintf(buffer, sizeof buffer, "%.*f", d, static_cast<double>(v));
      std::string want = buffer;
      if (d == 0) want += '.';
      ASSERT_EQ(ftn::writeF(v, 0, d), want) << v << " F" << d;
    }
    for (int d : {1, 4, 7}) {
      std::snprintf(buffer, sizeof buffer, "%.*e", d - 1, static_cast<double>(v));
      const std::string s = buffer;
      const size_t e = s.find('e');
      std::string digits;
      for (size_t k = 0; k < e; ++k)
        if (s[k] != '.') digits += s[k];
      const int exponent = std::atoi(s.c_str() + e + 1) + 1;
      const int mag = std::abs(exponent);
      std::string want = "0." + digits;
      if (mag <= 99) {
        want += std::string("E") + (exponent < 0 ? "-" : "+") + (mag < 10 ? "0" : "") + std::to_string(mag);
      } else {
        want += std::string(exponent < 0 ? "-" : "+") + std::to_string(mag);
      }
      ASSERT_EQ(ftn::writeE(v, 0, d, 0), want) << v << " E" << d;
    }
  }
}

