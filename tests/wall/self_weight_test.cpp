#include "wall/self_weight.h"

#include <gtest/gtest.h>

#include <cmath>

#include "wall/wall_messages.h"
#include "wall/wall_test_env.h"

namespace {

using walltest::zero;

class SelfWeight : public walltest::WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    WallModel.wallType = kWallTypeRetaining;
    WallModel.inclinationFace = kInclinationBack;
    WallModel.inclinationSectionCount = 1;
    WallModel.foundationUnitWeight = 25.0f;
    WallElements.referenceX = 10.0f;
    WallElements.referenceY = 10.0f;
    WallElements.foundationWidth = 100.0f;
    WallElements.foundationHeight = 50.0f;
    WallElements.elementOffset = 50.0f;
    // Run outline: the first foundation point (the joint under row 1 in
    // situation 2) at (10, 10), the point before it above.
    RunIndices.runFirstFoundation = 2;
    RunIndices.runLastFoundation = 3;
    JointWorkArrays.runX[1] = 10.0f;
    JointWorkArrays.runY[1] = 13.0f;
    JointWorkArrays.runX[2] = 10.0f;
    JointWorkArrays.runY[2] = 10.0f;
    JointWorkArrays.runX[3] = 9.0f;
    JointWorkArrays.runY[3] = 10.0f;
    ResultSets.currentSet = 3;
  }
  // Element row r: count, B, H (cm), G (kg), V (l), section angle (degrees).
  static void setRow(int r, float count, float b, float h, float g, float v, float angleDeg) {
    WallElements.elementRows(r, kRowElementCount) = count;
    WallElements.elementRows(r, kRowWidth) = b;
    WallElements.elementRows(r, kRowHeight) = h;
    WallElements.elementRows(r, kRowWeight) = g;
    WallElements.elementRows(r, kRowVoidVolume) = v;
    WallElements.rowSectionAngle[r] = angleDeg / 180.0f * 3.1415925f;
    if (r > WallModel.elementRowCount) WallModel.elementRowCount = r;
  }
};

TEST_F(SelfWeight, OneUprightRowWeighsTenKilonewtonsOnItsCentreLine) {
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  JointGeometry g;
  computeJointGeometry(2, -1.0f, g);
  EXPECT_NEAR(g.verticalWeight, 10.0f, 1e-4f);
  EXPECT_NEAR(g.totalWeight, 10.0f, 1e-4f);
  EXPECT_NEAR(g.verticalLeverX, 10.0f - 0.25f, 1e-4f);  // centre line of a 50 cm row at the joint's x
  EXPECT_NEAR(g.wallArea, 0.5f, 1e-5f);
  EXPECT_EQ(g.foundationWeight, 0.0f);
  EXPECT_EQ(g.overhangHorizontal, 0.0f);
}

TEST_F(SelfWeight, VoidFillAddsItsWeight) {
  // 2 elements per metre of 500 kg with 100 l voids filled at 20 kN/m3:
  // 2 * (5 + 0.1 * 20) = 14 kN/m.
  WallElements.fillUnitWeight = 20.0f;
  setRow(1, 2.0f, 50.0f, 100.0f, 500.0f, 100.0f, 0.0f);
  JointGeometry g;
  computeJointGeometry(2, -1.0f, g);
  EXPECT_NEAR(g.verticalWeight, 14.0f, 1e-4f);
}

TEST_F(SelfWeight, CutLevelSelectsTheSlicesAtOrAboveIt) {
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  JointGeometry g;
  computeJointGeometry(2, kWholeWall, g);
  EXPECT_NEAR(g.verticalWeight, 10.0f, 1e-4f);
  // 0 is an elevation like any other (a wall may stand below the datum):
  // below the wall it cuts nothing.
  computeJointGeometry(2, 0.0f, g);
  EXPECT_NEAR(g.verticalWeight, 10.0f, 1e-4f);
  computeJointGeometry(2, 20.0f, g);  // above the top
  EXPECT_EQ(g.verticalWeight, 0.0f);
  EXPECT_EQ(g.wallArea, 0.0f);
  // The top of slice 50, computed as the slices advance: that slice counts.
  float y = 10.0f;
  for (int k = 0; k < 50; ++k) y = y + 0.01f * 1.0f;
  computeJointGeometry(2, y, g);
  EXPECT_NEAR(g.verticalWeight, 5.1f, 1e-4f);
}

