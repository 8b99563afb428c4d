/*
 * Checks three bookkeeping helpers of a wall run. The first numbers six result sets from a
 * situation and a variant. The second resets the result sets, keeping the row joint points. The
 * third clears the force sums, leaving the per-point wall friction.
 */
#include <gtest/gtest.h>

#include "model/records/result_sets.h"
#include "model/records/run_results.h"
#include "wall/records/wall_force_sums.h"

TEST(ResultSetNumbers, SituationAndVariantGiveOneOfSixSets) {
  // Each situation owns two sets, one per variant, so the set number is 2 * (situation - 1) +
  // variant + 1. For example, situation 3 with variant 1 gives set 6.
  EXPECT_EQ(resultSetNumber(1, 0), 1);
  EXPECT_EQ(resultSetNumber(1, 1), 2);
  EXPECT_EQ(resultSetNumber(2, 0), 3);
  EXPECT_EQ(resultSetNumber(2, 1), 4);
  EXPECT_EQ(resultSetNumber(3, 0), 5);
  EXPECT_EQ(resultSetNumber(3, 1), 6);
}

TEST(ResultSets, ResetClearsResultsButKeepsTheJointPointsOfTheOutline) {
  ResultSets.rowJointCount = 2;
  ResultSets.rowJointX[1] = 10.5f;
  ResultSets.rowJointY[2] = 11.25f;
  ResultSets.currentSet = 4;
  ResultSets.figureOutlineCount = 12;
  ResultSets.overhangPressure = 3.0f;
  RunResults.set[6].wallWeightTotal = 55.0f;
  RunResults.set[2].WaterPressureTable.waterSegmentCount = 3;
  RunResults.set[2].WaterPressureTable.forceX[99] = 1.0f;

  // The current set, counts and stored tables of every set return to zero, while the row joint
  // count and coordinates survive.
  resetResultSets();

  EXPECT_EQ(ResultSets.rowJointCount, 2);
  EXPECT_EQ(ResultSets.rowJointX[1], 10.5f);
  EXPECT_EQ(ResultSets.rowJointY[2], 11.25f);
  EXPECT_EQ(ResultSets.currentSet, 0);
  EXPECT_EQ(ResultSets.figureOutlineCount, 0);
  EXPECT_EQ(ResultSets.overhangPressure, 0.0f);
  EXPECT_EQ(RunResults.set[6].wallWeightTotal, 0.0f);
  EXPECT_EQ(RunResults.set[2].WaterPressureTable.waterSegmentCount, 0);
  EXPECT_EQ(RunResults.set[2].WaterPressureTable.forceX[99], 0.0f);
}

TEST(WallForceSums, ClearZeroesTheTenSumsOnly) {
  WallForceSums.earthSumH = 1.0f;
  WallForceSums.sumVx = 2.0f;
  WallForceSums.sumH = 3.0f;
  WallForceSums.pointWallFriction[5] = 0.5f;
  // The sums are zeroed, but pointWallFriction entries keep their values.
  clearWallForceSums();
  EXPECT_EQ(WallForceSums.earthSumH, 0.0f);
  EXPECT_EQ(WallForceSums.sumVx, 0.0f);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);
  EXPECT_EQ(WallForceSums.pointWallFriction[5], 0.5f);
}
