#include "input/loads/load_tables.h"

#include <algorithm>

#include "input/loads/load_choice_cells.h"
#include "input/page_states/calculation_frame.h"
#include "input/page_states/widget_states.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/settings_widget_states.h"
#include "input/tracking/undo_buffer.h"
#include "input/tracking/tracked_readers.h"
#include "input/wall/page_reading.h"
#include "kit/gui/controls.h"
#include "model/records/calc_options.h"
#include "model/records/editing_state.h"
#include "model/records/load_tables.h"
#include "model/records/output_options.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kTrack = 1;
constexpr int kChoiceMode = 1;
constexpr int kOn = 1;   // list switches and choice words
constexpr int kOff = 2;

// Codes of refreshInputTableRows and updateInputWidgetStates.
constexpr int kLoadTablesLineLoadRows = 5;
constexpr int kLoadTablesSurfaceLoadRows = 6;
constexpr int kLoadTablesPointLoadRows = 7;
constexpr int kLoadTablesWindLoadRows = 8;
constexpr int kStatesChecksPage = 3;
constexpr int kStatesOutputPage = 4;

int onOff(int count) { return count >= 1 ? kOn : kOff; }

// Program-made toggle changes that undo can take back: read untracked, set,
// read tracked into the stored choice word.
void switchToggleTracked(int toggle, int& choice, int state) {
  int scratch = choice;
  readToggleTracked(toggle, scratch, kChoiceMode, 0);
  gui::setToggleSwitch(toggle, state);
  scratch = choice;
  readToggleTracked(toggle, scratch, kChoiceMode, kTrack);
  choice = scratch;
}

// A switch the program sets for a load edit (the variant with the variable
// loads, the report's wall-load data), recorded with the user's action that
// caused it: also when a row operation reads its table without recording
// (then in the operation's own group). While undo reads the pages the switch
// already shows what the task gets back: nothing is derived then. False
// when nothing was set.
bool switchForLoadEdit(int toggle, int& choice, int state) {
  if (UndoBuffer.undoRunning == 1) return false;
  const int suspended = UndoBuffer.recordingSuspended;
  const bool rejoin = suspended == 1 && UndoBuffer.grouping == 0;
  UndoBuffer.recordingSuspended = 0;
  if (rejoin) resumeUndoGroup();
  switchToggleTracked(toggle, choice, state);
  if (rejoin) endUndoGroup();
  UndoBuffer.recordingSuspended = suspended;
  return true;
}

void switchVariant(int state) {
  if (switchForLoadEdit(CallbackWidgetIds.variableLoadsToggle, CalcOptions.variableLoadsOn, state))
    CalcOptions.variableLoadsOn = state == 1 ? kOn : kOff;
}

// A flag turned variable switches the variant with the variable loads on.
void variableLoadSeen() {
  if (CalcOptions.variableLoadsOn == kOn && gui::enqToggleSwitch(CallbackWidgetIds.variableLoadsToggle) == 1) return;
  switchVariant(1);
}

// Without a variable load (or a wind load) the variant with the variable
// loads goes off at once, undoably, as it comes on with the first one. (The
// checks page switched it off only at its next reading, after the load edit
// and without an undo entry.) While undo reads the pages the toggle already
// shows what the task gets back.
void noVariableLoadLeft() {
  if (CalcOptions.variableLoadsOn != kOn || loadRowsMarkVariable()) return;
  switchVariant(0);
}

// The switches of the rows below a list say "nein" (tracked, so that undo
// gives a row back with its switch): a row typed there later is a
// permanent load until its switch is clicked, never variable by a switch
// left "ja" out of sight.
void spareSwitchesOff(const int* toggles, int rows, int count) {
  for (int r = std::max(count, 0) + 1; r <= rows; ++r) {
    const int toggle = toggles[r - 1];
    if (gui::enqToggleSwitch(toggle) != 1) continue;
    int flag = kVariableLoad;
    gui::setToggleSwitch(toggle, 0);
    readToggleTracked(toggle, flag, kChoiceMode, kTrack);
    showChoiceText(toggle, kPermanentLoad);
  }
}

