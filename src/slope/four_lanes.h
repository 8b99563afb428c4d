#pragma once
// Four floats or ints side by side (the vector extension of GCC and Clang)
// for the sums over a slip circle's slices: every operation acts lane by
// lane with the rounding of the scalar one (the build keeps multiply-add
// contraction off), so a sum whose terms are formed four at a time and
// then added one by one in the slices' order is the scalar loop's to the
// bit. Loads go through memcpy: the records' arrays need not be aligned.
#include <cstring>

typedef float FourFloats __attribute__((vector_size(16)));
typedef int FourInts __attribute__((vector_size(16)));

inline FourFloats loadFourFloats(const float* p) {
  FourFloats v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline FourInts loadFourInts(const int* p) {
  FourInts v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Slices rounded up to whole groups of four: a sum's arrays hold kFourPad
// slots beyond their capacity, and the slots past the last slice hold terms
// whose quotient is +0 (a numerator or lever of 0 over the fixed
// denominator of a steep base, whatever the trial factor), which leaves a
// sum that starts at +0 as it is to the bit (it never becomes -0).
constexpr int kFourPad = 3;
inline int fourGroupsEnd(int n) { return (n + 3) / 4 * 4; }

inline FourFloats splatFour(float x) { return FourFloats{x, x, x, x}; }

// `a` where `mask` has all bits set, `b` where it is 0.
inline FourFloats chooseFour(FourInts mask, FourFloats a, FourFloats b) {
  return (FourFloats)(((FourInts)a & mask) | ((FourInts)b & ~mask));
}
