/*
 * Tests on the JointWorkArrays run outline whether the wall leg above a segment's start overhangs.
 */
#include "wall/wall_overhang_start.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/ties.h"
#include "wall/records/joint_work_arrays.h"

bool wallOverhangsSegmentStart(int i, float theta) {
  const auto& X = JointWorkArrays.runX;
  const auto& Y = JointWorkArrays.runY;
  const int start = std::min(i - 1, kOutlineCopyCapacity);
  if (start <= 1) return false;
  // Skip points that coincide with the start; none left means the top of the back.
  int k = start - 1;
  while (k >= 1 && ties::samePoint(X[k], Y[k], X[start], Y[start])) --k;
  if (k < 1) return false;
  const float dx = X[k] - X[start], dy = Y[k] - Y[start];
  if (!(dx > ties::kSamePoint)) return false;
  return std::atan2(dy, dx) < theta;
}
