// The force sums of a wall-check pass: the earth pressure of the wall-back
// steps with its resultant, the loads on the wall and the wind, and the
// resultant in the foundation joint.
#pragma once

// Message of a foundation-joint resultant beyond the base (situation 1).
constexpr int kMsgResultantBeyondBase = 3522;

// Adds the earth pressure of every wall-back step of the current result set
// to the force sums, draws its diagram (strip widths scaled by `scale`) and
// keeps the wall-back resultant. In situation 1 the run outline is first put
// back to the outline kept for the figures.
void computeResultantForces(const float& scale);

// Adds the loads on the wall (within the outline's x range; variable ones
// only in the variant with them) and, for a noise-barrier wall, the wind
// bands (in situation 3 only above the lowest element row) to the sums.
void addWallPointAndWindLoads(const int& situation);

// The resultant of the sums in the foundation joint: its point on the base,
// its arrow, the load resultant for the bearing-capacity check and the set's
// record. In situation 1 a point beyond the base raises message 3522 and
// turns the bearing-capacity, sliding, overturning and settlement checks off
// for the rest of the calculation (the user's switches are kept in
// SwitchedOffChecks); in situations 2 and 3 the point is moved along the line
// of action to the reference level of the wall type.
void computeBaseResultant(const int& situation);

// True when the last calculation turned the bearing-capacity, sliding,
// overturning and settlement checks off (message 3522): whatever the user's
// switches say, those checks have no result. Reads SwitchedOffChecks; the
// wall check sequence clears it when it begins.
bool foundationChecksTurnedOff();

// True when the resultant of result set `set` (1..6) meets the foundation
// base; the base pressures of a set whose line of action misses the base
// are no result (the effective width is not positive). Reads
// ResultantResults.
bool baseResultantMeetsBase(int set);

// Puts back the check switches that computeBaseResultant turned off; the
// calculation calls it when it ends, so that a task saved afterwards keeps
// the user's switches.
void restoreSwitchedOffChecks();
