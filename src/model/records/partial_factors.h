// Partial safety factors. Two sets live side by side: the factors the user
// sees for bearing capacity and slope stability (preset from the chosen code,
// changed on the settings pages, saved in the task), and the working copies a
// check fills from them just before it starts. Wall checks use only their own
// working factors, and the run puts those back to 1.0 ahead of every wall check. setPartialSafetyFactors (wall/partial_safety.h)
// fills the record from the code tables.
//
// The task file stores the bearing factors from brgActionFactor to
// brgWaterFactor and the slope factors from slopePermanentFactor to
// slopeAnchorFactor (except slopeWaterFactor2, which the settings page keeps
// equal to slopeWaterFactor). All values are dimensionless 32-bit floats, in
// declared order.
#pragma once

struct PartialFactorsRecord {
  // Bearing capacity, user factors.
  float brgActionFactor;      // on all actions (no input control)
  float brgUnitWeightFactor;  // divides "Gam" and "Gamb" (no input control)
  float brgFrictionFactor;
  float brgCohesionFactor;
  float brgPermanentFactor;
  float brgVariableFactor;
  float brgResistanceFactor;
  float brgSlidingFactor;
  float brgWaterFactor;
  // Slope stability, user factors.
  float slopePermanentFactor;
  float slopeVariableFactor;
  float slopeWaterFactor;
  float slopeWaterFactor2;
  float slopeFrictionFactor;
  float slopeCohesionFactor;
  float slopeInternalForceFactor;
  float slopeAnchorFactor;
  float slopeAnchorFactor2;  // set only from the code tables
  // Wall checks, working factors (1.0 after every reset; no code table sets them).
  float wallSoilWeightFactor;
  float wallSurchargeFactor;
  float wallResistanceFactor;
  float wallPermanentLoadFactor;
  float wallVariableLoadFactor;
  float currentLoadFactor;  // factor of the last load factored; scratch of the surcharges
  // Bearing capacity, working copies of the eight user factors brgActionFactor .. brgSlidingFactor.
  float brgActionFactorRun;
  float brgUnitWeightFactorRun;
  float brgFrictionFactorRun;
  float brgCohesionFactorRun;
  float brgPermanentFactorRun;
  float brgVariableFactorRun;
  float brgResistanceFactorRun;
  float brgSlidingFactorRun;
  // Slope stability, working factors.
  float slopePermanentFactorRunA;
  float slopePermanentFactorRunB;
  float slopeCohesionMultiplier;  // 1 / slopeCohesionFactor
  float slopeFrictionMultiplier;  // 1 / slopeFrictionFactor
  float slopeWaterFactorRun;
  float slopeWaterFactor2Run;
  float slopePermanentFactorRunC;
  float slopePermanentFactorRunD;
  float slopeNullTerm;  // always 0
  float slopeVariableFactorRun;
  float slopeAnchorMultiplier;   // 1 / slopeAnchorFactor
  float slopeAnchorMultiplier2;  // 1 / slopeAnchorFactor2
  float slopeInternalForceMultiplier;  // 1 / slopeInternalForceFactor
  // Slope stability, user factors set only from the code tables: they divide
  // the pull-out and the tension-element resistance of a tension element.
  float slopePullOutFactor1;
  float slopePullOutFactor2;
};

extern PartialFactorsRecord PartialFactors;

// The 16 factors a user sets for bearing capacity and slope stability (the
// checks page and the task file): the new-task defaults and the input
// check's range go through this one list.
inline constexpr float PartialFactorsRecord::*kUserPartialFactors[] = {
    &PartialFactorsRecord::brgActionFactor,       &PartialFactorsRecord::brgUnitWeightFactor,
    &PartialFactorsRecord::brgFrictionFactor,     &PartialFactorsRecord::brgCohesionFactor,
    &PartialFactorsRecord::brgPermanentFactor,    &PartialFactorsRecord::brgVariableFactor,
    &PartialFactorsRecord::brgResistanceFactor,   &PartialFactorsRecord::brgSlidingFactor,
    &PartialFactorsRecord::brgWaterFactor,        &PartialFactorsRecord::slopePermanentFactor,
    &PartialFactorsRecord::slopeVariableFactor,   &PartialFactorsRecord::slopeWaterFactor,
    &PartialFactorsRecord::slopeFrictionFactor,   &PartialFactorsRecord::slopeCohesionFactor,
    &PartialFactorsRecord::slopeInternalForceFactor, &PartialFactorsRecord::slopeAnchorFactor};
