// The steps that the common bearing check driver and the driver of the
// method with limitingTerrainInclination share: the start of a check (base lowered, loads factored, unit weights
// divided, the characteristic and design resultants on the base), the set-up
// of one load combination with the earth resistance in front of the
// foundation, and the put-back of the task values on every way out.
// The loads are factored and the unit weights divided by the partial factors
// the method's standard sets (DIN 1054:2005-01, DIN 1054:2021-04,
// EN 1997-1:2004 with its national annex, ONORM B 4435-2; 1 throughout for
// the global methods), taken from setPartialSafetyFactors.
// Lengths in m, forces kN/m, unit weights kN/m3, angles radians.
#pragma once

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"

// What a check keeps to put back at its end.
struct BearingCheckKeep {
  Arr<float, 1, kLayerCapacity> gam;   // "Gam" of every layer before the division
  Arr<float, 1, kLayerCapacity> gamb;  // "Gamb"
  int layers;
  float permanentX, permanentY, permanentH, permanentV;  // FoundationLoad fields 1-4, unfactored
  float variableX, variableY, variableH, variableV;      // fields 9-12, unfactored
  bool started;  // the values above are kept
};

// Steps of the start of a check with the partial-factor set `factorSet`:
// work fields and case records cleared, base ends lowered below the ground,
// the permanent resultant taken, the ground line saved, the factors set, the
// unit weights divided by gammaGamma, the run initialised, the loads
// factored and the combined resultants formed: the characteristic one from
// the permanent and the variable part, the design one gamma_G times the
// resultant of the wall check's pass of the design actions where it ran
// (DesignActionPass, situation 1), else gamma_G times the permanent and
// gamma_Q times the variable part; its point is the characteristic one. False when the check cannot
// go on: the foundation's front corner stands so far above the ground in
// front that seating it there would tilt the base by more than 45 degrees
// (warning 4069 in BearingCheck.missedBaseMessage, nothing changed yet: the
// caller returns without the put-back).
bool startBearingCheck(int factorSet, BearingCheckKeep& keep);

// Load combination c (1 with the variable loads, 2 without): the resultants
// of the combination, combined with the earth resistance in front of the
// foundation, the governing H and V of the method and the tests of the
// resultant against the base ends (4058: outside-base flag -1; 4057: flag 1;
// both warnings kept in missedBaseMessage, as 1046 of the earth resistance).
// False when the combinations end here.
bool prepareCombination(int c, const BearingCheckKeep& keep);

// Without the bearing check but with the sliding or the overturning check, a
// combination needs no failure body: only its resistance and sliding are
// computed and stored under the combination's code. True when so done.
bool storeResistanceOnlyCombination();

// The picture of a pass whose failure body was built: the system, the body
// in the failure-body colour and the legend of case record k in legend mode
// m, then the drawing step for `button`.
void drawFailureBodyPass(int k, int m, int button);

// Puts back the base after the lowering, the ground line, the unit weights
// and the unfactored variable part of the load.
void putBackBearingCheck(const BearingCheckKeep& keep);

// Point of the line through (x, y) with slope V / H on the base line (the
// base height at x when H is 0); false when the line meets the base outside
// its ends.
bool placeOnBaseLine(float x, float y, float H, float V, float& xb, float& yb);

// Height of the base line at x.
float baseHeightAt(float x);

// Runs iterateFailureBody and tells apart the signal of
// limitingTerrainInclination "passive wedge above the ground" (returned in
// aboveGround) from a state word of -1 for warnings: the state word the run
// had before comes back unless the body failed (state 1).
void iterateFailureBodyWithSignal(bool& aboveGround);

// The bearing check's own bound on the passes of a search loop, and the
// message when it is reached.
constexpr int kMsgBearingSearchBound = 1093;
