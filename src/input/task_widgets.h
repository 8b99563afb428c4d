// What the task model asks of the input pages when a task is reset, read or
// its catalogue reloaded.
// Stand-ins until the input pages are built: they change no widget yet.
#pragma once

// The help text and sketch hooks: input/help_text.h, input/help_sketch.h; the
// design-situation lists: input/settings/design_situation_lists.h.

void loadTaskIntoWidgets(int mode);             // 0 from the defaults, 1 a read or new task
void readAllInputPages();                       // widgets back into the task records
void applyFontToAllWidgets(int sizeChange);     // widget font of UiState and WidgetFont
void showFooterLinesRtf();
void refreshElementChoiceList();                // the wall page's list of catalogue elements

// Puts the input pages' routines into the task model's hooks (at start-up).
void installInputHooks();
