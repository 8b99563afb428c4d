#include "input/wall/element_rows.h"

#include <algorithm>
#include <string>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/page_states/calculation_frame.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/tracking/tracked_readers.h"
#include "input/wall/page_reading.h"
#include "input/wall/value_refusal.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/catalogue/element_rows_fill.h"
#include "model/geometry/clamped_int.h"
#include "model/outline/wall_outline.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kElementRowShading = 9;  // refreshInputTableRows: the element-row table
constexpr int kElementRowsTrack = 1;

// Help sketch of the element rows and of the friction coefficients.
constexpr int kElementRowsElementSketch = 18;
constexpr int kFrictionSketch = 17;

int elementRowsTable() { return CallbackWidgetIds.elementRowTable; }

int selectedElement() {
  const int e = WallModel.selectedElement;
  return e >= 1 && e <= std::min(WallModel.catalogueCount, kCatalogueCapacity) ? e : 0;
}

// The rows in the table: up to the last row that holds a value (at most the
// table's 100 rows), without reading anything.
int rowsShownInTable() { return lastFilledRow(elementRowsTable(), 1, kElementRowValues, kElementRowCapacity); }

// The help of the table's column k in row j.
void showColumnHelp(int k, int j) {
  if (k <= 3) {
    showHelpText("[HELP MauerEinzelE]");
    showHelpSketch(kElementRowsElementSketch, k + 1);
  } else if (k <= 5) {
    showHelpText("[HELP MauerEinzelE1]");
    showHelpSketch(kElementRowsElementSketch, k + 1);
  } else if (k == kRowFriction) {
    showHelpText("[HELP MauerEinzelE1]");
    if (j > 1) showHelpSketch(kFrictionSketch, 1);
    if (j == 1) showHelpSketch(kFrictionSketch, 2);
  }
}

// A row inserted or deleted by the buttons: the count entry follows, the
// table is shaded and read back without undo entries (the row operation
// recorded its own), the new active row is highlighted.
void afterRowOperation() {
  gui::setValueSetting(CallbackWidgetIds.elementRowCountEntry, static_cast<float>(WallModel.elementRowCount));
  refreshInputTableRows(kElementRowShading);
  UndoBuffer.recordingSuspended = 1;
  readElementRowTable();
  UndoBuffer.recordingSuspended = 0;
  redrawWallView(ProgramControl.activeRow, 0);
}

// "Anfangswerte": the rows generated anew for the count in the entry.
void generateFromCountEntry() {
  const bool group = openReaderGroup();
  float count = static_cast<float>(WallModel.elementRowCount);
  readValueTracked(CallbackWidgetIds.elementRowCountEntry, count, kElementRowsTrack);
  const int n = clampedInt(count, 0, kElementRowCapacity, 0);
  // Rows the table shows below the new count go, so the table and the
  // count agree when the table is read next.
  const int shown = rowsShownInTable();
  for (int i = n + 1; i <= shown; ++i) {
    for (int k = 1; k <= kElementRowValues; ++k) {
      clearRealCellTracked(elementRowsTable(), k, i);
      WallElements.elementRows(i, k) = 0.0f;
    }
  }
  WallModel.elementRowCount = n;
  if (n >= 1) generateElementRows(n);
  refreshInputTableRows(kElementRowShading);
  gui::drawWidget(elementRowsTable());
  closeReaderGroup(group);
  buildWallOutline();
  redrawWallView(0, 0);
}

// The rows were all deleted: a task file with no rows is read with rows made
// from the selected element (the format has no other meaning for a row count
// of 0), so the status line says what the next opening of the task will show.
void noteTaskWithoutRows(int rowsBefore) {
  if (rowsBefore == 0 || WallModel.elementRowCount != 0) return;
  gui::showStatusNotice(WidgetIds.statusBar,
                        W("Keine Elementreihen mehr: eine Aufgabe, die ohne Elementreihen gespeichert wird, erhält "
                          "beim Öffnen Elementreihen aus dem gewählten Element (Anzahl nach der Wandhöhe)."));
}

}  // namespace

