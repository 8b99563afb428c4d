// The wall of every view: element rows (or the panels of a noise barrier) and
// the foundation; and the arrow of the foundation load on the base with the
// grid of slip-circle centres.
#pragma once

// Modes: 0 outline only, 2 hatched foundation, 3 solid foundation with a
// white outline and white element rows, 12 (and others) solid.
void drawWall(const int& colour, const int& mode);

// Mode 2 the grid only; other modes the load arrow as well (unless the
// earth-pressure results switch is 1). A load point outside the base sets the
// program state word to 1 and draws no grid.
void drawBaseResultantAndCentreGrid(const int& colour, const int& mode);
