// The partial factors of the slope check as the slip-circle routines read
// them after the factor set-up, and the set-up itself. The values come from
// the factor tables of wall/partial_safety.h, the factor set of the slope
// method's row: 1 throughout under globalSafety, else DIN 1054:2005-01 (with
// DIN 4084) or EN 1997-1:2004 with the Austrian or the German national
// choices. All factors are dimensionless; the material factors reduce
// tan phi and c (the routines below hand them out as multipliers 1 / gamma),
// the action factors multiply weights and loads.
#pragma once

#include "model/records/partial_factors.h"

// Fills the slope working factors of PartialFactors for the slope method in
// force: setPartialSafetyFactors (check kind 3, working mode) with the row's
// factorSet (the same row under the method's numberInPhase while the phase
// runs) and the selectors of that method from CalcOptions (loadCaseList: the
// load case; consequenceClass: design situation and consequence class;
// designSituationList: design situation, which is also copied into the
// load-case word).
void slopeFactorSetUp();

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
