// The slip body of a trial circle: whether the circle is usable, where its
// body begins and ends on the ground line, and where end wedges close it.
//
// An angle t on the circle counts from the line straight down from the
// centre, so the circle point at t is (xc - r sin t, yc - r cos t) on the
// left half and (xc + r sin t, yc - r cos t) on the right. The body moves
// out to the left: its left end pushes against the soil (passive), its right
// end is pushed (active). The slip-plane angles are Coulomb's for a plane
// surface behind a vertical face (against the horizontal: passive 45 deg -
// phi/2, active 45 deg + phi/2 on level ground, adjusted for the
// inclination of the boundary above). Lengths in m, angles in radians.
#pragma once

// Result of classifySlipCircle: 1 the first ground crossing lies above the
// centre, 3 the circle is not usable (centre outside or below the ground
// line, or the circle reaches the bottom of the lowest layer), 2 or 4 the
// number of ground crossings of a usable circle; any other number of ground
// crossings is returned as it is after message 4624. Draws the centre dot
// while a search records its circles; the arc is the evaluation's to draw,
// once the body's left end is settled (drawSlipBodyArc).
void classifySlipCircle(const int& unused, const int& colour, int& result);

// The foot of the passive end wedge: from there on towards the left end the
// circle is no steeper than the passive slip plane. Sets leftEndKind (0 or 2), point 1 of
// the left wedge line and, for the earth resistance of the wedge, the run
// outline of the wall check (point 1 the foot, one point). Message 4500 when
// no boundary lies below a point of the circle.
void findSlipBodyLeftEnd(const int& colour);

// The foot of the active end wedge and its slip line up through the layers
// to the ground line (at most 20 points). Sets rightEndKind (0, 1 abandoned,
// 2 closed), the right wedge line and its count. Messages 4504, 4505, 4506.
void findSlipBodyRightEnd(const int& mode, const int& colour);

// Slip-plane angles (radians) of a design friction angle phiD and the
// inclination beta of the boundary above the point.
float passiveSlipAngle(float phiD, float beta);
float activeSlipAngle(float phiD, float beta);

// The soil layer that holds (x, y), walking the boundaries from the ground
// line down: layer 0 above the ground line. slope and segmentEndX belong to
// the boundary directly above the point (the segment over x). False when no
// boundary lies below the point.
bool findLayerOfCirclePoint(float x, float y, int& layer, float& slope, float& segmentEndX);

// Design friction angle of layer L (radians): atan(tan(Phi) * friction factor).
float designFrictionAngle(int layer);
