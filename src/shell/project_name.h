// The project name of a task that has none, from the folder of its file.
#pragma once

// A blank name[0..length) is filled from the open task's absolute path
// (the first path of TaskPaths) when that has three or more separators: the
// text after the second separator up to the last one, padded with blanks or
// cut to the field. A name already given, or a shorter path, is left alone.
// The root "/" counts as the first separator, as the drive's backslash does
// in "c:\Projekte\Mauer\a.lmv" (which gives "Mauer").
void deriveProjectNameFromPath(char* name, int length);

// Puts the shell's routines into the task model's hooks (at start-up).
void installShellHooks();
