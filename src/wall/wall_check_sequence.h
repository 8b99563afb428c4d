// The wall phase of a calculation: the six calls of checkWallForSituation in
// the order the calculation run makes them. It only orders the calls; the
// formulas and their sources sit in the routines they reach
// (earth_pressure.h, earth_resistance.h, partial_safety.h, ...).
#pragma once

// At the start of the calculation: the state word 0, the result sets and the
// earth-pressure, step-soil, resultant and design-action results of the last calculation cleared, the
// run's earth-resistance factor from the task's. Then for situations 1, 2, 3:
// the wall working factors reset, state word 0, variant 0, stop when the
// state word is 1; the pass of the design actions (runDesignActionPass,
// wall/design_action_pass.h), stop when it leaves the state word 1; reset,
// state word 0, variant 1, stop when it is 1; DesignActionPass completed;
// reset.
// At the end the check switches that a resultant beyond the base turned off
// for this calculation are put back; that they were turned off stays known
// (foundationChecksTurnedOff) until the next sequence begins. Returns the number of calls that ran to
// their end without the state word 1 (6 for a complete wall check);
// pauseControl goes to every drawing pause of the calls.
//
// afterSituation, when given, runs the other phases of a situation right
// after its two wall calls (while the load resultant of the situation is
// still in place), with the factors reset and the state word 0; the sequence
// stops when it leaves the state word at 1.
using SituationPhases = void (*)(int situation, int pauseControl);
int runWallCheckSequence(int pauseControl = 0, SituationPhases afterSituation = nullptr);
