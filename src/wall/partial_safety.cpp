/*
 * Fills the shared PartialFactors record in two stages. Code mode copies one built-in table row,
 * chosen by code class and design situation, into the bearing or slope factors the user sees.
 * Working mode then derives the factors the checks run with from whatever those user factors hold
 * at that moment, so code values or user edits must be in place before working mode is called.
 * setPartialSafetyFactors only dispatches on check kind and mode.
 */
#include "wall/partial_safety.h"

#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"

namespace {

// Every helper writes through this reference to the one global record, so each call changes state
// that later checks read.
PartialFactorsRecord& P = PartialFactors;

void resetWorkingFactors() {
  P.wallSoilWeightFactor = 1.0f;
  P.wallSurchargeFactor = 1.0f;
  P.wallResistanceFactor = 1.0f;
  P.wallPermanentLoadFactor = 1.0f;
  P.wallVariableLoadFactor = 1.0f;
  P.brgActionFactorRun = 1.0f;
  P.brgUnitWeightFactorRun = 1.0f;
  P.brgFrictionFactorRun = 1.0f;
  P.brgCohesionFactorRun = 1.0f;
  P.brgPermanentFactorRun = 1.0f;
  P.brgVariableFactorRun = 1.0f;
  P.brgResistanceFactorRun = 1.0f;
  P.brgSlidingFactorRun = 1.0f;
}

// One row of the bearing table: friction, cohesion, permanent, variable,
// resistance, sliding, water.
struct BearingRow {
  float friction, cohesion, permanent, variable, resistance, sliding, water;
};

void setBearingCodeValues(int codeClass, int situation) {
  // All-1 defaults stay for situations outside 1..3 and for code classes other than 1 to 4, so
  // such calls write neutral factors rather than leaving old values.
  BearingRow row{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  if (situation >= 1 && situation <= 3) {
    // Situation 1..3 becomes row index 0..2; situation 2, for example, reads the middle row.
    const int s = situation - 1;
    if (codeClass == 1) {
      // ON B 4435-2: factors on the shear parameters by load case.
      static const float shear[3] = {1.3f, 1.2f, 1.1f};
      // Class 1 sets only the shear-parameter factors; permanent, variable, resistance, sliding
      // and water stay at 1.
      row.friction = shear[s];
      row.cohesion = shear[s];
    } else if (codeClass == 2 || codeClass == 4) {
      static const BearingRow rows[3] = {
          {1.0f, 1.0f, 1.35f, 1.5f, 1.4f, 1.1f, 1.35f},
          {1.0f, 1.0f, 1.2f, 1.3f, 1.3f, 1.1f, 1.2f},
          {1.0f, 1.0f, 1.1f, 1.1f, 1.2f, 1.1f, 1.1f},
      };
      row = rows[s];
    } else if (codeClass == 3) {
      static const BearingRow rows[3] = {
          {1.0f, 1.0f, 1.35f, 1.5f, 1.4f, 1.1f, 1.35f},
          {1.0f, 1.0f, 1.2f, 1.3f, 1.3f, 1.1f, 1.2f},
          {1.0f, 1.0f, 1.0f, 1.0f, 1.2f, 1.1f, 1.0f},
      };
      row = rows[s];
    }
  }
  // In code mode the action and unit-weight factors are always written as 1, whatever the class.
  P.brgActionFactor = 1.0f;
  P.brgUnitWeightFactor = 1.0f;
  P.brgFrictionFactor = row.friction;
  P.brgCohesionFactor = row.cohesion;
  P.brgPermanentFactor = row.permanent;
  P.brgVariableFactor = row.variable;
  P.brgResistanceFactor = row.resistance;
  P.brgSlidingFactor = row.sliding;
  P.brgWaterFactor = row.water;
}

void setBearingWorkingFactors(int codeClass) {
  // Class 1 passes on the unit-weight, friction and cohesion factors but not the load and
  // resistance factors, since partial is false for it; only class 1 passes on the action factor.
  const bool global = codeClass < 1 || codeClass > 4;
  P.brgActionFactorRun = codeClass == 1 ? P.brgActionFactor : 1.0f;
  P.brgUnitWeightFactorRun = global ? 1.0f : P.brgUnitWeightFactor;
  P.brgFrictionFactorRun = global ? 1.0f : P.brgFrictionFactor;
  P.brgCohesionFactorRun = global ? 1.0f : P.brgCohesionFactor;
  const bool partial = codeClass >= 2 && codeClass <= 4;
  P.brgPermanentFactorRun = partial ? P.brgPermanentFactor : 1.0f;
  P.brgVariableFactorRun = partial ? P.brgVariableFactor : 1.0f;
  P.brgResistanceFactorRun = partial ? P.brgResistanceFactor : 1.0f;
  P.brgSlidingFactorRun = partial ? P.brgSlidingFactor : 1.0f;
}

// One row of the slope table; the members name the factors in the order the
// tables list them.
struct SlopeRow {
  float variable, friction, cohesion, internalForce, anchor, anchor2, pullOut1, pullOut2;
};

void setSlopeCodeValues(int codeClass, int situation, int subCase) {
  SlopeRow row{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  if (situation >= 1 && situation <= 3) {
    const int s = situation - 1;
    if (codeClass == 2 || codeClass == 4) {
      static const SlopeRow rows[3] = {
          {1.3f, 1.25f, 1.25f, 1.4f, 1.1f, 1.1f, 1.4f, 1.4f},
          {1.2f, 1.15f, 1.15f, 1.3f, 1.1f, 1.1f, 1.3f, 1.3f},
          {1.0f, 1.1f, 1.1f, 1.2f, 1.1f, 1.1f, 1.2f, 1.2f},
      };
      row = rows[s];
    } else if (codeClass == 3 && subCase >= 1 && subCase <= 3) {
      // Friction (and cohesion) by situation and consequence class CC 1..3.
      static const float shear[3][3] = {{1.1f, 1.15f, 1.3f}, {1.05f, 1.1f, 1.2f}, {1.0f, 1.05f, 1.1f}};
      static const float pullOut[3] = {1.4f, 1.3f, 1.2f};
      // subCase 1..3 picks the column: situation 2 with subCase 3 gives 1.2. For class 3 with
      // subCase out of range the row stays all 1.
      const float f = shear[s][subCase - 1];
      row = {1.1f, f, f, 1.0f, 1.0f, 1.0f, pullOut[s], pullOut[s]};
    }
  }
  P.slopePermanentFactor = 1.0f;
  P.slopeVariableFactor = row.variable;
  P.slopeWaterFactor = 1.0f;
  P.slopeWaterFactor2 = 1.0f;
  P.slopeFrictionFactor = row.friction;
  P.slopeCohesionFactor = row.cohesion;
  P.slopeInternalForceFactor = row.internalForce;
  P.slopeAnchorFactor = row.anchor;
  P.slopeAnchorFactor2 = row.anchor2;
  P.slopePullOutFactor1 = row.pullOut1;
  P.slopePullOutFactor2 = row.pullOut2;
}

// 1 / factor; a factor of 0 (a value the settings page or an old file may
// leave) counts as 1.0 instead of giving an infinite multiplier.
float reciprocal(float factor) { return factor == 0.0f ? 1.0f : 1.0f / factor; }

void setSlopeWorkingFactors(int codeClass) {
  if (codeClass >= 2 && codeClass <= 4) {
    P.slopePermanentFactorRunA = P.slopePermanentFactor;
    P.slopePermanentFactorRunB = P.slopePermanentFactor;
    // The shear, anchor and internal-force factors are divisors, so the run uses their
    // reciprocals: a friction factor of 1.25 gives a multiplier of 0.8.
    P.slopeCohesionMultiplier = reciprocal(P.slopeCohesionFactor);
    P.slopeFrictionMultiplier = reciprocal(P.slopeFrictionFactor);
    P.slopeWaterFactorRun = P.slopeWaterFactor;
    P.slopeWaterFactor2Run = P.slopeWaterFactor2;
    P.slopePermanentFactorRunC = P.slopePermanentFactor;
    P.slopePermanentFactorRunD = P.slopePermanentFactor;
    // slopeNullTerm is 0 in both branches.
    P.slopeNullTerm = 0.0f;
    P.slopeVariableFactorRun = P.slopeVariableFactor;
    P.slopeAnchorMultiplier = reciprocal(P.slopeAnchorFactor);
    P.slopeAnchorMultiplier2 = reciprocal(P.slopeAnchorFactor2);
    P.slopeInternalForceMultiplier = reciprocal(P.slopeInternalForceFactor);
  } else {
    // Class 0, class 1 and any class outside 1 to 4 run the slope check with neutral factors.
    P.slopePermanentFactorRunA = 1.0f;
    P.slopePermanentFactorRunB = 1.0f;
    P.slopeCohesionMultiplier = 1.0f;
    P.slopeFrictionMultiplier = 1.0f;
    P.slopeWaterFactorRun = 1.0f;
    P.slopeWaterFactor2Run = 1.0f;
    P.slopePermanentFactorRunC = 1.0f;
    P.slopePermanentFactorRunD = 1.0f;
    P.slopeNullTerm = 0.0f;
    P.slopeVariableFactorRun = 1.0f;
    P.slopeAnchorMultiplier = 1.0f;
    P.slopeAnchorMultiplier2 = 1.0f;
    P.slopeInternalForceMultiplier = 1.0f;
  }
}

}  // namespace

void setPartialSafetyFactors(const int& checkKind, const int& mode, const int& codeClass, const int& situation,
                             const int& subCase) {
  // A reset in code mode does nothing; only the working mode resets.
  if (checkKind == kFactorReset) {
    if (mode == kFactorModeWorking) resetWorkingFactors();
  } else if (checkKind == kFactorBearing) {
    if (mode == kFactorModeCode) setBearingCodeValues(codeClass, situation);
    else if (mode == kFactorModeWorking) setBearingWorkingFactors(codeClass);
  } else if (checkKind == kFactorSlope) {
    if (mode == kFactorModeCode) setSlopeCodeValues(codeClass, situation, subCase);
    else if (mode == kFactorModeWorking) setSlopeWorkingFactors(codeClass);
  }
}
