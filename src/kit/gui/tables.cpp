// Value and text tables (kit/gui/tables.h): each table is made with its
// toolkit or plain backend (table_backends.h), which the cell routines ask:
// found once per table operation (a TableCells handle, or one call of a
// routine that names the table), never once per cell of a loop.
#include "kit/gui/tables.h"

#include <algorithm>
#include <charconv>

#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/table_backends.h"
#include "kit/gui/widgets.h"

namespace gui {
namespace {
using detail::Kind;
using detail::TableBackend;

// The backend of table `id`, nullptr when `id` names no table; `values`
// receives whether it is a value table.
TableBackend* tableOf(int id, bool* values = nullptr) {
  // values is written only when a table is found, so callers start it at false: the handle's
  // values_ default and enqTextArray's local.
  detail::Entry* e = detail::find(id);
  TableBackend* b = e ? e->table : nullptr;
  if (b && values) *values = e->kind == Kind::ValueTable;
  return b;
}

int createArray(Kind kind, int parent, int x, int y, int width, int height, int columns, int rows,
                int rowNumberWidth, int headHeight, const std::string& heads, const std::string& rowLabels,
                const std::string& helpText) {
  // Without an application no table is made and 0 comes back; tableOf finds no table for 0, so
  // every cell routine called with it does nothing.
  if (!detail::haveApplication()) return 0;
  // Both backends get the clamped counts, so a table always has at least one cell. For example,
  // columns 0 becomes 1 and rows 200000 becomes 100000.
  columns = std::clamp(columns, 1, 1000);
  rows = std::clamp(rows, 1, 100000);
  // The plain backend gets only the kind, the placement and the counts. Heads, row labels, sizes
  // and help text go to the toolkit table alone.
  if (plainWidgets()) return detail::makePlainTable(kind, parent, x, y, width, height, columns, rows);
  return detail::makeToolkitTable(kind, parent, x, y, width, height, columns, rows, rowNumberWidth, headHeight,
                                  heads, rowLabels, helpText);
}
}  // namespace

int createValueArray(int parent, int x, int y, int width, int height, int columns, int rows, int rowNumberWidth,
                     int headHeight, const std::string& heads, const std::string& rowLabels,
                     const std::string& helpText) {
  return createArray(Kind::ValueTable, parent, x, y, width, height, columns, rows, rowNumberWidth, headHeight, heads,
                     rowLabels, helpText);
}

int createTextArray(int parent, int x, int y, int width, int height, int columns, int rows, int rowNumberWidth,
                    int headHeight, const std::string& heads, const std::string& rowLabels,
                    const std::string& helpText) {
  return createArray(Kind::TextTable, parent, x, y, width, height, columns, rows, rowNumberWidth, headHeight, heads,
                     rowLabels, helpText);
}

// The look-up happens once, here. A handle of an unknown identifier keeps backend_ null, and each
// routine below then returns at once.
TableCells::TableCells(int table) { backend_ = tableOf(table, &values_); }

void TableCells::enqCellAttribs(int column, int row, CellAttribs& a) const {
  // Every field is zeroed, textCell by its default, overriding the struct's defaults of 2
  // decimals, a white background and editable 1. A missing cell therefore reads as zeros.
  a = CellAttribs{0, 0, 0, 0, 0, 0, 0};
  if (!backend_) return;
  // On enquiry, (0, 0), every cell, is answered by cell (1, 1).
  if (column == 0 && row == 0) column = row = 1;
  backend_->cellAttribs(column, row, a);
}

void TableCells::setCellColours(int column, int row, int background, int textColour) const {
  if (backend_) backend_->setCellColours(column, row, background, textColour);
}

void TableCells::setCellAttribs(int column, int row, const CellAttribs& a) const {
  if (!backend_) return;
  // For (0, 0) the attributes go to each cell, row by row from (1, 1). A 3 x 2 table thus takes
  // six writes.
  if (column == 0 && row == 0) {
    CellAttribs all = a;
    all.widget = 0;  // one widget cannot sit in every cell
    const int rows = backend_->rowCount(), columns = backend_->columnCount();
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= columns; ++c) backend_->setCellAttribs(c, r, all);
    return;
  }
  backend_->setCellAttribs(column, row, a);
}

void TableCells::setCellValue(int column, int row, float value) const {
  // Both kinds show the value rounded and keep it (a text table, so that
  // reading the untouched cell gives the value back unchanged).
  if (backend_) backend_->setCellValue(column, row, value);
}

void TableCells::setCellText(int column, int row, const std::string& text) const {
  if (backend_) backend_->setCellText(column, row, text);
}

