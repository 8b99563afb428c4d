// End wedges that close a slip body where the circle is steeper than the
// Coulomb slip plane: on the left (passive) side the earth resistance of the
// soil in front of the wedge foot, on the right (active) side the earth
// pressure on the vertical plane through the foot, integrated over 20 strips
// of the wedge. Each acts on the body as one horizontal force at a level
// (endWedgeForces). During a call the layers hold design values of Phi and C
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
