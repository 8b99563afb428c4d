// The task records the input check repairs, kept whole while a page check,
// "Test der Eingabedaten" or a calculation works on them and put back
// afterwards: the check repairs for the run (an exact 0 that would divide,
// equal x of neighbouring points, the single wall inclination taken from the
// last section, the grid corners, the variable-load switch, boundaries
// lifted over one another), and none of it becomes part of the task the
// user typed, saved or compared by undo. The report says what was repaired.
// The window's page turn (input/page_states/page_switching.cpp) and the
// calculation run (report/calculation_run.cpp) keep and put back alike.
#pragma once

#include "model/records/records.h"

struct CheckedTaskCopy {
  WallModelRecord model;
  WallElementsRecord elements;
  GroundPointsRecord outline;
  SoilLayersRecord soil;
  WaterLinesRecord water;
  LoadTablesRecord loads;
  CalcOptionsRecord options;
  CalcParametersRecord parameters;
};

// The records as they stand (WallModel, WallElements, GroundPoints,
// SoilLayers, WaterLines, LoadTables, CalcOptions, CalcParameters) into
// `copy`.
void keepCheckedTask(CheckedTaskCopy& copy);

// Writes the records of `copy` back. Where the layer boundaries differ from
// the copy (the crossing repair of a whole-task check rewrote the point
// tables of the "Schichten" pages and their page copies), the window shows
// the boundaries of the copy again (the hook showBoundariesInLayerTables,
// which the views fill; without it nothing is shown), so that the tables'
// next reading finds the task as typed.
void putBackCheckedTask(const CheckedTaskCopy& copy);
