#include "input/wall/catalogue_page.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/page_states/calculation_frame.h"
#include "input/page_states/widget_states.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/tracking/tracked_readers.h"
#include "input/wall/catalogue_file.h"
#include "input/wall/page_reading.h"
#include "input/wall/value_refusal.h"
#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/base/offset_array.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/refusal_notice.h"

namespace {

constexpr int kCataloguePageTrack = 1;
constexpr int kCatalogueShading = 2;
constexpr int kStatesElementSystems = 2;
constexpr int kElementSketch = 18;

int cataloguePageTable() { return CallbackWidgetIds.catalogueTable; }

// The table as the row buttons see it: names cut to 35 characters and the
// five values, rows 1..count.
struct WorkRow {
  FixedText<kCatalogueNameUsed> name;
  float values[5];
};
struct CatalogueWork {
  Arr<WorkRow, 1, kCatalogueCapacity> rows;
};

void readTableIntoWork(CatalogueWork& work, int n) {
  for (int i = 1; i <= n; ++i) {
    float value = 0.0f;
    std::string text;
    gui::enqCellSetting(cataloguePageTable(), kCatalogueNameColumn, i, value, text);
    work.rows[i].name = text;
    for (int k = 0; k < 5; ++k) {
      gui::enqCellSetting(cataloguePageTable(), kCatalogueCountColumn + k, i, value, text);
      work.rows[i].values[k] = value;
    }
  }
}

// The records take work rows 1..n; the table is emptied and rows 1..n
// written again, without undo entries; the active cell goes back.
void takeWorkRows(const CatalogueWork& work, int n, int column, int row) {
  WallModel.catalogueCount = n;
  for (int i = 1; i <= n; ++i) {
    ElementCatalogueNames.names[i] = work.rows[i].name.view();
    for (int k = 0; k < 5; ++k) setCatalogueValue(i, kCatalogueCountColumn + k, work.rows[i].values[k]);
  }
  for (int i = 1; i <= kCatalogueCapacity; ++i)
    for (int k = 1; k <= 6; ++k) clearArrayCell(cataloguePageTable(), k, i);
  for (int i = 1; i <= n; ++i) {
    gui::setCellText(cataloguePageTable(), kCatalogueNameColumn, i, std::string(work.rows[i].name.trimmed()));
    for (int k = 0; k < 5; ++k) gui::setCellValue(cataloguePageTable(), kCatalogueCountColumn + k, i, work.rows[i].values[k]);
  }
  refreshInputTableRows(kCatalogueShading);
  gui::drawWidget(cataloguePageTable());
  gui::setActiveCell(cataloguePageTable(), column, row);
  MessageLog.inputModified = 1;
  // A row inserted or deleted is an accepted action: a refusal shown before
  // is old.
  clearValueRefusal(cataloguePageTable());
  writeElementCatalogue();
}

// A longer name typed into the table shows what the catalogue keeps of it.
void showKeptName(int row, const FixedText<kCatalogueNameUsed>& kept) {
  float value = 0.0f;
  std::string text;
  gui::enqCellSetting(cataloguePageTable(), kCatalogueNameColumn, row, value, text);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  if (static_cast<int>(text.size()) > kCatalogueNameUsed)
    gui::setCellText(cataloguePageTable(), kCatalogueNameColumn, row, std::string(kept.trimmed()));
}

// The table's active cell, 0 counting as 1.
void cataloguePageActiveCell(int& column, int& row) {
  gui::enqActiveCell(cataloguePageTable(), column, row);
  column = std::max(column, 1);
  row = std::max(row, 1);
}

// True when row `row` of the table shows a name or a value other than 0.
bool rowShowsAnything(int row) {
  float value = 0.0f;
  std::string text;
  gui::enqCellSetting(cataloguePageTable(), kCatalogueNameColumn, row, value, text);
  if (text.find_first_not_of(std::string(" \0", 2)) != std::string::npos) return true;
  for (int column = kCatalogueCountColumn; column <= kCatalogueVoidColumn; ++column) {
    gui::enqCellSetting(cataloguePageTable(), column, row, value, text);
    if (value != 0.0f) return true;
  }
  return false;
}

// The last row of the table that shows anything; 0 for an empty table. The
// catalogue runs to it: a field of 0 or a blank name ends no list, only rows
// that are wholly empty do.
int lastRowShowingAnything() {
  for (int row = kCatalogueCapacity; row >= 1; --row)
    if (rowShowsAnything(row)) return row;
  return 0;
}

void emptyEntryRecords(int element) {
  ElementCatalogueNames.names[element].blank();
  for (int column = kCatalogueCountColumn; column <= kCatalogueVoidColumn; ++column)
    setCatalogueValue(element, column, 0.0f);
}

bool entryHoldsAnything(int element) {
  const std::string_view name = ElementCatalogueNames.names[element].sub(1, kCatalogueNameUsed);
  if (name.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos) return true;
  for (int column = kCatalogueCountColumn; column <= kCatalogueVoidColumn; ++column)
    if (catalogueValue(element, column) != 0.0f) return true;
  return false;
}

// Reads row `row` into its entry (name and five values, tracked). A value
// its file field cannot hold (message 7200, a box) and a count of 0 or less
// (the status line) are refused: the cell shows the old value again, or
// nothing in a row below the list (`below`) that had none. True when a value
// changed.
bool readCatalogueRow(int row, bool below) {
  FixedText<kCatalogueNameUsed> name;
  name = ElementCatalogueNames.names[row].sub(1, kCatalogueNameUsed);
  readTextCellTracked(cataloguePageTable(), kCatalogueNameColumn, row, name, kCataloguePageTrack);
  ElementCatalogueNames.names[row] = name.view();
  showKeptName(row, name);
  bool changed = false;
  for (int column = kCatalogueCountColumn; column <= kCatalogueVoidColumn; ++column) {
    const float old = catalogueValue(row, column);
    float value = old;
    float typed = 0.0f;
    readRealCellTracked(cataloguePageTable(), column, row, typed, 0);
    bool refused = false;
    if (typed != old && !catalogueValueFits(column, typed)) {
      showRefusedValueBox(kMsgCatalogueValueTooWide, row, column);
      refused = true;
    } else if (column == kCatalogueCountColumn) {
      refused = refuseCatalogueCount(cataloguePageTable(), row, typed, old);
    }
    if (refused && below && old == 0.0f) clearArrayCell(cataloguePageTable(), column, row);
    else if (refused) gui::setCellValue(cataloguePageTable(), column, row, old);
    readRealCellTracked(cataloguePageTable(), column, row, value, kCataloguePageTrack);
    if (value != old) changed = true;
    setCatalogueValue(row, column, value);
  }
  return changed;
}

}  // namespace

