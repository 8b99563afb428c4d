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

// Runs the six calls of the wall check on the task in the records once per
// iteration; the benchmark fails when a run ends on the error state or
// stops before its sixth call.
void runSixCalls(benchmark::State& state) {
  int completed = 0;
  for (auto _ : state) {
    completed = runWallCheckSequence();
    benchmark::DoNotOptimize(completed);
    if (completed != 6 || benchenv::failedRun(state, "the wall check ended on the error state")) break;
  }
  if (completed != 6) state.SkipWithError("the wall check stopped early");
  state.counters["calls"] = completed;
}

void BM_WallCheckSixCalls(benchmark::State& state) {
  if (!benchenv::readExampleTask("schichten-grundwasser-lasten.lmv")) {
    state.SkipWithError("the sample task cannot be read");
    return;
  }
  runSixCalls(state);
}
BENCHMARK(BM_WallCheckSixCalls)->Unit(benchmark::kMillisecond);

// The layered sample with its soil parted into `count` layers (1 to
// kLayerCapacity) across the wall's height: boundary k follows the ground
// line k / count of the wall's height (and the foundation's, and a metre
// more) below it; the layers take the parameters of the sample's two soils
// in turn. False when the sample has no ground line or the count is out of
// range.
bool splitIntoLayers(int count) {
  SoilLayersRecord& s = SoilLayers;
  const int n = s.boundaryPointCount[0];
  if (n < 2 || s.layerCount < 1 || count < 1 || count > kLayerCapacity) return false;
  const float depth = (WallElements.wallHeight + WallElements.foundationHeight / 100.0f + 1.0f) / count;
  const int soils = s.layerCount;
  for (int L = 1; L <= count; ++L) {
    s.boundaryPointCount[L] = n;
    for (int i = 1; i <= n; ++i) {
      s.boundaryX(L, i) = s.boundaryX(0, i);
      s.boundaryY(L, i) = s.boundaryY(0, i) - depth * static_cast<float>(L);
    }
    const int from = 1 + (L - 1) % soils;
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(L, c) = s.parameters(from, c);
    s.layerName[L] = s.layerName[from];
  }
  s.layerCount = count;
  return true;
}

// The wall check of the layered sample on state.range(0) layers: the earth
// pressure's cost grows with the layers its failure lines pass, and should
// grow no faster than their count (callgrind,
// --toggle-collect='computeEarthPressure*', gives the instructions of the
// earth pressure alone; scripts/bench-instructions holds them to budgets).
void BM_WallCheckLayers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  if (!benchenv::readExampleTask("schichten-grundwasser-lasten.lmv") || !splitIntoLayers(count)) {
    state.SkipWithError("the sample task cannot be read or split");
    return;
  }
  runSixCalls(state);
  state.counters["layers"] = SoilLayers.layerCount;
}
BENCHMARK(BM_WallCheckLayers)->Arg(5)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMillisecond);

// beispiel's soil parted into 20 layers of its soil beside the wall: level
// boundaries from 11.9 m down to 10.1 m in steps of 0.1 m (the wall stands
// from 10 m to 12 m), the last layer's bottom at 0 as the sample's. The
// failure lines of every step cross the thin layers up to the ground; the
// earth pressure is the same as of the one soil.
bool splitBesideTheWall() {
  SoilLayersRecord& s = SoilLayers;
  const int n = s.boundaryPointCount[1];
  if (s.layerCount != 1 || n < 2) return false;
  const float first = s.boundaryX(1, 1), last = s.boundaryX(1, n);
  for (int L = 1; L <= 20; ++L) {
    s.boundaryPointCount[L] = 2;
    s.boundaryX(L, 1) = first;
    s.boundaryX(L, 2) = last;
    const float y = L < 20 ? 12.0f - 0.1f * static_cast<float>(L) : 0.0f;
    s.boundaryY(L, 1) = s.boundaryY(L, 2) = y;
    for (int c = 1; c <= kSoilParameters; ++c) s.parameters(L, c) = s.parameters(1, c);
    s.layerName[L] = s.layerName[1];
  }
  s.layerCount = 20;
  return true;
}

// The wall check of beispiel on 20 thin layers beside the wall
// (callgrind, --toggle-collect='computeEarthPressure*': bench/
// earth_pressure_layers.py holds it to a budget).
void BM_WallCheckThinLayers(benchmark::State& state) {
  if (!benchenv::readExampleTask("beispiel.lmv") || !splitBesideTheWall()) {
    state.SkipWithError("the example cannot be read or split");
    return;
  }
  runSixCalls(state);
  state.counters["layers"] = SoilLayers.layerCount;
}
BENCHMARK(BM_WallCheckThinLayers)->Unit(benchmark::kMillisecond);

}  // namespace
