// A read-only view of a polyline held in a record: two coordinate arrays
// indexed from 1 with a fixed capacity. The geometry routines walk polylines
// of many records (boundaries of SoilLayers, the wall outline, water lines,
// working copies of the wall checks); this view lets them take any of them.
#pragma once

#include "kit/base/checked.h"
#include "kit/base/offset_array.h"

struct PolylineRef {
  const float* xs = nullptr;  // xs[0] is point 1
  const float* ys = nullptr;
  int capacity = 0;

  float x(int k) const {
    LMV_CHECK_INDEX(k, 1, capacity);
    return xs[k - 1];
  }
  float y(int k) const {
    LMV_CHECK_INDEX(k, 1, capacity);
    return ys[k - 1];
  }
  bool holds(int k) const { return k >= 1 && k <= capacity; }
};

// A pair of point arrays x(1..N), y(1..N).
template <int N>
PolylineRef polyline(const Arr<float, 1, N>& x, const Arr<float, 1, N>& y) {
  return PolylineRef{x.data(), y.data(), N};
}

// Row i of a pair of two-dimensional point tables x and y (points 1..N of
// row i), as the layer boundaries are kept (the second index varies fastest, so a row is
// contiguous).
template <int Lo1, int Hi1, int N>
PolylineRef polylineRow(const Arr2<float, Lo1, Hi1, 1, N>& x, const Arr2<float, Lo1, Hi1, 1, N>& y, int i) {
  return PolylineRef{&x(i, 1), &y(i, 1), N};
}

// Plain arrays whose element [0] is point 1.
inline PolylineRef polyline(const float* x, const float* y, int capacity) { return PolylineRef{x, y, capacity}; }
