// Driver of the bearing-capacity check for every method but 9, run for the
// foundation base in design situation 1. It tries the load with the variable
// part and, when there is one, the permanent load alone, and for each load
// four shapes of the failure body (the variants). A pass builds the effective
// base, the ground line the body comes up to, the body and the soil averaged
// in it, the factors and the resistance; the method's rules pick the passes
// that go into the case records, and each pass is drawn.
//
// Method of calculation: the strip-footing bearing resistance of DIN 4017
// (1979 edition, Teil 1 and 2; 2006-03 edition, section 7), ONORM B 4432,
// Pregl and ONORM B 4435-2, as the method row's factor form says, with the
// partial factors of its code (BearingCode: DIN 1054:2005-01, DIN 1054:2021-04
// with EN 1997-1:2004, EN 1997-1 with the Austrian national choices). Units:
// m, kN/m, kN/m2, radians.
#pragma once

// Messages of the check.
constexpr int kMsgResultantBeforeBase = 4057;
constexpr int kMsgResultantBehindBase = 4058;
constexpr int kMsgEarthResistanceOffBase = 1046;
constexpr int kMsgVariantFailed1 = 1060;  // 1060..1063: variant 1..4 could not be computed
// The resultant on the base lies outside what the method takes (the warning
// raised before it says why: 1034, 1035, 1036, 1082), so no variant can be
// computed: the bearing check is left out, sliding and the eccentricity are
// computed (a warning).
constexpr int kMsgLoadOutsideMethod = 1094;
// No variant of a combination could be computed and a body did not come
// out within the ground line in front, which begins right of the x the body
// needs: the line is too short; extend it to the left to at least the x
// named (m). The check stops with BearingWork.groundTooShort and raises
// nothing; the calculation run finds the x by trial and raises this error
// (report/ground_start_trials.h). (Without that cause, a line that begins
// further left included, the bearing check is left out with the warning
// that named why.)
constexpr int kMsgGroundTooShortForBody = 1088;

// Runs the check on the records prepareFoundationLoad filled; button names
// the widget the pause after each drawing relabels. Results go into the case
// records (BearingCases); a failure sets the state word of ProgramControl to 1
// and names its message (the kMsg constants above and those of the routines
// it calls).
void runBearingCapacityCheck(const int& button);

// Adds the earth resistance in front of the foundation that the wall checks
// mobilised for the loads of the combination (kN/m; result set 2, with the
// variable loads, for combination 1; result set 1, without them, for
// combination 2) to the characteristic and design resultants on the base;
// the design resultant of combination 1 takes that of the wall check's pass
// of the design actions where it ran (DesignActionPass, situation 1).
// Warning 1046 when the combined resultant misses the base
// (BearingCheck.missedBaseMessage: the phase leaves the checks of the base
// out); warning
// kMsgLoadOutsideMethod after the warning of computeLoadInclination when the
// resultant's inclination lies outside the method's range (a load inclined
// towards the earth side under a method with cohesionInLoadInclination, say):
// the bearing check is switched off (CalcOptions) and the state word cleared.
void combineResultantWithEarthResistance();

// The intensity line q(x) = intercept + slope x (kN/m2, x in m) of every
// load segment.
void computeLoadSegmentLines();

// The slot rules of the methods: which case records a pass of combination c,
// variant v with governing ratio g (dimensionless) and eccentricity e (m) goes
// into. The state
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
