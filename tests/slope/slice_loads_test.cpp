// Loads on the slices: permanent loads, numbered actions, the variant
// without variable loads, and the driving moment of a load case.
#include <cmath>

#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

class SliceLoadsTest : public SlopeTest {
 protected:
  // Ten slices of width 1 centred at 0.5 .. 9.5 under a circle about (5, 20).
  void SetUp() override {
    SlopeTest::SetUp();
    auto& w = SlipCircleWork;
    setCircle(5.0f, 20.0f, 22.0f);
    w.sliceCount = 10;
    w.sliceWidth = 1.0f;
    for (int j = 1; j <= 10; ++j) w.sliceCentreX(j) = static_cast<float>(j) - 0.5f;
    computeSliceBaseGeometry();
  }
  static void distribute() {
    resetSlipCircleResults();
    copyWallLoadForces();
    distributeStripLoadsOnSlices(0);
  }
};

TEST_F(SliceLoadsTest, UniformSurfaceLoadGivesItsValueOnEveryCoveredSlice) {
  fixture::setSurfaceLoad(1, 2.0f, 8.0f, 10.0f, 10.0f, kPermanentLoad);
  distribute();
  const auto& w = SlipCircleWork;
  for (int j = 1; j <= 10; ++j) {
    const float expected = (j >= 3 && j <= 8) ? 10.0f : 0.0f;
    EXPECT_FLOAT_EQ(w.sliceSurcharge(j), expected) << j;
    EXPECT_FLOAT_EQ(w.sliceSurchargeMoment(j), (w.sliceCentreX(j) - 5.0f) * expected) << j;
  }
}

// A load that rises from 0 to 10 over 0..10 acts on each slice with the load
// diagram over that slice: the slices add up to the load's resultant.
TEST_F(SliceLoadsTest, TrapezoidalSurfaceLoadActsWhereItStands) {
  fixture::setSurfaceLoad(1, 0.0f, 10.0f, 0.0f, 10.0f, kPermanentLoad);
  distribute();
  float sum = 0.0f;
  for (int j = 1; j <= 10; ++j) {
    EXPECT_NEAR(SlipCircleWork.sliceSurcharge(j), static_cast<float>(j) - 0.5f, 1e-5f) << j;
    sum += SlipCircleWork.sliceSurcharge(j);
  }
  EXPECT_NEAR(sum, 50.0f, 1e-4f);
  // Partial overlaps at both ends of a load.
  LoadTables.surfaceLoadX(1, kLoadStart) = 2.5f;
  LoadTables.surfaceLoadX(1, kLoadEnd) = 4.5f;
  LoadTables.surfaceLoadValue(1, kLoadStart) = 4.0f;
  LoadTables.surfaceLoadValue(1, kLoadEnd) = 8.0f;
  distribute();
  EXPECT_NEAR(SlipCircleWork.sliceSurcharge(3), 0.5f * (4.0f + 5.0f) / 2.0f, 1e-5f);
  EXPECT_NEAR(SlipCircleWork.sliceSurcharge(4), 1.0f * (5.0f + 7.0f) / 2.0f, 1e-5f);
  EXPECT_NEAR(SlipCircleWork.sliceSurcharge(5), 0.5f * (7.0f + 8.0f) / 2.0f, 1e-5f);
  // A load inside one slice.
  LoadTables.surfaceLoadX(1, kLoadStart) = 6.2f;
  LoadTables.surfaceLoadX(1, kLoadEnd) = 6.6f;
  distribute();
  EXPECT_NEAR(SlipCircleWork.sliceSurcharge(7), 0.4f * 6.0f, 1e-5f);
}

TEST_F(SliceLoadsTest, LineLoadsBelongToTheSliceWhoseLeftEdgeTheyLieOn) {
  fixture::setLineLoad(1, 3.0f, 20.0f, kPermanentLoad);  // left edge of slice 4, right edge of slice 3
  fixture::setLineLoad(2, 6.5f, 0.0f, kVariableLoad);    // skipped: no value
  distribute();
  EXPECT_EQ(SlipCircleWork.sliceSurcharge(3), 0.0f);
  EXPECT_EQ(SlipCircleWork.sliceSurcharge(4), 20.0f);
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(SlipCircleWork.actionSliceLoad(j, 2), 0.0f);
}

