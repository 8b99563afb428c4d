// The system view of the current task in the main graphics frame.
#pragma once

// Draws the system view of the current task (axes, layer boundaries,
// groundwater lines, loads, the wall with its element rows) with the world
// window fitted to the model.
// Stand-in until the model views are built: it draws nothing yet.
void drawSystemView();

// Puts the views' routines into the task model's hooks (at start-up).
void installViewHooks();
