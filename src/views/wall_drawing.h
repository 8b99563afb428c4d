// The wall of every view: element rows (or the panels of a noise barrier) and
// the foundation; and the arrow of the foundation load on the base with the
// grid of slip-circle centres.
#pragma once

// Modes: 0 outline only, 2 hatched foundation, 3 solid foundation with a
// white outline and white element rows, 12 (and others) solid.
void drawWall(const int& colour, const int& mode);

// Warning: the foundation load's point is not on the drawn base, so its arrow
// is left out of the figure.
constexpr int kMsgBaseArrowLeftOut = 4642;

// Mode 2 the grid only; other modes the load arrow of FoundationLoad as well
// (unless the earth-pressure results switch is 1), from its point on the
// foundation base between the wall points of WallModel. A load whose point is
// on no segment of the base (x outside it) has no arrow: warning
// kMsgBaseArrowLeftOut, the state word as a warning leaves it, and the grid
// is drawn all the same. A figure never fails the run.
void drawBaseResultantAndCentreGrid(const int& colour, const int& mode);
