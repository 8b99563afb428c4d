// Bearing method 9 ("Teils., EC 7 (A, ON B 1997-1-2)"): the ground beside the
// base is replaced by an inclined plane through the base's left end. Its
// inclination beta is the mean inclination of the terrain in front of the
// base, limited by the mean friction angle of the soil just below the
// terrain, and is searched together with the exit point of the failure body;
// then the inclination is lowered degree by degree and every pass is checked.
#pragma once

constexpr int kMsgBetaAboveFriction = 1024;    // beta above the mean friction angle after raising
constexpr int kMsgTerrainHighAboveBase = 1078; // terrain at the left end > 3 base widths above the base
constexpr int kMsgNoTerrainBeforeBase = 1092;  // the ground line starts at or right of the base's left end

// Limits of the search (each ends its loop with message 1093).
constexpr int kBetaRaiseLimit = 100;    // raises of beta by 0.0175 rad in computeBetaMax
constexpr int kMethod9PassLimit = 400;  // failure bodies of one combination

// The check of method 9; button is the identifier that the step pause relabels.
void runBearingCapacityCheckBetaMax(const int& button);

// The limiting terrain inclination (radians, 0 or more) for the terrain from
// startX to the base's left end. Error 1024 (beta raised above the mean
// friction angle), 1092 (no terrain in front of the base), 1093 (too many
// raises).
void computeBetaMax(const float& startX, float& beta);

// The two-point failure ground line of the terrain inclination in
// BearingWork, drawn dashed.
void buildBetaMaxGroundLine();
