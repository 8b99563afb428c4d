// The task commands as far as they work today, and the table through which
// the main loop reaches the input editing.
//
// Until the input pages and the shell's task commands are built, the table
// holds these routines and leaves every other entry empty (the command does
// nothing):
//  - onOpenTask: mode 0 asks for a task file in the file browser, mode 1
//    opens the path in TaskPaths; the task records are reset and the file
//    read (readTaskFile); a file that cannot be read leaves the path blank
//    and the state word at 1. The status bar shows the task's folder and
//    name and the main frame its system view.
//  - onSaveTask writes the task (writeTaskFile), asking for a name when none
//    is set (onSaveTaskAs); a written file clears the modified flag.
//  - onComputeTask reads a task when none is open, then runs the calculation
//    (startCalculation) with "Berechnung läuft..." on the start button and in
//    the status bar, and "Start Berechnung" / "Bereit" afterwards.
#pragma once

void onOpenTask(int mode);
void onSaveTask();
void onSaveTaskAs();
void onComputeTask();

// Fills the main loop's handler table (at start-up).
void installInputHandlers();
