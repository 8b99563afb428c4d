// The whole wall check of a calculation on the layered sample task (two
// layers, groundwater, line, surface, wall and wind loads, earth resistance
// in front): the six calls of checkWallForSituation, situations 1 to 3 with
// and without the variable loads. It should take well under 50 ms. The
// calculation drawings are made as in a run (into the calculation frame when
// there is one).
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "model/records/records.h"
#include "wall/wall_check_sequence.h"

namespace {

void BM_WallCheckSixCalls(benchmark::State& state) {
  if (!benchenv::readExampleTask("schichten-grundwasser-lasten.lmv")) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  int completed = 0;
  for (auto _ : state) {
    completed = runWallCheckSequence();
    benchmark::DoNotOptimize(completed);
    if (completed != 6 || benchenv::failedRun(state, "the wall check ended on the error state")) break;
  }
  if (completed != 6) state.SkipWithError("the wall check stopped early");
  state.counters["calls"] = completed;
}
BENCHMARK(BM_WallCheckSixCalls)->Unit(benchmark::kMillisecond);

}  // namespace
