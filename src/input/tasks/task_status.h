// Small services the task commands share: the main window's title and the
// status-bar text of the open task, the message list of a new start, the
// remembered task folder, the chosen path of a saving browser, and the boxes
// of the commands' own failures.
//
// Paths are Windows-1252 texts as TaskPaths holds them.
#pragma once

#include <string>

// Message numbers of the task commands' failures (catalogue 90/HskError.txt).
constexpr int kTaskFileNotDeletedMessage = 7240;     // the task file stays
constexpr int kReportFileNotDeletedMessage = 7241;   // the report next to it stays
constexpr int kRecentListNotWrittenMessage = 7242;   // "LMVAfile.txt" could not be written
constexpr int kTaskPathTooLongForSaveMessage = 7243; // a chosen name longer than the path field
constexpr int kNoTaskForBatchRunMessage = 7244;      // "-c" or "-C" without a task

// Title of `window`: "Tornvik Lomavera [" + path + "]", cut at 255
// characters (the closing bracket goes first); a blank path gives the
// title of the window without a task, "Tornvik Lomavera".
void setMainWindowTitle(const std::string& path, int window);

// The task's part of the main window's status bar (the second; the first
// holds the state text): "Verzeichnis: " folder "   Datei: "
// name, cut at 255 characters.
void showTaskStatusText(const std::string& folder, const std::string& name);

// The folder and the name of a path (split at its last separator; no
// separator: empty folder, the whole path as name).
void splitTaskPath(const std::string& path, std::string& folder, std::string& name);

// The once-per-run message list emptied; display switch as given.
void resetMessageList(int displayOn);

// The folder becomes the remembered task folder (setting "LmvaRoot"),
// written at once.
void rememberTaskFolder(const std::string& folder);

// The path a saving browser chose: folder, separator and name; ".lmv" added
// unless the name ends in ".lmv" or ".LMV" (exactly). False, with a box,
// when the path does not fit the task path field.
bool combineChosenPath(const std::string& folder, const std::string& name, std::string& path);

// The path a task is written to under the name a saving browser chose:
// combineChosenPath, and when that added ".lmv" to the name and something
// of the combined name exists already, the question "Aufgabe ersetzen?"
// ("Ja", "Nein"): the browser asked about the name as it came back, not
// about the one written (a browser whose default suffix did not apply, a
// name with a dot of its own). False when the path does not fit or the
// answer is not "Ja": the command writes nothing then.
bool choosePathToWrite(const std::string& folder, const std::string& name, std::string& path);

// Shows a catalogue message as an error box (standard error in batch runs),
// whatever the once-per-run rule of the message service says, followed by
// `detail` (a path) on a line of its own.
void showTaskCommandBox(int number, const std::string& detail);

// True when the file of a Windows-1252 path exists.
bool taskFileExists(const std::string& path);
