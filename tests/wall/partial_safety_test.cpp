/*
 * Checks setPartialSafetyFactors, which fills the global PartialFactors record from a factor kind
 * (bearing, slope or reset), a mode, the code class, the design situation and a sub-case. In code
 * mode it writes the user factors of a kind from tabulated values. In working mode it derives the
 * run factors and multipliers from user factors already in the record. Reset sets the wall and
 * bearing working factors to 1. Each test floods the whole record with a sentinel first, so a cell
 * the call must not touch still shows the sentinel afterwards.
 */
#include "wall/partial_safety.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/records/partial_factors.h"

namespace {

PartialFactorsRecord& P = PartialFactors;

// Treats the record as a plain array of floats, which holds only while every member is a float;
// 7.0 appears in none of the tables below, so a cell still at 7.0 was not written.
void fillRecord(float value) {
  float* cells = reinterpret_cast<float*>(&P);
  for (size_t i = 0; i < sizeof P / sizeof(float); ++i) cells[i] = value;
}

// Expected bearing user factors: friction, cohesion, permanent, variable,
// resistance, sliding, water (action and unit-weight factors are always 1.0).
struct BearingCase {
  int codeClass, situation;
  float friction, cohesion, permanent, variable, resistance, sliding, water;
};

// Every class 0..5 with every situation 0..4. Classes 2 (DIN 1054:2005,
// GZ 1B) and 4 (DIN 1054:2021, GEO-2) in situations 1 and 2 are the DIN 1054
// values (gamma_G 1.35 / 1.20, gamma_Q 1.50 / 1.30, bearing resistance
// 1.40 / 1.30, sliding 1.10); situation 3 follows DIN 1054:2010/2021 BS-A
// (1.10, 1.10, 1.20, 1.10) for both classes, where DIN 1054:2005 LF 3 and the
// default chain of old task files have 1.0 for the actions.
const BearingCase kBearing[] = {
    {0, 0, 1, 1, 1, 1, 1, 1, 1},   {0, 1, 1, 1, 1, 1, 1, 1, 1},   {0, 2, 1, 1, 1, 1, 1, 1, 1},
    {0, 3, 1, 1, 1, 1, 1, 1, 1},   {0, 4, 1, 1, 1, 1, 1, 1, 1},
    {1, 0, 1, 1, 1, 1, 1, 1, 1},   {1, 1, 1.3f, 1.3f, 1, 1, 1, 1, 1},
    {1, 2, 1.2f, 1.2f, 1, 1, 1, 1, 1},                            {1, 3, 1.1f, 1.1f, 1, 1, 1, 1, 1},
    {1, 4, 1, 1, 1, 1, 1, 1, 1},
    {2, 0, 1, 1, 1, 1, 1, 1, 1},   {2, 1, 1, 1, 1.35f, 1.5f, 1.4f, 1.1f, 1.35f},
    {2, 2, 1, 1, 1.2f, 1.3f, 1.3f, 1.1f, 1.2f},                   {2, 3, 1, 1, 1.1f, 1.1f, 1.2f, 1.1f, 1.1f},
    {2, 4, 1, 1, 1, 1, 1, 1, 1},
    {3, 0, 1, 1, 1, 1, 1, 1, 1},   {3, 1, 1, 1, 1.35f, 1.5f, 1.4f, 1.1f, 1.35f},
    {3, 2, 1, 1, 1.2f, 1.3f, 1.3f, 1.1f, 1.2f},                   {3, 3, 1, 1, 1.0f, 1.0f, 1.2f, 1.1f, 1.0f},
    {3, 4, 1, 1, 1, 1, 1, 1, 1},
    {4, 0, 1, 1, 1, 1, 1, 1, 1},   {4, 1, 1, 1, 1.35f, 1.5f, 1.4f, 1.1f, 1.35f},
    {4, 2, 1, 1, 1.2f, 1.3f, 1.3f, 1.1f, 1.2f},                   {4, 3, 1, 1, 1.1f, 1.1f, 1.2f, 1.1f, 1.1f},
    {4, 4, 1, 1, 1, 1, 1, 1, 1},
    {5, 1, 1, 1, 1, 1, 1, 1, 1},   {5, 3, 1, 1, 1, 1, 1, 1, 1},   {-1, 1, 1, 1, 1, 1, 1, 1, 1},
};

}  // namespace

