// Fixture of the check that every file of a unity target compiles alone
// (tools/alone_compiles.py): three files of one target, parsed together in
// one batch as the build does and each alone as the check does. This file
// includes what it uses; second.cpp uses this file's includes without its
// own, so the batch of the three compiles and second.cpp alone does not;
// third.cpp includes what it uses.
#include <vector>

#include "heights.h"

float firstRowsHeight() {
  std::vector<float> rows{heightOfRow(1), heightOfRow(2)};
  return rows[0] + rows[1];
}
