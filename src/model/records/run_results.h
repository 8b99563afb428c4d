// Work and results of one calculation that the results page, the figures and
// the report read. The per-set part holds one record per result set (1..6,
// see model/records/result_sets.h); every check adds the fields it writes.
// The wall check's frame moves the coordinates the wall check writes here
// (points of the resultants and the base pressure, the water-pressure
// table; wall/wall_frame.cpp lists them): a new one goes into that list.
#pragma once

#include "kit/base/offset_array.h"

constexpr int kWaterSegmentCapacity = 99;
constexpr int kBasePressureFields = 12;

// The outline segments loaded by groundwater (m, kN/m2, kN/m).
struct WaterPressureTableRecord {
  int waterSegmentCount;
  Arr<float, 1, kWaterSegmentCapacity> xStart;
  Arr<float, 1, kWaterSegmentCapacity> yStart;
  Arr<float, 1, kWaterSegmentCapacity> xEnd;
  Arr<float, 1, kWaterSegmentCapacity> yEnd;
  Arr<float, 1, kWaterSegmentCapacity> pStart;
  Arr<float, 1, kWaterSegmentCapacity> pEnd;
  Arr<float, 1, kWaterSegmentCapacity> xAct;
  Arr<float, 1, kWaterSegmentCapacity> yAct;
  Arr<float, 1, kWaterSegmentCapacity> forceX;
  Arr<float, 1, kWaterSegmentCapacity> forceY;
};

struct SetResultsRecord {
  // Front earth resistance: point of application (m) and force (kN/m).
  float resistanceForceX;
  float resistanceForceY;
  float resistanceForceH;
  float resistanceForceV;
  // Resultant in the foundation joint.
  float baseResultantX;
  float baseResultantY;
  float baseResultantH;
  float baseResultantV;
  // What the single-precision point above lost to rounding (m): the point is
  // baseResultantX + baseResultantRoundingX exactly as the wall check found
  // it. Far from the datum a coordinate keeps only some hundredths of a
  // millimetre, and the lever of a resultant near the edge of the base or
  // the front of a joint must not move with that.
  float baseResultantRoundingX;
  float baseResultantRoundingY;
  // Base-pressure summary: xA, yA, horizontal, vertical and normal stress at A,
  // xB, yB, the same three at B, mean pressure over the effective width.
  // Eleven values are defined; the twelfth cell stays 0.
  Arr<float, 1, kBasePressureFields> basePressure;

  // Self-weight.
  float overhangHorizontalForce;
  float wallWeightTotal;  // situations 1 and 2
  float wallAreaTotal;
  float weightResultantX;
  float weightResultantY;

  // Forces in the foundation-joint resultant besides weight, soil and
  // earth pressure: the line and surface loads standing on the wall (V),
  // the point loads on the wall (H, V) and the wind on a noise barrier (H),
  // kN/m.
  float groundLoadsOnWallV;
  float wallPointLoadH;
  float wallPointLoadV;
  float windLoadH;

  // Groundwater.
  int setWaterReachesWall;  // 1 groundwater touches the wall, 2 it stays clear
  WaterPressureTableRecord WaterPressureTable;
};

struct RunResultsRecord {
  Arr<SetResultsRecord, 1, 6> set;
};

extern RunResultsRecord RunResults;
