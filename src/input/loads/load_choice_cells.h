// The "veränd. Last" toggle in the last cell of each used row of the
// tables of line, surface and point loads: "ja" marks a variable load
// (flag 1), "nein" a permanent one (flag 2).
#pragma once

// Creates the 20 + 50 + 20 toggles inside their tables (off, label one
// blank, tooltip "Verkehrslast wählen"), each with its identifier as plain
// callback and identifier + 50000 as select callback, attached to the last
// cell of its row; identifiers in PageWidgetIds. Once, at start-up.
void buildLiveLoadChoiceCells();

// Shows toggles 1..count of a table in the last cell (`column`) of their
// rows and takes toggles count + 1..rows out. `toggles` holds row r's toggle
// at toggles[r - 1].
void attachChoiceCells(int table, int column, const int* toggles, int rows, int count);

// The toggle's text for a flag: "ja" for 1, "nein" otherwise.
void showChoiceText(int toggle, int flag);

// Sets a toggle from a stored flag (on "ja" for 1, off "nein" for 2; any
// other value leaves the toggle as it is).
void setChoiceFromFlag(int toggle, int flag);
