// The task's loads into the four load tables, for the loading of a whole
// task into the input pages.
#pragma once

// Clears the four tables and writes their used rows from LoadTables; the
// per-row toggles of used rows show the row's flag and sit in its last
// cell, the others are taken out. The point-load table shows the first 20
// wall loads; a task's loads 21 and up stay in the records behind them
// (LoadTables.wallLoadRowsShown). Reads nothing back.
void loadLoadTablesIntoWidgets();
