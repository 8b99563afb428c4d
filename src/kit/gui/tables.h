// Value and text tables: a fixed number of columns and rows, cells named
// (column, row) from 1. Texts are Windows-1252. Events:
//  - select callback when the user moves to a cell (a click, the keys);
//  - change callback when the user has changed a cell's content;
//  - plain callback when the user activates a cell (Return on a cell that is
//    not being edited, or a double-click);
// one gesture posts one callback;
// the action state's column and row name the table's active cell.
#pragma once

#include <string>
#include <vector>

namespace gui {

namespace detail {
class TableBackend;
}  // namespace detail

// Attributes of one cell. Width belongs to the cell's column and height to
// its row; the rest to the cell itself.
struct CellAttribs {
  int width = 0;
  int height = 0;
  int decimals = 2;             // value tables: decimals shown
  int background = 0xFFFFFF;    // 0xRRGGBB
  int textColour = 0x000000;    // 0xRRGGBB
  int editable = 1;             // 0: display only
  int widget = 0;               // a widget (toggle, combo box) shown in the cell; 0 none
  int textCell = 0;             // value tables: 1 the cell holds a text (a name column) and keeps what is typed
};

// A table of numbers or of texts. heads: the column heads with "|" between
// them; rowLabels "*digits" numbers the rows 1, 2, ...; other text is split at
// "|" like the heads. rowNumberWidth and headHeight size the row-number
// column and the head row.
int createValueArray(int parent, int x, int y, int width, int height, int columns, int rows, int rowNumberWidth,
                     int headHeight, const std::string& heads, const std::string& rowLabels,
                     const std::string& helpText);
int createTextArray(int parent, int x, int y, int width, int height, int columns, int rows, int rowNumberWidth,
                    int headHeight, const std::string& heads, const std::string& rowLabels,
                    const std::string& helpText);

// Cell attributes; (0, 0) names every cell of the table. Enquiring a cell that
// does not exist gives zeros.
void enqCellAttribs(int table, int column, int row, CellAttribs& attribs);
void setCellAttribs(int table, int column, int row, const CellAttribs& attribs);
// The background and text colours (0xRRGGBB) of one cell, as enqCellAttribs
// reads them and setCellAttribs writes them, the other attributes kept; both
// are written when either differs, nothing when neither does. One look-up
// instead of reading and writing every attribute: the row shading sets the
// colours of thousands of cells per task.
void setCellColours(int table, int column, int row, int background, int textColour);

// Cell content. A value cell shows its value with the cell's decimals (decimal
// comma); a text cell its text. enqCellSetting gives both the value (0 for an
// empty or non-numeric cell) and the text; false when there is no such cell.
void setCellValue(int table, int column, int row, float value);
void setCellText(int table, int column, int row, const std::string& text);
bool enqCellSetting(int table, int column, int row, float& value, std::string& text);
void clearArrayCell(int table, int column, int row);

// The active cell, and the selected block (first column, first row, number of
// columns and rows; the active cell alone when nothing is marked).
void setActiveCell(int table, int column, int row);
void enqActiveCell(int table, int& column, int& row);
// Makes (1, 1) the active cell and shows the table from its first row and
// column, whether the table is on the screen or on a page behind another
// (setActiveCell scrolls only a table in view, and only when the cell
// changes). Posts no callback.
void showTableFromTop(int table);
// True while the user's editor is open on the cell (a key or Tab opened it
// and it has not been closed): a value written into the cell then would go
// into what the user is typing.
bool enqCellEditorOpen(int table, int column, int row);
void enqArrayCells(int table, int& firstColumn, int& firstRow, int& columns, int& rows);

// The cells of one table for one table operation (filling, reading or
// shading a table): the table's backend is found once, where the handle is
// made, instead of once per cell; its routines are those above without the
// table's identifier, and do the same. A handle of an identifier that names
// no table does nothing and finds no cell, as the routines above do. Made
// and used within one routine: a table erased meanwhile leaves it dangling.
class TableCells {
 public:
  explicit TableCells(int table);
  // Whether the identifier named a table.
  bool exists() const { return backend_ != nullptr; }
  void enqCellAttribs(int column, int row, CellAttribs& attribs) const;
  void setCellAttribs(int column, int row, const CellAttribs& attribs) const;
  void setCellColours(int column, int row, int background, int textColour) const;
  void setCellValue(int column, int row, float value) const;
  void setCellText(int column, int row, const std::string& text) const;
  bool enqCellSetting(int column, int row, float& value, std::string& text) const;
  void clearArrayCell(int column, int row) const;

 private:
  detail::TableBackend* backend_ = nullptr;
  bool values_ = false;  // a value table
};

// A block of `columns` x `rows` cells starting at (firstColumn, firstRow) as
// columns * rows texts, row by row: the first row's cells from left to right,
// then the second row's, and so on.
// setTextArray: a text cell takes its text (trailing blanks cut); a value
// cell takes the text as a number (comma or point) and stays as it was when
// the text is no number. Cells outside the table and texts missing at the end
// of the list are passed over; widgets shown in cells stay attached.
// enqTextArray: a text cell gives its text; a value cell showing a number its
// exact value (decimal comma, as many digits as the value needs, not rounded
// to the decimals shown), a value cell showing a text ("ja") that text, an
// empty cell "". Cells outside the table give "".
// Writing cells posts no callback.
void setTextArray(int table, int firstColumn, int firstRow, int columns, int rows,
                  const std::vector<std::string>& texts);
std::vector<std::string> enqTextArray(int table, int firstColumn, int firstRow, int columns, int rows);

}  // namespace gui
