// The failure-body variants of one load combination in the common bearing
// check driver (bearing/bearing_driver): which of the four body shapes the
// method tries on the ground line built for it, the pass of each that runs
// (substitute ground, body, factors, resistance, the case records by the
// method's slot rules, the picture), and what the combination's variants
// together tell (their messages, a ground line too short in front, no body
// of the method at all). Reads and writes BearingWork, BearingCheck,
// BearingCases, the state word and CalcOptions.bearingCheckOn; units as in
// BearingWork (m, kN/m, kN/m2, radians). The bearing resistance is that of
// the method's standard (bearing/bearing_resistance.h).
#pragma once

#include "bearing/bearing_driver.h"
#include "bearing/effective_base.h"
#include "model/methods/bearing_methods.h"

// What the variants of a combination left: per variant (1..4) whether it
// was skipped (-1), computed (0) or failed (1); `stop` when the check ends
// here (the state word failed, or the combined resultant missed the base);
// `resistanceOnly` when the combination took the resistance alone, the
// body having failed before with the check switched off.
struct CombinationVariants {
  int flags[5] = {0, 0, 0, 0, 0};
  bool stop = false;
  bool resistanceOnly = false;
};

// Runs the variants 1 to 4 of combination c under `method` (numbered
// `methodNumber` for the slot rules, whose state `rules` carries across
// the combinations) on the ground line `ground`; `button` names the widget
// the pause after each drawing relabels.
CombinationVariants runFailureBodyVariants(int c, int methodNumber, const BearingMethodTraits& method,
                                           SlotRuleState& rules, CheckGroundLine& ground, int button);

// What the variants of a combination together decide: messages 1060 to
// 1063 for each variant that failed; none computed and the body needing
// ground left of the line's start: BearingWork.groundTooShort set, state
// word 1 and true (the check stops); none computed otherwise: the bearing
// check switched off and the combination's resistance alone stored; a
// failure within a computed combination left as warnings (state word -1).
bool weighCombinationVariants(const CombinationVariants& v);
