// The slope phase as the user waits for it, without drawing: ACADS 1(a) with
// the grid of 441 centres and with the automatic search; the layered sample
// task with the same kind of grid and with the automatic search (two passes:
// the task has loads flagged variable). Each run writes its scratch file
// from the start; a run that ends on the error state fails the benchmark.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "kit/graphics/graphics.h"
#include "model/records/records.h"
#include "slope/records/slip_circle_work.h"
#include "slope/scratch_file.h"
#include "slope/slope_phase.h"

namespace {

// Runs the slope phase of situation 1 without drawing, the scratch file
// written from the start in every run.
void timeSlopePhase(benchmark::State& state) {
  gfx::suspendDevice();
  for (auto _ : state) {
    ProgramControl.programState = 0;
    openSlipCircleScratchFile();
    runSlopeStabilityPhase(1, 0);
    if (benchenv::failedRun(state, "the slope phase ended on the error state")) break;
  }
  closeSlipCircleScratchFile();
  state.counters["etaMin"] = SlipCircleWork.etaMin;
  state.counters["evaluations"] = SlipCircleWork.evaluationCount;
}

}  // namespace

static void BM_AcadsGrid441(benchmark::State& state) {
  benchenv::buildAcadsTask(kSlipCentresGrid);
  timeSlopePhase(state);
}
BENCHMARK(BM_AcadsGrid441)->Unit(benchmark::kMillisecond);

static void BM_AcadsAutomaticSearch(benchmark::State& state) {
  benchenv::buildAcadsTask(kSlipCentresSearch);
  timeSlopePhase(state);
}
BENCHMARK(BM_AcadsAutomaticSearch)->Unit(benchmark::kMillisecond);

static void BM_SampleTaskGrid441(benchmark::State& state) {
  if (!benchenv::readLayeredSample(kSlipCentresGrid)) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  benchenv::layeredSampleGrid();
  timeSlopePhase(state);
}
BENCHMARK(BM_SampleTaskGrid441)->Unit(benchmark::kMillisecond);

static void BM_SampleTaskAutomaticSearch(benchmark::State& state) {
  if (!benchenv::readLayeredSample(kSlipCentresSearch)) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  timeSlopePhase(state);
}
BENCHMARK(BM_SampleTaskAutomaticSearch)->Unit(benchmark::kMillisecond);
