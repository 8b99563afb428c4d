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

inline FourFloats splatFour(float x) { return FourFloats{x, x, x, x}; }

// `a` where `mask` has all bits set, `b` where it is 0.
inline FourFloats chooseFour(FourInts mask, FourFloats a, FourFloats b) {
  return (FourFloats)(((FourInts)a & mask) | ((FourInts)b & ~mask));
}
