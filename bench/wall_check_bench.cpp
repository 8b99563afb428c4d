// The whole wall check of a calculation on the layered sample task (two
// layers, groundwater, line, surface, wall and wind loads, earth resistance
// in front): the six calls of checkWallForSituation, situations 1 to 3 with
// and without the variable loads. It should take well under 50 ms. The
// calculation drawings are made as in a run (into the calculation frame when
// there is one).
#include <benchmark/benchmark.h>

#include <string>

#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "model/records/zero_records_for_test.h"
#include "model/taskfile/task_file.h"
#include "wall/wall_check_sequence.h"

namespace {

std::string sampleTask() {
  std::string here = __FILE__;
  const size_t slash = here.find_last_of("/\\");
  here = slash == std::string::npos ? std::string(".") : here.substr(0, slash);
  return here + "/../examples/schichten-grundwasser-lasten.lmv";
}

bool readSample() {
  gui::setBatchMode(true);
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  zeroAllRecordsForTest();
  TaskPaths.taskPath = sampleTask();
  readTaskFile();
  ShownMessages.displayOn = 0;  // no catalogue look-ups inside the timing
  ProgramControl.unitTable.outputMode = kOutputRecording;
  return ProgramControl.programState == kStateOk;
}

void BM_WallCheckSixCalls(benchmark::State& state) {
  if (!readSample()) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  int completed = 0;
  for (auto _ : state) {
    completed = runWallCheckSequence();
    benchmark::DoNotOptimize(completed);
  }
  if (completed != 6) state.SkipWithError("the wall check stopped early");
  state.counters["calls"] = completed;
}
BENCHMARK(BM_WallCheckSixCalls)->Unit(benchmark::kMillisecond);

}  // namespace