TEST_F(SelfWeight, FoundationCountsInSituationOneOnly) {
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  JointGeometry g;
  computeJointGeometry(1, -1.0f, g);
  EXPECT_FLOAT_EQ(g.foundationWeight, 25.0f * 0.5f * 1.0f);
  EXPECT_NEAR(g.totalWeight, 10.0f + 12.5f, 1e-4f);
  EXPECT_NEAR(g.wallArea, 0.5f + 0.5f, 1e-5f);
  // Situation 1 starts at the reference point less the element offset.
  EXPECT_NEAR(g.verticalLeverX, 9.5f, 1e-4f);
  // A cut level inside the foundation counts its part above the cut.
  computeJointGeometry(1, 10.2f, g);
  EXPECT_NEAR(g.foundationWeight, 25.0f * 0.3f, 1e-4f);
}

TEST_F(SelfWeight, SituationThreeLeavesOutRowOne) {
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  JointGeometry g;
  computeJointGeometry(3, -1.0f, g);
  EXPECT_EQ(g.verticalWeight, 0.0f);
  EXPECT_EQ(g.totalWeight, 0.0f);
  setRow(2, 1.0f, 40.0f, 100.0f, 600.0f, 0.0f, 0.0f);
  computeJointGeometry(3, -1.0f, g);
  EXPECT_NEAR(g.verticalWeight, 6.0f, 1e-4f);
  EXPECT_NEAR(g.verticalLeverX, 9.8f, 1e-4f);
}

TEST_F(SelfWeight, DoubleRowsDoubleTheirSlicesAndShiftTheFirstSingleRow) {
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  WallModel.doubleElementRows = 1;
  JointGeometry g;
  computeJointGeometry(2, -1.0f, g);
  EXPECT_NEAR(g.verticalWeight, 30.0f, 1e-3f);
  EXPECT_NEAR(g.wallArea, 1.5f, 1e-4f);
  // The pair's centre lies B/100 = 0.5 m in front of the joint point; the
  // single row above it is shifted by -B/200 along the bed: x = 9.25.
  const float expectedLever = (20.0f * 9.5f + 10.0f * 9.25f) / 30.0f;
  EXPECT_NEAR(g.verticalLeverX, expectedLever, 1e-4f);
}

// Two double rows 60 and 50 cm wide under a single row 40 cm wide, each
// 1 m high and 10 kN an element, upright, the joint point (earth side of
// row 1) at x 10. As the outline draws them, with the back as inclination
// face the air side steps in by the difference of widths: centres 9.4,
// 9.4, 9.2; with the front the air side is straight at 8.8: centres 9.4,
// 9.3, 9.0 (a double row's centre one width from the air side).
TEST_F(SelfWeight, DoubleRowsOfDifferentWidthsWeighWhereTheOutlineDrawsThem) {
  struct Case {
    int face;
    float lever;
  };
  for (const Case c : {Case{kInclinationBack, (20.0f * 9.4f + 20.0f * 9.4f + 10.0f * 9.2f) / 50.0f},
                       Case{kInclinationFront, (20.0f * 9.4f + 20.0f * 9.3f + 10.0f * 9.0f) / 50.0f}}) {
    SCOPED_TRACE(c.face);
    WallModel.inclinationFace = c.face;
    setRow(1, 1.0f, 60.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
    setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
    setRow(3, 1.0f, 40.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
    WallModel.doubleElementRows = 2;
    JointGeometry g;
    computeJointGeometry(2, -1.0f, g);
    EXPECT_NEAR(g.verticalWeight, 50.0f, 1e-3f);
    EXPECT_NEAR(g.verticalLeverX, c.lever, 1e-4f);
  }
}

TEST_F(SelfWeight, OverhangBeginsInTheFirstRowPastTheLimit) {
  WallModel.wallType = kWallTypeLomavera;
  WallModel.firstOverhangRow = 0;
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 20.0f);
  setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 20.0f);
  JointGeometry g;
  computeJointGeometry(2, -1.0f, g);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(WallModel.firstOverhangRow, 2);
  const float th = 20.0f / 180.0f * 3.1415925f;
  const float s = std::sin(th), c = std::cos(th);
  // Row 1 stands within the limit, row 2 overhangs: its weight splits into
  // w cos2 vertically, w sin cos horizontally and w sin along the bed.
  EXPECT_NEAR(g.verticalWeight, 10.0f + 10.0f * c * c, 1e-3f);
  EXPECT_NEAR(g.overhangHorizontal, 10.0f * s * c, 1e-3f);
  EXPECT_NEAR(g.overhangAlongBed, 10.0f * s, 1e-3f);
  EXPECT_NEAR(g.totalWeight, 20.0f, 1e-3f);
  // Row 2 stands 1 m * tan 20 deg further back.
  const float x2 = 9.75f + std::tan(th);
  EXPECT_NEAR(g.alongBedLeverX, x2, 1e-4f);
  EXPECT_NEAR(g.overhangLeverY, 11.505f, 1e-3f);  // mean slice top of row 2
  EXPECT_NEAR(g.alongBedLeverY, -11.505f, 1e-3f);
}

