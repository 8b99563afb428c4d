#include "calculation.h"

#include <cstdlib>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/bearing_legend.h"
#include "kit/base/cp1252.h"
#include "model/messages/finite_results.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/calc_options.h"
#include "model/records/message_records.h"
#include "model/records/program_control.h"
#include "model/records/run_results.h"
#include "model/records/shell_state.h"
#include "model/records/task_paths.h"
#include "model/records/wall.h"
#include "slope/records/settlement_results.h"
#include "slope/records/slip_circle_work.h"
#include "slope/records/slope_results.h"
#include "slope/scratch_file.h"
#include "slope/settlement.h"
#include "slope/slope_phase.h"
#include "bearing/bearing_phase.h"
#include "wall/records/resultant_results.h"
#include "views/batch_results.h"
#include "views/results_page.h"
#include "wall/wall_check_sequence.h"

namespace {

constexpr int kSlopeMethodEc7Germany = 4;
constexpr int kSlopeMethodDuringPhase = 7;

// A phase that failed is counted; the next phase of the situation still runs.
// Returns true when the phase ended without an error.
bool notePhaseResult() {
  if (ProgramControl.programState == kStateError) {
    ++BatchRun.phasesFailed;
    ProgramControl.programState = kStateOk;
    return false;
  }
  return true;
}

// The phases that follow the wall checks of a situation, in the order of the
// calculation run.
void runSituationPhases(int situation, int button) {
  if (CalcOptions.bearingCheckOn == kYes && (situation == 1 || LoadResultant.loadResultantH >= 0.0f)) {
    runBearingCapacityPhase(situation, button);
    if (notePhaseResult() && situation == 1) BatchRun.bearingDone = 1;
  }
  const bool slopeWanted = CalcOptions.slopeCheckOn == kYes &&
                           (situation == 1 || (situation == 2 && WallModel.wallType != kWallTypeNoise));
  // Only the slope phase needs the scratch file; without it the run says so
  // and the other phases go on.
  if (slopeWanted && !slipCircleScratchFileIsOpen()) ++BatchRun.phasesFailed;
  if (slopeWanted && slipCircleScratchFileIsOpen()) {
    // The slope phase sees the stored method 4 as 7.
    const int stored = CalcParameters.slopeMethod;
    if (stored == kSlopeMethodEc7Germany) CalcParameters.slopeMethod = kSlopeMethodDuringPhase;
    runSlopeStabilityPhase(situation, button);
    CalcParameters.slopeMethod = stored;
    const float circle[] = {SlipCircleWork.etaMin, SlipCircleWork.etaMinCentreX, SlipCircleWork.etaMinCentreY,
                            SlipCircleWork.etaMinRadius};
    if (ProgramControl.programState != kStateError)
      LMV_REQUIRE_FINITE(circle, 4, kFiniteSlipCircle, "least slip circle");
    notePhaseResult();
  }
  if (situation == 1 && CalcOptions.settlementCheckOn == kYes) {
    runSettlementPhase();
    if (notePhaseResult()) BatchRun.settlementDone = 1;
  }
}

// The catalogue text of a recorded message on one line, its values filled in.
std::string recordedMessageText(int i) {
  const int number = std::abs(MessageLog.messageNumbers[i]);
  MessageEntry entry;
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) != CatalogueLookup::Found) return {};
  std::string text(entry.title.trimmed());
  text += ":";
  for (FixedText<kCatalogueLineLength>& line : entry.lines) {
    const int used = line.trimmedLength();
    const int kind = MessageLog.messageValueKinds[i];
    if (kind != kMessageNoValue)
      substituteMessagePlaceholders(line, used, kind, MessageLog.messageInts[i], MessageValues.messageReals[i]);
    text += " ";
    text += line.view().substr(0, static_cast<size_t>(used));
  }
  return cp1252::toUtf8(text);
}

// The messages recorded in this run: errors and warnings with their texts.
void printMessages(std::FILE* out) {
  const int recorded = MessageLog.messageCount < kMessageCapacity ? MessageLog.messageCount : kMessageCapacity;
  for (int i = 1; i <= recorded; ++i) {
    const int n = MessageLog.messageNumbers[i];
    std::fprintf(out, "%s %d %s\n", n < 0 ? "Warnung" : "Fehler", n < 0 ? -n : n, recordedMessageText(i).c_str());
  }
  if (MessageLog.messageCount > kMessageCapacity)
    std::fprintf(out, "Weitere %d Meldungen nicht aufgezeichnet.\n", MessageLog.messageCount - kMessageCapacity);
}

