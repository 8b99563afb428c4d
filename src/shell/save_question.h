// The question "Daten speichern" asked before input that is not on disk
// would go: at the end of the program, before another task is opened or
// made, and before a calculation.
#pragma once

// True when the open task holds input the disk does not: changed input
// (MessageLog.inputModified), or a new task whose file was never written
// (TaskPaths.notWritten with a task path).
bool inputNotOnDisk();

// Asks whether to save it, with "Ja", "Nein" and "Abbrechen" (Escape and the
// close box answer "Abbrechen"); gives gui::kAnswerYes, gui::kAnswerNo or
// gui::kAnswerCancel. Changed input gets the text of changed data, a new
// task never written says so. Reads MessageLog and TaskPaths, changes
// nothing. A batch run gets the box's default answer (No) and never waits.
int askToSaveInput();
