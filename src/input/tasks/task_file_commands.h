// The task file commands of the menu "Datei": a new task, opening a stored
// one (also from a recent-task list), saving, saving under a new name and
// deleting. Afterwards the task records, the input pages, the title and
// status bar, the recent tasks and the remembered folder all describe the
// task then open.
//
// Unsaved input is never lost: only a successful save or a confirmed
// discard clears the modified flag (MessageLog.inputModified) and the undo
// history. Opening a task and "Aufgabe neu" ask first whether changed input
// is to be saved (Yes saves, No discards, "Abbrechen" and Escape leave the
// command undone); a cancelled browser, a cancelled or failed save keep the
// flag, the undo history and the open task. A new task has no file until it
// is saved (TaskPaths.notWritten): leaving it asks the same question, and it
// joins the recent tasks with its first save.
//
// Each command keeps its own browser fields for the whole run
// (TaskBrowserFields), so its browser opens where it was used last.
#pragma once

#include <string>

#include "kit/base/fixed_text.h"

struct TaskBrowserField {
  FixedText<512> fileName;
  FixedText<512> folder;
  int folderSet;  // 1 once something was put into the folder in this run
};

struct TaskBrowserFieldsRecord {
  TaskBrowserField open, save, saveAs, create, compute;
};

extern TaskBrowserFieldsRecord TaskBrowserFields;

// The browser filters and titles of the commands.
constexpr const char* kTaskBrowserFilter = "*.lmv|Lomavera|*.*|Alle Dateien";
constexpr const char* kOpenBrowserFilter = "*.lmv|Lomavera";

// "Aufgabe speichern": asks for a name when none is set (cancelled: nothing
// written, the flag kept); the widgets into the records, the task file
// written; then the flag and the undo history cleared (a new task's first
// write adds it to the recent tasks) and the task's old
// report deleted (a report that cannot be deleted: box "Dateifehler",
// state word 1, results-written flag left at 1).
void saveTask();

// "Aufgabe speichern unter ...": the browser proposes the current name; the
// chosen file is written and read back as the open task (added to the
// recent tasks). Cancelled or a failed write: the task path stays.
void saveTaskAs();

// "Aufgabe modifizieren": mode 0 asks with the browser; mode 1 opens the
// path already in TaskPaths (the command line), as given. A file that
// cannot be read leaves no task open and, outside batch runs, shows the
// browser again; in a batch run the reader's message goes to standard error
// and no browser is shown. True when the command was carried out (a task
// read, or none left open by a read that failed); false when the browser or
// the question "Daten speichern" was cancelled and nothing changed.
bool openTask(int mode);

// A task name chosen in an opening browser: ".lmv" added as the saving
// roads add it (unless the name ends in ".lmv" or ".LMV"), where no file of
// the name as typed is in `folder` (Windows-1252 both). A name too long
// for the task path field comes back as it was (the caller refuses it).
std::string addTaskSuffix(const std::string& folder, const std::string& name);

// Opens a task of a recent-task list (the path from the list). fromDialog:
// the remembered folder is written at once. Opened when the task was read;
// NotRead when the file could not be read (no task open, the list as it
// was); Left when the question "Daten speichern" was cancelled and the open
// task stays as it is.
enum class ListedTaskOutcome { Opened, NotRead, Left };
ListedTaskOutcome openListedTask(const std::string& path, bool fromDialog);

// "Aufgabe neu": the footer lines of the template "tvkfoot.rtf" (a missing
// template: a box, the new task has no footer). With an open task a question
// box ("Daten speichern", Ja/Nein/Abbrechen) asks whether the new task is a
// copy of it: Yes writes the copy under a new name and keeps it open; No
// makes a new task; "Abbrechen" (Escape) leaves everything as it was. A new task gets a new name (no file written, not yet in
// the recent tasks, TaskPaths.notWritten set) and starts
// from the task records cleared (clearTaskRecords) and the defaults, the same
// whatever was open or deleted before; its ground line is fitted to the wall
// (fitGroundLinesToWall), so that it computes as it is. True when a copy or
// a new task was made; false when cancelled (or the copy not written).
bool createNewTask();

// "Aufgabe löschen": after the question the task file and its report are
// deleted (each checked: a task file that cannot be deleted keeps the task
// open, message 7240; a report, message 7241), the task closed.
void deleteTask();

// Changed input, or a new task never written, before the open task is
// replaced: the question "Daten speichern" (shell/save_question.h; Yes:
// saveTask, No: the input goes). False when the input is to stay
// ("Abbrechen", Escape, or the save failed or was cancelled).
bool settleChangedInput();
