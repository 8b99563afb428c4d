#include "report/calculation_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bearing/bearing_driver.h"
#include "bearing/bearing_messages.h"
#include "bearing/bearing_phase.h"
#include "bearing/records/bearing_records.h"
#include "draw/drawing_steps.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/menus.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/messages/messages.h"
#include "model/methods/slope_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/texts/text_database.h"
#include "report/batch_summary.h"
#include "model/input_rules/checked_task.h"
#include "report/finish_report.h"
#include "report/ground_start_trials.h"
#include "report/input_check.h"
#include "report/input_listing.h"
#include "report/report_streams.h"
#include "report/report_texts.h"
#include "report/results_report.h"
#include "slope/records/slope_results.h"
#include "slope/slope_messages.h"
#include "slope/scratch_file.h"
#include "slope/settlement.h"
#include "slope/slope_phase.h"
#include "views/batch_results.h"
#include "views/input_views.h"
#include "views/results_page.h"
#include "wall/resultants.h"
#include "wall/wall_messages.h"
#include "wall/wall_check_sequence.h"

CalculationRunRecord CalculationRun;

namespace {

constexpr int kBatchPageOnly = 2;  // "-C": the batch page and line, no viewer
constexpr int kBatchAndViewer = 1;  // "-c"
constexpr int kBatchWaitSeconds = 2;

constexpr const char* kRefusedTitle = "Fehler in den Daten";
constexpr const char* kInputRefusedText =
    "Die Berechnung kann nicht gestartet werden, |da die Eingabedaten fehlerhaft sind. ||"
    "Die Fehler werden in der Liste der Eingabedaten aufgeführt.";
constexpr const char* kPhaseFailedText =
    "In der Berechnung traten Fehler auf. ||Die Fehler werden in der Liste der Eingabedaten aufgeführt.";

// A step that ended on a limit of the program or of the chosen method
// (error 1089: no failure body of the method; 3591 to 3600: a work list full) is no
// fault of the input, and its box does not call it one.
constexpr const char* kProgramLimitTitle = "Grenze des Programms";
constexpr const char* kProgramLimitText =
    "Die Berechnung ist an eine Grenze des Programms oder des gewählten Verfahrens gestoßen; "
    "die Eingabedaten sind nicht fehlerhaft. ||Die Meldung wird in der Liste der Eingabedaten aufgeführt.";

constexpr const char* kChecksNotComputedText =
    "Warnung 3522: Die Resultierende in der Sohlfuge liegt außerhalb der Fundamentsohle; "
    "die gewählten Nachweise der Sohle (Grundbruch, Gleiten, Kippen, Setzung) wurden nicht berechnet.";
// Under 3522 base sliding is computed from the base's forces where the
// bearing check could take them (baseSlidingAloneBeyondBase).
constexpr const char* kChecksNotComputedSlidingKeptText =
    "Warnung 3522: Die Resultierende in der Sohlfuge liegt außerhalb der Fundamentsohle; "
    "die gewählten Nachweise der Sohle (Grundbruch, Kippen, Setzung) wurden nicht berechnet; "
    "Gleiten in der Sohlfuge wurde aus den Kräften auf der Sohle berechnet.";
constexpr const char* kChecksNotComputedBehindText =
    "Warnung 4058: Die Resultierende des Grundbruchs liegt hinter dem Ende der Fundamentsohle; "
    "die gewählten Nachweise der Sohle (Grundbruch, Gleiten, Kippen, Setzung) wurden nicht berechnet.";
constexpr const char* kChecksNotComputedBeforeText =
    "Warnung 4057: Die Resultierende des Grundbruchs liegt vor dem Anfang der Fundamentsohle; "
    "die gewählten Nachweise der Sohle (Grundbruch, Gleiten, Kippen, Setzung) wurden nicht berechnet.";
constexpr const char* kChecksNotComputedMissedText =
    "Warnung 1046: Die Resultierende aus Belastung und Erdwiderstand schneidet die Sohlfläche nicht; "
    "die gewählten Nachweise der Sohle (Grundbruch, Gleiten, Kippen, Setzung) wurden nicht berechnet.";
constexpr const char* kChecksNotComputedGroundBelowText =
    "Warnung 4069: Die Wand vor dem Fundament trifft die Geländeoberkante nicht; "
    "die gewählten Nachweise der Sohle (Grundbruch, Gleiten, Kippen, Setzung) wurden nicht berechnet.";
constexpr const char* kBearingNotComputedText =
    "Grundbruch: Es konnte kein Bruchkörper gebildet werden";
constexpr const char* kBearingNotComputedEnd =
    "; der Grundbruchnachweis wurde nicht berechnet. Gleiten und Kippen in der Sohlfuge sind berechnet.";

constexpr const char* kJointCirclesNotComputedText =
    "Warnung 4633: Kein Gleitkreis durch die Fugen der Elementreihen (Meldung ";
constexpr const char* kJointCirclesNotComputedEnd =
    "); der Böschungsbruch durch die Fugen wurde nicht berechnet.";

// True when message 3522, 4058, 4057, 1046 or 4069 turned off a check that
// the task selects, the bearing check, selected, could not be computed for
// want of a failure body (the switches are the user's again after the wall
// check sequence), or the circles through the joints were left out (4633).
// A noise barrier's joints have no slip circles under any calculation
// (4634): a check its wall type does not have is no check left out, so its
// run ends with status 0, and the summary and the report say why.
bool baseCheckTurnedOff();
bool selectedJointCirclesLeftOut() {
  return jointCirclesLeftOut() && jointCirclesLeftOutBy() != kMsgJointCirclesNoiseWall;
}
bool selectedCheckTurnedOff() { return selectedJointCirclesLeftOut() || baseCheckTurnedOff(); }

bool baseCheckTurnedOff() {
  const CalcOptionsRecord& o = CalcOptions;
  if (bearingCheckLeftOutAlone()) return o.bearingCheckOn == kYes;
  return foundationChecksTurnedOff() && (o.bearingCheckOn == kYes || baseSlidingLeftOut(o.slidingCheckOn) ||
                                         o.overturningCheckOn == kYes || o.settlementCheckOn == kYes);
}

// Standard error's line for each selected check that was not computed.
void printBaseChecksNotComputed();
void printChecksNotComputed() {
  if (selectedJointCirclesLeftOut())
    std::fprintf(stderr, "%s%d%s\n", kJointCirclesNotComputedText, jointCirclesLeftOutBy(),
                 kJointCirclesNotComputedEnd);
  if (baseCheckTurnedOff()) printBaseChecksNotComputed();
}

void printBaseChecksNotComputed() {
  if (bearingCheckLeftOutAlone()) {
    const int why = bearingCheckLeftOutBy();
    std::fprintf(stderr, "%s%s%s\n", kBearingNotComputedText,
                 why != 0 ? (" (Warnung " + std::to_string(why) + ")").c_str() : "", kBearingNotComputedEnd);
    return;
  }
  const int by = foundationChecksTurnedOffBy();
  std::fprintf(stderr, "%s\n",
               by == kMsgResultantBehindBase        ? kChecksNotComputedBehindText
               : by == kMsgResultantBeforeBase      ? kChecksNotComputedBeforeText
               : by == kMsgEarthResistanceOffBase ? kChecksNotComputedMissedText
               : by == kMsgFrontMissesGround      ? kChecksNotComputedGroundBelowText
               : baseSlidingAloneBeyondBase()     ? kChecksNotComputedSlidingKeptText
                                                    : kChecksNotComputedText);
}

// The box of a run whose report met a damaged text database.
void reportDamagedTextDatabase() {
  const int record = TextDatabaseMemory.nonTextRecord;
  const std::string damage =
      record != 0 ? W("ihr Datensatz ") + std::to_string(record) + W(" enthält keinen Text (Steuerzeichen oder nur Nullbytes)")
                  : W("sie enthält nicht alle Texte des Berichts in ganzen Datensätzen zu 320 Byte");
  gui::displayErrorBox(W("Fehler mit Datei"),
                       W("Die Datei ") + cp1252::fromUtf8(TextDatabaseMemory.path) + W(" ist beschädigt: ") + damage +
                           W(".||Der Bericht ist unvollständig, es gibt keine Ergebnisse. "
                             "Bitte das Programm neu installieren."));
}

// What the run changes of the task and the window while it works, taken
// before the run and put back after its report: the task records the input
// check repairs and the phases work on (the groundwater points moved by 1 mm
// on a crossing retry, WallModel.firstOverhangRow, the earth-resistance
// factor of the run, CalcOptions.showCalculation among them), the selection,
// the world window, the partial factors and the report switch of the run.
struct TaskAsSaved {
  CheckedTaskCopy records;
  int currentSelection;
  float xmin, xmax, ymin, ymax;
  PartialFactorsRecord factors;
  int reportSwitchInRun;
};

void takeTaskAsSaved(TaskAsSaved& t) {
  keepCheckedTask(t.records);
  t.currentSelection = ProgramControl.currentSelection;
  t.xmin = WorldWindow.xmin;
  t.xmax = WorldWindow.xmax;
  t.ymin = WorldWindow.ymin;
  t.ymax = WorldWindow.ymax;
  t.factors = PartialFactors;
  t.reportSwitchInRun = OutputOptions.reportSwitch[kSwitchComputedResults];
}

void putBackTaskAsSaved(const TaskAsSaved& t) {
  putBackCheckedTask(t.records);
  ProgramControl.currentSelection = t.currentSelection;
  WorldWindow.xmin = t.xmin;
  WorldWindow.xmax = t.xmax;
  WorldWindow.ymin = t.ymin;
  WorldWindow.ymax = t.ymax;
  PartialFactors = t.factors;
  OutputOptions.reportSwitch[kSwitchComputedResults] = t.reportSwitchInRun;
}

// The bar of the calculation page at `value`, drawn; remembered for the page.
void setProgress(int value) {
  const int bar = PageWidgetIds.progressBar;
  gui::setProgressValue(bar, value);
  gui::drawWidget(bar);
  if (CalculationRun.progressCount < kRunProgressCapacity)
    CalculationRun.progressValues[CalculationRun.progressCount++] = value;
}

// The slope phase with the stored method under its number in the phase; the
// stored value is back before anything else looks at the state word. The
// factor set-up of the German annex copies the design situation into the
// load-case word for the phase; the task's own load case comes back with
// the method, so that a run leaves the task as it found it.
void runSlopePhaseWithMethod(int situation, int button) {
  const int stored = CalcParameters.slopeMethod;
  const int loadCase = CalcOptions.slopeLoadCase;
  const SlopeMethodTraits& method = slopeMethodTraits(stored);
  if (method.number != 0) CalcParameters.slopeMethod = method.numberInPhase;
  runSlopeStabilityPhase(situation, button);
  CalcParameters.slopeMethod = stored;
  CalcOptions.slopeLoadCase = loadCase;
}

// One step after the wall checks of a situation: state word 0, the call
// unless skipped, the progress value; true when the run goes on.
template <class Call>
bool step(bool wanted, int progress, Call call) {
  ProgramControl.programState = kStateOk;
  if (wanted) call();
  setProgress(progress);
  return ProgramControl.programState != kStateError;
}

// The phases after the two wall checks of a situation (the working factors
// are already reset). The joint checks of situations 2 and 3 run always:
// each result set's joint decides on its own whether its force points to
// the earth side (then it is not examined; checkElementRowJoint). Leaves the
// state word at 1 at the first step that failed, which ends the wall
// sequence and the run.
void runPhasesOfSituation(int situation, int button) {
  switch (situation) {
    case 1:
      step(true, kProgressSituation1Factors, [] {}) &&
          step(true, kProgressSituation1Bearing, [&] { runBearingCapacityPhase(1, button); }) &&
          step(true, kProgressSituation1Slope, [&] { runSlopePhaseWithMethod(1, button); }) &&
          step(true, kProgressSettlement, [] { runSettlementPhase(); });
      break;
    case 2:
      step(true, kProgressSituation2Factors, [] {}) &&
          step(true, kProgressSituation2Bearing, [&] { runBearingCapacityPhase(2, button); }) &&
          step(true, kProgressSituation2Slope, [&] { runSlopePhaseWithMethod(2, button); });
      break;
    default:
      step(true, kProgressSituation3Factors, [] {}) &&
          step(true, kProgressSituation3Bearing, [&] { runBearingCapacityPhase(3, button); });
      break;
  }
}

// Whether an error recorded in this run names a limit of the program or of
// the chosen method rather than a fault of the input.
bool failedOnProgramLimit() {
  const int n = std::clamp(MessageLog.messageCount, 0, kMessageCapacity);
  for (int i = 1; i <= n; ++i) {
    const int number = MessageLog.messageNumbers[i];
    if (isWallListFull(number)) return true;
  }
  return false;
}

// The error box of a failure path and the listing headed by the recorded
// messages; no results stand for the task.
void writeListingAfterFailure(const char* title, const char* text, int viewerWindow, int viewerText,
                              int viewerTree) {
  gui::displayErrorBox(W(title), W(text));
  WindowSettings.batchMode = 0;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  writeInputListing(kListingWithMessages, viewerText, viewerTree);
  gui::drawWindow(viewerWindow);
  MessageLog.resultsWritten = 0;
  ProgramControl.unitTable.outputMode = kOutputInteractive;
}

// The report streams end with "}" and close, then the scratch file; false
// when a closing write failed (the report is not complete).
bool closeReport() {
  if (!writeReportFileLine("}") || !writeViewerLine("}") || !finishReportStreams()) return false;
  closeSlipCircleScratchFile();
  return true;
}

// The end of every run: the viewer and the results page, or the batch page
// and line. A batch run whose windows no one sees shows no viewer.
void showRunResults(int viewerWindow, bool unseen) {
  if (WindowSettings.batchMode == kBatchPageOnly || (unseen && WindowSettings.batchMode > 0)) {
    CalculationRun.batchLineWritten = drawResultsPageAndAppendSummary() ? 1 : 0;
    return;
  }
  callHook(&TaskUiHooks::placeInputResultsViewer, viewerWindow);
  if (WindowSettings.viewerWithoutRoom == 1 && WindowSettings.batchMode == 0) {
    // At a widget font whose pages take the screen's width the viewer would
    // cover the results page and the system view: it stays closed, and the
    // status line says where the report is.
    gui::removeWindow(viewerWindow);
    gui::showStatusNotice(WidgetIds.statusBar,
                          textRecord(kTextReportInViewer) + " " + textRecord(kTextViewerWouldCoverResults));
  } else {
    gui::drawWindow(viewerWindow);
  }
  if (WindowSettings.batchMode > 0)
    CalculationRun.batchLineWritten = drawResultsPageAndAppendSummary() ? 1 : 0;
  else
    drawResultsPage();
  // The pause that lets a person see the batch page; a run without a screen
  // has nobody to show it to.
  if (WindowSettings.batchMode == kBatchAndViewer && gui::windowsOnScreen()) waitSeconds(kBatchWaitSeconds);
}

// The phases of the three situations; the end state of the steps.
int runPhases(int startButton) {
  ProgramControl.programState = kStateOk;
  if (!openSlipCircleScratchFile()) {
    // Message 4630 is recorded; without the file no slip circle can be kept.
    ProgramControl.programState = kStateError;
    return kRunPhaseFailed;
  }
  ProgramControl.deviceWidth = kRunDeviceWidth;
  ProgramControl.deviceHeight = kRunDeviceHeight;
  runWallCheckSequence(startButton, &runPhasesOfSituation);
  if (ProgramControl.programState == kStateError) return kRunPhaseFailed;
  ProgramControl.programState = kStateOk;
  drawForceArrow(startButton);
  return kRunComplete;
}

// The listing and the results report into the two streams, the recorded
// messages and the closing brace. A report that could not be begun or ended
// leaves resultsWritten as it was before the run (the listing marks it when
// it begins).
int writeReport(int viewerText, int viewerTree, int resultsBefore) {
  OutputOptions.reportSwitch[kSwitchComputedResults] = kPrint;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  writeInputListing(kListingInRun, viewerText, viewerTree);
  setProgress(kProgressListing);
  if (ProgramControl.programState == kStateError || !reportStreamsOpen()) {
    MessageLog.resultsWritten = resultsBefore;
    ProgramControl.programState = kStateOk;
    ProgramControl.unitTable.outputMode = kOutputInteractive;
    return kRunListingFailed;
  }
  writeResultsReport(viewerText);
  // A number too wide for its field is no result the reader can take: the
  // report's chapter of warnings says so (and a batch run ends with 4).
  if (CalculationRun.reportFieldsTooWide > 0) reportMessageInt(kMsgReportValueTooWide, CalculationRun.reportFieldsTooWide);
  ProgramControl.unitTable.outputMode = kOutputInteractive;
  finishReport(viewerText, kTextWarningsChapter, kTextErrorsChapter);
  if (!closeReport()) {
    MessageLog.resultsWritten = resultsBefore;
    return kRunReportNotClosed;
  }
  MessageLog.resultsWritten = 1;
  return kRunComplete;
}

// A bearing check that stopped because the ground line in front is too
// short for the failure body: refused with the x the line must reach (error
// kMsgGroundTooShortForBody), found by trial. When no trial computes, the
// body comes out on no line, which is no fault of the line: the phases run
// once more with such a body leaving the bearing check out (with the
// warning that said why), as on a long line. The end state of the steps.
int nameGroundStartOrLeaveOut(int startButton) {
  float x = 0.0f;
  if (findGroundStartByTrials(startButton, x)) {
    reportMessageReal(kMsgGroundTooShortForBody, x);
    ProgramControl.programState = kStateError;
    return kRunPhaseFailed;
  }
  BearingWork.groundTooShort = 0;
  BearingWork.shortLineLeftOut = 1;
  const int state = runPhases(startButton);
  BearingWork.shortLineLeftOut = 0;
  return state;
}

// The calculate command's share before the run: a calculation is a new run
// of the once-per-run rule of the messages, each shown and recorded once.
void calculateTask(int startButton, int viewerWindow, int viewerText, int viewerTree) {
  resetShownMessages(1);
  runCalculation(startButton, viewerWindow, viewerText, viewerTree);
}

// The input check and, when it passes, the phases and the report; the
// listing headed by the messages after a refusal or a failed step. Writes
// CalculationRun.endState.
void checkAndCalculate(int startButton, int viewerWindow, int viewerText, int viewerTree, int resultsBefore) {
  ProgramControl.unitTable.outputMode = kOutputRecording;
  checkInputData(kCheckWholeTask, 0);
  ProgramControl.unitTable.outputMode = kOutputInteractive;
  if (ProgramControl.programState > kStateOk) {
    CalculationRun.endState = kRunInputRefused;
    writeListingAfterFailure(kRefusedTitle, kInputRefusedText, viewerWindow, viewerText, viewerTree);
  } else {
    CalculationRun.endState = runPhases(startButton);
    if (CalculationRun.endState == kRunPhaseFailed && BearingWork.groundTooShort == 1)
      CalculationRun.endState = nameGroundStartOrLeaveOut(startButton);
    if (CalculationRun.endState == kRunComplete) {
      CalculationRun.endState = writeReport(viewerText, viewerTree, resultsBefore);
      // A report whose texts could not all be read holds no results.
      if (CalculationRun.endState == kRunComplete && clearTextDatabaseFaults()) {
        CalculationRun.endState = kRunTextsDamaged;
        MessageLog.resultsWritten = resultsBefore;
        reportDamagedTextDatabase();
      }
    } else {
      const bool limit = failedOnProgramLimit();
      writeListingAfterFailure(limit ? kProgramLimitTitle : kRefusedTitle, limit ? kProgramLimitText : kPhaseFailedText,
                               viewerWindow, viewerText, viewerTree);
    }
  }
}

}  // namespace

