// Recording of input changes for undo: the entries of UndoBuffer (the old
// value or old text of a widget or table cell), their groups, and the state
// of the undo command's button.
#pragma once

#include <string_view>

// Entry kinds of UndoBuffer.entryKind (0: the entry has been undone).
constexpr int kUndoRealCell = 1;     // readRealCellTracked: old cell value, exact
constexpr int kUndoIntegerCell = 2;  // readIntegerCellTracked: old integer as a real
constexpr int kUndoTextCell = 3;     // readTextCellTracked: text slot of the old cell text
constexpr int kUndoTextField = 4;    // readTextFieldTracked: text slot of the old entry text
constexpr int kUndoValueEntry = 5;   // readValueTracked: old value, exact
constexpr int kUndoToggle = 6;       // readToggleTracked: the old stored value (1/2 or 1/0)
constexpr int kUndoList = 7;         // readListTracked: the old selected entry number
constexpr int kUndoLayerCount = 13;      // layer insert or delete: the old number of soil layers
constexpr int kUndoLastBoundary = 14;    // layer delete: old point count of the last bottom boundary
constexpr int kUndoLayerPage = 15;       // layer delete: entryWidget holds the layer page index
constexpr int kUndoBoundaryCount = 17;   // polygon copy: old point count of boundary (cellCode / 10000)
constexpr int kUndoGridCorner = 18;      // parallel shift: old x (column 1) or y (column 2) of the centre
                                         // grid's corner (row) that no entry shows, exact
constexpr int kUndoReportSwitch = 19;    // a preset: the old word of report switch (row) that no widget shows

// Records one entry: the widget (or 0, or a layer index for kind 15), the
// kind, the table cell (column, row; 0, 0 outside tables) and the old value;
// for kinds 3 and 4 oldText (its first 80 characters) goes into the next
// slot of the text ring and oldValue is replaced by the slot number.
// Records nothing while UndoBuffer.undoRunning or recordingSuspended is 1.
// The first entry enables the undo button (UndoBuffer.undoButton, status 1).
// A 10,001st entry shows the box "Undo-Buffer" and restarts the list at
// entry 1; a 1,001st text restarts the ring at slot 1 (same box) and drops
// the entries that pointed at the reused slot. Kinds above 10 set
// MessageLog.inputModified. The entry joins the open group (groupCounter)
// or none (0).
void pushUndoEntry(int widget, int kind, int column, int row, float oldValue, std::string_view oldText = {});

// Opens a group: every entry recorded until endUndoGroup shares one number,
// so that one undo takes the whole user action back. Groups do not nest: a
// second begin starts the next group, one end closes whatever is open.
void beginUndoGroup();
void endUndoGroup();
// Opens the last group again (no new number): a change the program makes
// after a row operation closed its group joins that user action.
void resumeUndoGroup();

// Empties nothing: greys out the undo button (status 0). The task reader
// calls it through its hook after it has reset the entries.
void disableUndoCommand();

// Puts the old content of entry n back into its widget (the restore column
// of the kind table): cells take their value or text, entries their value or
// text, toggles are switched on for 1, lists select the entry, a report
// switch that no widget shows (kUndoReportSwitch) takes its word in
// OutputOptions. The other kinds above 10 are left to the undo command (the
// layer pages' restore routine, the grid corners). Marks the entry undone
// (kind 0). For the undo command and tests; records nothing.
void restoreUndoEntry(int n);