bool TableCells::enqCellSetting(int column, int row, float& value, std::string& text) const {
  // The outputs are cleared first, so a false return leaves 0 and "".
  value = 0;
  text.clear();
  detail::CellContent c;
  if (!backend_ || !backend_->cellContent(column, row, c)) return false;
  text = c.text;
  // A text table keeps a value only while its text is exactly what formatValue made of it. A value
  // set and still shown comes back unrounded; once the text is typed over, the text is parsed, and
  // non-numeric text gives 0.
  if (values_) value = c.value;
  else if (c.hasValue && text == formatValue(c.value, c.decimals)) value = c.value;  // the value set, still shown
  else if (!parseValue(text, value)) value = 0;
  return true;
}

void TableCells::clearArrayCell(int column, int row) const {
  if (backend_) backend_->clearCell(column, row);
}

// Each routine taking a table identifier makes a one-use handle, so the backend is found once per
// call.
void enqCellAttribs(int table, int column, int row, CellAttribs& a) {
  TableCells(table).enqCellAttribs(column, row, a);
}

void setCellColours(int table, int column, int row, int background, int textColour) {
  TableCells(table).setCellColours(column, row, background, textColour);
}

void setCellAttribs(int table, int column, int row, const CellAttribs& a) {
  TableCells(table).setCellAttribs(column, row, a);
}

void setCellValue(int table, int column, int row, float value) { TableCells(table).setCellValue(column, row, value); }

void setCellText(int table, int column, int row, const std::string& text) {
  TableCells(table).setCellText(column, row, text);
}

bool enqCellSetting(int table, int column, int row, float& value, std::string& text) {
  return TableCells(table).enqCellSetting(column, row, value, text);
}

void clearArrayCell(int table, int column, int row) { TableCells(table).clearArrayCell(column, row); }

void setActiveCell(int table, int column, int row) {
  if (TableBackend* b = tableOf(table)) b->setActiveCell(column, row);
}

void showTableFromTop(int table) {
  if (TableBackend* b = tableOf(table)) b->showFromTop();
}

void enqActiveCell(int table, int& column, int& row) {
  // Stays (0, 0) when the identifier names no table.
  column = row = 0;
  if (TableBackend* b = tableOf(table)) b->activeCell(column, row);
}

bool enqCellEditorOpen(int table, int column, int row) {
  TableBackend* b = tableOf(table);
  return b && b->editorOpen(column, row);
}

void enqArrayCells(int table, int& firstColumn, int& firstRow, int& columns, int& rows) {
  firstColumn = firstRow = columns = rows = 0;
  if (TableBackend* b = tableOf(table)) b->markedBlock(firstColumn, firstRow, columns, rows);
}

void setTextArray(int table, int firstColumn, int firstRow, int columns, int rows,
                  const std::vector<std::string>& texts) {
  TableBackend* b = tableOf(table);
  // An empty or negative block writes nothing.
  if (!b || columns <= 0 || rows <= 0) return;
  size_t k = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++k) {
      // The texts run row by row, at k = r * columns + c. A list that is too short leaves the
      // remaining cells as they were, and texts past columns * rows are ignored.
      if (k >= texts.size()) return;
      std::string text = texts[k];
      // Trailing blanks are cut. An all-blank text gives npos, and npos + 1 wraps to 0, so the
      // whole text is erased and "" is written.
      text.erase(text.find_last_not_of(' ') + 1);
      b->takeText(firstColumn + c, firstRow + r, text);
    }
  }
}

std::vector<std::string> enqTextArray(int table, int firstColumn, int firstRow, int columns, int rows) {
  std::vector<std::string> texts;
  if (columns <= 0 || rows <= 0) return texts;
  // The result always has columns * rows entries, all "" when the table does not exist. A 3 x 2
  // block gives six.
  texts.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  bool values = false;
  const TableBackend* b = tableOf(table, &values);
  if (!b) return texts;
  size_t k = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++k) {
      float value = 0;
      // A cell the backend reports as missing keeps its "".
      if (!b->shownText(firstColumn + c, firstRow + r, texts[k], value)) continue;
      float shown = 0;
      if (!values || !parseValue(texts[k], shown)) continue;  // a text cell
      // The value itself, in the fewest digits that give it back exactly.
      char buf[32];
      // For a value cell showing a number, the rounded text on screen is replaced by the float's
      // shortest round-trip digits. If to_chars fails, the text is empty; otherwise the point
      // becomes a comma, so 0.1f gives "0,1".
      const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
      std::string text(buf, ec == std::errc() ? end : buf);
      std::replace(text.begin(), text.end(), '.', ',');
      texts[k] = text;
    }
  }
  return texts;
}

}  // namespace gui
