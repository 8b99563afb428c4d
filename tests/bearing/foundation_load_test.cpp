// The bearing check's input: base line, composed loads, ground-load strips,
// the option words overwritten and put back, the per-run initialisation and
// the guard that puts the task values back on every way out.
#include "bearing/foundation_load.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "bearing/task_guard.h"
#include "bearing_test_env.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"

namespace {

using bearingtest::BearingTest;

class FoundationLoadTest : public BearingTest {
 protected:
  void SetUp() override {
    BearingTest::SetUp();
    // Base from (6, 0) (front, last wall point 4) to (8, 0) (rear, first wall point 3).
    WallModel.outlineCount = 6;
    WallModel.firstWallPoint = 3;
    WallModel.lastWallPoint = 4;
    GroundPoints.outlineX[3] = 8.0f;
    GroundPoints.outlineY[3] = 0.0f;
    GroundPoints.outlineX[4] = 6.0f;
    GroundPoints.outlineY[4] = 0.0f;
    WallModel.baseFrictionAngle = 25.0f;
  }
  void addLineLoad(float x, float p, int flag) {
    const int i = ++LoadTables.lineLoadCount;
    LoadTables.lineLoadX[i] = x;
    LoadTables.lineLoadValue[i] = p;
    LoadTables.lineLoadFlag[i] = flag;
  }
  void addSurfaceLoad(float xa, float xe, float qa, float qe, int flag) {
    const int i = ++LoadTables.surfaceLoadCount;
    LoadTables.surfaceLoadX(i, kLoadStart) = xa;
    LoadTables.surfaceLoadX(i, kLoadEnd) = xe;
    LoadTables.surfaceLoadValue(i, kLoadStart) = qa;
    LoadTables.surfaceLoadValue(i, kLoadEnd) = qe;
    LoadTables.surfaceLoadFlag[i] = flag;
  }
};

TEST_F(FoundationLoadTest, GroundLoadsInFrontOfTheWallBecomeStrips) {
  addLineLoad(6.0f - 0.004f, 8.0f, kPermanentLoad);
  addLineLoad(1.0f, 10.0f, kPermanentLoad);
  addLineLoad(2.0f, 10.0f, kVariableLoad);   // variable: no strip
  addLineLoad(6.0f, 10.0f, kPermanentLoad);  // at the base's left end: no strip
  addSurfaceLoad(2.0f, 9.0f, 3.0f, 7.0f, kPermanentLoad);
  addSurfaceLoad(6.5f, 9.0f, 3.0f, 7.0f, kPermanentLoad);  // behind the base end
  prepareFoundationLoad(kPrepareFoundationLoad);
  ASSERT_EQ(FoundationLoad.segmentCount, 3);
  const float d = 6.0f - (6.0f - 0.004f);
  EXPECT_EQ(LoadSegments.xStart[1], (6.0f - 0.004f) - d);
  EXPECT_EQ(LoadSegments.xEnd[1], (6.0f - 0.004f) + d);
  EXPECT_EQ(LoadSegments.qStart[1], 8.0f / (2.0f * d));
  EXPECT_NEAR(LoadSegments.qEnd[1], 8.0f / 0.008f, 1.0f);
  EXPECT_NEAR(LoadSegments.xEnd[2] - LoadSegments.xStart[2], 0.02f, 1e-6f);
  EXPECT_EQ(LoadSegments.qStart[2], 10.0f / 0.02f);
  EXPECT_EQ(LoadSegments.xStart[3], 2.0f);
  EXPECT_EQ(LoadSegments.xEnd[3], 6.0f);
  EXPECT_EQ(LoadSegments.qStart[3], 3.0f);
  EXPECT_EQ(LoadSegments.qEnd[3], 7.0f);
  EXPECT_EQ(CalcOptions.lineLoadsOn, kYes);
  EXPECT_EQ(BearingWork.baseFrictionAngle, 25.0f);
}

TEST_F(FoundationLoadTest, WithoutStripsTheLineLoadSwitchIsOffDuringTheCheck) {
  addLineLoad(2.0f, 10.0f, kVariableLoad);
  CalcOptions.lineLoadsOn = kYes;
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_EQ(FoundationLoad.segmentCount, 0);
  EXPECT_EQ(CalcOptions.lineLoadsOn, kNo);
  EXPECT_EQ(CalcOptions.surfaceLoadsOn, kYes);
  EXPECT_EQ(CalcOptions.switch5, kYes);
  EXPECT_EQ(CalcOptions.bearingCheckOn, kYes);
}

TEST_F(FoundationLoadTest, ResultantsAreComposedAndPlacedOnTheBase) {
  // Set 1: vertical 100 and horizontal 10 through (7, 0.5); no earth
  // resistance; its line meets the base at x = 7 - 0.05.
  SetResultsRecord& s1 = RunResults.set[1];
  s1.baseResultantX = 7.0f;
  s1.baseResultantY = 0.5f;
  s1.baseResultantH = 10.0f;
  s1.baseResultantV = 100.0f;
  RunResults.set[2] = s1;  // no variable loads
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_NEAR(FoundationLoad.permanentX, 6.95f, 1e-5f);
  EXPECT_NEAR(FoundationLoad.permanentY, 0.0f, 1e-5f);
  EXPECT_EQ(FoundationLoad.permanentH, 10.0f);
  EXPECT_EQ(FoundationLoad.permanentV, 100.0f);
  EXPECT_EQ(FoundationLoad.variableH, 0.0f);
  EXPECT_EQ(FoundationLoad.variableV, 0.0f);
  // With an earth resistance of -10 horizontal at (6, 0.2): the sum is
  // vertical, at the point of equal moments.
  s1.resistanceForceX = 6.0f;
  s1.resistanceForceY = 0.2f;
  s1.resistanceForceH = -10.0f;
  // Set 2 adds a vertical load of 50 at x = 7.6 and mobilised the same
  // earth resistance.
  SetResultsRecord& s2 = RunResults.set[2];
  s2.resistanceForceX = 6.0f;
  s2.resistanceForceY = 0.2f;
  s2.resistanceForceH = -10.0f;
  s2.baseResultantY = 0.0f;
  s2.baseResultantH = 0.0f;
  s2.baseResultantV = 150.0f;
  s2.baseResultantX = (7.0f * 100.0f + 7.6f * 50.0f) / 150.0f;
  s1.baseResultantH = 0.0f;
  s1.baseResultantY = 0.0f;
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_EQ(FoundationLoad.permanentH, -10.0f);
  EXPECT_EQ(FoundationLoad.permanentV, 100.0f);
  EXPECT_NEAR(FoundationLoad.variableH, 0.0f, 1e-6f);
  EXPECT_NEAR(FoundationLoad.variableV, 50.0f, 1e-4f);
  EXPECT_NEAR(FoundationLoad.variableX, 7.6f, 1e-3f);
  EXPECT_NEAR(FoundationLoad.variableY, 0.0f, 1e-6f);
  // Each pass mobilises its own earth resistance: where set 2 needed 12
  // instead of 10, the variable part is set 2 less set 1 with each one's
  // resistance added back, (0 - 12) - (0 - 10) = -2 horizontal and 50
  // vertical (the check adds the resistance in front itself).
  s2.resistanceForceH = -12.0f;
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_EQ(FoundationLoad.permanentH, -10.0f);
  EXPECT_NEAR(FoundationLoad.variableH, -2.0f, 1e-5f);
  EXPECT_NEAR(FoundationLoad.variableV, 50.0f, 1e-4f);
}

// A variable part without a vertical component (wind on a noise barrier, a
// horizontal variable load on the wall) never meets the base: it keeps a
// point of its own line of action. Set 1: 10 and 100 kN/m through (7, 0.5);
// set 2 adds 5 kN/m horizontally at y = 2: moments about the origin
// 7 * 100 - 0.5 * 10 - 2 * 5 = 685 kNm/m, so set 2 passes (6.85, 0) with
// 15 and 100 kN/m.
TEST_F(FoundationLoadTest, AHorizontalVariablePartKeepsItsLineOfAction) {
  SetResultsRecord& s1 = RunResults.set[1];
  s1.baseResultantX = 7.0f;
  s1.baseResultantY = 0.5f;
  s1.baseResultantH = 10.0f;
  s1.baseResultantV = 100.0f;
  SetResultsRecord& s2 = RunResults.set[2];
  s2.baseResultantX = 6.85f;
  s2.baseResultantY = 0.0f;
  s2.baseResultantH = 15.0f;
  s2.baseResultantV = 100.0f;
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_EQ(FoundationLoad.variableH, 5.0f);
  EXPECT_EQ(FoundationLoad.variableV, 0.0f);
  EXPECT_NEAR(FoundationLoad.variableY, 2.0f, 1e-3f);
  EXPECT_TRUE(std::isfinite(FoundationLoad.variableX));
}

TEST_F(FoundationLoadTest, OptionWordsComeBackBitForBit) {
  int* words = &CalcOptions.designSituation;
  for (size_t k = 0; k < sizeof(CalcOptionsRecord) / sizeof(int); ++k) words[k] = static_cast<int>(7 * k + 3);
  const CalcOptionsRecord before = CalcOptions;
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_NE(std::memcmp(&before, &CalcOptions, sizeof before), 0);
  prepareFoundationLoad(kRestoreFoundationOptions);
  EXPECT_EQ(std::memcmp(&before, &CalcOptions, sizeof before), 0);
  // A second restore without a prepare changes nothing; other codes do nothing.
  CalcOptions.lineLoadsOn = 99;
  prepareFoundationLoad(kRestoreFoundationOptions);
  prepareFoundationLoad(5);
  EXPECT_EQ(CalcOptions.lineLoadsOn, 99);
}

TEST_F(FoundationLoadTest, BaseOutsideTheOutlineIsAnErrorNotAnOverflow) {
  WallModel.lastWallPoint = 401;
  prepareFoundationLoad(kPrepareFoundationLoad);
  EXPECT_TRUE(recorded(1083));
  EXPECT_EQ(ProgramControl.programState, kStateError);
}

TEST_F(FoundationLoadTest, InitBearingRunSetsPiNameBaseAndFactors) {
  GeometryConstants.pi = 3.1415925f;
  FoundationBase = {6.0f, -0.2f, 8.0f, 0.1f, 0.0f};
  FoundationLoad.resultantH = 12.0f;
  FoundationLoad.resultantV = 120.0f;
  SoilLayers.layerName[0] = "Gelaende";
  BearingWork.gc = 0.3f;
  BearingWork.phiClass[2] = 32.5f;
  CalcOptions.bearingMethod = 1;
  initBearingRun();
  uint32_t bits = 0;
  std::memcpy(&bits, &GeometryConstants.pi, 4);
  EXPECT_EQ(bits, 0x40490FDBu);
  EXPECT_EQ(std::memcmp(SoilLayers.layerName[0].c, "GOK\0ende", 8), 0);
  EXPECT_EQ(BearingWork.baseLeftY, -0.2f);
  EXPECT_EQ(BearingWork.baseRightY, -0.2f);
  EXPECT_EQ(BearingWork.governingH, 12.0f);
  EXPECT_EQ(BearingWork.governingV, 120.0f);
  EXPECT_EQ(BearingWork.gc, 1.0f);
  EXPECT_EQ(BearingWork.phiClass[2], 0.0f);
  EXPECT_EQ(BearingWork.method, 1);
  CalcOptions.bearingMethod = 6;
  initBearingRun();
  EXPECT_EQ(BearingWork.baseRightY, 0.1f);
}

TEST_F(FoundationLoadTest, FactorSetsByMethodAndTheGoverningCase) {
  // The methods 1..9 have their rows' sets; 10 and 11 are no method and
  // have none (a later method there must not run with a set that gives no
  // factor). The two codes that are no method have theirs below zero.
  const int expected[] = {-1, 0, 0, 0, 1, 2, 2, 3, 4, 3, -1, -1, -1};
  for (int code = 0; code <= 12; ++code) EXPECT_EQ(bearingFactorSet(code), expected[code]) << code;
  EXPECT_EQ(bearingFactorSet(kUnofferedBearingCode1), 5);
  EXPECT_EQ(bearingFactorSet(kUnofferedBearingCode2), 6);
  // Method 8, situation 1: the DIN 1054 factors come into the user factors.
  applyDesignSituationFactors(8, 1);
  EXPECT_EQ(PartialFactors.brgResistanceFactor, 1.4f);
  int index = 0;
  getGoverningCaseIndex(index);
  EXPECT_EQ(index, 1);
}

TEST_F(FoundationLoadTest, GuardPutsTheTaskBackOnEveryWayOut) {
  SoilLayers.layerCount = 1;
  SoilLayers.boundaryPointCount[0] = 3;
  for (int k = 1; k <= 3; ++k) {
    SoilLayers.boundaryX(0, k) = 0.1f * k;
    SoilLayers.boundaryY(0, k) = -0.0f;
  }
  SoilLayers.parameters(1, kSoilGam) = 19.0f;
  SoilLayers.parameters(1, kSoilGamb) = 11.0f;
  CalcOptions.lineLoadsOn = kYes;
  const SoilLayersRecord soilBefore = SoilLayers;
  const CalcOptionsRecord optionsBefore = CalcOptions;
  try {
    BearingTaskGuard guard;
    SoilLayers.boundaryPointCount[0] = 5;
    SoilLayers.boundaryY(0, 2) = 1.0f;
    SoilLayers.parameters(1, kSoilGam) = 17.0f;
    CalcOptions.lineLoadsOn = kNo;
    initBearingRun();
    throw std::runtime_error("way out");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(std::memcmp(&soilBefore, &SoilLayers, sizeof soilBefore), 0);
  EXPECT_EQ(std::memcmp(&optionsBefore, &CalcOptions, sizeof optionsBefore), 0);
  // The saved ground line of a variant comes back through restoreGroundLine.
  saveGroundLine();
  SoilLayers.boundaryX(0, 2) = 5.0f;
  restoreGroundLine();
  EXPECT_EQ(SoilLayers.boundaryX(0, 2), 0.2f);
}

}  // namespace