// Reads a used row's toggle into its flag. always: the text is set and the
// flags count as changed on every reading (line loads); otherwise only when
// the flag differs from the stored one. True when marked changed.
bool readRowFlag(int toggle, int& flag, bool always) {
  const int before = flag;
  readToggleTracked(toggle, flag, kChoiceMode, kTrack);
  if (!always && flag == before) return false;
  showChoiceText(toggle, flag);
  if (flag == kVariableLoad && before != kVariableLoad) variableLoadSeen();
  return true;
}

// After a list's count changed: the selection past the list, the table
// shaded.
void countChanged(int count, int rows, int shading) {
  ProgramControl.currentSelection = std::min(count + 1, rows);
  refreshInputTableRows(shading);
}

// The wall loads behind those the point-load table showed: a copy, so
// that reading the table's rows cannot overwrite them.
struct LoadsBehindTable {
  int count = 0;
  float x[kWallLoadCapacity], y[kWallLoadCapacity], h[kWallLoadCapacity], v[kWallLoadCapacity];
  int flag[kWallLoadCapacity];
};

void takeLoadsBehindTable(LoadsBehindTable& b, int shown, int count) {
  const LoadTablesRecord& T = LoadTables;
  b.count = std::clamp(count - shown, 0, kWallLoadCapacity - shown);
  for (int i = 0; i < b.count; ++i) {
    const int k = shown + 1 + i;
    b.x[i] = T.wallLoadX[k], b.y[i] = T.wallLoadY[k];
    b.h[i] = T.wallLoadForce(k, kLoadH), b.v[i] = T.wallLoadForce(k, kLoadV);
    b.flag[i] = T.wallLoadFlag[k];
  }
}

// They follow the `shown` rows the table holds now; the list ends with them
// (at most its 100 loads).
void putLoadsBehindTable(const LoadsBehindTable& b, int shown) {
  LoadTablesRecord& T = LoadTables;
  const int n = std::min(b.count, kWallLoadCapacity - shown);
  for (int i = 0; i < n; ++i) {
    const int k = shown + 1 + i;
    T.wallLoadX[k] = b.x[i], T.wallLoadY[k] = b.y[i];
    T.wallLoadForce(k, kLoadH) = b.h[i], T.wallLoadForce(k, kLoadV) = b.v[i];
    T.wallLoadFlag[k] = b.flag[i];
  }
  T.wallLoadCount = shown + n;
  T.wallLoadRowsShown = shown;
}

}  // namespace

