// The whole report of the layered sample task (input listing with its
// pictures, the result chapters with every figure and slip-circle list, the
// results summary and the message chapters), written after its calculation,
// and a calculation with its report. Goals: the report under 1 s, the
// calculation with its report under 2 s. Every run writes into the private
// benchmark folder; a run that ends on the error state fails the benchmark.
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <fstream>
#include <iterator>
#include <string>

#include "kit/base/cp1252.h"

#include "bearing/bearing_phase.h"
#include "bearing/foundation_load.h"
#include "bearing/records/bearing_records.h"
#include "kit/graphics/graphics.h"
#include "model/methods/slope_methods.h"
#include "model/records/records.h"
#include "support/zero_bearing_records.h"
#include "support/zero_records.h"
#include "report/finish_report.h"
#include "report/input_listing.h"
#include "report/report_streams.h"
#include "report/results_report.h"
#include "slope/records/slope_results.h"
#include "slope/scratch_file.h"
#include "slope/settlement.h"
#include "slope/slope_phase.h"
#include "wall/records/resultant_results.h"
#include "wall/wall_check_sequence.h"

namespace {

constexpr int kWarningsHeading = 5;
constexpr int kErrorsHeading = 4;

// The phases after the wall checks of a situation, as the calculation runs them.
void runPhases(int situation, int button) {
  if (CalcOptions.bearingCheckOn == kYes && (situation == 1 || LoadResultant.loadResultantH >= 0.0f))
    runBearingCapacityPhase(situation, button);
  ProgramControl.programState = kStateOk;
  const bool slope = CalcOptions.slopeCheckOn == kYes &&
                     (situation == 1 || (situation == 2 && WallModel.wallType != kWallTypeNoise));
  if (slope) {
    const int stored = CalcParameters.slopeMethod;
    // The method as the phase sees it.
    if (slopeMethodTraits(stored).number != 0) CalcParameters.slopeMethod = slopeMethodTraits(stored).numberInPhase;
    runSlopeStabilityPhase(situation, button);
    CalcParameters.slopeMethod = stored;
    ProgramControl.programState = kStateOk;
  }
  if (situation == 1 && CalcOptions.settlementCheckOn == kYes) runSettlementPhase();
  ProgramControl.programState = kStateOk;
}

// The layered sample with every chapter, figure and list of the report.
bool readTask() {
  zeroBearingRecordsForTest();
  if (!benchenv::readExampleTask("schichten-grundwasser-lasten.lmv")) return false;
  // Every switch 1: every section and figure, every slip circle listed, colour.
  for (int k = 1; k <= kReportSwitches; ++k) OutputOptions.reportSwitch[k] = kPrint;
  ProductFiles.productCode = "LMVA";
  return true;
}

bool calculate() {
  ProgramControl.programState = kStateOk;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  if (!openSlipCircleScratchFile()) return false;
  clearSlopeResults();
  const int situations = runWallCheckSequence(0, &runPhases);
  ProgramControl.programState = kStateOk;
  return situations > 0;
}

void writeReport() {
  writeInputListing(kListingInRun, 0, 0);
  writeResultsReport(0);
  finishReport(0, kWarningsHeading, kErrorsHeading);
  closeReportStreams();
}

// The size of the report written last, its headings and its pictures, as
// counters of the benchmark.
void countReport(benchmark::State& state) {
  std::ifstream in(cp1252::toUtf8(TaskPaths.reportPath.trimmed()), std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int pictures = 0;
  for (size_t at = rtf.find("\\wmetafile8"); at != std::string::npos; at = rtf.find("\\wmetafile8", at + 1)) ++pictures;
  state.counters["kB"] = static_cast<double>(rtf.size()) / 1024.0;
  state.counters["headings"] = ReportHeadings.headingCount;
  state.counters["pictures"] = pictures;
}

}  // namespace

static void BM_FullReportOfTheLayeredSample(benchmark::State& state) {
  if (!readTask() || !calculate()) {
    state.SkipWithError("the layered sample could not be calculated");
    return;
  }
  for (auto _ : state) {
    writeReport();
    if (benchenv::failedRun(state, "writing the report ended on the error state")) break;
  }
  countReport(state);
  closeSlipCircleScratchFile();
}
BENCHMARK(BM_FullReportOfTheLayeredSample)->Unit(benchmark::kMillisecond);

static void BM_CalculationWithItsReport(benchmark::State& state) {
  for (auto _ : state) {
    if (!readTask() || !calculate()) {
      state.SkipWithError("the layered sample could not be calculated");
      break;
    }
    writeReport();
    if (benchenv::failedRun(state, "the run ended on the error state")) break;
    closeSlipCircleScratchFile();
  }
}
BENCHMARK(BM_CalculationWithItsReport)->Unit(benchmark::kMillisecond);
