/*
 * Writes the task's load lists from LoadTables into the four load tables and reads nothing back.
 * Each table is first cleared over its full row count, then its used rows get their values. For
 * the line, surface and point-load tables, the per-row toggles are then set from the stored flags
 * and attached in the column after the values. Counts are clamped to the table's rows. The
 * point-load table stores the number of rows it shows in wallLoadRowsShown.
 */
#include "input/loads/load_table_loading.h"

#include <algorithm>

#include "input/loads/load_choice_cells.h"
#include "kit/gui/tables.h"
#include "model/records/load_tables.h"
#include "model/records/widget_ids.h"

namespace {

// Columns and rows are 1-based; every cell up to `rows` is emptied, so no row past the new count
// keeps a value from an earlier task.
void clearTable(int table, int columns, int rows) {
  for (int r = 1; r <= rows; ++r)
    for (int k = 1; k <= columns; ++k) gui::clearArrayCell(table, k, r);
}

// Toggles of rows 1..count from their flags, attached; the rest taken out.
void loadChoices(int table, int column, const int* toggles, int rows, int count, const int* flags) {
  // The toggle and flag arrays are indexed from 0 here, so row r uses element r - 1; only rows
  // 1..count are set before attaching.
  for (int r = 1; r <= count; ++r) setChoiceFromFlag(toggles[r - 1], flags[r - 1]);
  attachChoiceCells(table, column, toggles, rows, count);
}

}  // namespace

void loadLoadTablesIntoWidgets() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  LoadTablesRecord& T = LoadTables;

  clearTable(c.lineLoadTable, 2, kLineLoadCapacity);
  // A negative stored count shows no rows and a count above capacity fills the table, e.g. -1
  // gives 0 rows.
  const int lines = std::clamp(T.lineLoadCount, 0, kLineLoadCapacity);
  for (int r = 1; r <= lines; ++r) {
    gui::setCellValue(c.lineLoadTable, 1, r, T.lineLoadX[r]);
    gui::setCellValue(c.lineLoadTable, 2, r, T.lineLoadValue[r]);
  }
  loadChoices(c.lineLoadTable, 3, p.lineLoadChoiceCells.data(), kLineLoadChoiceRows, lines, T.lineLoadFlag.data());

  clearTable(c.surfaceLoadTable, 4, kSurfaceLoadCapacity);
  const int surfaces = std::clamp(T.surfaceLoadCount, 0, kSurfaceLoadCapacity);
  for (int r = 1; r <= surfaces; ++r) {
    gui::setCellValue(c.surfaceLoadTable, 1, r, T.surfaceLoadX(r, kLoadStart));
    gui::setCellValue(c.surfaceLoadTable, 2, r, T.surfaceLoadX(r, kLoadEnd));
    gui::setCellValue(c.surfaceLoadTable, 3, r, T.surfaceLoadValue(r, kLoadStart));
    gui::setCellValue(c.surfaceLoadTable, 4, r, T.surfaceLoadValue(r, kLoadEnd));
  }
  loadChoices(c.surfaceLoadTable, 5, p.surfaceLoadChoiceCells.data(), kSurfaceLoadChoiceRows, surfaces,
              T.surfaceLoadFlag.data());

  // Only the table's rows (kWallLoadChoiceRows) are cleared and filled, not the wall-load list's
  // full capacity.
  clearTable(c.wallPointLoadTable, 4, kWallLoadChoiceRows);
  const int shown = std::clamp(T.wallLoadCount, 0, kWallLoadChoiceRows);
  for (int r = 1; r <= shown; ++r) {
    gui::setCellValue(c.wallPointLoadTable, 1, r, T.wallLoadX[r]);
    gui::setCellValue(c.wallPointLoadTable, 2, r, T.wallLoadY[r]);
    gui::setCellValue(c.wallPointLoadTable, 3, r, T.wallLoadForce(r, kLoadH));
    gui::setCellValue(c.wallPointLoadTable, 4, r, T.wallLoadForce(r, kLoadV));
  }
  loadChoices(c.wallPointLoadTable, 5, p.wallLoadChoiceCells.data(), kWallLoadChoiceRows, shown,
              T.wallLoadFlag.data());
  // readWallLoadTables treats stored loads past this number as the ones behind the table and keeps
  // them after the rows it reads.
  T.wallLoadRowsShown = shown;

  // The wind table has no toggle column, so only its four value columns are written.
  clearTable(c.windLoadTable, 4, kWindLoadCapacity);
  const int winds = std::clamp(T.windLoadCount, 0, kWindLoadCapacity);
  for (int r = 1; r <= winds; ++r) {
    gui::setCellValue(c.windLoadTable, 1, r, T.windTopY[r]);
    gui::setCellValue(c.windLoadTable, 2, r, T.windBottomY[r]);
    gui::setCellValue(c.windLoadTable, 3, r, T.windTopPressure[r]);
    gui::setCellValue(c.windLoadTable, 4, r, T.windBottomPressure[r]);
  }
}
