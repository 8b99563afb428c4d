#include "wall/run_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "wall/partial_safety.h"
#include "wall/wall_messages.h"
#include "wall/wall_test_env.h"

namespace {

struct Piece {
  float a, e, qa, qe;
};

class RunInput : public walltest::WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    setPartialSafetyFactors(kFactorReset, kFactorModeWorking);
    RunIndices.variantFlag = 1;
  }

  static void addLine(float x, float load, int flag) {
    const int i = ++LoadTables.lineLoadCount;
    LoadTables.lineLoadX[i] = x;
    LoadTables.lineLoadValue[i] = load;
    LoadTables.lineLoadFlag[i] = flag;
    CalcOptions.lineLoadsOn = kYes;
  }
  static void addSurface(float a, float e, float qa, float qe, int flag = kPermanentLoad) {
    const int i = ++LoadTables.surfaceLoadCount;
    LoadTables.surfaceLoadX(i, kLoadStart) = a;
    LoadTables.surfaceLoadX(i, kLoadEnd) = e;
    LoadTables.surfaceLoadValue(i, kLoadStart) = qa;
    LoadTables.surfaceLoadValue(i, kLoadEnd) = qe;
    LoadTables.surfaceLoadFlag[i] = flag;
    CalcOptions.surfaceLoadsOn = kYes;
  }
  static std::vector<Piece> pieces() {
    std::vector<Piece> out;
    for (int k = 1; k <= RunIndices.stripLoadCount; ++k)
      out.push_back({JointWorkArrays.runStripX(k, 1), JointWorkArrays.runStripX(k, 2),
                     JointWorkArrays.runStripLoad(k, 1), JointWorkArrays.runStripLoad(k, 2)});
    return out;
  }
  static void expectPieces(const std::vector<Piece>& expected) {
    const auto got = pieces();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_FLOAT_EQ(got[k].a, expected[k].a);
      EXPECT_FLOAT_EQ(got[k].e, expected[k].e);
      EXPECT_FLOAT_EQ(got[k].qa, expected[k].qa);
      EXPECT_FLOAT_EQ(got[k].qe, expected[k].qe);
    }
  }
};

TEST_F(RunInput, LineLoadsAtOneXMergeByVariant) {
  addLine(3.0f, 10.0f, kPermanentLoad);
  addLine(3.0f, 5.0f, kVariableLoad);
  RunIndices.variantFlag = 2;  // without the variable loads
  applyLoadFactors();
  EXPECT_EQ(RunIndices.lineLoadCount, 1);
  EXPECT_EQ(JointWorkArrays.runLineX[1], 3.0f);
  EXPECT_EQ(JointWorkArrays.runLineLoad[1], 10.0f);
  EXPECT_EQ(PartialFactors.currentLoadFactor, 0.0f);  // the last load was variable

  RunIndices.variantFlag = 1;
  applyLoadFactors();
  EXPECT_EQ(RunIndices.lineLoadCount, 1);
  EXPECT_EQ(JointWorkArrays.runLineLoad[1], 15.0f);
  EXPECT_EQ(PartialFactors.currentLoadFactor, 1.0f);
}

TEST_F(RunInput, LineLoadsAtNeighbouringFloatsStayApart) {
  addLine(2.0f, 10.0f, kPermanentLoad);
  addLine(std::nextafter(2.0f, 3.0f), 4.0f, kPermanentLoad);  // the next float above 2.0
  addLine(2.0f, 1.0f, kPermanentLoad);
  applyLoadFactors();
  ASSERT_EQ(RunIndices.lineLoadCount, 2);
  EXPECT_EQ(JointWorkArrays.runLineLoad[1], 11.0f);
  EXPECT_EQ(JointWorkArrays.runLineLoad[2], 4.0f);
}

TEST_F(RunInput, LineLoadsUseTheWallFactors) {
  PartialFactors.wallPermanentLoadFactor = 1.35f;
  PartialFactors.wallVariableLoadFactor = 1.5f;
  addLine(1.0f, 10.0f, kPermanentLoad);
  addLine(4.0f, 10.0f, kVariableLoad);
  applyLoadFactors();
  EXPECT_EQ(JointWorkArrays.runLineLoad[1], 10.0f * 1.35f);
  EXPECT_EQ(JointWorkArrays.runLineLoad[2], 10.0f * 1.5f);
}

