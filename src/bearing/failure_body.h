// The failure body of the bearing check, the Prandtl-Reissner mechanism that
// DIN 4017 draws for a strip footing: a wedge under the effective base A-B
// with its apex W, a fan bounded by a logarithmic spiral about A from W to
// the front, and a wedge that reaches the surface at P, where it meets the
// failure ground line. The body's shape depends on the friction angle, and that
// angle is the mean over the soil the body cuts (averageSoilParameters), so
// the body is built again until the mean stops moving (iterateFailureBody).
// The body opens to the left of A. Lengths in m, angles in radians.
//
// Every routine returns at once after an error (program state word 1); the
// ones marked "switch 2" also set the bearing-check switch of CalcOptions to 2.
#pragma once

#include "bearing/records/bearing_records.h"

// Builds the body for the current case and variant: at most 200 counted
// passes until phi changes by no more than 3 % (0.1 % with
// finePhiTolerance), then a final pass. Leaves phi (rad), gamma (kN/m3), c (kN/m2) and the
// points (m) in BearingWork. The ground inclination beta (rad), which each
// pass's active wedge takes from the pass before, starts at 0 in every call:
// a body depends on its own case and variant, not on the one built before it.
void iterateFailureBody();

// One pass: effective base, load inclination, wedge angle and the three parts.
// The error state word is left as the routines set it.
void buildFailureBodyOnce();

// Load inclination delta against the base normal, tan delta = T / N (and
// deltaC with the cohesion term under cohesionInLoadInclination), base inclination
// alpha (rad) and the normal and tangential components (kN/m) of the
// resultant of load case k (1 and 3 the first, 2 and 4 the current).
// Errors 1034, 1035, 1036 for load cases 1 and 2; 1082 for a resultant
// without direction.
void computeLoadInclination(const int& loadCase);

// Slip-line angle theta of the active wedge. Error 1045 when deltaC > phi.
void computeWedgeAngle();

// The active wedge and its apex; psi, theta1 and theta2 come out. Errors
// 1023, 1024 (switch 2), 1025 (switch 2), 1022, and 1082 (switch 2) when the
// load inclination lies outside the range of the wedge formulas.
void buildActiveWedge(float& psi, float& theta1, float& theta2);

// The log-spiral zone, the exit point P and the ground inclination beta.
// Under method 9 a body that ends short of the plane of the terrain
// inclination comes out on the base plane, Lp from A (m, BearingWork).
// restart is always 0 on return. Errors 1026, 1027, 1028, 1029, 1030
// (switch 2), 1031; under variant 4 a body without an exit point raises
// message 1064 and leaves the error state (the variant is not computed;
// the check stays on for the others).
void buildLogSpiralZone(const float& psi, const float& theta1, const float& theta2, int& restart);

// The passive wedge from the last spiral point to P and A.
void buildPassiveWedge();

// Depth of the body below the left base end (base copy of BearingWork), m.
void computeFailureBodyDepth();

// The methods with substituteSlope: the ground slopes within the reach of the body against
// the friction angle of the soil (warnings 1059, 1048; errors 1050, 1051) and
// the drop of the ground below the base level in front of it (slope flag).
void checkGroundSlopeBesideBase(CheckGroundLine& ground);
