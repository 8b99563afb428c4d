#include "views/batch_results.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "bearing/bearing_cases.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/append_file.h"
#include "kit/base/cp1252.h"
#include "kit/base/file_cause.h"
#include "kit/base/files_in_use.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "kit/settings/folders.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/run_results.h"
#include "verdicts/check_verdicts.h"
#include "views/input_views.h"
#include "views/results_text.h"
#include "views/result_fields.h"
#include "views/view_frame.h"
#include "wall/resultants.h"

namespace {

constexpr int kFieldCount = 11;

// Cells of the batch page: labels at column 30, values at 200, the field
// rows 20 apart from row 40. The page shows the values of the line, base
// sliding too as the one value that decides the check.
constexpr int kLabelColumn = 30;
constexpr int kValueColumn = 200;
constexpr int kFirstRow = 40;
constexpr int kRowStep = 20;

// Text records of the page.
constexpr int kHeadingRecord = 6249;
constexpr int kBasePressureRecord = 1635;
constexpr int kBearingRecord = 1212;
constexpr int kSlidingRecord = 1118;
constexpr int kOverturningRecord = 2064;  // its first word: "Kippen"
constexpr int kOverturningCharacters = 6;
constexpr int kSlopeRecord = 7041;
constexpr int kSettlementRecord = 4619;

struct BatchField {
  int record;      // label
  int characters;  // of the label's record; 0 all
  bool on;         // the field's check is switched on: label drawn, value written
  std::string text;  // the ten columns; blank when no value
};

std::string blankField() { return std::string(kResultFieldWidth, ' '); }

std::string slopeField(int situation) {
  if (!slopeResultKept(situation)) return blankField();
  if (slopeResultNotConverged(situation)) return notConvergedField();
  return resultField(shownSlopeResult(situation), 3);
}

// A joint's sliding or overturning as the line gives it: a number always,
// the value of the case that decides it, 0.00 where neither case gives one
// (a utilisation without sliding load; no overturning moment, or an
// overturning value of 99.9 or more; a joint not examined), for which the
// summary shows "-"; a sliding safety without sliding load is the joint's
// 99.90 (the summary's "-" too). A blank field is a check switched off.
std::string jointField(float value) { return resultField(value, 2); }

std::string meanSettlementField() {
  float left = 0.0f, right = 0.0f;
  shownSettlement(left, right);
  return resultField((left + right) * 100.0f * 0.5f, 2);
}

std::array<BatchField, kFieldCount> batchFields() {
  const CalcOptionsRecord& o = CalcOptions;
  const bool sliding = o.slidingCheckOn == kYes;
  const bool overturning = o.overturningCheckOn == kYes;
  const bool slope = o.slopeCheckOn == kYes;
  std::array<BatchField, kFieldCount> f{};
  f[0] = {kBasePressureRecord, 0, true,
          baseResultantMeetsBase(2) ? resultField(RunResults.set[2].basePressure[11], 2) : blankField()};
  // The checks the run makes without and with the variable loads show the
  // case that decides them (verdicts/check_verdicts.h).
  f[1] = {kBearingRecord, 0, o.bearingCheckOn == kYes, resultField(decidingBearing().value, 2)};
  const DecidingValue baseSliding = decidingBaseSliding();
  f[2] = {kSlidingRecord, 0, sliding, baseSliding.exists ? resultField(baseSliding.value, 2) : blankField()};
  f[3] = {kOverturningRecord, kOverturningCharacters, overturning, resultField(decidingEccentricity().value, 3)};
  f[4] = {kSlopeRecord, 0, slope, slopeField(1)};
  f[5] = {kSettlementRecord, 0, o.settlementCheckOn == kYes, meanSettlementField()};
  f[6] = {kSlidingRecord, 0, sliding, jointField(jointSlidingField(kFoundationJoint))};
  f[7] = {kOverturningRecord, kOverturningCharacters, overturning, jointField(jointOverturningField(kFoundationJoint))};
  f[8] = {kSlopeRecord, 0, slope, slopeField(2)};
  f[9] = {kSlidingRecord, 0, sliding, jointField(jointSlidingField(kRowJoint12))};
  f[10] = {kOverturningRecord, kOverturningCharacters, overturning, jointField(jointOverturningField(kRowJoint12))};
  for (BatchField& field : f)
    if (!field.on) field.text = blankField();
  // The checks of the base that a resultant beyond the base turned off have
  // no value: blank (exit status 3 says so); the joints above the foundation
  // were computed.
  if (foundationChecksTurnedOff())
    for (int i : {1, 3, 5}) f[i].text = blankField();
  // Base sliding needs the base's forces only: under 3522 it has its value.
  if (baseSlidingLeftOut(o.slidingCheckOn)) f[2].text = blankField();
  // Under 3522 a resultant of the calculation misses the base: the mean base
  // pressure is no result of the checks of the base either, whichever set's
  // resultant it was.
  if (foundationChecksTurnedOffBy() == kMsgResultantBeyondBase) f[0].text = blankField();
  if (bearingCheckLeftOut()) f[1].text = blankField();
  return f;
}

void drawPage(const std::array<BatchField, kFieldCount>& fields) {
  const int heading = viewColour(2);
  const int colour = viewColour(3);
  drawResultRecord(kLabelColumn, 20, kHeadingRecord, heading, kTextLarge);
  for (int i = 0; i < kFieldCount; ++i) {
    const BatchField& f = fields[i];
    if (!f.on) continue;
    const int row = kFirstRow + kRowStep * i;
    drawResultRecord(kLabelColumn, row, f.record, colour, kTextLarge, f.characters);
    drawResultText(kValueColumn, row, f.text, colour, kTextLarge);
  }
}

// The page of the last calculation; false when there is none to show.
bool drawPageOfLastCalculation() {
  ProgramControl.currentView = kBatchResultsView;
  if (MessageLog.resultsWritten != 1) return false;
  selectGraphicsWindow(kCalcViewWindow, 0);
  fitResultsPageWindow();
  drawPage(batchFields());
  gfx::flushGraphics();
  return true;
}

// Why the line could not be appended to `path` (native, absolute), in
// Windows-1252 words after "angehängt werden: ": the protection the user
// set, what stands under the name, or the system's error number of the
// failed call (error 0: the file is of another kind).
std::string resultsFileCause(const std::string& path, appendfile::Refusal why, int error) {
  namespace fs = std::filesystem;
  if (why == appendfile::Refusal::kProtected)
    return W("sie ist schreibgeschützt (sie hat keine Schreibberechtigung) und wird nicht verändert");
  std::error_code ec;
  const bool present = fs::exists(fs::status(path, ec));
  const bool link = fs::is_symlink(fs::symlink_status(path, ec));
  if (present && !fs::is_regular_file(fs::status(path, ec)))
    return "sie " + datafile::causeText(datafile::Check::kNotRegular, path);
  if (link && !present) return "sie " + datafile::causeText(datafile::Check::kMissing, path);
  if (!present && error != 0) return datafile::createRefusedText(path, error);
  if (error == EACCES || error == EPERM) return "sie darf nicht beschrieben werden (" + datafile::systemCauseText(error) + ")";
  if (error != 0) return datafile::systemCauseText(error);
  return "sie " + datafile::causeText(datafile::inspect(path), path);
}

// The line was not appended: a box names the file and the cause (standard
// error in a batch run), and message 4640 goes into the run's messages
// without a box of its own, so that the run fails and a script finds it.
void refuseResultsFile(appendfile::Refusal why, int error) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(kBatchResultsFile, ec);
  const std::string path = ec ? std::string(kBatchResultsFile) : absolute.string();
  gui::displayErrorBox(W(datafile::kOpenFailedTitle), W("Die Ergebniszeile kann nicht an die Datei ") +
                                                          cp1252::fromUtf8(path) + W(" angehängt werden: ") +
                                                          resultsFileCause(path, why, error) + ".");
  const int savedMode = ProgramControl.unitTable.outputMode;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  reportMessage(kResultsFileMessage);
  ProgramControl.unitTable.outputMode = savedMode;
}

}  // namespace

