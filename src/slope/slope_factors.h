// The partial factors of the slope check as the slip-circle routines read
// them after the factor set-up, and the set-up itself. The values come from
// the factor tables of wall/partial_safety.h: 1 throughout for the global
// method 1, DIN 1054:2005-01 for method 2 (with DIN 4084), EN 1997-1:2004
// with the Austrian national choices for method 3 and with the German ones
// for method 4. All factors are dimensionless; the material factors reduce
// tan phi and c (the routines below hand them out as multipliers 1 / gamma),
// the action factors multiply weights and loads.
#pragma once

#include "model/records/partial_factors.h"

// Fills the slope working factors of PartialFactors for the slope method in
// force: setPartialSafetyFactors (check kind 3, working mode) with method 1,
// 2, 3 or 4 (the run presents the stored method 4 as 7) and the selectors of
// that method from CalcOptions (method 2: the load case; method 3: design
// situation and consequence class; method 4: design situation, which is also
// copied into the load-case word).
void slopeFactorSetUp();

// The slope method as a code class 1..4 (7 counts as 4).
int slopeCodeClass();

// Readable names of the slope working factors.
inline float slopeSoilFactorLeft() { return PartialFactors.slopePermanentFactorRunA; }
inline float slopeSoilFactorRight() { return PartialFactors.slopePermanentFactorRunB; }
inline float slopeCohesionFactor() { return PartialFactors.slopeCohesionMultiplier; }
inline float slopeFrictionFactor() { return PartialFactors.slopeFrictionMultiplier; }
inline float slopeWaterFactorLeft() { return PartialFactors.slopeWaterFactorRun; }
inline float slopeWaterFactorRight() { return PartialFactors.slopeWaterFactor2Run; }
inline float slopeEndWaterFactorLeft() { return PartialFactors.slopePermanentFactorRunC; }
inline float slopePermanentFactor() { return PartialFactors.slopePermanentFactorRunD; }
inline float slopeVariableFactor() { return PartialFactors.slopeVariableFactorRun; }
inline float slopeTensionFactor() { return PartialFactors.slopeAnchorMultiplier; }
inline float slopeEndWedgeFactor() { return PartialFactors.slopePermanentFactorRunD; }
// The word the left end wedge copies into the variable-action slot: the
// factor set leaves it at 0.
inline float slopeNullTerm() { return PartialFactors.slopeNullTerm; }
// Divisors of the pull-out and of the design material resistance of a
// reinforcement strip.
inline float tensionPullOutFactor() { return PartialFactors.slopePullOutFactor1; }
inline float tensionMaterialFactor() { return PartialFactors.slopePullOutFactor2; }
