// What the dialogs' buttons do until the display settings, the graphics
// editor's tools and the recent-task list handle them: "OK" and "abbrechen"
// hide their window and change nothing. They are the defaults of their
// entries in the handler table (input_handlers.h).
#pragma once

// The parallel-shift dialog: its "OK" and "abbrechen" hide it.
void hideParallelShiftDialog(int widget);
// The font-size dialog: "OK" and "abbrechen" hide it.
void hideFontSizeDialog(int widget);
// The font dialog: "OK" and "abbrechen" hide it.
void hideFontDialog(int widget);
// The grid-step dialog: "OK" (which = 2) hides it.
void hideGridStepDialog(int which);
