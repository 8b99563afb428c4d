// The load pages of "Lasten": line and surface loads on the ground line,
// point and wind loads on the wall, read into LoadTables with their switches
// in CalcOptions.
#pragma once

// Line loads (20 rows) and surface loads (50 rows), as one undo group. A
// list runs to its last row that holds a value other than 0 (an empty row
// above it is a load of zeros: nothing the table shows stays out of the
// task, lastFilledRow in input/rows/table_rows.h); a used row's toggle
// gives its flag and shows "ja" or "nein". A flag turning variable switches
// "veränd. Lasten berücksichtigen" on (undoably); without any variable or
// wind load left it goes off (undoably). The list switches follow the
// counts; a changed count moves the selection past the list, shades the
// table and updates the output page's widget states; toggles are shown in
// used rows only.
void readGroundLoadTables();

// Reads the point loads (20 rows) and the wind loads (20 rows) in the same
// way, in one undo group (a row counts when any of its four values differs
// from 0: a load typed at x = 0, y = 0 is a load).
// The wall-load list holds 100 loads: loads behind those the table showed
// at its last reading (a task file may hold more than 20) are kept behind
// the table's rows, never dropped. With both wall lists empty the report
// switch "Mauerkräfte, Windlasten" (kSwitchWallLoadData) becomes kOmit and
// its toggle goes off (undoably).
void readWallLoadTables();

// Callbacks of the two tables of a load page, their buttons "Last
// einfügen" / "Last löschen" and the per-row toggles. kind: 1 plain,
// 0 select, 2 change. Reads the page; a table shows its help and highlights
// the row clicked in the load view; a button with loads in its list inserts
// or deletes the active row (toggles kept in step) and reads the page again
// without undo entries; a toggle only reads the page.
void onGroundLoadTableEvent(int widget, int kind);
void onWallLoadTableEvent(int widget, int kind);
