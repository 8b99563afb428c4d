// One run of the task-file reader on arbitrary bytes, shared by the fuzz
// target and the replay test of the committed corpus. Whatever the bytes, the
// reader must end with the state word 0 or 1, keep every count inside its
// record's capacity, and the writer must be able to write what was read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"

namespace fuzzharness {

// Aborts (a finding for the fuzzer, a failure for the replay) when a record
// holds what the reader must never leave behind.
inline void checkInvariants() {
  auto require = [](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "task file invariant broken: %s\n", what);
      std::abort();
    }
  };
  require(ProgramControl.programState == kStateOk || ProgramControl.programState == kStateError, "state word");
  require(UiState.footerLineCount >= 0 && UiState.footerLineCount <= kFooterLineCount, "footer count");
  require(SoilLayers.groundLinePointCount >= 0 && SoilLayers.groundLinePointCount <= kPolylinePoints, "ground points");
  require(WaterLines.gwPointCount >= 0 && WaterLines.gwPointCount <= kWaterPoints, "groundwater points");
  require(SoilLayers.layerCount >= 0 && SoilLayers.layerCount <= kLayerCapacity, "layers");
  for (int i = 0; i <= kLayerCapacity; ++i)
    require(SoilLayers.boundaryPointCount[i] >= 0 && SoilLayers.boundaryPointCount[i] <= kPolylinePoints, "boundary points");
  require(WallModel.outlineCount >= 0 && WallModel.outlineCount <= kOutlineCapacity, "outline points");
  require(WallModel.elementRowCount >= 0 && WallModel.elementRowCount <= kElementRowCapacity, "element rows");
  require(WallModel.inclinationSectionCount >= 0 && WallModel.inclinationSectionCount <= kInclinationSectionCapacity,
          "sections");
  require(WallModel.selectedElement >= 1 && WallModel.selectedElement <= kCatalogueCapacity, "selected element");
  require(LoadTables.lineLoadCount >= 0 && LoadTables.lineLoadCount <= kLineLoadCapacity, "line loads");
  require(LoadTables.surfaceLoadCount >= 0 && LoadTables.surfaceLoadCount <= kSurfaceLoadCapacity, "surface loads");
  require(LoadTables.wallLoadCount >= 0 && LoadTables.wallLoadCount <= kWallLoadCapacity, "wall loads");
  require(LoadTables.windLoadCount >= 0 && LoadTables.windLoadCount <= kWindLoadCapacity, "wind loads");
}

// Reads `size` bytes as a task file from `scratchPath`, checks the records,
// and writes the task back to scratchPath + ".out".
inline void runOnce(const uint8_t* data, size_t size, const std::string& scratchPath) {
  if (std::FILE* f = std::fopen(scratchPath.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  TaskPaths.taskPath = scratchPath;
  readTaskFile();
  checkInvariants();
  if (ProgramControl.programState == kStateOk) {
    TaskPaths.taskPath = scratchPath + ".out";
    writeTaskFile();
  }
}

}  // namespace fuzzharness
