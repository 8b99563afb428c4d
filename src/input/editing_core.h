// Puts the input editing core (tracked readers, row and line operations,
// shading, page changes, widget states) into the task model's hooks and the
// main loop's handler table. installInputHandlers calls it after it has
// emptied the table.
#pragma once

void installEditingCore();