TEST_F(SelfWeight, OverhangInADoubleRowFailsWithItsMessage) {
  WallModel.wallType = kWallTypeLomavera;
  WallModel.doubleElementRows = 2;
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 40.0f);
  setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 40.0f);
  JointGeometry g;
  computeJointGeometry(2, -1.0f, g);
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_TRUE(recorded(kMsgOverhangInDoubleRow));
  EXPECT_EQ(WallModel.firstOverhangRow, 2);

  // The weight step leaves the sums alone after the failure.
  ProgramControl.programState = kStateOk;
  computeWallWeight(2);
  EXPECT_EQ(WallForceSums.sumV, 0.0f);
}

TEST_F(SelfWeight, RetainingWallNeverOverhangs) {
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 40.0f);
  setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 40.0f);
  JointGeometry g;
  computeJointGeometry(2, -1.0f, g);
  EXPECT_NEAR(g.verticalWeight, 20.0f, 1e-3f);
  EXPECT_EQ(g.overhangAlongBed, 0.0f);
}

TEST_F(SelfWeight, NoiseWallRowsAreCopiesOfTheCatalogueElement) {
  WallModel.wallType = kWallTypeNoise;
  WallModel.selectedElement = 1;
  WallModel.elementRowCount = 3;
  ElementCatalogue.elementCount[1] = 2.0f;
  ElementCatalogue.elementWidth[1] = 20.0f;
  ElementCatalogue.elementHeight[1] = 50.0f;
  ElementCatalogue.elementWeight[1] = 100.0f;
  ElementCatalogue.elementVoidVolume[1] = 10.0f;
  WallElements.fillUnitWeight = 20.0f;
  JointGeometry g;
  computeJointGeometry(3, 25.0f, g);  // the cut level does not apply
  // Two rows in situation 3: 2 * 2 * (1 + 0.2) = 4.8 kN/m.
  EXPECT_NEAR(g.verticalWeight, 4.8f, 1e-5f);
  EXPECT_FLOAT_EQ(g.verticalLeverX, 9.5f);
  EXPECT_NEAR(g.wallArea, 2 * 0.1f, 1e-6f);
}

TEST_F(SelfWeight, WeightStepAddsRowsAndFoundationToTheSums) {
  ResultSets.currentSet = 1;
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  computeWallWeight(1);
  // Rows (10 kN/m at x 9.5) and the whole foundation (12.5 kN/m at the middle
  // of the foundation points, x 9.5).
  EXPECT_NEAR(WallForceSums.sumV, 22.5f, 1e-4f);
  EXPECT_NEAR(WallForceSums.sumVx, 22.5f * 9.5f, 1e-3f);
  EXPECT_EQ(WallForceSums.sumH, 0.0f);
  EXPECT_NEAR(RunResults.set[1].wallWeightTotal, 22.5f, 1e-4f);
  EXPECT_NEAR(RunResults.set[1].wallAreaTotal, 1.0f, 1e-5f);
  EXPECT_NEAR(RunResults.set[1].weightResultantX, 9.5f, 1e-4f);
  EXPECT_FLOAT_EQ(RunResults.set[1].weightResultantY, 10.0f);
  EXPECT_EQ(ResultSets.overhangPressure, 0.0f);
}

TEST_F(SelfWeight, SituationThreeStoresNoWeightTotals) {
  ResultSets.currentSet = 5;
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  computeWallWeight(3);
  EXPECT_NEAR(WallForceSums.sumV, 10.0f, 1e-4f);
  EXPECT_EQ(RunResults.set[5].wallWeightTotal, 0.0f);
}