void runCalculation(int startButton, int viewerWindow, int viewerText, int viewerTree) {
  CalculationRun = CalculationRunRecord{};
  const int batchAtStart = WindowSettings.batchMode;
  // A batch run without windows on a screen draws its phases and the results
  // page for no one: the screen stays off and the report is not loaded into
  // the viewer (its files and pictures are written as always).
  const bool unseen = batchAtStart > 0 && !gui::windowsOnScreen();
  const bool screenWasOff = gfx::screenOff();
  if (unseen) {
    gfx::setScreenOff(true);
    viewerWindow = 0;
    viewerText = 0;
  }
  const int resultsBefore = MessageLog.resultsWritten;
  // Scratch off the stack, filled and used within this call.
  static TaskAsSaved saved;
  takeTaskAsSaved(saved);
  const int editorOpen = UiState.editorOpen;
  UiState.editorOpen = 0;
  selectGraphicsWindow(kCalcViewWindow, 0);
  gfx::flushGraphics();

  ProgramControl.programState = kStateOk;
  MessageLog.messageCount = 0;
  clearTextDatabaseFaults();
  // Another run calculating the same task now holds its new report: this
  // one ends before it calculates (the box says why), not after.
  if (!reserveReportForRun()) {
    CalculationRun.endState = kRunListingFailed;
  } else {
    checkAndCalculate(startButton, viewerWindow, viewerText, viewerTree, resultsBefore);
  }
  releaseReportReservation();
  putBackTaskAsSaved(saved);
  UiState.editorOpen = editorOpen;
  showRunResults(viewerWindow, unseen);
  gfx::setScreenOff(screenWasOff);
  // A batch run tells its caller whether the task was calculated: the report
  // closed and the batch line appended.
  if (batchAtStart > 0) {
    printBatchSummary(stdout);
    const bool complete = CalculationRun.endState == kRunComplete && CalculationRun.batchLineWritten == 1;
    ProgramControl.programState = complete ? kStateOk : kStateError;
    if (complete && selectedCheckTurnedOff()) {
      CalculationRun.checksNotComputed = 1;
      printChecksNotComputed();
    }
  }
}

