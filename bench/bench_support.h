// What the benchmarks share: a private folder for everything a run may write
// (settings file, machine data folder with the scratch file, HOME and the XDG
// folders point into it, so no benchmark touches the user's files), the
// sample tasks, and the slope of the ACADS referee example 1(a) (homogeneous
// 2:1 slope 10 m high, c' = 3 kPa, phi' = 19.6 degrees, gamma 20 kN/m3) with
// its grid of 20 x 20 fields (441 centres) and slices 0.5 m wide (about 50 per
// circle).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"

namespace benchenv {

// The private folder of the process, removed with everything in it when the
// process ends (its static instance is destroyed after main returns).
struct PrivateFolder {
  std::string root;  // empty until isolate() made it
  ~PrivateFolder() {
    std::error_code ignored;
    if (!root.empty()) std::filesystem::remove_all(root, ignored);
  }
};

inline PrivateFolder& privateFolder() {
  static PrivateFolder folder;
  return folder;
}

// Creates the private folder once per process and points the settings file,
// the machine data folder, HOME and the XDG folders into it. Boxes answer
// with their default and never wait. The folder goes when the process ends.
inline bool isolate() {
  static const bool done = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "lomavera-bench-XXXXXX").string();
    const char* dir = mkdtemp(pattern.data());
    if (!dir) {
      std::perror("lomavera-bench: no private folder");
      std::exit(1);
    }
    const std::string root(dir);
    privateFolder().root = root;
    std::filesystem::create_directories(root + "/data");
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    setenv("LOMAVERA_SETTINGS", (root + "/Tornvik.conf").c_str(), 1);
    setenv("LOMAVERA_DATA_DIR", (root + "/data").c_str(), 1);
    gui::setBatchMode(true);
    gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
    return true;
  }();
  return done;
}

// Set up before any benchmark runs.
inline const bool kIsolated = isolate();

// True when the run's state word shows an error (warnings, also the wedge
// warning 2 of the earth pressure, are none); the benchmark then fails.
inline bool failedRun(benchmark::State& state, const char* what) {
  if (ProgramControl.programState != kStateError) return false;
  state.SkipWithError(what);
  return true;
}

// An example task of the source tree ("beispiel.lmv"), read as the program
// reads it; false when it cannot be read.
inline bool readExampleTask(const std::string& name) {
  zeroAllRecordsForTest();
  TaskPaths.taskPath = std::string(LMV_SOURCE_DIR) + "/examples/" + name;
  readTaskFile();
  if (ProgramControl.programState != kStateOk) return false;
  ShownMessages.displayOn = 0;
  ShownMessages.warningBoxesOff = 1;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ProgramControl.deviceWidth = 1600;
  ProgramControl.deviceHeight = 1200;
  UiState.stepOption = 2;
  return true;
}

// The layered sample (two layers, groundwater, line, surface, wall and wind
// loads, some of them variable) with the slope check on.
inline bool readLayeredSample(int centreDefinition) {
  if (!readExampleTask("schichten-grundwasser-lasten.lmv")) return false;
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = centreDefinition;
  return true;
}

// A grid of 20 x 20 fields (441 centres) over the layered sample's wall.
inline void layeredSampleGrid() {
  CalcParameters.gridCornerX[1] = 6.0f;
  CalcParameters.gridCornerY[1] = 11.0f;
  CalcParameters.gridCornerX[3] = 14.0f;
  CalcParameters.gridCornerY[3] = 19.0f;
  CalcParameters.gridDivisionsX = 19;
  CalcParameters.gridDivisionsY = 19;
}

// ACADS 1(a) with the variable-loads switch on (the action combination runs
// for every circle), no loads and no groundwater; Bishop's global safety.
inline void buildAcadsTask(int centreDefinition) {
  zeroAllRecordsForTest();
  GeometryConstants.pi = 3.1415925f;
  ShownMessages.displayOn = 0;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ProgramControl.deviceWidth = 1600;
  ProgramControl.deviceHeight = 1200;
  fixture::setGround("(20 25, 30 25, 50 35, 70 35)");
  SoilLayers.layerCount = 0;
  fixture::setLayer(1, "(20 0, 70 0)", {20.0f, 10.0f, 3.0f, 19.6f});
  fixture::setOutline("(30 25)", 1, 1);
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.surfaceLoadsOn = kNo;
  CalcOptions.wallLoadsOn = kNo;
  CalcOptions.windLoadsOn = kNo;
  CalcOptions.variableLoadsOn = kYes;
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = centreDefinition;
  CalcParameters.slopeMethod = 1;
  CalcParameters.endWedges = 1;
  CalcParameters.verticalSliceWidth = 0.5f;
  CalcParameters.gridCornerX[1] = 30.0f;
  CalcParameters.gridCornerY[1] = 40.0f;
  CalcParameters.gridCornerX[3] = 50.0f;
  CalcParameters.gridCornerY[3] = 60.0f;
  CalcParameters.gridDivisionsX = 19;
  CalcParameters.gridDivisionsY = 19;
  UiState.stepOption = 2;
}

}  // namespace benchenv
