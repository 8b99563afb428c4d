// The project name of a task that has none, from the folder of its file.
#pragma once

// When the field name[0..length) is blank and the full path of the open task
// file (first path of TaskPaths, made absolute) has more than two separators,
// fills it with the part of that path between its second and its last
// separator, blank-padded or cut to the field; otherwise leaves it alone.
// The root "/" counts as the first separator, as the drive's backslash does
// in "c:\Projekte\Mauer\a.lmv" (which gives "Mauer").
void deriveProjectNameFromPath(char* name, int length);

// Puts the shell's routines into the task model's hooks (at start-up).
void installShellHooks();