void testInputData(int viewerWindow, int viewerText, int viewerTree) {
  ProgramControl.programState = kStateOk;
  resetShownMessages(1);
  MessageLog.messageCount = 0;
  // The listing shows the task as the check repaired it; the task keeps
  // what the user typed.
  // Scratch off the stack, filled and used within this call.
  static CheckedTaskCopy typed;
  keepCheckedTask(typed);
  checkInputData(kCheckWholeTask, 0);
  ProgramControl.unitTable.outputMode = kOutputRecording;
  // The listing closes its streams itself. It overwrites the report file,
  // so the results of the last run no longer stand there (the listing says
  // so in resultsWritten); a file that could not be opened keeps them.
  writeInputListing(kListingWithMessages, viewerText, viewerTree);
  abandonReportStreams();
  putBackCheckedTask(typed);
  callHook(&TaskUiHooks::placeInputResultsViewer, viewerWindow);
  gui::drawWindow(viewerWindow);
  ProgramControl.unitTable.outputMode = kOutputInteractive;
}

void countFieldTooWide(std::string_view field) {
  if (!field.empty() && field.find_first_not_of('*') == std::string_view::npos) ++CalculationRun.reportFieldsTooWide;
}

void installCalculationRun() { taskUiHooks.runCalculation = &calculateTask; }
