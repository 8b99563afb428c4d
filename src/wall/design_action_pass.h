// The wall check's pass with the design actions (DesignActionPass,
// wall/records/design_action_pass.h): the pass with the variable loads run
// again with those loads weighted gamma_Q / gamma_G, for the design effects
// of the checks of the base (sliding, bearing) and of the joints, which take
// gamma_G times its resultants (EN 1997-1 2.4.7.3.2, DIN 1054). Forces kN/m.
#pragma once

#include "wall/records/design_action_pass.h"

// gamma_Q / gamma_G of the checks of the base and the joints: the working
// factors brgVariableFactorRun and brgPermanentFactorRun that
// setPartialSafetyFactors gives the chosen bearing method for the task's
// design situation (1 for the global-safety methods, and where gamma_G is
// not above 0). The wall's working factors are reset afterwards.
float variableLoadWeight();

// Between the sequence's two calls of situation `situation` (1..3): where
// the task has variable loads and their weight is not 1, the call of the
// situation with the variable loads, PartialFactors.wallVariableLoadFactor
// set to the weight, into the slot of the set with the variable loads (2p,
// which the call with the variable loads that follows writes anew). It runs
// silent (messages not shown and the message records put back), without
// pauses and with nothing drawn on the screen; what it may switch or lower
// for the run (the checks of the base turned off by a resultant beyond the
// base, the option words, the run's earth-resistance factor) is put back. Its
// resultants go to DesignActionPass.situation[situation]. Where gamma_G is
// above 1 a second such call follows with the variable loads at gamma_Q and
// the permanent ones at 1, for the wedges whose permanent share is
// favourable (its resultant the record's favourable one; it costs one more
// wall pass per situation, on tasks with variable loads only). After each
// call every record of the wall check's frame (wallFramePhase: the task's
// records and the wall check's own, its result sets among them) is put back
// as the pass found it, so that the call that follows runs as if the pass
// had not. A pass that fails
// (state word 1) leaves its messages and the state word: the design effect
// could not be computed, and the sequence stops as for a failed call.
void runDesignActionPass(int situation, int pauseControl);

// The weight of the variable loads in the pass that runs: gamma_Q / gamma_G
// while the pass of the design actions runs, else 1. Every variable load of
// the wall check (line and surface loads, point loads on the wall, wind)
// carries it.
float variableLoadWeightOfPass();

// After the call with the variable loads of `situation`: where no pass of
// its own ran, DesignActionPass takes that call's set (2p).
void completeDesignActionPass(int situation);

// The design-action resultant of `situation` (1..3), as the record holds it.
const DesignActionSetRecord& designActionsOf(int situation);

// The design force along a plane inclined `inclination` (radians; the force
// R sin(atan(H/V) - inclination), as the checks of the base and the joints
// take it) of the pass of situation `situation` (1..3) with the permanent
// loads at 1 and the variable loads at gamma_Q, with the resistance in front
// it mobilised added back where `withResistance` (as the base's design
// resultant takes it): the design effect of the wedges whose permanent share
// is favourable, which gamma_G must not lower (EN 1990 6.4.3, DIN 1054:
// gamma_G,inf = 1.0). A check's design driving force is the larger of its
// own and this one. False, and `force` untouched, where that pass did not
// run (no variable loads, gamma_G not above 1, a global-safety method).
// Reads DesignActionPass; kN/m.
bool favourableForceAlong(int situation, float inclination, bool withResistance, float& force);
