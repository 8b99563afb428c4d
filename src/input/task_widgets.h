// What the task model asks of the input pages when a task is reset or read.
#pragma once

// The help text and sketch hooks: input/help_text.h, input/help_sketch.h; the
// design-situation lists: input/settings/design_situation_lists.h. Reading
// the pages back and the footer display go into the hooks with the task
// commands (input/tasks/command_forwarders.h), the wall page's element list
// with the wall and load pages (input/wall_load_pages.cpp), the widget font
// with the graphics editor (input/grapheditor/editor_install.cpp).

void loadTaskIntoWidgets(int mode);  // 0 from the defaults, 1 a read or new task

// Puts the input pages' routines into the task model's hooks (at start-up).
void installInputHooks();
