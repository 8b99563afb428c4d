// The bearing-capacity check of methods 1 to 8 in design situation 1: over at
// most two load combinations (with and without the variable loads) and four
// variants of the failure body each, every pass builds the effective base,
// the failure ground line, the failure body with its averaged soil, the
// bearing factors and the resistance; the passes that matter are kept in the
// case records by the method's rules and drawn.
#pragma once

// Messages of the check.
constexpr int kMsgResultantBeforeBase = 4057;
constexpr int kMsgResultantBeyondBase = 4058;
constexpr int kMsgEarthResistanceOffBase = 1046;
constexpr int kMsgVariantFailed1 = 1060;  // 1060..1063: variant 1..4 could not be computed

// The check; button is the identifier that the step pause relabels. Errors
// are left in the program state word of ProgramControl.
void runBearingCapacityCheck(const int& button);

// Adds the earth resistance in front of the foundation (result set 2 of the
// wall checks) to the characteristic and design resultants on the base.
// Error 1046 when the combined resultant misses the base.
void combineResultantWithEarthResistance();

// The intensity line q(x) = intercept + slope x of every load segment.
void computeLoadSegmentLines();

// The slot rules of the methods: which case records a pass of combination c,
// variant v with governing ratio g and eccentricity e goes into. The state
// (best values, per-combination stored flags, largest eccentricity) lives in
// SlotRuleState; returns the noted slot (0 when no rule but slot 5 stored
// it; the caller then stores slot 4).
struct SlotRuleState {
  float best = 1e11f;
  float best2 = 1e11f;
  float largestEccentricity = -1e11f;
  bool firstStored = false;   // restarts with every combination
  bool secondStored = false;
};
int storeBySlotRules(int method, int c, int v, float g, float e, SlotRuleState& s);
