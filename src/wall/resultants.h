// The force sums of a wall-check pass: the earth pressure of the wall-back
// steps with its resultant, the loads on the wall and the wind, and the
// resultant in the foundation joint. Plain statics (sums of forces and
// moments); no design code. Units: coordinates m, forces kN/m, moments
// kNm/m.
#pragma once

// Message of a foundation-joint resultant beyond the base (situation 1).
constexpr int kMsgResultantBeyondBase = 3522;

// Adds the earth pressure of every wall-back step of the current result set
// to the force sums, draws its diagram (strip widths scaled by `scale`, m of
// drawing per kN/m) and keeps the wall-back resultant. In situation 1 the run outline is first put
// back to the outline kept for the figures.
void computeResultantForces(const float& scale);

// Adds the loads on the wall (within the outline's x range; variable ones
// only in the variant with them) and, for a noise-barrier wall, the wind
// bands (in situation 3 only above the lowest element row) to the sums.
// Wind is a variable action (windLoadsPresent): it acts only in the variant
// with the variable loads (RunIndices.variantFlag 1, result sets 2, 4, 6)
// and only while "veränd. Lasten berücksichtigen" is on, so that the sets 1,
// 3, 5 and the permanent part of the foundation load that the bearing check
// takes from set 1 hold no wind. Pressures in kN/m2 from
// JointWorkArrays.runWindUpper/Lower, elevations in m. Variable point loads
// and wind carry the weight of the pass (variableLoadWeightOfPass: 1 but in
// the pass of the design actions, wall/design_action_pass.h).
void addWallPointAndWindLoads(const int& situation);

// Where the summed forces cut the foundation joint: the point on the base,
// the arrow, the load resultant handed to the bearing-capacity check and the
// result set's record. Situation 1: if the point falls outside the base,
// kMsgResultantBeyondBase is raised and the bearing-capacity, sliding,
// overturning and settlement checks are switched off for the rest of the
// calculation (SwitchedOffChecks remembers the user's switches). Situations 2
// and 3: the point slides along the resultant's line to the level at which
// this wall type is checked.
void computeBaseResultant(const int& situation);

// Turns the bearing-capacity, sliding, overturning and settlement checks off
// for the rest of the calculation (the user's switches kept in
// SwitchedOffChecks for restoreSwitchedOffChecks), `message` naming why:
// kMsgResultantBeyondBase from the wall check, or 4058, 4057 or 1046 from
// the bearing check, whose resultant with the earth resistance in front of
// the foundation passes behind the end of the base, before its start, or
// not through it, or 4069, the ground in front below the base's front
// corner. Under kMsgResultantBeyondBase base sliding stays on where the
// task has it on (SwitchedOffChecks.slidingKept): it needs the base's
// forces only. Writes CalcOptions and SwitchedOffChecks; the first
// message to turn them off stays.
void turnOffFoundationChecks(int message);

// True when the last calculation turned the bearing-capacity, sliding,
// overturning and settlement checks off (message 3522, 4058, 4057, 1046 or 4069): whatever the
// user's switches say, those checks have no result. Reads SwitchedOffChecks;
// the wall check sequence clears it when it begins.
bool foundationChecksTurnedOff();
// The message that turned them off (3522, 4058, 4057, 1046 or 4069); 0 when none did.
int foundationChecksTurnedOffBy();

// What became of a check of the foundation base (bearing capacity, sliding
// or overturning in the base, settlement) whose task switch, a CalcOptions
// word, is `taskSwitch`: computed when it is switched on and message 3522
// did not turn it off; left out when it is switched on but was turned off,
// so that it has no result and every output says so. The checks of the
// joints above the foundation do not need the base and are always computed
// as their switches say. Call after the calculation, when the switches are
// the task's again. Reads SwitchedOffChecks.
bool baseCheckComputed(int taskSwitch);
bool baseCheckLeftOut(int taskSwitch);

// The same for base sliding, whose task switch is `taskSwitch`
// (CalcOptions.slidingCheckOn): under message 3522 it is computed all the
// same, from the base's forces (SwitchedOffChecks.slidingKept); under the
// messages of the bearing check it is left out with the others. Reads
// SwitchedOffChecks.
bool baseSlidingComputed(int taskSwitch);
bool baseSlidingLeftOut(int taskSwitch);

// True while the checks of the base run for base sliding alone, the wall
// check's resultant having left the base (message 3522): the bearing check
// then takes the base's forces wherever their resultant meets the base
// line. Reads SwitchedOffChecks.
bool baseSlidingAloneBeyondBase();

// The bearing-capacity check alone could not be computed: no failure body
// could be built, so there is no resistance, while sliding and the
// eccentricity in the base, which do not need the body, were computed.
// `message` names the warning that said why (the first one stays; 0 when
// none did). Writes SwitchedOffChecks.
void leaveOutBearingCheck(int message);
// What became of the bearing-capacity check whose task switch is
// CalcOptions.bearingCheckOn: left out (switched on, but turned off with the
// other checks of the base, or left out alone by leaveOutBearingCheck), or
// computed. Call after the calculation. Reads CalcOptions and
// SwitchedOffChecks.
bool bearingCheckLeftOut();
bool bearingCheckComputed();
// True when the bearing check alone was left out (not by a resultant off the base);
// the warning that said why.
bool bearingCheckLeftOutAlone();
int bearingCheckLeftOutBy();

// True when the resultant of result set `set` (1..6) meets the foundation
// base; the base pressures of a set whose line of action misses the base
// are no result (the effective width is not positive). Reads
// ResultantResults.
bool baseResultantMeetsBase(int set);

// Puts back the check switches that computeBaseResultant turned off; the
// calculation calls it when it ends, so that a task saved afterwards keeps
// the user's switches.
void restoreSwitchedOffChecks();

// The sums H and V of WallForceSums set to the wall-back resultant of result
// set `set` (1..6, ResultantResults; kN/m), where the force-arrow view reads
// them: what the report hands on after printing that resultant. Another set
// changes nothing.
void showSetBackResultant(int set);