// Each case starts from a freshly flooded record, so a cell written by the previous case cannot
// pass as written by this one.
TEST(PartialFactors, BearingCodeValuesCellByCell) {
  for (const auto& c : kBearing) {
    fillRecord(7.0f);
    // Class 3 differs from classes 2 and 4 only in situation 3, where its actions stay at 1.0;
    // class 5 and the out-of-range class -1 give 1.0 throughout.
    setPartialSafetyFactors(kFactorBearing, kFactorModeCode, c.codeClass, c.situation);
    SCOPED_TRACE(testing::Message() << "class " << c.codeClass << " situation " << c.situation);
    // These two are 1.0 in every row, even for class 1, where only friction and cohesion move
    // (1.3, 1.2, 1.1 in situations 1 to 3).
    EXPECT_EQ(P.brgActionFactor, 1.0f);
    EXPECT_EQ(P.brgUnitWeightFactor, 1.0f);
    EXPECT_EQ(P.brgFrictionFactor, c.friction);
    EXPECT_EQ(P.brgCohesionFactor, c.cohesion);
    EXPECT_EQ(P.brgPermanentFactor, c.permanent);
    EXPECT_EQ(P.brgVariableFactor, c.variable);
    EXPECT_EQ(P.brgResistanceFactor, c.resistance);
    EXPECT_EQ(P.brgSlidingFactor, c.sliding);
    EXPECT_EQ(P.brgWaterFactor, c.water);
    // Nothing but the nine bearing user factors changes.
    EXPECT_EQ(P.slopeFrictionFactor, 7.0f);
    EXPECT_EQ(P.brgFrictionFactorRun, 7.0f);
    EXPECT_EQ(P.wallSoilWeightFactor, 7.0f);
  }
}

// Working mode copies user factors into run cells by groups, and the class picks the groups: class
// 1 takes action and shear, classes 2 to 4 shear and partial, and classes 0, 5 and 9 leave every
// run cell at 1.0.
TEST(PartialFactors, BearingWorkingFactorsByClass) {
  struct Case {
    int codeClass;
    bool action, shear, partial;  // which groups copy the user factor
  };
  const Case cases[] = {{0, false, false, false}, {1, true, true, false}, {2, false, true, true},
                        {3, false, true, true},   {4, false, true, true}, {5, false, false, false},
                        {9, false, false, false}};
  for (const auto& c : cases) {
    fillRecord(7.0f);
    // Distinct user values 2 to 10 show which user cell feeds which run cell; 7.0 is left out as
    // it is the sentinel.
    P.brgActionFactor = 2.0f;
    P.brgUnitWeightFactor = 3.0f;
    P.brgFrictionFactor = 4.0f;
    P.brgCohesionFactor = 5.0f;
    P.brgPermanentFactor = 6.0f;
    P.brgVariableFactor = 8.0f;
    P.brgResistanceFactor = 9.0f;
    P.brgSlidingFactor = 10.0f;
    // Situation 99 lies outside every table, and the expected run factors are given by the class
    // alone.
    setPartialSafetyFactors(kFactorBearing, kFactorModeWorking, c.codeClass, 99);
    SCOPED_TRACE(c.codeClass);
    EXPECT_EQ(P.brgActionFactorRun, c.action ? 2.0f : 1.0f);
    EXPECT_EQ(P.brgUnitWeightFactorRun, c.shear ? 3.0f : 1.0f);
    EXPECT_EQ(P.brgFrictionFactorRun, c.shear ? 4.0f : 1.0f);
    EXPECT_EQ(P.brgCohesionFactorRun, c.shear ? 5.0f : 1.0f);
    EXPECT_EQ(P.brgPermanentFactorRun, c.partial ? 6.0f : 1.0f);
    EXPECT_EQ(P.brgVariableFactorRun, c.partial ? 8.0f : 1.0f);
    EXPECT_EQ(P.brgResistanceFactorRun, c.partial ? 9.0f : 1.0f);
    EXPECT_EQ(P.brgSlidingFactorRun, c.partial ? 10.0f : 1.0f);
    // Cells outside the bearing run group keep the sentinel.
    EXPECT_EQ(P.wallPermanentLoadFactor, 7.0f);
    EXPECT_EQ(P.slopeFrictionMultiplier, 7.0f);
  }
}

