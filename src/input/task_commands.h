// The table through which the main loop reaches the input editing: every
// part of the input pages installs its routines into it. The task commands
// themselves (new, open, save, save as, delete, compute, recent tasks, undo)
// are in input/tasks/.
#pragma once

#include "input/tasks/command_forwarders.h"

// Fills the main loop's handler table (at start-up).
void installInputHandlers();