void readGroundLoadTables() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  PageWidgetIdsRecord& p = PageWidgetIds;
  LoadTablesRecord& T = LoadTables;
  const bool group = openReaderGroup();
  bool flagsChanged = false;

  // Each list runs to the last row that holds a value; the rows it held or
  // holds are read (a row beyond both was never the task's: its old content
  // is nothing undo should bring back). The rows' switches follow.
  int before = T.lineLoadCount;
  T.lineLoadCount = 0;
  int filled = lastFilledRow(c.lineLoadTable, 1, 2, kLineLoadCapacity);
  for (int r = 1; r <= std::min(std::max(filled, before), kLineLoadCapacity); ++r) {
    readCoordinateCellTracked(c.lineLoadTable, 1, r, T.lineLoadX[r], kTrack);
    readRealCellTracked(c.lineLoadTable, 2, r, T.lineLoadValue[r], kTrack);
    if (r <= filled && (T.lineLoadX[r] != 0.0f || T.lineLoadValue[r] != 0.0f)) T.lineLoadCount = r;
  }
  for (int r = 1; r <= T.lineLoadCount; ++r)
    flagsChanged = readRowFlag(p.lineLoadChoiceCells[r], T.lineLoadFlag[r], true) || flagsChanged;
  // Rows behind the list hold nothing: a row that left it (deleted, or
  // emptied at the end) leaves no old value for a later reading to compare
  // with, which undo would bring back.
  for (int r = T.lineLoadCount + 1; r <= kLineLoadCapacity; ++r) {
    T.lineLoadX[r] = T.lineLoadValue[r] = 0.0f;
    T.lineLoadFlag[r] = 0;
  }
  CalcOptions.lineLoadsOn = onOff(T.lineLoadCount);
  if (T.lineLoadCount != before) {
    countChanged(T.lineLoadCount, kLineLoadCapacity, kLoadTablesLineLoadRows);
    updateInputWidgetStates(kStatesOutputPage);
  }
  attachChoiceCells(c.lineLoadTable, 3, p.lineLoadChoiceCells.data(), kLineLoadChoiceRows, T.lineLoadCount);
  spareSwitchesOff(p.lineLoadChoiceCells.data(), kLineLoadChoiceRows, T.lineLoadCount);

  before = T.surfaceLoadCount;
  T.surfaceLoadCount = 0;
  filled = lastFilledRow(c.surfaceLoadTable, 1, 4, kSurfaceLoadCapacity);
  for (int r = 1; r <= std::min(std::max(filled, before), kSurfaceLoadCapacity); ++r) {
    readCoordinateCellTracked(c.surfaceLoadTable, 1, r, T.surfaceLoadX(r, kLoadStart), kTrack);
    readCoordinateCellTracked(c.surfaceLoadTable, 2, r, T.surfaceLoadX(r, kLoadEnd), kTrack);
    readRealCellTracked(c.surfaceLoadTable, 3, r, T.surfaceLoadValue(r, kLoadStart), kTrack);
    readRealCellTracked(c.surfaceLoadTable, 4, r, T.surfaceLoadValue(r, kLoadEnd), kTrack);
    if (r <= filled && (T.surfaceLoadX(r, kLoadStart) != 0.0f || T.surfaceLoadX(r, kLoadEnd) != 0.0f ||
                        T.surfaceLoadValue(r, kLoadStart) != 0.0f || T.surfaceLoadValue(r, kLoadEnd) != 0.0f))
      T.surfaceLoadCount = r;
  }
  for (int r = 1; r <= T.surfaceLoadCount; ++r)
    flagsChanged = readRowFlag(p.surfaceLoadChoiceCells[r], T.surfaceLoadFlag[r], false) || flagsChanged;
  for (int r = T.surfaceLoadCount + 1; r <= kSurfaceLoadCapacity; ++r) {
    T.surfaceLoadX(r, kLoadStart) = T.surfaceLoadX(r, kLoadEnd) = 0.0f;
    T.surfaceLoadValue(r, kLoadStart) = T.surfaceLoadValue(r, kLoadEnd) = 0.0f;
    T.surfaceLoadFlag[r] = 0;
  }
  CalcOptions.surfaceLoadsOn = onOff(T.surfaceLoadCount);
  if (T.surfaceLoadCount != before) {
    countChanged(T.surfaceLoadCount, kSurfaceLoadCapacity, kLoadTablesSurfaceLoadRows);
    updateInputWidgetStates(kStatesOutputPage);
  }
  attachChoiceCells(c.surfaceLoadTable, 5, p.surfaceLoadChoiceCells.data(), kSurfaceLoadChoiceRows,
                    T.surfaceLoadCount);
  spareSwitchesOff(p.surfaceLoadChoiceCells.data(), kSurfaceLoadChoiceRows, T.surfaceLoadCount);

  noVariableLoadLeft();
  if (flagsChanged) updateInputWidgetStates(kStatesChecksPage);
  clearCalculationPicture();
  closeReaderGroup(group);
}

