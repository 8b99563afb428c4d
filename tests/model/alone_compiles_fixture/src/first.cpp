// Fixture of the check that every file of a unity target compiles alone
// (tools/alone_compiles.py): five files of one target in two batches, parsed
// together as the build does and each alone as the check does. The first
// batch: this file, which includes what it uses and is the batch's first
// (the batch's compilation compiles it alone, so the check leaves it);
// second.cpp, which uses this file's includes without its own; third.cpp,
// which includes what it uses; fourth.cpp, which uses a constant private to
// this file. The second batch has a line of code before its first file,
// fifth.cpp, which uses it: that first file is parsed alone. Each batch
// compiles; second, fourth and fifth alone do not.
#include <vector>

#include "heights.h"

namespace {
constexpr float kFirstRowGap = 0.25f;
}  // namespace

float firstRowsHeight() {
  std::vector<float> rows{heightOfRow(1), heightOfRow(2)};
  return rows[0] + rows[1] + kFirstRowGap;
}
