// The slope phase of one design situation: it looks for the least safe slip
// circle, judged by Bishop's method (slope/bishop.h: Bishop 1955; DIN
// 4084:2009-01, section 9.2.1; partial factors of the slope method's row:
// DIN 1054:2005-01, or EN 1997-1:2004 with the Austrian or German national
// choices), first with the permanent loads only (result set
// 2p - 1) and, when a load is flagged variable and the variable-loads switch
// is on, with the variable loads as well (set 2p). Centres come from a grid
// or from the automatic search. Each pass records its minimum and evaluates
// it again; at the end of the phase the minimum of the last pass is
// evaluated once more with its slice table. The scratch file must
// be open (openSlipCircleScratchFile) before the phase runs. Situation 1
// clears the kept slope results (SlopeResults); every pass keeps its minimum
// there for its situation, so that the last pass's stands after the phase.
#pragma once

// button: the widget that finishDrawingStep relabels for the pause after a
// drawing step. Failures leave the state word of ProgramControl at 1.
void runSlopeStabilityPhase(const int& situation, const int& button);

// A pass that found no circle: message `message` (5551 no circle
// computed, 4517 no governing circle) with the error state, which ends the
// phase. The circles through the joints (situation 2) are left out
// instead: warning 4633 with the message as its value, the situation's
// kept circle cleared and SlopeResults.leftOutBy[2] set; the state word
// ends the phase and runSlopeStabilityPhase puts it back to 0, so that the
// run keeps the whole wall's circle and every other check.
void endPassWithoutCircle(int situation, int message);

// One pass over the grid of centres between corners 1 and 3 of the centre
// rectangle, with n and m inner lines: (n + 2) x (m + 2) centres. No circle
// evaluated: message 5551 (endPassWithoutCircle).
void searchSlipCircleGrid(const int& situation, const int& button);

// Ends a pass: the end of the list and the minimum record in the scratch
// file, and the minimum circle evaluated again (its end block).
void finishSearchPass(const int& situation, const int& button);

// Evaluates the last pass's minimum once more, this time writing its slice
// table. No minimum found by the grid: message 4517 (endPassWithoutCircle).
void evaluateMinimumSlipCircle(const int& situation);
