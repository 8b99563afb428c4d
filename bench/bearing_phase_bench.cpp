// The whole bearing phase of design situation 1 on a sample strip task (2 m
// base, sand over denser sand, an inclined resultant with and without the
// variable loads): a check of methods 1 to 8 (here 2, 6 and 8, which need no
// factor files) and the method-9 search on level and on falling terrain.
// Goals: under 0.2 s for a check of methods 1 to 8, under 1 s for method 9.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <cmath>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "support/task_fixture.h"

namespace {

// falling: the ground in front of the base falls away at 10 degrees.
void buildTask(int method, bool falling) {
  zeroAllRecordsForTest();
  zeroBearingRecordsForTest();
  GeometryConstants.pi = 3.1415925f;
  ShownMessages.displayOn = 0;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  CalcOptions.bearingMethod = method;
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.bearingCheckOn = kYes;
  CalcOptions.slidingCheckOn = kYes;
  CalcOptions.overturningCheckOn = kYes;
  CalcOptions.designSituation = 1;
  CalcOptions.earthResistance = 1;
  CalcParameters.earthResistanceFactor = 1.0f;
  SoilLayers.layerName[0] = "GOK";
  const float t = std::tan(10.0f / 180.0f * 3.1415927f);
  if (falling)
    fixture::setGround({{-40.0f, -41.0f * t}, {1.0f, 0.0f}, {40.0f, 0.0f}});
  else
    fixture::setGround("(-40 0, 40 0)");
  fixture::setLayer(1, "(-40 -8.5, 40 -1.5)", {18.0f, 8.0f, 0.0f, 30.0f});
  fixture::setLayer(2, "(-40 -30, 40 -30)", {20.0f, 10.0f, 0.0f, 35.0f});
  computeLayerBoundarySegments();
  fixture::setOutline("(3 2, 3 -0.001, 1 -0.001, 1 0, 1 2)", 2, 3);
  SetResultsRecord& s1 = RunResults.set[1];
  s1.baseResultantX = 2.1f;
  s1.baseResultantY = -0.001f;
  s1.baseResultantH = 30.0f;
  s1.baseResultantV = 300.0f;
  s1.resistanceForceX = 1.0f;
  s1.resistanceForceY = -0.5f;
  SetResultsRecord& s2 = RunResults.set[2];
  s2 = s1;
  s2.baseResultantX = 2.05f;
  s2.baseResultantH = 36.0f;
  s2.baseResultantV = 360.0f;
  int code = method, situation = 1;
  applyDesignSituationFactors(code, situation);
  BearingWork.pictureLeft = BearingWork.pictureBottom = -1e6f;
}

void runPhase(benchmark::State& state, int method, bool falling) {
  for (auto _ : state) {
    state.PauseTiming();
    buildTask(method, falling);
    state.ResumeTiming();
    runBearingCapacityPhase(1, 0);
    benchmark::DoNotOptimize(BearingCases.record[1].bearingValue);
    if (benchenv::failedRun(state, "the bearing phase ended on the error state")) break;
  }
}

void BM_BearingPhaseMethod2(benchmark::State& state) { runPhase(state, 2, false); }
void BM_BearingPhaseMethod6(benchmark::State& state) { runPhase(state, 6, false); }
void BM_BearingPhaseMethod8FallingGround(benchmark::State& state) { runPhase(state, 8, true); }
void BM_BearingPhaseMethod9LevelGround(benchmark::State& state) { runPhase(state, 9, false); }
void BM_BearingPhaseMethod9FallingGround(benchmark::State& state) { runPhase(state, 9, true); }
BENCHMARK(BM_BearingPhaseMethod2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BearingPhaseMethod6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BearingPhaseMethod8FallingGround)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BearingPhaseMethod9LevelGround)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BearingPhaseMethod9FallingGround)->Unit(benchmark::kMillisecond);

}  // namespace