// The base pressures exist only for the foundation joint of situation 1.
void printPass(std::FILE* out, int k) {
  const auto& s = RunResults.set[k];
  std::fprintf(out, "%4d %5d %4d %10.2f %10.2f %7.3f %7.3f", k, (k + 1) / 2, (k + 1) % 2, s.baseResultantH,
               s.baseResultantV, s.baseResultantX, s.baseResultantY);
  if (k <= 2)
    std::fprintf(out, " %8.2f %8.2f\n", s.basePressure[5], s.basePressure[10]);
  else
    std::fprintf(out, " %8s %8s\n", "-", "-");
}

// The kept slip circle of situation 1 (the whole wall) or 2 (the circles
// through the joint on the foundation), as the results page shows it.
void printSlopeResult(std::FILE* out, int situation, const char* where) {
  if (SlopeResults.kept[situation] != 1) return;
  const SlipMinimumRecord& m = SlopeResults.slipMinimum[situation];
  if (SlopeResults.notConverged[situation] == 1) {
    std::fprintf(out, "Böschungsbruch %s: Iteration nicht konvergiert\n", where);
    return;
  }
  std::fprintf(out, "Böschungsbruch %s: %s %.3f (Mittelpunkt %.2f / %.2f, Radius %.2f)\n", where,
               CalcParameters.slopeMethod <= 1 ? "Sicherheit" : "Ausnutzung", m.safety, m.centreX, m.centreY,
               m.radius);
}

}  // namespace

BatchRunRecord BatchRun;

bool calculateTaskAndPrint(std::FILE* out) {
  BatchRun = BatchRunRecord{};
  // A calculation is a new run for the messages: each is shown and recorded
  // once; warnings wait for the summary instead of a box.
  resetShownMessages(1);
  resetMessageLog();
  ShownMessages.warningBoxesOff = 1;
  // No result of an earlier calculation stays for the results line.
  MessageLog.resultsWritten = 0;
  clearSlopeResults();
  const bool scratch = openSlipCircleScratchFile();
  const int passes = runWallCheckSequence(0, &runSituationPhases);
  if (scratch) closeSlipCircleScratchFile();
  ShownMessages.warningBoxesOff = 0;

  std::fprintf(out, "Aufgabe: %s\n", cp1252::toUtf8(TaskPaths.taskPath.trimmed()).c_str());
  std::fprintf(out, "Satz  Sit. Var.   H [kN/m]   V [kN/m]   x [m]   y [m]  sigma A  sigma B [kN/m2]\n");
  for (int k = 1; k <= passes && k <= 6; ++k) printPass(out, k);
  if (passes < 6) std::fprintf(out, "Wandnachweis nach %d von 6 Durchgängen abgebrochen.\n", passes);
  const BearingCaseRecord& governing = BearingCases.record[1];
  if (CalcOptions.bearingCheckOn == kYes && BatchRun.bearingDone == 1 && governing.storedFlag == 1) {
    // Methods 1 to 3 give a global safety (failed below 1), 4 to 9 a
    // utilisation (failed above 1).
    const int method = CalcOptions.bearingMethod;
    std::fprintf(out, "Grundbruch (Verfahren %d): %s %.3f\n", method, method <= 3 ? "Sicherheit" : "Ausnutzung",
                 bearingResultValue(governing, method));
  }
  if (CalcOptions.slopeCheckOn == kYes) {
    printSlopeResult(out, 1, "Gesamtmauer");
    printSlopeResult(out, 2, "Fuge Fundament");
  }
  if (CalcOptions.settlementCheckOn == kYes && BatchRun.settlementDone == 1)
    std::fprintf(out, "Setzung: Rand 1 %.4f m, Rand 2 %.4f m\n",
                 SettlementResults.settlementSums(2, kSettlementTotalEdge1),
                 SettlementResults.settlementSums(2, kSettlementTotalEdge2));
  if (!scratch) std::fprintf(out, "Gleitkreis-Hilfsdatei kann nicht angelegt werden: Böschungsbruch nicht berechnet.\n");
  printMessages(out);
  const bool complete = passes == 6 && scratch && BatchRun.phasesFailed == 0;
  if (!complete) return false;
  // A complete run has its results: in a batch run ("-c", "-C") the batch
  // page and one line appended to the results file of the current folder,
  // else the results page.
  MessageLog.resultsWritten = 1;
  if (WindowSettings.batchMode > 0) return drawResultsPageAndAppendSummary();
  drawResultsPage();
  return true;
}
