// Puts the handlers of the wall pages ("Allgem/Querschnitt",
// "Mauerelemente", "Elementsysteme") and of the load pages into the main
// loop's handler table, and the element list's refresh into the task
// model's hooks. installInputHandlers calls it.
#pragma once

void installWallAndLoadPages();
