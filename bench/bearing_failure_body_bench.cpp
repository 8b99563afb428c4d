// The heaviest arithmetic of the program: the failure body of the bearing
// check, each triangle cut into 2,500 small ones, rebuilt until the averaged
// friction angle settles. One pass, and one whole iteration, on a two-layer
// case (30 degrees down to 1.5 m, 35 degrees below, a 2 m strip).
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include "bearing/effective_base.h"
#include "bearing/failure_body.h"
#include "bearing/failure_soil.h"
#include "bearing/records/bearing_records.h"
#include "model/geometry/segment_tables.h"
#include "model/records/records.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "support/task_fixture.h"

namespace {

void buildCase() {
  zeroAllRecordsForTest();
  zeroBearingRecordsForTest();
  GeometryConstants.pi = 3.1415927f;
  ShownMessages.displayOn = 0;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  CalcOptions.bearingMethod = 6;
  CalcOptions.groundwaterOn = kNo;
  CalcOptions.lineLoadsOn = kNo;
  fixture::setGround("(-40 0, 40 0)");
  fixture::setLayer(1, "(-40 -1.5, 40 -1.5)", {18.0f, 8.0f, 0.0f, 30.0f});
  fixture::setLayer(2, "(-40 -30, 40 -30)", {20.0f, 10.0f, 0.0f, 35.0f});
  computeLayerBoundarySegments();
  fixture::setOutline("(3 2, 3 -0.001, 1 -0.001, 1 0, 1 2)", 2, 3);
  FoundationBase = {1.0f, -0.001f, 3.0f, -0.001f, 1.0f};
  BearingWorkRecord& W = BearingWork;
  W.baseLeftY = -0.001f;
  W.governingV = 300.0f;
  W.resultantXR = W.resultantXS = 2.0f;
  W.variant = 3;
  W.pictureLeft = W.pictureBottom = -1e6f;
  computeEffectiveBase();
  CheckGroundLine ground{};
  buildFailureGroundLine(ground);
  W.phi = 32.0f / 180.0f * GeometryConstants.pi;
}

void BM_FailureBodyPass(benchmark::State& state) {
  buildCase();
  const float phi = BearingWork.phi;
  for (auto _ : state) {
    BearingWork.phi = phi;
    ProgramControl.programState = kStateOk;
    buildFailureBodyOnce();
    computeSurchargeBesideBase();
    averageSoilParameters();
    benchmark::DoNotOptimize(BearingWork.phi);
    if (benchenv::failedRun(state, "the failure body ended on the error state")) break;
  }
}
BENCHMARK(BM_FailureBodyPass)->Unit(benchmark::kMillisecond);

void BM_IterateFailureBody(benchmark::State& state) {
  buildCase();
  for (auto _ : state) {
    ProgramControl.programState = kStateOk;
    iterateFailureBody();
    benchmark::DoNotOptimize(BearingWork.phi);
    if (benchenv::failedRun(state, "the failure body ended on the error state")) break;
  }
}
BENCHMARK(BM_IterateFailureBody)->Unit(benchmark::kMillisecond);

}  // namespace
