// Fixed-length, blank-padded text fields of single-byte Windows-1252 text.
//
// Rules every text operation keeps:
//  - assigning m characters to a field of n copies min(m, n) and pads with blanks;
//  - texts of different lengths compare as if the shorter were blank-padded;
//  - positions count from 1;
//  - the used length ends at the last character that is neither blank nor NUL
//    (a NUL inside the used part stays).
// A global field holds NUL bytes at program start (static zero-initialisation).
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "kit/base/checked.h"

// The used length of text[0..declaredLength): the 1-based position of its
// last character other than blank and NUL, or 0 for an empty or blank field
// (and for declaredLength <= 0).
int getTrimmedLength(const char* text, int declaredLength);

// Blank-padded comparison of two texts of any lengths.
bool equalPadded(std::string_view a, std::string_view b);

// Copies src into dst[0..n) and pads the rest with blanks.
void assignPadded(char* dst, int n, std::string_view src);

template <int N>
struct FixedText {
  static_assert(N > 0);
  static constexpr int length = N;
  char c[N];

  FixedText& operator=(std::string_view s) {
    assignPadded(c, N, s);
    return *this;
  }
  // A field of another length: blank-padded or cut. A field of the same
  // length is copied by the implicit copy (a plain aggregate of N chars).
  template <int M>
  FixedText& operator=(const FixedText<M>& other) {
    assignPadded(c, N, other.view());  // a copy of itself stays the same
    return *this;
  }

  void assign(std::string_view s) { assignPadded(c, N, s); }
  void blank() { std::memset(c, ' ', N); }
  void clear() { std::memset(c, 0, N); }

  // The whole field, all N characters.
  std::string_view view() const { return {c, static_cast<size_t>(N)}; }
  int trimmedLength() const { return getTrimmedLength(c, N); }
  // The used part of the field.
  std::string_view trimmed() const { return {c, static_cast<size_t>(trimmedLength())}; }
  std::string str() const { return std::string(trimmed()); }
  bool isBlank() const { return trimmedLength() == 0; }

  // Character at 1-based position pos.
  char& at(int pos) {
    LMV_CHECK_INDEX(pos, 1, N);
    return c[pos - 1];
  }
  char at(int pos) const {
    LMV_CHECK_INDEX(pos, 1, N);
    return c[pos - 1];
  }
  // Part of the field from first to last (1-based, inclusive).
  std::string_view sub(int first, int last) const {
    LMV_CHECK_INDEX(first, 1, N);
    LMV_CHECK_INDEX(last, first - 1, N);
    return {c + first - 1, static_cast<size_t>(last - first + 1)};
  }
  // Assigns into the part first..last, blank-padded like a field of its own.
  void setSub(int first, int last, std::string_view s) {
    LMV_CHECK_INDEX(first, 1, N);
    LMV_CHECK_INDEX(last, first - 1, N);
    assignPadded(c + first - 1, last - first + 1, s);
  }

  friend bool operator==(const FixedText& a, std::string_view b) { return equalPadded(a.view(), b); }
  template <int M>
  friend bool operator==(const FixedText& a, const FixedText<M>& b) {
    return equalPadded(a.view(), b.view());
  }
};
