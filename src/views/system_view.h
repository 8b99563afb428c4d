// The system view of the current task in the main graphics frame, and the
// start-up of the views.
#pragma once

// View 1: the whole system with half the model's height free above it for
// the load arrows: the soil layers with their names, the wall, the
// groundwater line, the ground loads and the wall loads, under axes, caption
// and the heading "System". The selection of ProgramControl becomes -1.
void drawSystemView();

// Puts the views' routines into the hooks of the task model, the wall check,
// the bearing pictures and the slope phase (at start-up).
void installViewHooks();
