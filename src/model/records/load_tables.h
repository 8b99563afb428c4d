// The loads of a task, one list per kind: the number of rows is kept here,
// whether the list takes part sits in CalcOptions; a row's variable-load flag
// ("veränd. Last") is kVariableLoad or kPermanentLoad.
// Its coordinates are listed in model/records/task_coordinates.cpp, from
// which the wall check's frame moves them (wall/wall_frame.h) and the
// tests move a whole task: a new coordinate field goes there too.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kLineLoadCapacity = 20;
constexpr int kSurfaceLoadCapacity = 50;
constexpr int kWallLoadCapacity = 100;
constexpr int kWindLoadCapacity = 20;

constexpr int kVariableLoad = 1;
constexpr int kPermanentLoad = 2;

// Second index of the pairs: start/end, H/V.
constexpr int kLoadStart = 1;
constexpr int kLoadEnd = 2;
constexpr int kLoadH = 1;
constexpr int kLoadV = 2;

struct LoadTablesRecord {
  // Line loads on the ground line.
  int lineLoadCount;
  Arr<float, 1, kLineLoadCapacity> lineLoadX;      // m
  Arr<float, 1, kLineLoadCapacity> lineLoadValue;  // kN/m
  Arr<int, 1, kLineLoadCapacity> lineLoadFlag;
  // Surface loads on the ground line: (row, kLoadStart/kLoadEnd).
  int surfaceLoadCount;
  Arr2<float, 1, kSurfaceLoadCapacity, 1, 2> surfaceLoadX;      // start x, end x, m
  Arr2<float, 1, kSurfaceLoadCapacity, 1, 2> surfaceLoadValue;  // start load, end load, kN/m²
  Arr<int, 1, kSurfaceLoadCapacity> surfaceLoadFlag;
  // Loads on the wall: position and (row, kLoadH/kLoadV).
  int wallLoadCount;
  Arr<float, 1, kWallLoadCapacity> wallLoadX;               // m
  Arr<float, 1, kWallLoadCapacity> wallLoadY;               // m
  Arr2<float, 1, kWallLoadCapacity, 1, 2> wallLoadForce;    // H, V, kN/m
  Arr<int, 1, kWallLoadCapacity> wallLoadFlag;
  // Loads on the wall that the point-load table showed at its last reading
  // (at most its 20 rows); the loads behind them are kept though no table
  // row shows them. Not stored: loading the table sets it.
  int wallLoadRowsShown;
  // Trapezoidal wind loads on the wall.
  int windLoadCount;
  Arr<float, 1, kWindLoadCapacity> windTopY;         // upper elevation yo, m
  Arr<float, 1, kWindLoadCapacity> windBottomY;      // lower elevation yu, m
  Arr<float, 1, kWindLoadCapacity> windTopPressure;  // Ho, kN/m²
  Arr<float, 1, kWindLoadCapacity> windBottomPressure;  // Hu, kN/m²
};

extern LoadTablesRecord LoadTables;
