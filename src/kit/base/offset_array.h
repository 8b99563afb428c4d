// Arrays with explicit index ranges, as the task records use them: Arr<float, 1, 30>
// is indexed 1..30, Arr<int, 0, 20> 0..20. Access is bounds-checked when
// LMV_CHECKED is set. Plain aggregates: a global instance is all zero at start.
#pragma once

#include <cstddef>

#include "kit/base/checked.h"

template <class T, int Lo, int Hi>
struct Arr {
  static_assert(Hi >= Lo);
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  static constexpr int count = Hi - Lo + 1;
  T v[count];

  T& operator[](int i) {
    LMV_CHECK_INDEX(i, Lo, Hi);
    return v[i - Lo];
  }
  const T& operator[](int i) const {
    LMV_CHECK_INDEX(i, Lo, Hi);
    return v[i - Lo];
  }
  T& operator()(int i) { return (*this)[i]; }
  const T& operator()(int i) const { return (*this)[i]; }

  void fill(const T& x) {
    for (auto& e : v) e = x;
  }
  T* data() { return v; }
  const T* data() const { return v; }
  static constexpr std::size_t bytes() { return sizeof(T) * count; }
};

// Two-dimensional array A(i, j), i in Lo1..Hi1, j in Lo2..Hi2. Stored with j
// varying fastest; file layouts that need another order say so where they
// read and write.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct Arr2 {
  static_assert(Hi1 >= Lo1 && Hi2 >= Lo2);
  static constexpr int n1 = Hi1 - Lo1 + 1;
  static constexpr int n2 = Hi2 - Lo2 + 1;
  T v[n1 * n2];

  T& operator()(int i, int j) {
    LMV_CHECK_INDEX(i, Lo1, Hi1);
    LMV_CHECK_INDEX(j, Lo2, Hi2);
    return v[(i - Lo1) * n2 + (j - Lo2)];
  }
  const T& operator()(int i, int j) const {
    LMV_CHECK_INDEX(i, Lo1, Hi1);
    LMV_CHECK_INDEX(j, Lo2, Hi2);
    return v[(i - Lo1) * n2 + (j - Lo2)];
  }
  void fill(const T& x) {
    for (auto& e : v) e = x;
  }
  // Sets rows first..last (first index) to x; an empty range sets nothing.
  void fillRows(int first, int last, const T& x) {
    if (last < first) return;
    LMV_CHECK_INDEX(first, Lo1, Hi1);
    LMV_CHECK_INDEX(last, Lo1, Hi1);
    for (int k = (first - Lo1) * n2; k < (last - Lo1 + 1) * n2; ++k) v[k] = x;
  }
};
