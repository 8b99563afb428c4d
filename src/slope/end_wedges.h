// End wedges that close a slip body where the circle is steeper than the
// Coulomb slip plane. At the left, passive end the wedge stands for the earth
// resistance in front of its foot, computed by the wall checks' passive
// earth pressure (wall/earth_resistance.h: the DIN 4085 coefficients, with
// ONORM B 4434 or DIN 4085 for the surcharge as the task chooses); at the
// right, active end for the earth pressure on the vertical through its foot,
// summed over 20 strips with Coulomb's coefficients
// (slope/wedge_coefficients.h). Either end acts on the body as one
// horizontal force (kN/m) at a height (m), kept in endWedgeForces. During a call the layers hold design values of Phi and C
// and a wall friction of 0; the task's soil table and earth-resistance choice
// are put back before the routine returns, on success and on failure.
#pragma once

// The earth resistance in front of the left wedge foot (computeEarthResistance
// in its end-wedge mode, passive, without wall friction, fully mobilised).
// With a built slip line: left level and force, and the left wedge line.
void computeLeftEndWedge(const int& unused, const int& colour);

// The earth pressure of the right wedge traced by findSlipBodyRightEnd; only
// when rightEndKind is 2. Messages 4579, 4580, 4581 with the error state.
void computeRightEndWedge(const int& colour);
