// The command "Aufgabe berechnen" (menu, toolbar button "bere", the button
// "Start Berechnung" of the page "Rechnen" and the command line), and the
// switch "nach Graphiken unterbrechen" that makes the run pause after each
// drawing.
#pragma once

// Makes sure a task is open (asks for one in the browser and reads it; a
// file that cannot be read leaves no task open and nothing runs), takes the
// widgets into the records, offers to save changed input (saved unasked in
// a batch run), brings the page "Rechnen" and its help to the front, marks the run on
// the start button and in the status bar, runs the calculation
// (startCalculation) and puts the controls back; the step option is 2 and
// the pause toggle off afterwards. After a run the input counts as
// unchanged, unless the user declined to save it: then it stays changed.
void computeTask();

// The pause toggle: UiState.stepOption 1 when on, 2 when off.
void readPauseAfterGraphicsToggle(int toggle);
