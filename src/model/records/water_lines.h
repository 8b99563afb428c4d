// The groundwater line as entered and its working line.
// Its coordinates are listed in model/records/task_coordinates.cpp, from
// which the wall check's frame moves them (wall/wall_frame.h) and the
// tests move a whole task: a new coordinate field goes there too.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kWaterPoints = 30;

struct WaterLinesRecord {
  int gwPointCount;                        // points in use of the groundwater table (0..30)
  Arr<int, 1, 3> workingCounts;            // point counts of the working lines (not stored)
  Arr<float, 1, kWaterPoints> gwX;         // the groundwater line ("GW-Linie") as entered, m
  Arr<float, 1, kWaterPoints> gwY;
  Arr<float, 1, kWaterPoints> workingX;    // working copy derived from the table (not stored), m
  Arr<float, 1, kWaterPoints> workingY;
};

extern WaterLinesRecord WaterLines;
