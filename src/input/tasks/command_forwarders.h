// The small routines through which the main loop reaches the task commands:
// each supplies its command's fixed arguments, and "Aufgabe neu", opening a
// task (also from a recent-task list) and deleting it bring the page
// "Texte" to the front afterwards.
#pragma once

void onNewTask();
void onOpenTask(int mode);  // 0 the browser, 1 the path in TaskPaths (command line)
void onSaveTask();          // the project name is the same afterwards
void onSaveTaskAs();
void onDeleteTask();        // the task widgets disabled when the task is gone
void onComputeTask();
void onEmptyMenuEntry();    // "Aufgabe exportieren": nothing
void onOpenRecentTaskFromDialog(int entry);
void onOpenRecentTaskFromPanel(int entry);

// Puts the task commands, the recent tasks, undo, the text handlers and the
// pause toggle into the main loop's handler table, and the whole-task
// transfer into the task model's hooks (after installInputHooks).
void installTaskCommands();
