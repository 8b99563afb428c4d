// The recent-task list: at most 50 task paths, the newest first
// (RecentTaskPaths, WindowSettings.recentCount), stored in "LMVAfile.txt" in
// the machine data folder. Two trees show it: list 1 in the main window's
// panel, kept up to date only while that window is 1300 pixels wide or
// wider, and list 2 in the dialog "Aufgaben zuletzt verwendet".
//
// The file: line 1 the label mode (WindowSettings.recentPathDisplay) as an
// integer; then one path per line, quoted (a quote inside doubled), right-
// aligned in 512 characters where it fits. Reading takes list-directed
// values: leading blanks skipped, a quoted value without its quotes, an
// unquoted one up to a blank, comma or slash.
#pragma once

#include <string>

// The list from the file (the panel rebuilt when wide enough). A missing
// file gives an empty list; a first line without an integer leaves the
// label mode and is read as an entry line. An entry the list cannot show (a
// value without its closing quote, a path longer than its field) is read
// past, a path ends at a NUL, and a blank value gives no entry.
void readRecentTaskList();

// Writes the file; checkFiles non-zero first drops the entries whose file is
// gone. The lines of the file the list cannot show (as the reader passes
// them over) are written again after the entries, as they stood: a list
// that holds a line too long or damaged loses none of its lines. A file
// that cannot be written is reported (message 7242), the list in memory
// stays.
void writeRecentTaskList(int checkFiles);

// The open task's path to the top (moved up when listed, else inserted;
// the 51st falls off), the file written, the panel rebuilt.
void addTaskToRecentList(int checkFiles);

// The open task's path taken out, the file written with the existence
// check, the panel rebuilt.
void removeTaskFromRecentList();

// The tree of list 1 (panel) or 2 (dialog) built anew from the list.
void rebuildRecentTaskTree(int list);

// The label of a path: itself in mode 1; otherwise its drive ("D:/"; else
// the first three characters), "..", and the path from its last separator
// on, when that separator stands at position 4 or later. A path from the
// root ("/") shows "..." and its last folder with the name instead
// ("/home/anna/x.lmv" as ".../anna/x.lmv"); "/a/x.lmv" stays whole.
std::string recentTaskLabel(const std::string& path, int mode);

// One line of the file for a path, and the value read from a line (false:
// no value).
std::string recentTaskFileLine(const std::string& path);
bool parseRecentTaskValue(const std::string& line, std::string& value);

// The path of "LMVAfile.txt" (native).
std::string recentTaskFilePath();

// A click into a tree (entry number from 1) or on its "ganzen Pfad
// anzeigen" toggle (entry 0). True when a task command was carried out (a
// task read, or none left open by a read that failed); false for the toggle
// and when the question "Daten speichern" was cancelled.
bool openRecentTaskFromDialog(int entry);
bool openRecentTaskFromPanel(int entry);
