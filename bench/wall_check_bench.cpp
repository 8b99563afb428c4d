// The whole wall check of a calculation on the layered sample task (two
// layers, groundwater, line, surface, wall and wind loads, earth resistance
// in front): the six calls of checkWallForSituation, situations 1 to 3 with
// and without the variable loads. It should take well under 50 ms. The
// calculation drawings are made as in a run (into the calculation frame when
// there is one).
#include <benchmark/benchmark.h>

#include <algorithm>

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

namespace {

// The layered sample with its soil parted into 20 layers across the wall's
// height: boundary k follows the ground line k / 20 of the wall's height
// (and the foundation's) below it; the layers take the parameters of the
// sample's two soils in turn. False when the sample has no ground line.
bool splitIntoTwentyLayers() {
  SoilLayersRecord& s = SoilLayers;
  const int n = s.boundaryPointCount[0];
  if (n < 2 || s.layerCount < 1) return false;
  const float depth = (WallElements.wallHeight + WallElements.foundationHeight / 100.0f + 1.0f) / kLayerCapacity;
  const int soils = s.layerCount;
  for (int L = 1; L <= kLayerCapacity; ++L) {
    s.boundaryPointCount[L] = n;
    for (int i = 1; i <= n; ++i) {
      s.boundaryX(L, i) = s.boundaryX(0, i);
      s.boundaryY(L, i) = s.boundaryY(0, i) - depth * static_cast<float>(L);
    }
    const int from = 1 + (L - 1) % soils;
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(L, c) = s.parameters(from, c);
    s.layerName[L] = s.layerName[from];
  }
  s.layerCount = kLayerCapacity;
  return true;
}

// The wall check of the layered sample on 20 layers: the earth pressure's
// cost grows with the layers its failure lines pass (callgrind,
// --toggle-collect='computeEarthPressure*', gives the instructions of the
// earth pressure alone).
void BM_WallCheckTwentyLayers(benchmark::State& state) {
  if (!benchenv::readExampleTask("schichten-grundwasser-lasten.lmv") || !splitIntoTwentyLayers()) {
    state.SkipWithError("the sample task cannot be read or split");
    return;
  }
  int completed = 0;
  for (auto _ : state) {
    completed = runWallCheckSequence();
    benchmark::DoNotOptimize(completed);
    if (completed != 6 || benchenv::failedRun(state, "the wall check ended on the error state")) break;
  }
  if (completed != 6) state.SkipWithError("the wall check stopped early");
  state.counters["layers"] = SoilLayers.layerCount;
}
BENCHMARK(BM_WallCheckTwentyLayers)->Unit(benchmark::kMillisecond);

}  // namespace
