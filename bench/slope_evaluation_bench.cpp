// The full evaluation of a slip circle as the grid search calls it: body,
// slices, loads, the permanent case, every loaded action, the action
// combination and the circle record in the scratch file, without drawing.
// One iteration is the grid search of 441 centres in the pass with the
// variable loads (the action combination on). Only the centres whose circle
// makes a slip body get that far (the others leave the ground beyond its end
// and are dropped after a few intersections): the time per circle
// (time/circle, circles/s) counts those bodies, as the records of the
// scratch file show them, not the 441 centres. ACADS 1(a) (no loads: only
// the permanent case and the combination) and the layered sample task
// (loads on every list, some variable). A run that ends on the error state
// fails.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/segment_tables.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "slope/records/slip_circle_work.h"
#include "slope/scratch_file.h"
#include "slope/slope_phase.h"
#include "wall/records/run_indices.h"

namespace {

// The state a search pass sets up before its first circle: the pass with the
// variable loads, circles recorded.
void beginPass() {
  SlipCircleWorkRecord& w = SlipCircleWork;
  ProgramControl.programState = 0;
  CalcOptions.showCalculation = 1;
  RunIndices.variantFlag = 1;
  w.recordCircles = 1;
  w.evaluationCount = 0;
  w.etaMin = 1e11f;
  w.etaMinNotConverged = 0;
  computeLayerBoundarySegments();
  computeWaterLineSegments();
}

void timeGridCircles(benchmark::State& state) {
  gfx::suspendDevice();
  if (!openSlipCircleScratchFile()) {
    state.SkipWithError("no scratch file");
    return;
  }
  // The method as the phase sees it.
  if (slopeMethodTraits(CalcParameters.slopeMethod).number != 0)
    CalcParameters.slopeMethod = slopeMethodTraits(CalcParameters.slopeMethod).numberInPhase;
  long grids = 0;
  int centres = 0;
  for (auto _ : state) {
    state.PauseTiming();
    openSlipCircleScratchFile();  // the file starts empty for every grid
    beginPass();
    state.ResumeTiming();
    searchSlipCircleGrid(1, 0);
    if (benchenv::failedRun(state, "the grid search ended on the error state")) break;
    centres = SlipCircleWork.evaluationCount;
    ++grids;
  }
  // The bodies of the last grid (every grid is the same): one circle record
  // each, tagged with the result set of the pass.
  int bodies = 0;
  SlipCircleFileRecord record{};
  if (rewindSlipCircleScratchFile())
    while (readSlipCircleFileRecord(record))
      if (record.tag >= 1 && record.tag <= 6) ++bodies;
  closeSlipCircleScratchFile();
  const long circles = grids * bodies;
  state.SetItemsProcessed(circles);
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(circles), benchmark::Counter::kIsRate);
  // Seconds per circle (printed as 8.6u for 8.6 microseconds).
  state.counters["time/circle"] = benchmark::Counter(static_cast<double>(circles),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["centres"] = centres;
  state.counters["circles"] = bodies;
  state.counters["etaMin"] = SlipCircleWork.etaMin;
}

}  // namespace

static void BM_AcadsCircleEvaluation(benchmark::State& state) {
  benchenv::buildAcadsTask(kSlipCentresGrid);
  timeGridCircles(state);
}
BENCHMARK(BM_AcadsCircleEvaluation)->Unit(benchmark::kMillisecond);

static void BM_SampleTaskCircleEvaluation(benchmark::State& state) {
  if (!benchenv::readLayeredSample(kSlipCentresGrid)) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  benchenv::layeredSampleGrid();
  timeGridCircles(state);
}
BENCHMARK(BM_SampleTaskCircleEvaluation)->Unit(benchmark::kMillisecond);
