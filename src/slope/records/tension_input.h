// Tension elements of the slip-circle check: the columns of the wall-load
// rows that only the slope check reads, the horizontal reinforcement strips,
// the face of the reinforced body and the load strips of the pull-out
// integral. No input page and no task-file record fills them: they stay at
// the zero values of the program start, so wall loads never cross a circle
// and the strips take no part.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/load_tables.h"

constexpr int kReinforcementCapacity = 50;
constexpr int kPullOutStripCapacity = 100;

// Columns of TensionInput.reinforcement(i, column).
constexpr int kReinLevel = 1;     // height h of part 1, m
constexpr int kReinLength1 = 2;   // length of part 1, m
constexpr int kReinOffset = 3;    // start of both parts from the face, m
constexpr int kReinLength2 = 4;   // length of part 2, m
constexpr int kReinSpacing = 5;   // height of part 2 above part 1, m
constexpr int kReinRk = 6;        // characteristic tensile resistance, kN/m
constexpr int kReinF1 = 7;        // reduction factors f1 .. f5: columns 7 .. 11
constexpr int kReinMu = 12;       // skin-friction multiplier
constexpr int kReinColumns = 12;

struct TensionInputRecord {
  // Per wall-load row: free length (m), kind word, and an exclusion mark
  // (1: the slice loads leave this row out).
  Arr<float, 1, kWallLoadCapacity> wallLoadFreeLength;
  Arr<int, 1, kWallLoadCapacity> wallLoadKind;
  Arr<int, 1, kWallLoadCapacity> wallLoadExcluded;
  // Reinforcement strips and the face of the reinforced body (indices into
  // the ground line, boundary 0).
  int reinforcementCount;
  Arr2<float, 1, kReinforcementCapacity, 1, kReinColumns> reinforcement;
  int firstFacePoint;
  int lastFacePoint;
  // Load strips on the ground for the vertical stress of the pull-out
  // integral: x start, x end, q start, q end (kN/m2), level (m).
  int pullOutStripCount;
  Arr<float, 1, kPullOutStripCapacity> stripStartX;
  Arr<float, 1, kPullOutStripCapacity> stripEndX;
  Arr<float, 1, kPullOutStripCapacity> stripStartLoad;
  Arr<float, 1, kPullOutStripCapacity> stripEndLoad;
  Arr<float, 1, kPullOutStripCapacity> stripLevel;
};

extern TensionInputRecord TensionInput;
