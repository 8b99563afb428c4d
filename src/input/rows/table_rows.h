// Inserting and deleting rows of the numeric input tables, with the per-row
// toggles of the load tables ("ja"/"nein") kept in step. Both work on the
// table widget and the row count only; the caller then runs its page reader
// with UndoBuffer.recordingSuspended set. Every cell they change is recorded
// as one undo group. A table is named by its widget identifier; rowToggles
// holds row r's toggle at rowToggles[r - 1] (PageWidgetIds' per-row
// toggles, .data()); callers without a toggle column pass 0 and nullptr.
// Neither works beyond rowLimit nor beyond 200 rows x 10 columns.
#pragma once

constexpr int kRowWorkRows = 200;
constexpr int kRowWorkColumns = 10;

// Deletes the table's active row (row 0 counts as 1); rowCount - 1. An
// active row beyond rowCount changes nothing. The vacated last row is
// emptied and its toggle switched off ("nein"). Sets MessageLog.inputModified.
void deleteTableRow(int table, int rowLimit, int& rowCount, int columnCount, const int* rowToggles,
                    int toggleColumn);

// Inserts a row before the active row (0 counts as 1), a copy of the row it
// goes before; rowCount + 1. A full table (rowCount = rowLimit) shows the
// error box "Eingabefehler" / "Die Zeile" + rowLimit (I3) + " wird verwendet,
// daher kann keine weitere eingefügt werden" and changes nothing.
void insertTableRow(int table, int rowLimit, int& rowCount, int columnCount, const int* rowToggles,
                    int toggleColumn);

// "Pkt. davor einf." of a point table (30 rows, x in column 1 and y in
// column 2): a new point before the active row, a point of its own. Between
// two points it lies halfway between them, so the line keeps its course;
// before the first point it lies 1 m to the left of it, at its height. Both coordinates are
// rounded to the centimetre the table shows. pointCount + 1. The cells that
// change are one undo group; sets MessageLog.inputModified. An active row
// below the points inserts nothing; a full table shows the box of
// insertTableRow and changes nothing.
void insertPointRow(int table, int& pointCount);

// Empties one cell.
void clearArrayCell(int table, int column, int row);

// The last of rows 1..rows in which a cell of columns first..last holds a
// value other than 0 (0: none). The lists of the tables run to it, so that
// no value a table shows stays out of the task: an empty row above it is a
// row of zeros, which the input check names. Reads the widget only.
int lastFilledRow(int table, int firstColumn, int lastColumn, int rows);
