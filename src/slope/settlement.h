// How far the front and rear edge of the foundation base settle under the
// base pressure that design situation 1 leaves on it. Below each edge the soil is sampled in equal depth
// steps (the horizontal strip width) down to the lowest layer boundary. At
// every point the overburden from the soil's own weight is found, and the
// added stress the base pressure causes, split into three loadings: the
// uniform part of the trapezoidal base pressure, its triangular rest, and the
// horizontal shear the base transmits. The settlement of an edge is the sum
// of added stress times step over the constrained modulus Es of the layer.
//
// Sources: settlement by layer summation with the constrained modulus,
// s = sum(delta sigma dz / Es), as in DIN 4019 Teil 1 (vertical central load,
// 1979) and Teil 2 (inclined and eccentric load, 1981); the added stresses
// are the elastic half-space (Boussinesq) closed forms for a strip under a
// uniform load (under its edge), a triangular load on a long rectangle and a
// horizontal shear load.
//
// Units: depths and widths m, stresses kN/m2, Es kN/m2 as the layer table
// holds it, settlements m. Results in SettlementResults.
// Variant v: 2 without the variable loads (result set 1), 1 with them (set 2).
#pragma once

// The phase: variant 2, and variant 1 when settlementWithVariableLoads says
// so. Nothing when the settlement check is off. Errors are those of the
// routines below (5000, 5001, 5002), with the state word of ProgramControl
// set to 1.
void runSettlementPhase();

// True when the phase computes (and the outputs show) the variant with the
// variable loads: a load is flagged variable or the task has wind loads
// (hasFlaggedLoads), and "veränd. Lasten berücksichtigen" is on. The same
// rule for every wall type: a noise barrier's wind, which only the variant
// with the variable loads carries, is in the settlement shown. Reads
// LoadTables, CalcOptions, WallModel.
bool settlementWithVariableLoads();
// The variant the outputs show first: the one with the variable loads where
// the phase computed it (settlementWithVariableLoads), else the one without.
int shownSettlementVariant();

// Profiles below both edges of the result set of the variant.
void computeSettlementProfiles(const int& variant);
// One profile below (x, level) for edge e; level comes back as the first
// level below the lowest boundary. A boundary with fewer than 2 points or not
// covering x: message 5000; more than 150 points: message 5001.
void interpolateLayerProfile(const float& x, float& level, const int& edge);
// Overburden stress (kN/m2) at every profile point of both edges; soil below
// the groundwater weighs with its submerged unit weight.
void computeSoilWeightStresses();
// Added stresses (kN/m2) from the base pressure at every profile point:
// uniform, triangular and shear part, the vertical sum and the total.
void computeStressIncreases(const int& variant);
// The settlement sums of the variant. A layer with Es not above 0 at a profile
// point: message 5002.
void sumSettlements(const int& variant);