void readWallLoadTables() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  PageWidgetIdsRecord& p = PageWidgetIds;
  LoadTablesRecord& T = LoadTables;
  const bool group = openReaderGroup();
  bool flagsChanged = false;

  const int countBefore = T.wallLoadCount;
  const int shownBefore = std::clamp(T.wallLoadRowsShown, 0, kWallLoadChoiceRows);
  LoadsBehindTable behind;
  takeLoadsBehindTable(behind, shownBefore, countBefore);
  // Rows the table did not show were empty: their old content is 0.
  for (int r = shownBefore + 1; r <= kWallLoadChoiceRows; ++r) {
    T.wallLoadX[r] = T.wallLoadY[r] = 0.0f;
    T.wallLoadForce(r, kLoadH) = T.wallLoadForce(r, kLoadV) = 0.0f;
    T.wallLoadFlag[r] = 0;
  }
  int shown = 0;
  const int filled = lastFilledRow(c.wallPointLoadTable, 1, 4, kWallLoadChoiceRows);
  for (int r = 1; r <= std::max(filled, shownBefore); ++r) {
    readCoordinateCellTracked(c.wallPointLoadTable, 1, r, T.wallLoadX[r], kTrack);
    readCoordinateCellTracked(c.wallPointLoadTable, 2, r, T.wallLoadY[r], kTrack);
    readRealCellTracked(c.wallPointLoadTable, 3, r, T.wallLoadForce(r, kLoadH), kTrack);
    readRealCellTracked(c.wallPointLoadTable, 4, r, T.wallLoadForce(r, kLoadV), kTrack);
    if (r <= filled && (T.wallLoadX[r] != 0.0f || T.wallLoadY[r] != 0.0f || T.wallLoadForce(r, kLoadH) != 0.0f ||
                        T.wallLoadForce(r, kLoadV) != 0.0f))
      shown = r;
  }
  for (int r = 1; r <= shown; ++r)
    flagsChanged = readRowFlag(p.wallLoadChoiceCells[r], T.wallLoadFlag[r], false) || flagsChanged;
  putLoadsBehindTable(behind, shown);
  CalcOptions.wallLoadsOn = onOff(T.wallLoadCount);
  if (T.wallLoadCount != countBefore) countChanged(shown, kWallLoadChoiceRows, kLoadTablesPointLoadRows);
  attachChoiceCells(c.wallPointLoadTable, 5, p.wallLoadChoiceCells.data(), kWallLoadChoiceRows, shown);
  spareSwitchesOff(p.wallLoadChoiceCells.data(), kWallLoadChoiceRows, shown);

  const int windBefore = T.windLoadCount;
  T.windLoadCount = 0;
  const int windRows = lastFilledRow(c.windLoadTable, 1, 4, kWindLoadCapacity);
  for (int r = 1; r <= std::min(std::max(windRows, windBefore), kWindLoadCapacity); ++r) {
    readCoordinateCellTracked(c.windLoadTable, 1, r, T.windTopY[r], kTrack);
    readCoordinateCellTracked(c.windLoadTable, 2, r, T.windBottomY[r], kTrack);
    readRealCellTracked(c.windLoadTable, 3, r, T.windTopPressure[r], kTrack);
    readRealCellTracked(c.windLoadTable, 4, r, T.windBottomPressure[r], kTrack);
    if (r <= windRows && (T.windTopY[r] != 0.0f || T.windBottomY[r] != 0.0f || T.windTopPressure[r] != 0.0f ||
                          T.windBottomPressure[r] != 0.0f))
      T.windLoadCount = r;
  }
  for (int r = T.windLoadCount + 1; r <= kWindLoadCapacity; ++r)
    T.windTopY[r] = T.windBottomY[r] = T.windTopPressure[r] = T.windBottomPressure[r] = 0.0f;
  CalcOptions.windLoadsOn = onOff(T.windLoadCount);
  const bool windChanged = T.windLoadCount != windBefore;
  if (windChanged) countChanged(T.windLoadCount, kWindLoadCapacity, kLoadTablesWindLoadRows);

  // The variant switch first, recorded: the checks page's states would
  // switch it off unrecorded.
  noVariableLoadLeft();
  if (flagsChanged || windChanged) updateInputWidgetStates(kStatesChecksPage);
  if (windChanged) updateInputWidgetStates(kStatesOutputPage);
  if (CalcOptions.wallLoadsOn == kOff && CalcOptions.windLoadsOn == kOff &&
      switchForLoadEdit(c.wallForceDataToggle, OutputOptions.reportSwitch[kSwitchWallLoadData], 0))
    OutputOptions.reportSwitch[kSwitchWallLoadData] = kOmit;
  clearCalculationPicture();
  closeReaderGroup(group);
}