TEST_F(SliceLoadsTest, VariableRowsBecomeNumberedActions) {
  fixture::setSurfaceLoad(3, 2.0f, 3.0f, 5.0f, 5.0f, kVariableLoad);
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX(1) = 6.0f;  // right edge of slice 6
  LoadTables.wallLoadY(1) = 4.0f;
  LoadTables.wallLoadForce(1, kLoadH) = 3.0f;
  LoadTables.wallLoadForce(1, kLoadV) = 7.0f;
  LoadTables.wallLoadFlag(1) = kVariableLoad;
  distribute();
  const auto& w = SlipCircleWork;
  EXPECT_EQ(w.actionSliceLoad(3, 23), 5.0f);
  EXPECT_EQ(w.sliceSurcharge(3), 0.0f);
  EXPECT_EQ(w.actionSliceLoad(6, 71), 7.0f);
  EXPECT_EQ(w.actionSliceHorizontal(6, 71), 3.0f);
  EXPECT_EQ(w.actionSliceLoad(7, 71), 0.0f);
  // The driving moment of action 71: its vertical force through sin a R and
  // its horizontal force about the centre.
  computeSliceForcesForAction(0);
  const float M0 = w.drivingMomentSum;
  computeSliceForcesForAction(71);
  EXPECT_NEAR(w.drivingMomentSum - M0, 7.0f * w.sliceSinAlpha(6) * 22.0f + 3.0f * (20.0f - 4.0f), 1e-3f);
  // Action -1 without marks is the permanent case.
  computeSliceForcesForAction(-1);
  EXPECT_FLOAT_EQ(w.drivingMomentSum, M0);
  SlipCircleWork.unfavourableAction(71) = 1;
  computeSliceForcesForAction(-1);
  EXPECT_NEAR(w.drivingMomentSum - M0, 7.0f * w.sliceSinAlpha(6) * 22.0f + 3.0f * 16.0f, 1e-3f);
}

TEST_F(SliceLoadsTest, PermanentWallLoadGoesIntoTheSliceFields) {
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 2;
  LoadTables.wallLoadX(1) = 5.5f;
  LoadTables.wallLoadY(1) = 2.0f;
  LoadTables.wallLoadForce(1, kLoadH) = 4.0f;
  LoadTables.wallLoadForce(1, kLoadV) = 10.0f;
  LoadTables.wallLoadFlag(1) = kPermanentLoad;
  LoadTables.wallLoadX(2) = 5.5f;
  LoadTables.wallLoadForce(2, kLoadV) = 99.0f;
  LoadTables.wallLoadFlag(2) = kPermanentLoad;
  TensionInput.wallLoadExcluded(2) = 1;  // kept out of the slices
  distribute();
  const auto& w = SlipCircleWork;
  EXPECT_EQ(w.sliceSurcharge(6), 10.0f);
  EXPECT_EQ(w.sliceSurchargeMoment(6), 10.0f * 0.5f);
  EXPECT_EQ(w.sliceHorizontalLoad(6), 4.0f);
  EXPECT_EQ(w.sliceHorizontalMoment(6), 4.0f * 18.0f);
}

// Trapezoidal wall loads act at the wall face at the height of their
// resultant, not at x = 0.
TEST_F(SliceLoadsTest, TrapezoidalWallLoadActsAtTheWallFace) {
  // Wall outline: earth side x = 7 from 4 down to 0, base to 8.5, air side up.
  fixture::setOutline("(7 4, 7 0, 8.5 0, 8.5 4)", 2, 3);
  CalcOptions.windLoadsOn = kYes;
  LoadTables.windLoadCount = 1;
  LoadTables.windTopY(1) = 4.0f;
  LoadTables.windBottomY(1) = 1.0f;
  LoadTables.windTopPressure(1) = 2.0f;
  LoadTables.windBottomPressure(1) = 2.0f;
  distribute();
  const auto& w = SlipCircleWork;
  EXPECT_EQ(w.actionSliceHorizontal(9, 111), 2.0f * 3.0f);
  EXPECT_FLOAT_EQ(w.actionSliceLoad(9, 111), 2.5f);
  EXPECT_EQ(w.actionSliceHorizontal(1, 111), 0.0f);
  // The variant without variable loads: the action carries 0, its height stays.
  RunIndices.variantFlag = 2;
  distribute();
  EXPECT_EQ(w.actionSliceHorizontal(9, 111), 0.0f);
  EXPECT_FLOAT_EQ(w.actionSliceLoad(9, 111), 2.5f);
  computeSliceForcesForAction(0);
  const float M0 = w.drivingMomentSum;
  computeSliceForcesForAction(111);
  EXPECT_FLOAT_EQ(w.drivingMomentSum, M0);
  // A band without resultant is skipped.
  LoadTables.windTopPressure(1) = 0.0f;
  LoadTables.windBottomPressure(1) = 0.0f;
  distribute();
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(w.actionSliceLoad(j, 111), 0.0f);
}

TEST_F(SliceLoadsTest, WithoutVariableLoadsEveryActionIsZero) {
  RunIndices.variantFlag = 2;
  fixture::setSurfaceLoad(1, 0.0f, 10.0f, 5.0f, 5.0f, kVariableLoad);
  fixture::setSurfaceLoad(2, 0.0f, 10.0f, 1.0f, 1.0f, kPermanentLoad);
  distribute();
  for (int j = 1; j <= 10; ++j) {
    EXPECT_EQ(SlipCircleWork.actionSliceLoad(j, 21), 0.0f);
    EXPECT_EQ(SlipCircleWork.sliceSurcharge(j), 1.0f);
  }
}

