#include "input/rows/table_rows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/rows/row_work.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/menus.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/geometry/clamped_int.h"
#include "model/records/message_records.h"
#include "model/records/widget_ids.h"
#include "shell/refusal_notice.h"

RowEditWorkRecord RowEditWork;

namespace {

constexpr float kToggleOn = 1.0f;
constexpr float kToggleOff = 2.0f;

// What one operation works on: the table, its used rows and columns within
// the working memory, and the per-row toggles.
struct RowTable {
  int table;
  int rowLimit;
  int columns;
  const int* toggles;
  int toggleColumn;

  bool isToggleCell(int column, int row) const {
    return toggles != nullptr && toggleColumn >= 1 && column == toggleColumn && row >= 1 && row <= rowLimit;
  }
  int toggleOf(int row) const { return toggles[row - 1]; }
};

RowTable describe(int table, int rowLimit, int columnCount, const int* rowToggles, int toggleColumn) {
  return {table, std::clamp(rowLimit, 0, kRowWorkRows), std::clamp(columnCount, 0, kRowWorkColumns), rowToggles,
          rowToggles != nullptr ? toggleColumn : 0};
}

// The table's active cell; a row or column of 0 (none) counts as 1.
void activeCell(int table, int& column, int& row) {
  gui::enqActiveCell(table, column, row);
  column = std::max(column, 1);
  row = std::max(row, 1);
}

// The start of every row command: the table described, the pre-image
// (RowEditWork) cleared and the active cell taken into `column` and `row`.
RowTable beginRowCommand(int table, int rowLimit, int columnCount, const int* rowToggles, int toggleColumn,
                         int& column, int& row) {
  const RowTable t = describe(table, rowLimit, columnCount, rowToggles, toggleColumn);
  RowEditWork.preImage.fill(0.0f);
  activeCell(table, column, row);
  return t;
}

// Rows first..last into the working copy and the pre-image (zeros first).
void readRows(const RowTable& t, int first, int last) {
  RowEditWork.preImage.fill(0.0f);
  RowEditWork.rows.fill(0.0f);
  for (int r = first; r <= std::min(last, t.rowLimit); ++r)
    for (int c = 1; c <= t.columns; ++c) {
      float value = 0.0f;
      if (t.isToggleCell(c, r)) {
        value = gui::enqToggleSwitch(t.toggleOf(r)) == 1 ? kToggleOn : kToggleOff;
      } else {
        std::string text;
        gui::enqCellSetting(t.table, c, r, value, text);
      }
      RowEditWork.rows(r, c) = value;
      RowEditWork.preImage(r, c) = value;
    }
}

// Switches a row toggle and gives it its text "ja" or "nein".
void setRowToggle(int toggle, bool on) {
  gui::setToggleSwitch(toggle, on ? 1 : 0);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(toggle, info);
  const char* text = on ? "ja" : "nein";
  if (info.kind == 0 || info.text == text) return;
  info.text = text;
  gui::setWidgetInfo(toggle, info);
}

// Rows first..last of the working copy back into the table; a row toggle is
// switched and placed into its cell again.
void writeRows(const RowTable& t, int first, int last) {
  for (int r = first; r <= std::min(last, t.rowLimit); ++r)
    for (int c = 1; c <= t.columns; ++c) {
      if (t.isToggleCell(c, r)) {
        const int toggle = t.toggleOf(r);
        setRowToggle(toggle, RowEditWork.rows(r, c) == kToggleOn);
        gui::CellAttribs attribs;
        gui::enqCellAttribs(t.table, c, r, attribs);
        attribs.widget = toggle;
        gui::setCellAttribs(t.table, c, r, attribs);
      } else {
        gui::setCellValue(t.table, c, r, RowEditWork.rows(r, c));
      }
    }
  gui::drawWidget(t.table);
}

// Reads rows first..last tracked against the pre-image, as one undo group:
// cells without decimals as integers, others as reals, toggles as choices.
void recordChangedCells(const RowTable& t, int first, int last) {
  beginUndoGroup();
  for (int r = first; r <= std::min(last, t.rowLimit); ++r)
    for (int c = 1; c <= t.columns; ++c) {
      const float old = RowEditWork.preImage(r, c);
      if (t.isToggleCell(c, r)) {
        int choice = clampedInt(old, 0, 2, 0);
        readToggleTracked(t.toggleOf(r), choice, 1, 1);
        continue;
      }
      gui::CellAttribs attribs;
      gui::enqCellAttribs(t.table, c, r, attribs);
      if (attribs.decimals == 0) {
        int whole = static_cast<int>(std::clamp(old, -2.0e9f, 2.0e9f));
        readIntegerCellTracked(t.table, c, r, whole, 1);
      } else {
        float value = old;
        readRealCellTracked(t.table, c, r, value, 1);
      }
    }
  endUndoGroup();
}

}  // namespace