void generateElementRows(int n) {
  const int e = selectedElement();
  if (n < 1 || e == 0) return;
  n = std::min(n, kElementRowCapacity);
  fillElementRowsFromCatalogue(e, n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= kElementRowValues; ++k) setRealCellTracked(elementRowsTable(), k, i, WallElements.elementRows(i, k));
}

namespace {

// The value a row begun by typing takes in column k where nothing was
// typed: the selected catalogue element's (the friction coefficient the
// outer one in row 1, the inner one above), as the rows generated from the
// element hold; without a selected element the row below's. False when
// neither gives one (row 1 without an element).
bool beginningValue(int row, int k, float& value) {
  const int e = selectedElement();
  if (k == kRowFriction && (e != 0 || row == 1)) {
    value = row == 1 ? WallElements.outerFriction : WallElements.innerFriction;
    return true;
  }
  if (e != 0) {
    const float element[] = {0.0f, ElementCatalogue.elementCount[e], ElementCatalogue.elementWidth[e],
                             ElementCatalogue.elementHeight[e], ElementCatalogue.elementWeight[e],
                             ElementCatalogue.elementVoidVolume[e]};
    value = element[k];
    return true;
  }
  if (row < 2) return false;
  value = WallElements.elementRows(row - 1, k);
  return true;
}

// A row below the list into which a value was typed: its cells that hold
// nothing take the values of a row made from the element (beginningValue),
// written undoably, so the new row is a whole row (no width, weight or
// friction of 0 the page does not say) and one undo takes it back with the
// value typed. A cell whose editor is open (Tab moved on into it) is the
// user's to fill.
void completeBegunRow(int i) {
  for (int k = 1; k <= kElementRowValues; ++k) {
    float value = 0.0f;
    if (WallElements.elementRows(i, k) != 0.0f || gui::enqCellEditorOpen(elementRowsTable(), k, i) ||
        !beginningValue(i, k, value) || value == 0.0f)
      continue;
    setRealCellTracked(elementRowsTable(), k, i, value);
    WallElements.elementRows(i, k) = value;
  }
}

// A cell of a row below the list that shows a typed 0 (a cleared cell shows
// nothing): the 0 begins no row, and it is refused with its box as a value
// out of range is, the cell cleared, rather than shown and dropped.
void refuseZeroBelowList(int row, int column) {
  float typed = 0.0f;
  std::string text;
  if (!gui::enqCellSetting(elementRowsTable(), column, row, typed, text) || typed != 0.0f) return;
  if (text.find_first_not_of(' ') == std::string::npos) return;
  if (refuseZeroBeginningRow(elementRowsTable(), row, column)) gui::clearArrayCell(elementRowsTable(), column, row);
}

// The rows of the table into the records; with `refuse` a value typed
// outside the input check's range of its column is refused (the status line
// gives the check's message) and the cell shows the old value again, or
// nothing in a row below the list.
void readElementRows(bool refuse) {
  const bool group = openReaderGroup();
  const int before = WallModel.elementRowCount;
  WallModel.elementRowCount = 0;
  bool shapeChanged = false;
  // The rows run to the last one that holds a value: a row typed with an
  // element count of 0 is a row (the input check names it), and no value the
  // table shows stays out of the task. The rows the list held or holds are
  // read; a row beyond both was never the task's (its old content, left from
  // an earlier task, is nothing undo should bring back).
  const int filled = rowsShownInTable();
  // The cell the user has just changed (a 0 typed below the list begins no
  // row and is refused as a value out of range is).
  const gui::ActionState changed = gui::enqActionState();
  if (refuse && changed.event == gui::kEventChange && changed.row > std::max(filled, before) &&
      changed.row <= kElementRowCapacity)
    refuseZeroBelowList(changed.row, changed.column);
  for (int i = 1; i <= std::min(std::max(filled, before), kElementRowCapacity); ++i) {
    const float width = WallElements.elementRows(i, kRowWidth);
    const float height = WallElements.elementRows(i, kRowHeight);
    bool holdsValue = false;
    for (int k = 1; k <= kElementRowValues; ++k) {
      const float old = WallElements.elementRows(i, k);
      float typed = old;
      if (refuse) readRealCellTracked(elementRowsTable(), k, i, typed, 0);
      if (refuse && refuseElementRowValue(elementRowsTable(), i, k, typed, old)) {
        if (i > before && old == 0.0f)
          gui::clearArrayCell(elementRowsTable(), k, i);
        else
          gui::setCellValue(elementRowsTable(), k, i, old);
      }
      readRealCellTracked(elementRowsTable(), k, i, WallElements.elementRows(i, k), kElementRowsTrack);
      holdsValue = holdsValue || WallElements.elementRows(i, k) != 0.0f;
    }
    // A row begun by typing is made whole; not while undo reads the cells
    // it put back.
    if (refuse && holdsValue && i > before && UndoBuffer.undoRunning != 1) completeBegunRow(i);
    if (WallElements.elementRows(i, kRowWidth) != width || WallElements.elementRows(i, kRowHeight) != height)
      shapeChanged = true;
    if (i <= filled && holdsValue) WallModel.elementRowCount = i;
  }
  // Rows behind the list hold nothing a later reading could compare with.
  for (int i = WallModel.elementRowCount + 1; i <= kElementRowCapacity; ++i)
    for (int k = 1; k <= kElementRowValues; ++k) WallElements.elementRows(i, k) = 0.0f;
  if (WallModel.elementRowCount != before) {
    ProgramControl.currentSelection = std::min(WallModel.elementRowCount + 1, kElementRowCapacity);
    refreshInputTableRows(kElementRowShading);
    setValueTracked(CallbackWidgetIds.elementRowCountEntry, static_cast<float>(WallModel.elementRowCount));
  }
  if (shapeChanged) {
    buildWallOutline();
    redrawWallView(ProgramControl.currentSelection, ProgramControl.currentSubSelection);
  }
  clearCalculationPicture();
  closeReaderGroup(group);
}

}  // namespace