TEST_F(SliceLoadsTest, SwitchedOffListsDoNotAct) {
  fixture::setSurfaceLoad(1, 0.0f, 10.0f, 5.0f, 5.0f, kPermanentLoad);
  CalcOptions.surfaceLoadsOn = kNo;
  CalcOptions.lineLoadsOn = kYes;  // the other ground list on
  distribute();
  for (int j = 1; j <= 10; ++j) EXPECT_EQ(SlipCircleWork.sliceSurcharge(j), 0.0f);
}

// The driving moment: end-water thrusts and the slices' weights and loads.
TEST_F(SliceLoadsTest, DrivingMomentOfThePermanentCase) {
  auto& w = SlipCircleWork;
  resetSlipCircleResults();
  w.endWaterForces(kLeftWaterThrust) = 2.0f, w.endWaterForces(kLeftWaterLever) = 3.0f;
  w.endWaterForces(kRightWaterThrust) = 5.0f, w.endWaterForces(kRightWaterLever) = 7.0f;
  w.sliceWeight(10) = 100.0f;
  w.sliceFreeWaterWeight(10) = 10.0f;
  w.sliceSurchargeMoment(2) = 4.0f;
  w.sliceHorizontalMoment(3) = 6.0f;
  computeSliceForcesForAction(0);
  EXPECT_NEAR(w.drivingMomentSum, 35.0f - 6.0f + 110.0f * w.sliceSinAlpha(10) * 22.0f + 10.0f, 1e-3f);
}

}  // namespace

namespace {

// Whether any of the 150 slice rows carries a vertical value of action a:
// the full scan the bookkeeping of the distribution replaces.
bool scannedLoaded(int a) {
  for (int j = 1; j <= kSliceCapacity; ++j)
    if (SlipCircleWork.actionSliceLoad(j, a) != 0.0f) return true;
  return false;
}

}  // namespace

// The actions the evaluation iterates are exactly those a full scan finds,
// whatever the lists hold: a variable row with a value, one whose load lies
// beside every slice (written as 0), a wall load without vertical force and a
// wind band (its height); the variant without variable loads (every action 0
// but the heights). Clearing for the next circle leaves no value behind.
TEST_F(SliceLoadsTest, LoadedActionsAreTheOnesAFullScanFinds) {
  fixture::setSurfaceLoad(1, 2.0f, 3.0f, 5.0f, 5.0f, kVariableLoad);
  fixture::setSurfaceLoad(2, 40.0f, 50.0f, 5.0f, 5.0f, kVariableLoad);  // beside the slices
  fixture::setLineLoad(1, 4.5f, 10.0f, kVariableLoad);
  CalcOptions.lineLoadsOn = kYes;
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 2;
  LoadTables.wallLoadX(1) = 6.0f;
  LoadTables.wallLoadForce(1, kLoadH) = 3.0f;
  LoadTables.wallLoadForce(1, kLoadV) = 0.0f;  // horizontal only
  LoadTables.wallLoadFlag(1) = kVariableLoad;
  LoadTables.wallLoadX(2) = 7.0f;
  LoadTables.wallLoadForce(2, kLoadV) = 4.0f;
  LoadTables.wallLoadFlag(2) = kVariableLoad;
  CalcOptions.windLoadsOn = kYes;
  LoadTables.windLoadCount = 1;
  LoadTables.windTopY(1) = 3.0f;
  LoadTables.windBottomY(1) = 0.0f;
  LoadTables.windTopPressure(1) = 1.0f;
  LoadTables.windBottomPressure(1) = 1.0f;
  for (int variant : {1, 2}) {
    RunIndices.variantFlag = variant;
    distribute();
    int loaded = 0;
    for (int a = 1; a <= kActionCapacity; ++a) {
      EXPECT_EQ(actionCarriesLoad(a), scannedLoaded(a)) << "variant " << variant << " action " << a;
      loaded += scannedLoaded(a) ? 1 : 0;
    }
    if (variant == 1) {
      EXPECT_EQ(loaded, 3);  // surface row 1, line row 1, wall row 2
    }
    EXPECT_GE(SlipCircleWork.actionRowsInUse, 10);
  }
  resetSlipCircleResults();
  for (int j = 1; j <= kSliceCapacity; ++j)
    for (int a = 1; a <= kActionCapacity; ++a) {
      ASSERT_EQ(SlipCircleWork.actionSliceLoad(j, a), 0.0f) << j << " " << a;
      ASSERT_EQ(SlipCircleWork.actionSliceHorizontal(j, a), 0.0f) << j << " " << a;
    }
  for (int a = 1; a <= kActionCapacity; ++a) EXPECT_FALSE(actionCarriesLoad(a)) << a;
  EXPECT_EQ(SlipCircleWork.actionRowsInUse, 0);
}
