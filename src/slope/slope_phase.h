// The slope phase of one design situation: the search for the slip circle of
// least safety after Bishop without the variable loads (result set 2p - 1)
// and, when a load is flagged variable and the variable-loads switch is on,
// with them (set 2p), on a grid of centres or by the automatic search; each
// pass ends with its minimum recorded and evaluated again, and the phase with
// the final evaluation of the minimum of the last pass. The scratch file must
// be open (openSlipCircleScratchFile) before the phase runs. Situation 1
// clears the kept slope results (SlopeResults); every pass keeps its minimum
// there for its situation, so that the last pass's stands after the phase.
#pragma once

// button: the widget that finishDrawingStep relabels for the pause after a
// drawing step. Failures leave the state word of ProgramControl at 1.
void runSlopeStabilityPhase(const int& situation, const int& button);

// One pass over the grid of centres between corners 1 and 3 of the centre
// rectangle, with n and m inner lines: (n + 2) x (m + 2) centres. No circle
// evaluated: message 5551.
void searchSlipCircleGrid(const int& situation, const int& button);

// Ends a pass: the end of the list and the minimum record in the scratch
// file, and the minimum circle evaluated again (its end block).
void finishSearchPass(const int& situation, const int& button);

// The final circle (the minimum of the last pass) evaluated again with its
// slice table. No minimum found by the grid: message 4517.
void evaluateMinimumSlipCircle(const int& situation);