void deleteTableRow(int table, int rowLimit, int& rowCount, int columnCount, const int* rowToggles,
                    int toggleColumn) {
  int column = 0;
  int row = 0;
  const RowTable t = beginRowCommand(table, rowLimit, columnCount, rowToggles, toggleColumn, column, row);
  const int oldCount = std::min(rowCount, t.rowLimit);
  if (row > oldCount) return;
  gui::setActiveCell(table, column, t.rowLimit);
  readRows(t, row, oldCount);
  for (int r = row; r < oldCount; ++r)
    for (int c = 1; c <= t.columns; ++c) RowEditWork.rows(r, c) = RowEditWork.rows(r + 1, c);
  for (int c = 1; c <= t.columns; ++c) RowEditWork.rows(oldCount, c) = 0.0f;
  rowCount = oldCount - 1;
  for (int r = row; r <= t.rowLimit; ++r)
    for (int c = 1; c <= t.columns; ++c) gui::clearArrayCell(table, c, r);
  gui::drawWidget(table);
  writeRows(t, row, rowCount);
  // The vacated last row is spare now: its toggle reads "nein".
  if (t.toggleColumn >= 1) setRowToggle(t.toggleOf(oldCount), false);
  recordChangedCells(t, row, oldCount);
  gui::drawWidget(table);
  // Back from the last row by way of the first, as an insert does: the
  // table scrolls only as far as the active row needs, and the rows above
  // it stay in view where they fit.
  gui::setActiveCell(table, column, 1);
  gui::setActiveCell(table, column, row);
  MessageLog.inputModified = 1;
  // A row taken out is an accepted action: a refusal shown before is old.
  clearValueRefusal(table);
}

namespace {

// Inserts a row before the table's active row: rows row..rowCount move down
// one; the new row keeps its cells (a copy of the row it goes before), or
// takes `newRow` (columns 1..t.columns) when given. False when nothing was
// inserted (a full table, with its box).
bool insertRow(const RowTable& t, int& rowCount, int row, int column, const float* newRow) {
  const int oldCount = std::min(rowCount, t.rowLimit);
  readRows(t, row, oldCount);
  if (oldCount >= t.rowLimit) {
    gui::displayErrorBox("Eingabefehler", W("Die Zeile") + ftn::writeI(t.rowLimit, 3) +
                                              W(" wird verwendet, daher kann keine weitere eingefügt werden"));
    return false;
  }
  for (int r = oldCount; r >= row; --r)
    for (int c = 1; c <= t.columns; ++c) RowEditWork.rows(r + 1, c) = RowEditWork.rows(r, c);
  rowCount = oldCount + 1;
  if (newRow != nullptr)
    for (int c = 1; c <= t.columns; ++c) RowEditWork.rows(row, c) = newRow[c - 1];
  writeRows(t, newRow != nullptr ? row : row + 1, rowCount);
  recordChangedCells(t, row, rowCount);
  gui::drawWidget(t.table);
  gui::setActiveCell(t.table, column, 1);
  gui::setActiveCell(t.table, column, row);
  MessageLog.inputModified = 1;
  // The row went in: a refusal shown before is old.
  clearValueRefusal(t.table);
  return true;
}

constexpr int kPointRows = 30;
constexpr int kPointColumns = 2;
constexpr float kFirstPointStep = 1.0f;  // m: a point inserted before the first one lies this far left of it

float cellValueOf(int table, int column, int row) {
  float value = 0.0f;
  std::string text;
  gui::enqCellSetting(table, column, row, value, text);
  return value;
}

// To the centimetre the point tables show.
float shownCentimetres(float metres) { return std::round(metres * 100.0f) / 100.0f; }

}  // namespace

void insertTableRow(int table, int rowLimit, int& rowCount, int columnCount, const int* rowToggles,
                    int toggleColumn) {
  int column = 0;
  int row = 0;
  const RowTable t = beginRowCommand(table, rowLimit, columnCount, rowToggles, toggleColumn, column, row);
  insertRow(t, rowCount, row, column, nullptr);
}

void insertPointRow(int table, int& pointCount) {
  int column = 0;
  int row = 0;
  const RowTable t = beginRowCommand(table, kPointRows, kPointColumns, nullptr, 0, column, row);
  const int count = std::min(pointCount, kPointRows);
  if (row > count) {
    // No point to go before: the status line says why nothing happened, as
    // it does for typing on a grey row (the first row below the list takes
    // a new point by typing).
    gui::showStatusNotice(WidgetIds.statusBar,
                          W("Pkt. davor einf.: Zeile ") + std::to_string(row) +
                              W(" hat keinen Punkt; ein Punkt wird vor dem gewählten Punkt eingefügt, ein neuer "
                                "Punkt am Ende kommt in die erste weiße Zeile."));
    return;
  }
  const float x = cellValueOf(table, 1, row);
  const float y = cellValueOf(table, 2, row);
  float point[kPointColumns] = {x, y};
  if (row >= 2) {
    point[0] = shownCentimetres((cellValueOf(table, 1, row - 1) + x) * 0.5f);
    point[1] = shownCentimetres((cellValueOf(table, 2, row - 1) + y) * 0.5f);
  } else {
    point[0] = shownCentimetres(x - kFirstPointStep);
  }
  insertRow(t, pointCount, row, column, point);
}

void clearArrayCell(int table, int column, int row) { gui::clearArrayCell(table, column, row); }

int lastFilledRow(int table, int firstColumn, int lastColumn, int rows) {
  for (int r = rows; r >= 1; --r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      float value = 0.0f;
      std::string text;
      if (gui::enqCellSetting(table, c, r, value, text) && value != 0.0f) return r;
    }
  return 0;
}
