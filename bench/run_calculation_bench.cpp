// The whole calculation as "Aufgabe berechnen" runs it, without drawing on
// the screen: input check, the wall checks of the three check situations with
// the bearing, slope and settlement phases, and the report of input and
// results into the report file and the viewer copy (pictures included).
// Each example task with its own report switches, and without a report (every
// report switch off: the head and the closing brace only). Goals: 1 s for a
// run without the report, 2 s with it. A run that does not complete fails
// the benchmark. The report goes next to a copy of the task in the
// benchmark's private folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_support.h"
#include "kit/graphics/graphics.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "report/calculation_run.h"

namespace {

bool readTask(benchmark::State& state, const char* name, bool report) {
  if (!benchenv::readExampleTask(name)) {
    state.SkipWithError("the example task cannot be read");
    return false;
  }
  const char* home = std::getenv("HOME");
  TaskPaths.taskPath = std::string(home ? home : "/tmp") + "/" + name;
  ProgramControl.unitTable.outputMode = kOutputInteractive;
  ShownMessages.warningBoxesOff = 1;
  if (!report)
    for (int k = 1; k <= kReportSwitches; ++k) OutputOptions.reportSwitch[k] = kOmit;
  return true;
}

void timeRun(benchmark::State& state, const char* name, bool report) {
  if (!readTask(state, name, report)) return;
  gfx::suspendDevice();
  for (auto _ : state) {
    resetShownMessages(1);
    runCalculation(0, 0, 0, 0);
    if (CalculationRun.endState != kRunComplete) {
      state.SkipWithError("the calculation did not complete");
      break;
    }
  }
}

}  // namespace

static void BM_SimpleWallWithReport(benchmark::State& state) { timeRun(state, "beispiel.lmv", true); }
BENCHMARK(BM_SimpleWallWithReport)->Unit(benchmark::kMillisecond);

static void BM_SimpleWallWithoutReport(benchmark::State& state) { timeRun(state, "beispiel.lmv", false); }
BENCHMARK(BM_SimpleWallWithoutReport)->Unit(benchmark::kMillisecond);

static void BM_LayeredWallWithReport(benchmark::State& state) {
  timeRun(state, "schichten-grundwasser-lasten.lmv", true);
}
BENCHMARK(BM_LayeredWallWithReport)->Unit(benchmark::kMillisecond);

static void BM_LayeredWallWithoutReport(benchmark::State& state) {
  timeRun(state, "schichten-grundwasser-lasten.lmv", false);
}
BENCHMARK(BM_LayeredWallWithoutReport)->Unit(benchmark::kMillisecond);
