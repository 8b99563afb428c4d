// The redraw of whatever view ProgramControl.currentView names, after every
// action that may change the picture.
#pragma once

// 1 to 7 and 10 redraw their input view; 8 the force arrow without a pause,
// then the system view (the word ends at 1); 9 the batch results page (the
// page only: the batch results line is appended by the run alone); any
// other value (13 included) nothing. While the graphics editor is open its
// edit points are collected and marked; the graphics are flushed in every
// case.
void redrawCurrentView();

// Draws `view` (one of the input views' routines) into the main window's
// frame as the task in memory gives it, also while the graphics editor is
// open: the editor draws into its own frame, zoomed and panned, and the main
// window behind it would keep the view of the page the editor was started
// on. The editor's state (UiState.editorOpen, the world-window lock, the
// world window and its zoom, the selection) is put back afterwards, so that
// the editor's next picture is its own. Flushes the graphics.
void drawInMainFrame(void (*view)());