// Surface loads go into the run whole, in table order, overlapping or not
// (apart or touching loads always did):
// each spreads its own load over its own range and the pressures add where
// the ranges overlap. Cut at each other's ends into pieces (a load within
// another, two overlapping partly, two with one start, two alike), each
// piece was spread over a range of its own and the loads together did not
// give what each gave alone.
TEST_F(RunInput, OverlappingSurfaceLoadsGoInWhole) {
  struct Case {
    const char* name;
    std::vector<Piece> loads;
  } cases[] = {
      {"within another", {{0, 10, 10, 10}, {2, 4, 5, 5}}},
      {"overlapping partly", {{0, 4, 10, 10}, {2, 6, 10, 10}}},
      {"rising, another within", {{0, 10, 0, 10}, {2, 4, 5, 5}}},
      {"one start", {{0, 10, 10, 10}, {0, 4, 5, 5}}},
      {"alike", {{1, 3, 4, 6}, {1, 3, 1, 2}}},
      {"three", {{0, 10, 10, 10}, {2, 4, 5, 5}, {3, 5, 1, 1}}},
      {"apart or touching", {{0, 2, 3, 4}, {5, 6, 7, 8}, {2, 3, 1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadTables.surfaceLoadCount = 0;
    for (const Piece& p : c.loads) addSurface(p.a, p.e, p.qa, p.qe);
    applyLoadFactors();
    expectPieces(c.loads);
  }
}

// Without the variable loads a variable load around a permanent one takes no
// part: the permanent load alone, as in the task without the variable load
// (an entry of 0 would add points to the wall back at its ends).
TEST_F(RunInput, VariableSurfaceLoadAroundAPermanentOneWithoutVariableLoads) {
  addSurface(0, 10, 8, 8, kVariableLoad);
  addSurface(2, 4, 5, 5, kPermanentLoad);
  RunIndices.variantFlag = 2;
  applyLoadFactors();
  expectPieces({{2, 4, 5, 5}});
  EXPECT_EQ(PartialFactors.currentLoadFactor, 1.0f);
  RunIndices.variantFlag = 1;
  applyLoadFactors();
  expectPieces({{0, 10, 8, 8}, {2, 4, 5, 5}});
}

// A load that is 0 in the variant is no load of the pass: loads of 0 and
// variable loads without the variable loads leave no run entry, so a pass
// whose loads are all 0 has none (and runs no first pass).
TEST_F(RunInput, LoadsOfZeroInTheVariantTakeNoPart) {
  addLine(3.0f, 0.0f, kPermanentLoad);
  addLine(5.0f, 10.0f, kVariableLoad);
  addSurface(2, 6, 0, 0, kPermanentLoad);
  addSurface(4, 8, 5, 5, kVariableLoad);
  RunIndices.variantFlag = 2;
  applyLoadFactors();
  EXPECT_EQ(RunIndices.lineLoadCount, 0);
  EXPECT_EQ(RunIndices.stripLoadCount, 0);
  RunIndices.variantFlag = 1;
  applyLoadFactors();
  ASSERT_EQ(RunIndices.lineLoadCount, 1);
  EXPECT_EQ(JointWorkArrays.runLineX[1], 5.0f);
  EXPECT_EQ(JointWorkArrays.runLineLoad[1], 10.0f);
  expectPieces({{4, 8, 5, 5}});
}

TEST_F(RunInput, EveryLoadIsCarriedOnce) {
  // The pieces carry the integral of the task loads exactly once.
  addSurface(0, 10, 0, 10);
  addSurface(2, 4, 5, 5);
  addSurface(3, 8, 2, 6);
  addSurface(7, 12, 1, 1);
  applyLoadFactors();
  double total = 0;
  for (const auto& p : pieces()) total += 0.5 * (p.qa + p.qe) * (p.e - p.a);
  EXPECT_NEAR(total, 50.0 + 10.0 + 20.0 + 5.0, 1e-4);
}

TEST_F(RunInput, SwitchedOffListsAreLeftAlone) {
  addSurface(0, 10, 10, 10);
  CalcOptions.surfaceLoadsOn = kNo;
  JointWorkArrays.runStripX(1, 1) = 99.0f;
  RunIndices.stripLoadCount = 0;  // the driver zeroes the count
  applyLoadFactors();
  EXPECT_EQ(JointWorkArrays.runStripX(1, 1), 99.0f);
  EXPECT_EQ(RunIndices.stripLoadCount, 0);
}

TEST_F(RunInput, FiftyNestedLoadsGoInWithoutAnError) {
  // Fifty nested loads, the table's capacity: fifty entries, well within
  // the run's (cut into pieces they needed far more than its 100).
  for (int i = 0; i < kSurfaceLoadCapacity; ++i) addSurface(float(i) * 0.1f, 20.0f - float(i) * 0.1f, 1, 1);
  applyLoadFactors();
  EXPECT_EQ(RunIndices.stripLoadCount, kSurfaceLoadCapacity);
  EXPECT_FALSE(recorded(kMsgSurfacePiecesFull));
  EXPECT_NE(ProgramControl.programState, kStateError);
}

TEST_F(RunInput, PrepareCopiesOutlineLoadsAnglesAndShares) {
  WallModel.outlineCount = 3;
  WallModel.firstWallPoint = 2;
  WallModel.lastWallPoint = 3;
  for (int i = 1; i <= 3; ++i) {
    GroundPoints.outlineX[i] = float(i);
    GroundPoints.outlineY[i] = float(10 * i);
  }
  addLine(1.5f, 7.0f, kPermanentLoad);
  addSurface(0, 1, 2, 3);
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadForce(1, kLoadH) = 4.0f;
  LoadTables.wallLoadForce(1, kLoadV) = 5.0f;
  CalcOptions.windLoadsOn = kNo;
  LoadTables.windLoadCount = 2;
  SoilLayers.layerCount = 1;
  SoilLayers.parameters(1, kSoilPhi) = 30.0f;
  SoilLayers.parameters(1, kSoilDela) = 20.0f;
  SoilLayers.parameters(1, kSoilDel0) = 10.0f;
  CalcParameters.activeShare = 0.0f;
  CalcParameters.atRestShare = 50.0f;

  prepareSituationInput();

  EXPECT_EQ(RunIndices.runPointCount, 3);
  EXPECT_EQ(RunIndices.runFirstFoundation, 2);
  EXPECT_EQ(RunIndices.runLastFoundation, 3);
  EXPECT_EQ(JointWorkArrays.runY[3], 30.0f);
  EXPECT_EQ(RunIndices.lineLoadCount, 1);
  EXPECT_EQ(JointWorkArrays.runLineLoad[1], 7.0f);
  EXPECT_EQ(RunIndices.stripLoadCount, 1);
  EXPECT_EQ(JointWorkArrays.runStripLoad(1, 2), 3.0f);
  EXPECT_EQ(RunIndices.wallLoadCount, 1);
  EXPECT_EQ(JointWorkArrays.runWallLoads(1, 2), 5.0f);
  EXPECT_EQ(RunIndices.windLoadCount, 0);  // wind switched off: left as it was
  EXPECT_EQ(JointWorkArrays.layerPhi[1], 30.0f * 3.1415925f / 180.0f);
  EXPECT_EQ(JointWorkArrays.layerDeltaA[1], 20.0f * 3.1415925f / 180.0f);
  EXPECT_EQ(JointWorkArrays.layerDelta0[1], 10.0f * 3.1415925f / 180.0f);
  EXPECT_EQ(JointWorkArrays.activeShare, 0.001f);  // an active share of 0
  EXPECT_EQ(JointWorkArrays.atRestShare, 0.5f);
}

TEST_F(RunInput, HostileCountsAreLimitedToTheCapacities) {
  WallModel.outlineCount = 5000;
  CalcOptions.lineLoadsOn = kYes;
  LoadTables.lineLoadCount = 77;
  SoilLayers.layerCount = 99;
  prepareSituationInput();
  EXPECT_EQ(RunIndices.runPointCount, kOutlineCapacity);
  EXPECT_EQ(RunIndices.lineLoadCount, kLineLoadCapacity);
  applyLoadFactors();
  EXPECT_LE(RunIndices.lineLoadCount, kLineLoadCapacity);
}

}  // namespace
