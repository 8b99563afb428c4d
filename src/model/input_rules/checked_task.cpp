/*
 * Copies the eight task records into a CheckedTaskCopy and writes them back. The layer tables are
 * shown again only when the boundaries changed in between. keepCheckedTask must run before the
 * check works on the records, and putBackCheckedTask after it.
 */
#include "model/input_rules/checked_task.h"

#include <cstring>

#include "model/hooks/task_ui_hooks.h"

namespace {

bool boundariesDiffer(const SoilLayersRecord& a, const SoilLayersRecord& b) {
  // Compares raw bytes, so a change in any stored point counts as a difference, even beyond the
  // used point counts.
  return std::memcmp(&a.boundaryPointCount, &b.boundaryPointCount, sizeof a.boundaryPointCount) != 0 ||
         std::memcmp(&a.boundaryX, &b.boundaryX, sizeof a.boundaryX) != 0 ||
         std::memcmp(&a.boundaryY, &b.boundaryY, sizeof a.boundaryY) != 0 ||
         std::memcmp(&a.layerCount, &b.layerCount, sizeof a.layerCount) != 0;
}

}  // namespace

void keepCheckedTask(CheckedTaskCopy& copy) {
  copy.model = WallModel;
  copy.elements = WallElements;
  copy.outline = GroundPoints;
  copy.soil = SoilLayers;
  copy.water = WaterLines;
  copy.loads = LoadTables;
  copy.options = CalcOptions;
  copy.parameters = CalcParameters;
}

void putBackCheckedTask(const CheckedTaskCopy& copy) {
  // Compared before the assignments below, which make the two equal.
  const bool tablesRewritten = boundariesDiffer(SoilLayers, copy.soil);
  WallModel = copy.model;
  WallElements = copy.elements;
  GroundPoints = copy.outline;
  SoilLayers = copy.soil;
  WaterLines = copy.water;
  LoadTables = copy.loads;
  CalcOptions = copy.options;
  CalcParameters = copy.parameters;
  if (tablesRewritten) callHook(&TaskUiHooks::showBoundariesInLayerTables);
}