void readElementRowTable() { readElementRows(false); }

void updateElementRowsForElement(int code, float newValue, float oldValue) {
  // While undo re-reads the pages the table already shows the rows as they
  // were before the change: writing the new value would undo the undo.
  const int count = UndoBuffer.undoRunning == 1 ? 0 : std::min(WallModel.elementRowCount, kElementRowCapacity);
  if (code >= 1 && code <= 5) {
    for (int i = 1; i <= count; ++i)
      if (WallElements.elementRows(i, code) == oldValue) setRealCellTracked(elementRowsTable(), code, i, newValue);
  } else if (code == 7) {
    for (int i = 2; i <= count; ++i)
      if (WallElements.elementRows(i, kRowFriction) == oldValue)
        setRealCellTracked(elementRowsTable(), kRowFriction, i, newValue);
  } else if (code == 6 && UndoBuffer.undoRunning != 1) {
    setRealCellTracked(elementRowsTable(), kRowFriction, 1, newValue);
  }
  readElementRowTable();
}

void onElementRowTableEvent(int widget, int /*kind*/) {
  ProgramControl.activeWidget = widget;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int rowsBefore = WallModel.elementRowCount;
  if (widget == c.elementRowTable) trackActiveCell();
  // What the user typed into the table is held to the input check's ranges.
  readElementRows(widget == c.elementRowTable);
  if (widget == c.elementRowTable) {
    showColumnHelp(ProgramControl.activeColumn, ProgramControl.activeRow);
    redrawWallView(ProgramControl.activeRow, 0);
  } else if (widget == c.insertElementRowButton) {
    insertTableRow(elementRowsTable(), kElementRowCapacity, WallModel.elementRowCount, kElementRowValues, nullptr, 0);
    afterRowOperation();
  } else if (widget == c.deleteElementRowButton) {
    deleteTableRow(elementRowsTable(), kElementRowCapacity, WallModel.elementRowCount, kElementRowValues, nullptr, 0);
    afterRowOperation();
  } else if (widget == c.initialValuesButton) {
    generateFromCountEntry();
  }
  noteTaskWithoutRows(rowsBefore);
}
