// Settlement of the two edges of the foundation base under the base pressure
// of design situation 1: a soil profile below each edge in steps of the
// horizontal strip width down to the lowest layer boundary, the soil-weight
// stress and the stress increase from the base pressure (a uniform and a
// triangular part of the vertical pressure, and the horizontal shear), and the
// sums of stress increase x step / Es. Results in SettlementResults.
//
// Variant v: 2 without the variable loads (result set 1), 1 with them (set 2).
#pragma once

// The phase: variant 2, and variant 1 when a load is flagged variable and the
// variable-loads switch is on. Nothing when the settlement check is off.
void runSettlementPhase();

// Profiles below both edges of the result set of the variant.
void computeSettlementProfiles(const int& variant);
// One profile below (x, level) for edge e; level comes back as the first
// level below the lowest boundary. A boundary with fewer than 2 points or not
// covering x: message 5000; more than 150 points: message 5001.
void interpolateLayerProfile(const float& x, float& level, const int& edge);
// Soil-weight stress at every profile point of both edges.
void computeSoilWeightStresses();
// Stress increases from the base pressure at every profile point.
void computeStressIncreases(const int& variant);
// The settlement sums of the variant. A layer with Es not above 0 at a profile
// point: message 5002.
void sumSettlements(const int& variant);
