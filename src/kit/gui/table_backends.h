// Kit-internal: the interface of value and text tables (tables.h), with a
// toolkit backend (table_backends_qt.cpp) and a plain one
// (table_backends_plain.cpp), backend.h. createValueArray and
// createTextArray make the table with one of them; the kit's cell routines
// in tables.cpp ask only this interface. Columns and rows count from 1; a
// cell outside the table is passed over (nothing written, nothing read).
#pragma once

#include <string>

#include "kit/gui/backend.h"
#include "kit/gui/tables.h"

namespace gui::detail {

// What a cell holds, as enqCellSetting reads it.
struct CellContent {
  std::string text;       // the text it shows
  float value = 0;        // the value kept behind it (0 when none was set)
  bool hasValue = false;  // a value was set, typed or cleared
  int decimals = 2;       // the decimals it shows a value with
};

// A value or text table.
class TableBackend : public Backend {
 public:
  // The number of columns and rows.
  virtual int columnCount() const = 0;
  virtual int rowCount() const = 0;
  // The attributes of one cell (enqCellAttribs); `a` stays as it is for a
  // cell outside the table.
  virtual void cellAttribs(int column, int row, CellAttribs& a) = 0;
  // The attributes of one cell (setCellAttribs).
  virtual void setCellAttribs(int column, int row, const CellAttribs& a) = 0;
  // The background and text colours (0xRRGGBB), the rest kept.
  virtual void setCellColours(int column, int row, int background, int textColour) = 0;
  // Shows `value` rounded to the cell's decimals and keeps it.
  virtual void setCellValue(int column, int row, float value) = 0;
  // Shows `text`; keeps the number it reads as (0 when none).
  virtual void setCellText(int column, int row, const std::string& text) = 0;
  // Takes a text as setTextArray writes it: a text table's cell shows it
  // (as setCellText), a value table's cell the number it reads as, and stays
  // as it was when it is no number.
  virtual void takeText(int column, int row, const std::string& text) = 0;
  // Empties the cell; its value is 0.
  virtual void clearCell(int column, int row) = 0;
  // What the cell holds; false for a cell outside the table.
  virtual bool cellContent(int column, int row, CellContent& content) = 0;
  // The text a cell shows and the value kept behind it, as enqTextArray
  // reads it; false for a cell outside the table or one that shows nothing.
  virtual bool shownText(int column, int row, std::string& text, float& value) const = 0;
  // The active cell (0, 0 when none).
  virtual void setActiveCell(int column, int row) = 0;
  virtual void activeCell(int& column, int& row) const = 0;
  // Makes (1, 1) the active cell and scrolls to the first row and column,
  // shown or hidden.
  virtual void showFromTop() = 0;
  // True while the user's editor is open on the cell.
  virtual bool editorOpen(int column, int row) const = 0;
  // The block marked last, or the active cell alone (enqArrayCells).
  virtual void markedBlock(int& firstColumn, int& firstRow, int& columns, int& rows) const = 0;
};

// Makes a table of `kind` (Kind::ValueTable or Kind::TextTable) in `parent`
// with its backend and returns its identifier, 0 when none could be made.
// The sizes and texts are those of createValueArray (tables.h), columns and
// rows already held within the kit's bounds.
int makeToolkitTable(Kind kind, int parent, int x, int y, int width, int height, int columns, int rows,
                     int rowNumberWidth, int headHeight, const std::string& heads, const std::string& rowLabels,
                     const std::string& helpText);
// A plain table keeps no heads, help text or header sizes of its own.
int makePlainTable(Kind kind, int parent, int x, int y, int width, int height, int columns, int rows);

}  // namespace gui::detail
