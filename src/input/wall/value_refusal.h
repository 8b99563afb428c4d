// Boxes of input values that the program refuses (the value typed is taken
// back and the old value kept). Texts come from the message catalogue and,
// around it, from the text database (records 7301 to 7307,
// 7315 to 7317 and 7383).
#pragma once

#include <string>

// "Elementsysteme": the value in catalogue row `row`, column `column` does
// not fit its field of the catalogue file.
constexpr int kMsgCatalogueValueTooWide = 7200;

// Shows catalogue message `number` in an error box, the first placeholder
// line taking `row` and the second `column`. Records nothing and leaves the
// state word alone: the input is refused, not the task.
void showRefusedValueBox(int number, int row, int column);

// The same for any catalogue message; `fallback` (Windows-1252) is the text
// when the catalogue cannot give it.
void showRefusalBox(int number, int row, int column, const std::string& fallback);

// True when a count ("Anzahl", elements per metre) typed for catalogue
// element `row` over `old` is refused: a count of 0 or less (a cleared cell
// reads as 0) is no element a wall is built of, and an entry is removed
// with "Element löschen", not by its count. The same count again is no
// change, and the counts undo gives back are taken (UndoBuffer.undoRunning).
// A refusal is told to the kit's refusal handler for `widget` (the status
// line says why; no box); the caller puts the old value back.
bool refuseCatalogueCount(int widget, int row, float typed, float old);

// True when `typed`, typed into cell (row, column) of the element-row table
// over `old`, lies outside the range the input check holds that column to
// (model/input_rules/element_value_ranges.h): the refusal, with the check's message from
// the catalogue, is said in an error box "Eingabefehler" and told to the
// kit's refusal handler for `widget` (the status line says why until the
// next value is taken), and the caller puts the old value back.
// The same value again is no change, and the values undo gives back are
// taken (UndoBuffer.undoRunning).
bool refuseElementRowValue(int widget, int row, int column, float typed, float old);

// A 0 typed into cell (row, column) of a row below the element list, which
// begins no row (a row is begun by a value other than 0): said as
// refuseElementRowValue says an out-of-range value, with the column's
// message where 0 lies outside its range ("V.vol." takes 0: the reason says
// that a row begins with a value above 0). Always true, except while undo
// runs; the caller clears the cell.
bool refuseZeroBeginningRow(int widget, int row, int column);