namespace {
// Variable, friction, cohesion, internal force, anchor, anchor 2, pull-out 1, 2.
struct SlopeCase {
  int codeClass, situation, subCase;
  float variable, friction, cohesion, internalForce, anchor, anchor2, pullOut1, pullOut2;
};
// Classes 2 (DIN 4084 / DIN 1054:2005, GZ 1C) and 4 (GEO-3) give the DIN 1054
// values gamma_Q 1.30 / 1.20 / 1.00 and gamma_phi = gamma_c 1.25 / 1.15 / 1.10.
const SlopeCase kSlope[] = {
    {0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 2, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {5, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {2, 1, 0, 1.3f, 1.25f, 1.25f, 1.4f, 1.1f, 1.1f, 1.4f, 1.4f},
    {2, 2, 0, 1.2f, 1.15f, 1.15f, 1.3f, 1.1f, 1.1f, 1.3f, 1.3f},
    {2, 3, 0, 1.0f, 1.1f, 1.1f, 1.2f, 1.1f, 1.1f, 1.2f, 1.2f},
    {2, 4, 0, 1, 1, 1, 1, 1, 1, 1, 1},
    {4, 1, 3, 1.3f, 1.25f, 1.25f, 1.4f, 1.1f, 1.1f, 1.4f, 1.4f},
    {4, 2, 0, 1.2f, 1.15f, 1.15f, 1.3f, 1.1f, 1.1f, 1.3f, 1.3f},
    {4, 3, 0, 1.0f, 1.1f, 1.1f, 1.2f, 1.1f, 1.1f, 1.2f, 1.2f},
    {3, 1, 1, 1.1f, 1.1f, 1.1f, 1, 1, 1, 1.4f, 1.4f},
    {3, 1, 2, 1.1f, 1.15f, 1.15f, 1, 1, 1, 1.4f, 1.4f},
    {3, 1, 3, 1.1f, 1.3f, 1.3f, 1, 1, 1, 1.4f, 1.4f},
    {3, 2, 1, 1.1f, 1.05f, 1.05f, 1, 1, 1, 1.3f, 1.3f},
    {3, 2, 2, 1.1f, 1.1f, 1.1f, 1, 1, 1, 1.3f, 1.3f},
    {3, 2, 3, 1.1f, 1.2f, 1.2f, 1, 1, 1, 1.3f, 1.3f},
    {3, 3, 1, 1.1f, 1.0f, 1.0f, 1, 1, 1, 1.2f, 1.2f},
    {3, 3, 2, 1.1f, 1.05f, 1.05f, 1, 1, 1, 1.2f, 1.2f},
    {3, 3, 3, 1.1f, 1.1f, 1.1f, 1, 1, 1, 1.2f, 1.2f},
    {3, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1},  // consequence class 0
    {3, 2, 4, 1, 1, 1, 1, 1, 1, 1, 1},  // consequence class 4
    {3, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1},
};
}  // namespace

// For class 3 the sub-case sets friction and cohesion (1.10, 1.15, 1.30 in situation 1), sub-cases
// 0 and 4 and situation 0 give 1.0 everywhere, the variable factor is 1.1 and the internal-force
// and anchor factors stay 1.0.
TEST(PartialFactors, SlopeCodeValuesCellByCell) {
  for (const auto& c : kSlope) {
    fillRecord(7.0f);
    setPartialSafetyFactors(kFactorSlope, kFactorModeCode, c.codeClass, c.situation, c.subCase);
    SCOPED_TRACE(testing::Message() << "class " << c.codeClass << " situation " << c.situation << " sub "
                                    << c.subCase);
    // Permanent and both water factors are 1.0 in every row of the table.
    EXPECT_EQ(P.slopePermanentFactor, 1.0f);
    EXPECT_EQ(P.slopeWaterFactor, 1.0f);
    EXPECT_EQ(P.slopeWaterFactor2, 1.0f);
    EXPECT_EQ(P.slopeVariableFactor, c.variable);
    EXPECT_EQ(P.slopeFrictionFactor, c.friction);
    EXPECT_EQ(P.slopeCohesionFactor, c.cohesion);
    EXPECT_EQ(P.slopeInternalForceFactor, c.internalForce);
    EXPECT_EQ(P.slopeAnchorFactor, c.anchor);
    EXPECT_EQ(P.slopeAnchorFactor2, c.anchor2);
    EXPECT_EQ(P.slopePullOutFactor1, c.pullOut1);
    EXPECT_EQ(P.slopePullOutFactor2, c.pullOut2);
    // Bearing user factors and slope working cells keep the sentinel.
    EXPECT_EQ(P.brgFrictionFactor, 7.0f);
    EXPECT_EQ(P.slopeCohesionMultiplier, 7.0f);
  }
}

// For classes 2 to 4 the permanent factor goes unchanged into four run cells, while friction,
// cohesion, anchor and internal force become reciprocals, e.g. friction 1.25 gives 0.8 and
// cohesion 1.6 gives 0.625; the expected values use the same float division, so EXPECT_EQ holds.
TEST(PartialFactors, SlopeWorkingFactorsCopyAndInvertForPartialClasses) {
  for (int codeClass : {2, 3, 4}) {
    fillRecord(7.0f);
    P.slopePermanentFactor = 1.1f;
    P.slopeVariableFactor = 1.3f;
    P.slopeWaterFactor = 1.2f;
    P.slopeWaterFactor2 = 1.4f;
    P.slopeFrictionFactor = 1.25f;
    P.slopeCohesionFactor = 1.6f;
    P.slopeInternalForceFactor = 1.3f;
    P.slopeAnchorFactor = 1.1f;
    P.slopeAnchorFactor2 = 1.15f;
    setPartialSafetyFactors(kFactorSlope, kFactorModeWorking, codeClass);
    EXPECT_EQ(P.slopePermanentFactorRunA, 1.1f);
    EXPECT_EQ(P.slopePermanentFactorRunB, 1.1f);
    EXPECT_EQ(P.slopePermanentFactorRunC, 1.1f);
    EXPECT_EQ(P.slopePermanentFactorRunD, 1.1f);
    EXPECT_EQ(P.slopeCohesionMultiplier, 1.0f / 1.6f);
    EXPECT_EQ(P.slopeFrictionMultiplier, 1.0f / 1.25f);
    EXPECT_EQ(P.slopeWaterFactorRun, 1.2f);
    EXPECT_EQ(P.slopeWaterFactor2Run, 1.4f);
    // This cell is written as 0.0, not copied from any user factor.
    EXPECT_EQ(P.slopeNullTerm, 0.0f);
    EXPECT_EQ(P.slopeVariableFactorRun, 1.3f);
    EXPECT_EQ(P.slopeAnchorMultiplier, 1.0f / 1.1f);
    EXPECT_EQ(P.slopeAnchorMultiplier2, 1.0f / 1.15f);
    EXPECT_EQ(P.slopeInternalForceMultiplier, 1.0f / 1.3f);
    EXPECT_EQ(P.brgFrictionFactorRun, 7.0f);
  }
}

TEST(PartialFactors, SlopeWorkingFactorsAreNeutralForGlobalClasses) {
  for (int codeClass : {0, 1, 5, 7}) {
    fillRecord(7.0f);
    setPartialSafetyFactors(kFactorSlope, kFactorModeWorking, codeClass);
    const float* first = &P.slopePermanentFactorRunA;
    const float* last = &P.slopeInternalForceMultiplier;
    for (const float* f = first; f <= last; ++f) {
      if (f == &P.slopeNullTerm) {
        EXPECT_EQ(*f, 0.0f);
      }
      else EXPECT_EQ(*f, 1.0f) << codeClass << " cell " << (f - first);
    }
  }
}

// With the whole record at 0.0 and partial class 3, a zero user factor is not inverted: every
// multiplier comes out 1.0 rather than 1 / 0.
TEST(PartialFactors, ZeroUserFactorGivesNoInfiniteMultiplier) {
  fillRecord(0.0f);
  setPartialSafetyFactors(kFactorSlope, kFactorModeWorking, 3);
  EXPECT_EQ(P.slopeCohesionMultiplier, 1.0f);
  EXPECT_EQ(P.slopeFrictionMultiplier, 1.0f);
  EXPECT_EQ(P.slopeAnchorMultiplier, 1.0f);
  EXPECT_EQ(P.slopeAnchorMultiplier2, 1.0f);
  EXPECT_EQ(P.slopeInternalForceMultiplier, 1.0f);
  EXPECT_TRUE(std::isfinite(P.slopeCohesionMultiplier));
}

// Reset covers the span of wall working factors and the span of bearing run factors;
// currentLoadFactor, the user factors and the slope multipliers keep the sentinel.
TEST(PartialFactors, ResetNeutralisesWallAndBearingWorkingFactorsOnly) {
  fillRecord(7.0f);
  setPartialSafetyFactors(kFactorReset, kFactorModeWorking);
  for (const float* f = &P.wallSoilWeightFactor; f <= &P.wallVariableLoadFactor; ++f) EXPECT_EQ(*f, 1.0f);
  for (const float* f = &P.brgActionFactorRun; f <= &P.brgSlidingFactorRun; ++f) EXPECT_EQ(*f, 1.0f);
  EXPECT_EQ(P.currentLoadFactor, 7.0f);
  EXPECT_EQ(P.brgFrictionFactor, 7.0f);  // user factors stay
  EXPECT_EQ(P.slopeFrictionFactor, 7.0f);
  EXPECT_EQ(P.slopeCohesionMultiplier, 7.0f);
  setPartialSafetyFactors(kFactorReset, kFactorModeWorking, 0, 0, 0);  // the five-argument form
  EXPECT_EQ(P.brgSlidingFactorRun, 1.0f);
}

// These kind and mode pairs must leave the record byte for byte as it was, checked by a full
// memcmp against a copy taken right after flooding.
TEST(PartialFactors, OtherKindsAndModesChangeNothing) {
  const int combos[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 1}, {-1, 1}};
  for (const auto& c : combos) {
    fillRecord(7.0f);
    PartialFactorsRecord before;
    std::memcpy(&before, &P, sizeof P);
    setPartialSafetyFactors(c[0], c[1], 2, 1, 1);
    EXPECT_EQ(std::memcmp(&before, &P, sizeof P), 0) << c[0] << "," << c[1];
  }
}
