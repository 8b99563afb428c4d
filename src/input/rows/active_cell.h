// The active table cell of the last table action, kept in ProgramControl
// (activeWidget, activeRow, activeColumn) for the page handlers (help sketch
// by column), the clipboard and the text commands.
#pragma once

// Copies the action state's active cell (row, column) and the action's
// widget into ProgramControl. Page handlers call it first.
void trackActiveCell();

// For the Tab key: queries the action state and leaves the active cell of
// ProgramControl as the last table action recorded it.
void trackActiveCellFromAction();
