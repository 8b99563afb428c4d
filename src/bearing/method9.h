// The bearing method with limitingTerrainInclination, EN 1997-1 with the
// Austrian rules for spread foundations (ONORM B 1997-1-2): the bearing
// resistance of a footing beside sloping ground. The real terrain in front of
// the base is replaced by one plane through the left base end. Its slope beta
// is the terrain's slope averaged over the stretch the failure body reaches,
// but never steeper than the mean friction angle of the soil under that
// stretch; since the reach depends on the body and the body on beta, both are
// found together. From there beta is stepped down a degree at a time and the
// body of every step is checked; the least bearing value of a load combination
// becomes its case. Factors and resistance as in bearing_factors.h and
// bearing_resistance.h (ground-inclination factors of ONORM B 1997-1-2, base
// resistance after EN 1997-1:2004, Annex D, D.4). Lengths in m, forces in kN/m,
// angles in radians.
#pragma once

constexpr int kMsgBetaAboveFriction = 1024;    // beta above the mean friction angle after raising
constexpr int kMsgTerrainHighAboveBase = 1078; // terrain at the left end > 3 base widths above the base
constexpr int kMsgNoTerrainBeforeBase = 1092;  // the ground line starts at or right of the base's left end

// Limits of the search (each ends its loop with message 1093).
constexpr int kBetaRaiseLimit = 100;    // raises of beta by 0.0175 rad in computeBetaMax
constexpr int kMethod9PassLimit = 400;  // failure bodies of one combination

// The check of the method with limitingTerrainInclination; button is the identifier that the step pause relabels.
void runBearingCapacityCheckBetaMax(const int& button);

// The limiting terrain inclination (radians, 0 or more) for the terrain from
// startX (m) to the base's left end; 0 for a start at or right of that end
// (a body that meets no terrain in front of the base) where the ground line
// begins before it. Reads SoilLayers, FoundationBase, BearingWork.xP; writes
// BearingWork.slopeFlag. Error 1024 (beta raised above the mean friction
// angle), 1092 (the ground line begins at or right of the base's left end),
// 1093 (too many raises).
void computeBetaMax(const float& startX, float& beta);

// The two-point failure ground line of the terrain inclination in
// BearingWork, drawn dashed.
void buildBetaMaxGroundLine();
