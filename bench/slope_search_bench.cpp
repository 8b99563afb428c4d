// The slope phase of the ACADS referee slope (homogeneous 2:1 slope 10 m high)
// without drawing: the grid of 20 x 20 fields (441 centres), and the
// automatic search; and the slope phase of the layered sample task with the
// automatic search. Each run writes its scratch file from the start.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"
#include "model/records/zero_records_for_test.h"
#include "model/taskfile/task_file.h"
#include "slope/records/slip_circle_work.h"
#include "slope/scratch_file.h"
#include "slope/slope_phase.h"
#include "support/task_fixture.h"

namespace {

// The scratch file of a run goes to a folder of its own.
void useBenchDataFolder() {
  const std::string dir = (std::filesystem::temp_directory_path() / "lomavera-bench").string();
  setenv("LOMAVERA_DATA_DIR", dir.c_str(), 1);
}

// Runs the slope phase of situation 1 without drawing, the scratch file
// written from the start in every run.
void timeSlopePhase(benchmark::State& state) {
  gfx::suspendDevice();
  for (auto _ : state) {
    ProgramControl.programState = 0;
    openSlipCircleScratchFile();
    runSlopeStabilityPhase(1, 0);
  }
  closeSlipCircleScratchFile();
}

void buildAcadsTask(int centreDefinition) {
  useBenchDataFolder();
  GeometryConstants.pi = 3.1415925f;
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

void runPhase(benchmark::State& state, int centreDefinition) {
  buildAcadsTask(centreDefinition);
  timeSlopePhase(state);
  state.counters["etaMin"] = SlipCircleWork.etaMin;
  state.counters["state"] = ProgramControl.programState;
}

}  // namespace

static void BM_AcadsGrid441(benchmark::State& state) { runPhase(state, kSlipCentresGrid); }
BENCHMARK(BM_AcadsGrid441)->Unit(benchmark::kMillisecond);

static void BM_AcadsAutomaticSearch(benchmark::State& state) { runPhase(state, kSlipCentresSearch); }
BENCHMARK(BM_AcadsAutomaticSearch)->Unit(benchmark::kMillisecond);

namespace {

std::string sampleTask() {
  std::string here = __FILE__;
  const size_t slash = here.find_last_of("/\\");
  here = slash == std::string::npos ? std::string(".") : here.substr(0, slash);
  return here + "/../examples/schichten-grundwasser-lasten.lmv";
}

}  // namespace

// Situation 1 of the layered sample task (two layers, groundwater, loads,
// some flagged variable: two passes) with the automatic search.
static void BM_SampleTaskAutomaticSearch(benchmark::State& state) {
  useBenchDataFolder();
  gui::setBatchMode(true);
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  zeroAllRecordsForTest();
  TaskPaths.taskPath = sampleTask();
  readTaskFile();
  if (ProgramControl.programState != kStateOk) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  ShownMessages.displayOn = 0;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  ProgramControl.deviceWidth = 1600;
  ProgramControl.deviceHeight = 1200;
  CalcOptions.slopeCheckOn = kYes;
  CalcOptions.centreDefinition = kSlipCentresSearch;
  UiState.stepOption = 2;
  timeSlopePhase(state);
  if (ProgramControl.programState > 0) state.SkipWithError("the slope phase failed");
  state.counters["etaMin"] = SlipCircleWork.etaMin;
  state.counters["evaluations"] = SlipCircleWork.evaluationCount;
}
BENCHMARK(BM_SampleTaskAutomaticSearch)->Unit(benchmark::kMillisecond);
