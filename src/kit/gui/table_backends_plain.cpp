// The plain backend of value and text tables (table_backends.h): the cells
// keep in the table's plain record what a toolkit table's items keep.
#include <algorithm>
#include <memory>

#include "kit/gui/backend_ops.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/table_backends.h"

namespace gui::detail {
namespace {

// The header sizes of a plain table until set: the toolkit's defaults.
constexpr int kPlainColumnWidth = 100;
constexpr int kPlainRowHeight = 30;

void showPlainValue(PlainCell& c, float value) {
  c.value = value;
  c.hasValue = true;
  c.text = formatValue(value, c.decimals);
}

class PlainTable : public PlainOps<TableBackend> {
 public:
  PlainTable(Plain* plain, Kind kind) : PlainOps(plain, kind), p_(plain) {}
  int columnCount() const override { return p_->columns; }
  int rowCount() const override { return p_->rows; }
  void cellAttribs(int column, int row, CellAttribs& a) override {
    const PlainCell* c = cellAt(column, row);
    if (!c) return;
    a.width = p_->columnWidths[static_cast<size_t>(column - 1)];
    a.height = p_->rowHeights[static_cast<size_t>(row - 1)];
    a.decimals = c->decimals;
    a.background = c->background;
    a.textColour = c->textColour;
    a.editable = c->editable;
    a.widget = c->widget;
    a.textCell = c->textCell;
  }
  void setCellAttribs(int column, int row, const CellAttribs& a) override {
    PlainCell* c = cellAt(column, row);
    if (!c) return;
    if (a.width > 0) p_->columnWidths[static_cast<size_t>(column - 1)] = a.width;
    if (a.height > 0) p_->rowHeights[static_cast<size_t>(row - 1)] = a.height;
    const int oldDecimals = c->decimals;
    c->decimals = std::clamp(a.decimals, 0, 9);
    if (oldDecimals != a.decimals && !c->text.empty() && c->hasValue) showPlainValue(*c, c->value);
    c->background = a.background & 0xFFFFFF;
    c->textColour = a.textColour & 0xFFFFFF;
    c->editable = a.editable ? 1 : 0;
    c->textCell = a.textCell;
    showWidget(*c, a.widget);
  }
  void setCellColours(int column, int row, int background, int textColour) override {
    if (PlainCell* c = cellAt(column, row)) {
      c->background = background & 0xFFFFFF;
      c->textColour = textColour & 0xFFFFFF;
    }
  }
  void setCellValue(int column, int row, float value) override {
    if (PlainCell* c = cellAt(column, row)) showPlainValue(*c, value);
  }
  void setCellText(int column, int row, const std::string& text) override {
    if (PlainCell* c = cellAt(column, row)) {
      c->text = text;
      float v = 0;
      c->value = parseValue(text, v) ? v : 0.0f;
      c->hasValue = true;
    }
  }
  void takeText(int column, int row, const std::string& text) override {
    float v = 0;
    if (kind_ != Kind::ValueTable) setCellText(column, row, text);
    else if (parseValue(text, v)) setCellValue(column, row, v);
  }
  void clearCell(int column, int row) override {
    if (PlainCell* c = cellAt(column, row)) {
      c->text.clear();
      c->value = 0;
      c->hasValue = true;
    }
  }
  bool cellContent(int column, int row, CellContent& content) override {
    const PlainCell* c = cellAt(column, row);
    if (!c) return false;
    content.text = c->text;
    content.value = c->hasValue ? c->value : 0.0f;
    content.hasValue = c->hasValue;
    content.decimals = c->decimals;
    return true;
  }
  bool shownText(int column, int row, std::string& text, float& value) const override {
    const PlainCell* c = cellAt(column, row);
    if (!c || c->text.empty()) return false;
    text = c->text;
    value = c->hasValue ? c->value : 0.0f;
    return true;
  }
  void setActiveCell(int column, int row) override {
    if (!cellAt(column, row)) return;
    p_->activeColumn = column;
    p_->activeRow = row;
  }
  // A plain table does not scroll: only its active cell moves.
  void showFromTop() override { setActiveCell(1, 1); }
  void activeCell(int& column, int& row) const override {
    column = p_->activeColumn;
    row = p_->activeRow;
  }
  // A plain table has no editor: no user types into it.
  bool editorOpen(int, int) const override { return false; }
  // A plain table has no block marked: the active cell is the one taken.
  void markedBlock(int& firstColumn, int& firstRow, int& columns, int& rows) const override {
    firstColumn = p_->activeColumn;
    firstRow = p_->activeRow;
    columns = rows = 1;
  }

 private:
  // The cell, nullptr outside the table; the cells are made when first used.
  PlainCell* cellAt(int column, int row) const {
    if (p_->cells.empty()) p_->cells.resize(static_cast<size_t>(p_->rows) * static_cast<size_t>(p_->columns));
    return p_->cell(column, row);
  }
  // A widget shown in a cell is shown; one taken out is hidden.
  static void showWidget(PlainCell& c, int widget) {
    if (c.widget == widget) return;
    if (Plain* old = plainOf(c.widget)) old->hidden = true;
    Plain* shown = plainOf(widget);
    c.widget = find(widget) ? widget : 0;
    if (shown) shown->hidden = false;
  }

  Plain* p_;  // the table's record: it lives as long as the table's entry
};

}  // namespace

int makePlainTable(Kind kind, int parent, int x, int y, int width, int height, int columns, int rows) {
  Plain* p = nullptr;
  const int id = addPlainIn(kind, parent, x, y, width, height, &p);
  if (id == 0) return 0;
  p->columns = columns;
  p->rows = rows;
  p->columnWidths.assign(static_cast<size_t>(columns), kPlainColumnWidth);
  p->rowHeights.assign(static_cast<size_t>(rows), kPlainRowHeight);
  setBackend(id, std::make_shared<PlainTable>(p, kind));
  return id;
}

}  // namespace gui::detail
