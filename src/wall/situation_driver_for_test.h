// Test and benchmark support: the whole wall check of a calculation, the six
// calls of checkWallForSituation in the order the calculation run makes them,
// before the run itself exists. Not for the program itself.
#pragma once

// State word 0, the result sets cleared, the run's earth-resistance factor
// from the task; then for situations 1, 2, 3: the wall working factors reset,
// state word 0, variant 0, stop on the state word 1, reset, state word 0,
// variant 1, stop on 1, reset. The check switches that a resultant beyond the
// base turned off are put back at the end. Returns the number of calls that
// ran to their end without the state word 1 (6 for a complete wall check).
int runWallChecksForTest(int pauseControl = 0);
