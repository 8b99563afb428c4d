// Changes that the program itself makes to a toggle or a list of an input
// page, recorded for undo like a user's edit: the widget is read without
// tracking (to learn what it showed), set, and read again with tracking, so
// that its old content goes into UndoBuffer and MessageLog.inputModified is
// set when the shown content changed. Value entries: setValueTracked
// (input/tracking/tracked_readers.h).
#pragma once

// Switches the toggle on for the choice word 1 and off for any other value.
void setToggleTracked(int toggle, int choice);

// Selects entry `entry` (from 1) of a list or combo box.
void setListTracked(int list, int entry);