std::string composeBatchResultsLine() {
  std::string line;
  line.reserve(kBatchLineLength);
  for (const BatchField& f : batchFields()) line += f.text;
  return line;
}

void drawBatchResultsPage() { drawPageOfLastCalculation(); }

std::vector<int> batchFieldsTooWide() {
  std::vector<int> fields;
  int k = 0;
  for (const BatchField& f : batchFields()) {
    ++k;
    if (f.text.find('*') != std::string::npos) fields.push_back(k);
  }
  return fields;
}

bool drawResultsPageAndAppendSummary() {
  if (!drawPageOfLastCalculation()) return false;
  // A message of the run had no entry in the catalogue: whether it was a
  // warning or an error is unknown, so the run takes no line and fails.
  if (ShownMessages.entryMissing == 1) return false;
  const std::string record = composeBatchResultsLine() + "\n";
  // The task and its report as they stand now join the files the run reads:
  // none of them takes the line, whatever link leads there.
  filesinuse::notePath(folders::nativePath(cp1252::toUtf8(TaskPaths.taskPath.trimmed())));
  filesinuse::notePath(folders::nativePath(cp1252::toUtf8(TaskPaths.reportPath.trimmed())));
  appendfile::Refusal why = appendfile::Refusal::kNone;
  int error = 0;
  if (!appendfile::appendRecord(kBatchResultsFile, record, &why, &error)) {
    if (why == appendfile::Refusal::kInUse)
      reportMessage(kResultsFileInUseMessage);
    else
      refuseResultsFile(why, error);
    return false;
  }
  for (const int field : batchFieldsTooWide()) reportMessageInt(kResultsValueTooWideMessage, field);
  return true;
}
