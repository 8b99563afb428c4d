// One slip circle of a typical body through the kernel steps, without
// drawing: classification, 40 slices in two layers with groundwater, three
// variable surface loads, the permanent case and every loaded action. The
// action combination, the circle record and the search around it are not
// timed here: slope_evaluation_bench times the circle as a search evaluates
// it, which is what a user waits for.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "kit/graphics/graphics.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"
#include "slope/bishop.h"
#include "slope/records/slip_circle_work.h"
#include "slope/slice_grid.h"
#include "slope/slice_loads.h"
#include "slope/slice_soil.h"
#include "slope/slip_body.h"
#include "support/task_fixture.h"
#include "wall/records/run_indices.h"

namespace {

void buildTask() {
  GeometryConstants.pi = 3.1415925f;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  fixture::setGround("(-30 0, 10 0, 20 6, 60 6)");
  fixture::setLayer(1, "(-30 -3, 60 -3)", {19.0f, 10.0f, 2.0f, 30.0f});
  fixture::setLayer(2, "(-30 -40, 60 -40)", {20.0f, 11.0f, 10.0f, 27.5f});
  fixture::setWater("(-30 -1, 60 1)");
  CalcOptions.surfaceLoadsOn = kYes;
  CalcOptions.lineLoadsOn = kNo;
  CalcOptions.wallLoadsOn = kNo;
  CalcOptions.windLoadsOn = kNo;
  CalcOptions.variableLoadsOn = kYes;
  fixture::setSurfaceLoad(1, 22.0f, 30.0f, 10.0f, 10.0f, kVariableLoad);
  fixture::setSurfaceLoad(2, -10.0f, 0.0f, 20.0f, 20.0f, kVariableLoad);
  fixture::setSurfaceLoad(3, 12.0f, 16.0f, 5.0f, 5.0f, kVariableLoad);
  CalcParameters.slopeMethod = 1;
  CalcParameters.endWedges = 1;
  RunIndices.variantFlag = 1;
  computeLayerBoundarySegments();
  computeWaterLineSegments();
  // A slice width that cuts the body of the circle into 40 slices.
  SlipCircleWork.circleCentreX = 15.0f;
  SlipCircleWork.circleCentreY = 14.0f;
  SlipCircleWork.circleRadius = 17.0f;
  int result = 0;
  classifySlipCircle(0, 0, result);
  CalcParameters.verticalSliceWidth = (SlipCircleWork.bodyRightX - SlipCircleWork.bodyLeftX) / 40.0f;
}

float evaluateOneCircle() {
  SlipCircleWorkRecord& w = SlipCircleWork;
  w.circleCentreX = 15.0f;
  w.circleCentreY = 14.0f;
  w.circleRadius = 17.0f;
  w.endWaterForces.fill(0.0f);
  resetSlipCircleResults();
  int result = 0;
  classifySlipCircle(0, 0, result);
  buildSliceGrid();
  computeLayerHeightsAtSlices();
  computeWaterLevelsAtSlices();
  computeSliceBaseGeometry();
  computeFreeWaterOnSlices();
  computeSliceBaseSoil();
  distributeStripLoadsOnSlices(0);
  computeSliceForcesForAction(0);
  iterateSafetyFactor(1, 0, 0);
  for (int a = 1; a <= kActionCapacity; ++a) {
    if (!actionCarriesLoad(a)) continue;
    computeSliceForcesForAction(a);
    iterateSafetyFactor(2, a, 0);
  }
  return w.permanentEta;
}

}  // namespace

static void BM_SlipCircle(benchmark::State& state) {
  buildTask();
  gfx::suspendDevice();
  for (auto _ : state) {
    benchmark::DoNotOptimize(evaluateOneCircle());
    if (benchenv::failedRun(state, "the circle ended on the error state")) break;
  }
  state.counters["slices"] = static_cast<double>(SlipCircleWork.sliceCount);
  state.counters["eta"] = SlipCircleWork.permanentEta;
  state.counters["circles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SlipCircle);