void readCatalogueTable() {
  const bool group = openReaderGroup();
  const int before = std::clamp(WallModel.catalogueCount, 0, kCatalogueCapacity);
  // The rows the list held or holds are read. A row below the list was never
  // an entry: what its records kept of an earlier list is nothing to compare
  // with (nor for undo to give back).
  const int rows = std::max(lastRowShowingAnything(), before);
  bool valueChanged = false;
  int count = 0;
  for (int i = 1; i <= rows; ++i) {
    if (i > before) emptyEntryRecords(i);
    if (readCatalogueRow(i, i > before)) valueChanged = true;
    if (entryHoldsAnything(i)) count = i;
  }
  WallModel.catalogueCount = count;
  // The file is written only for a value the user changed in the table. A
  // table that holds fewer entries than the records (a file whose last
  // entries are blank lines, read back on opening a task) leaves it alone.
  if (count != before) ProgramControl.currentSelection = std::min(count + 1, kCatalogueCapacity);
  refreshInputTableRows(kCatalogueShading);
  if (valueChanged) {
    updateInputWidgetStates(kStatesElementSystems);
    gui::setWidgetStatus(WidgetIds.elementSystemsPage, 2);
    writeElementCatalogue();
    buildWallOutline();
    redrawWallView(ProgramControl.currentSelection, ProgramControl.currentSubSelection);
  }
  clearCalculationPicture();
  closeReaderGroup(group);
}

void onCatalogueTableEvent(int widget, int /*kind*/) {
  ProgramControl.activeWidget = widget;
  if (widget == cataloguePageTable()) trackActiveCell();
  readCatalogueTable();
  if (widget != cataloguePageTable()) return;
  const int k = ProgramControl.activeColumn;
  showHelpText(k <= 2 ? "[HELP MauerElem]" : "[HELP MauerElem1]");
  showHelpSketch(kElementSketch, k);
}

void insertCatalogueRow() {
  int column = 1, row = 1;
  cataloguePageActiveCell(column, row);
  const int n = std::clamp(WallModel.catalogueCount, 0, kCatalogueCapacity);
  if (n >= kCatalogueCapacity) {
    char text[96];
    std::snprintf(text, sizeof text, "Die Zeile%3d wird verwendet, daher kann keine weitere eingefügt werden",
                  kCatalogueCapacity);
    gui::displayErrorBox("Eingabefehler", W(text));
    return;
  }
  CatalogueWork work;
  readTableIntoWork(work, n);
  if (row <= n) {
    for (int i = n; i >= row; --i) work.rows[i + 1] = work.rows[i];
  } else if (n >= 1) {
    // Below the last element: a copy of the last element is appended.
    work.rows[n + 1] = work.rows[n];
  } else {
    work.rows[1] = WorkRow{};
    work.rows[1].name.blank();
  }
  // The task's element moves down with the rows below the insertion.
  if (row < WallModel.selectedElement && WallModel.selectedElement <= n) ++WallModel.selectedElement;
  takeWorkRows(work, n + 1, column, row);
}

void deleteCatalogueRow() {
  int column = 1, row = 1;
  cataloguePageActiveCell(column, row);
  const int n = std::clamp(WallModel.catalogueCount, 0, kCatalogueCapacity);
  if (n == 0) return;
  CatalogueWork work;
  readTableIntoWork(work, n);
  for (int i = row + 1; i <= n; ++i) work.rows[i - 1] = work.rows[i];
  work.rows[n] = WorkRow{};
  work.rows[n].name.blank();
  // The task's element moves up with the rows below the deleted one; when
  // the element itself goes, the one after it (or the new last) takes its
  // place.
  int& selected = WallModel.selectedElement;
  const int removed = std::min(row, n);
  if (removed < selected) --selected;
  selected = std::min(selected, n - 1);
  takeWorkRows(work, n - 1, column, row);
}
