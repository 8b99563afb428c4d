// The tracked readers: the only way the page readers move widget content
// into the task records. Each copies the widget's content into the caller's
// variable; with track = 1 it first compares it with the variable's old
// content and, on a difference, sets MessageLog.inputModified and records
// the old content in UndoBuffer (undo_buffer.h). Any other track value
// reads without comparing. None of them fails.
//
// Value readers compare bit for bit and record the old value exactly (a
// widget shows it rounded to its decimals but keeps it whole), so that undo
// gives the task back byte for byte; the variable always takes the kit's
// value as it is, so an untouched value comes back bit-identical.
// Text readers count a NUL as a blank: a never-set field is no change.
#pragma once

#include "kit/base/fixed_text.h"

// Table cells, (column, row) from 1.
void readRealCellTracked(int table, int column, int row, float& value, int track);

// Coordinates (m) farther from the origin than this are no sensible input.
constexpr float kCoordinateLimit = 10000.0f;
// readRealCellTracked for a coordinate (m): a typed value beyond
// +-kCoordinateLimit is refused; the cell shows `value` again, a box and the
// status line say why, and `value` stays. A value already beyond the limit
// (from a task file) is read as it is.
void readCoordinateCellTracked(int table, int column, int row, float& value, int track);
// The cell's value truncated toward zero.
void readIntegerCellTracked(int table, int column, int row, int& value, int track);
// The cell's text (up to 255 characters), cut or blank-padded to `length`.
void readTextCellTracked(int table, int column, int row, char* text, int track, int length);
template <int N>
void readTextCellTracked(int table, int column, int row, FixedText<N>& text, int track) {
  readTextCellTracked(table, column, row, text.c, track, N);
}

// A real value entry.
void readValueTracked(int entry, float& value, int track);

// A toggle. choiceMode 1: value is a choice word, 1 on and 2 off (an old 0
// counts as off too); otherwise value is the state itself, 1 on, 0 off.
void readToggleTracked(int toggle, int& value, int choiceMode, int track);

// The selected entry number of a list or combo box (from 1, 0 none).
void readListTracked(int list, int& selection, int track);

// A text entry (up to 255 characters) into a field of `length` characters.
// Argument order as the main loop's handler table passes it.
void readTextFieldTracked(int entry, char* text, int track, int length);
template <int N>
void readTextFieldTracked(int entry, FixedText<N>& text, int track) {
  readTextFieldTracked(entry, text.c, track, N);
}

// apply 1: a toggle that is on gets widget status 2, one that is off 1.
// Any other apply does nothing.
void refreshToggleStatus(int toggle, int apply);

// Puts value into a real cell from code, undoably: reads the cell untracked,
// sets it, reads it again tracked against the first reading.
void setRealCellTracked(int table, int column, int row, float value);

// A value entry that mirrors a table cell (the graphics editor): reads the
// entry tracked into value, puts value into cell (column, row) as
// setRealCellTracked does and redraws the table. Note the order row, column.
void syncValueAndCell(int entry, float& value, int table, int row, int column);

// Puts value into a value entry from code, undoably (read untracked, set,
// read tracked); the entry's old value goes into the undo buffer when it
// shows a change.
void setValueTracked(int entry, float value);

// Empties a value cell from code, undoably (read untracked, clear, read
// tracked): a cell that held a value other than 0 records it.
void clearRealCellTracked(int table, int column, int row);
