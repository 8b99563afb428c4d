// The program's own clipboard of table cells and entries (ClipboardLines,
// one cell per line, row by row): copy, cut, paste and clear on the active
// widget of ProgramControl (a value table, a text table, a text or a value
// entry). Pasted, cut and cleared cells are read into the task at once by
// the page's own reader of that widget (its queued plain callback), so that
// a save keeps them and one undo takes them back.
#pragma once

constexpr int kMsgClipboardTooLarge = 7251;  // a block of more than 200 cells
constexpr int kMsgPasteNotANumber = 7252;    // a text that is no number for a value cell or entry

// Extent arguments as the main loop keeps them: rows, then columns.
void copyField(int& rows, int& columns);
void cutField(int& rows, int& columns);
void pasteCells(int& rows, int& columns);
void deleteSelection();
// block: first column, first row, columns, rows.
void copyCellBlock(int* block);
void getSelectedCellBlock(int* block);
void clearCellBlock(const int* block);