TEST_F(SelfWeight, OverhangPressureAndBaseFailurePlaneOfALomaveraWall) {
  WallModel.wallType = kWallTypeLomavera;
  WallModel.firstOverhangRow = 0;
  WallElements.sectionAngle[1] = 20.0f;
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 20.0f);
  setRow(2, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 20.0f);
  // One layer, phi 30 deg, delta 0: the failure plane lies at 60 deg.
  SoilLayers.layerCount = 1;
  SoilLayers.boundaryPointCount[1] = 2;
  SoilLayers.boundaryX(1, 1) = 0.0f;
  SoilLayers.boundaryY(1, 1) = 0.0f;
  SoilLayers.boundaryX(1, 2) = 20.0f;
  SoilLayers.boundaryY(1, 2) = 0.0f;
  JointWorkArrays.layerPhi[1] = 30.0f / 180.0f * 3.1415925f;
  JointWorkArrays.layerDeltaA[1] = 0.0f;
  CalcParameters.failurePlaneFactor = 1.0f;
  computeWallWeight(2);
  EXPECT_EQ(WallModel.firstOverhangRow, 2);
  EXPECT_NEAR(ResultSets.baseFailurePlaneAngle * 180.0f / 3.1415925f, 60.0f, 1e-3f);
  const float th = 20.0f / 180.0f * 3.1415925f;
  const float along = 10.0f * std::sin(th);
  // With an upright foundation the span is the height of the top row (1 m).
  EXPECT_NEAR(ResultSets.overhangPressure, along * std::cos(th) / 1.0f, 1e-3f);
  // 60 deg < 90 - 20 deg: the wall carries the along-bed part (w sin * sin beta).
  EXPECT_EQ(ResultSets.overhangPressureSteep, 0.0f);
  EXPECT_NEAR(WallForceSums.sumV, 20.0f, 1e-3f);
  EXPECT_NEAR(WallForceSums.sumH, 10.0f * std::sin(th) * std::cos(th), 1e-3f);

  // A mean inclination of 40 deg: 60 deg > 90 - 40 deg, the steep case.
  zero(WallForceSums);
  WallElements.sectionAngle[1] = 40.0f;
  computeWallWeight(2);
  const float beta = 40.0f / 180.0f * 3.1415925f;
  EXPECT_NEAR(ResultSets.overhangPressure, along * std::cos(beta), 1e-3f);
  EXPECT_NEAR(ResultSets.overhangPressureSteep, along * std::sin(beta) / std::tan(beta), 1e-3f);
  EXPECT_NEAR(WallForceSums.sumV, 10.0f + 10.0f * std::cos(th) * std::cos(th), 1e-3f);
}

TEST_F(SelfWeight, CoulombAngleAtTheBaseWithWallFriction) {
  // phi 30 deg, delta 20 deg, vertical back, level ground: 55.984 deg.
  WallModel.wallType = kWallTypeLomavera;
  WallElements.sectionAngle[1] = 0.0f;
  setRow(1, 1.0f, 50.0f, 100.0f, 1000.0f, 0.0f, 0.0f);
  SoilLayers.layerCount = 1;
  SoilLayers.boundaryPointCount[1] = 2;
  SoilLayers.boundaryX(1, 2) = 20.0f;
  JointWorkArrays.layerPhi[1] = 30.0f / 180.0f * 3.1415925f;
  JointWorkArrays.layerDeltaA[1] = 20.0f / 180.0f * 3.1415925f;
  CalcParameters.failurePlaneFactor = 1.0f;
  computeWallWeight(2);
  EXPECT_NEAR(ResultSets.baseFailurePlaneAngle * 180.0f / 3.1415925f, 55.984f, 2e-3f);
}

TEST_F(SelfWeight, MeanInclinationWeightsTheSectionsByHeight) {
  WallModel.inclinationSectionCount = 1;
  WallElements.sectionAngle[1] = 10.0f;
  EXPECT_FLOAT_EQ(meanWallInclination(), 10.0f / 180.0f * 3.1415925f);
  WallModel.inclinationSectionCount = 2;
  WallElements.sectionElevation[1] = 10.0f;
  WallElements.sectionAngle[1] = 10.0f;
  WallElements.sectionElevation[2] = 11.0f;
  WallElements.sectionAngle[2] = 20.0f;
  GroundPoints.outlineY[1] = 14.0f;  // section 2 spans 3 m
  EXPECT_NEAR(meanWallInclination(), 17.5f / 180.0f * 3.1415925f, 1e-6f);
}

}  // namespace
