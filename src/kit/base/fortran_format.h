// Formatted text in fixed columns, with the edit descriptors of the program's
// report lines, message placeholders, data files and settings values:
//   Iw    integer, right-aligned in w columns
//   Fw.d  real with d decimals, right-aligned in w columns
//   Ew.d  real as 0.ddd..E+ee (Ew.dEe: e exponent digits), right-aligned
//   Aw, A text in w columns (A: as long as the text or the field it fills)
//   nX    n columns skipped (written as blanks)
//   Tc    continue at column c (1-based)
//   'x'   literal text (output only; '' inside stands for one quote)
// This is the one implementation of column formatting: every report line, data
// file and settings value that has columns goes through it.
//
// Output rules
//  - Numbers are right-aligned; a value too wide for its field fills the whole
//    field with asterisks (F5.2 of 1000 -> "*****").
//  - Reals are formatted from the float's exact binary value and rounded to
//    nearest, like printf("%.2f") of that float: F6.2 of 2.675f (stored as
//    2.67499995...) gives "  2.67". An exact tie rounds to even (0.125 -> 0.12).
//  - The "0" before the decimal point is written only when the field has room:
//    F5.2 of 0.5 -> " 0.50", F4.2 -> "0.50", F3.2 -> ".50"; F4.2 of -0.5 -> "-.50".
//    Fw.0 writes the point: F4.0 of 3 -> "  3.".
//  - A value that rounds to zero is written without a sign: F5.2 of -0.001
//    -> " 0.00" (also for -0.0f; gfortran would write "-0.00"). The same
//    holds for E.
//  - E layout: E10.2 of 123 -> "  0.12E+03", E9.3 of -1.5 -> "-.150E+01";
//    an exponent beyond 99 without Ee is written as "+123" (no letter E).
//    d must be at least 1.
//  - NaN is written as "NaN", infinities as "Infinity" or, in fewer than 8
//    columns, "Inf" (with "-" when negative; asterisks when even that does
//    not fit).
//  - Aw with a longer text writes its first w characters; with a shorter text
//    it is right-aligned (blanks before it).
//  - nX and Tc past the end of the line fill it with blanks, so "(F7.2,3X)"
//    always gives 10 columns.
//
// Input rules
//  - Blanks (also tabs, CR, LF and NUL) inside a number count as nothing; a
//    field of blanks reads as 0.
//  - A field shorter than its width (a line shorter than the format) reads the
//    missing characters as blanks.
//  - A real that carries a decimal point keeps it and ignores d; Fw.d without
//    a point places one d digits from the right ("  150" as F5.2 is 1.5). An
//    exponent may follow: "1.5E3", "1.5D3", "1.5e-3", "1.5+3", "1.5-3".
//  - Iw takes an optional sign and digits only.
//  - Errors (a character that does not belong to a number, a bare sign, an
//    integer beyond 32 bits, a real beyond the float range) are reported
//    through a status, never by a crash; the value read is then 0.
//
// Single fields: writeI / writeF / writeE / writeA and readI / readF / readA.
// Whole lines: ftn::format("(I5,2X,F8.2,A)", {n, x, name}) and
// ftn::read(line, "(4I10)", {a, b, c, d}); both return a status of their own.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kit/base/fixed_text.h"

namespace ftn {

// Status of a conversion; 0 is success.
enum Status : int {
  kOk = 0,
  kBadNumber = 1,    // a character that does not belong to the number
  kOverflow = 2,     // the number is beyond the range of its type
  kBadFormat = 3,    // the format list cannot be parsed
  kTypeMismatch = 4, // e.g. a real given for an I descriptor
  kTooManyItems = 5, // more values or targets than the format has descriptors
};

// ---- single fields: output ----------------------------------------------

// w <= 0 writes the number in as few columns as it needs.
std::string writeI(long long value, int w);
std::string writeF(float value, int w, int d);
// e is the number of exponent digits (0: the default form, 2 digits).
std::string writeE(float value, int w, int d, int e = 0);
// w < 0: the text as it is.
std::string writeA(std::string_view text, int w);

// ---- single fields: input ------------------------------------------------

// `field` is the text of the field; when it is shorter than w the rest counts
// as blanks, when longer only the first w characters are read (w < 0: all of
// it). status is set to kOk or an error; on error 0 is returned.
int readI(std::string_view field, int& status, int w = -1);
// d is the number of implied decimals for a field without a decimal point.
float readF(std::string_view field, int d, int& status, int w = -1);
// Aw input into a field of n characters: with w >= n the rightmost n
// characters of the w columns, else the w columns followed by blanks.
void readA(std::string_view field, int w, char* dst, int n);

// ---- whole lines -----------------------------------------------------------

// A value for `format`: an integer, a real (float) or a text.
struct Value {
  enum Kind { kInt, kReal, kText } kind;
  long long i = 0;
  float f = 0.0f;
  std::string_view s;

  Value(int v) : kind(kInt), i(v) {}
  Value(long v) : kind(kInt), i(v) {}
  Value(long long v) : kind(kInt), i(v) {}
  Value(float v) : kind(kReal), f(v) {}
  Value(std::string_view v) : kind(kText), s(v) {}
  Value(const char* v) : kind(kText), s(v) {}
  Value(const std::string& v) : kind(kText), s(v) {}
  template <int N>
  Value(const FixedText<N>& v) : kind(kText), s(v.view()) {}
};

// A target for `read`: an int, a float, or a text field of n characters.
struct Target {
  enum Kind { kInt, kReal, kText } kind;
  int* ip = nullptr;
  float* fp = nullptr;
  char* cp = nullptr;
  int n = 0;

  Target(int& v) : kind(kInt), ip(&v) {}
  Target(float& v) : kind(kReal), fp(&v) {}
  Target(char* text, int length) : kind(kText), cp(text), n(length) {}
  template <int N>
  Target(FixedText<N>& v) : kind(kText), cp(v.c), n(N) {}
};

// Writes the values with the format list ("(I3)", "(A35,1X,F5.2,1X,F6.2)",
// "(A4,4(1X,F10.4))"; the outer parentheses may be left out). The line ends
// after the last item written: output stops at the first data descriptor for
// which no value is left. status (optional) receives kOk or the first error;
// a bad format gives an empty line.
std::string format(std::string_view fmt, std::initializer_list<Value> values, int* status = nullptr);

// Reads the targets from one line with the format list. Targets before an
// error are assigned; the target in error and those after it are left as they
// were. Returns kOk or the first error.
int read(std::string_view line, std::string_view fmt, std::initializer_list<Target> targets);

}  // namespace ftn
