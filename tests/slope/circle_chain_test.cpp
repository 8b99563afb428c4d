// One circle through all kernel steps with both end wedges, groundwater and
// loads: the task's soil table and loads are as they were afterwards, and the
// actions are iterated and marked.
#include <cstring>

#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

class CircleChainTest : public SlopeTest {
 protected:
  void SetUp() override {
    SlopeTest::SetUp();
    setGround({{-30.0f, 0.0f}, {10.0f, 0.0f}, {20.0f, 6.0f}, {60.0f, 6.0f}});
    setLayer(1, {{-30.0f, -3.0f}, {60.0f, -3.0f}}, 19.0f, 10.0f, 2.0f, 30.0f);
    setLayer(2, {{-30.0f, -40.0f}, {60.0f, -40.0f}}, 20.0f, 11.0f, 10.0f, 27.5f);
    setWater({{-30.0f, -1.0f}, {60.0f, 1.0f}});
    prepare();
    fixture::setSurfaceLoad(1, 22.0f, 30.0f, 10.0f, 10.0f, kVariableLoad);
    fixture::setSurfaceLoad(2, -10.0f, 0.0f, 20.0f, 20.0f, kVariableLoad);
    fixture::setLineLoad(1, 24.0f, 30.0f, kPermanentLoad);
    CalcParameters.verticalSliceWidth = 0.5f;
  }
};

TEST_F(CircleChainTest, TaskDataUnchangedAndActionsMarked) {
  const SoilLayersRecord soil = SoilLayers;
  const LoadTablesRecord loads = LoadTables;
  const int choice = CalcOptions.earthResistance;
  CalcParameters.endWedges = 4;
  ASSERT_EQ(evaluateCircle(15.0f, 14.0f, 17.0f), 2);
  EXPECT_EQ(ProgramControl.programState == kStateError, false);
  const auto& w = SlipCircleWork;
  EXPECT_GT(w.permanentEta, 0.5f);
  EXPECT_LT(w.permanentEta, 99.0f);
  EXPECT_EQ(w.circleNotConverged, 0);
  EXPECT_EQ(w.leftEndKind, 2);
  EXPECT_EQ(w.rightEndKind, 2);
  EXPECT_GT(w.endWedgeForces(kRightWedgeForce), 0.0f);
  EXPECT_NE(w.endWedgeForces(kLeftWedgeForce), 0.0f);
  // The load behind the crest lowers the safety, the load in front raises it.
  EXPECT_EQ(w.unfavourableAction(21), 1);
  EXPECT_EQ(w.unfavourableAction(22), 0);
  EXPECT_EQ(std::memcmp(&soil, &SoilLayers, sizeof soil), 0);
  EXPECT_EQ(std::memcmp(&loads, &LoadTables, sizeof loads), 0);
  EXPECT_EQ(CalcOptions.earthResistance, choice);
}

// Without the variant with variable loads nothing is iterated here (the
// circle evaluation goes to the combination alone).
TEST_F(CircleChainTest, VariantSwitchOffIteratesNothing) {
  CalcOptions.variableLoadsOn = kNo;
  ASSERT_EQ(evaluateCircle(15.0f, 14.0f, 17.0f), 2);
  for (int a = 1; a <= kActionCapacity; ++a) EXPECT_EQ(SlipCircleWork.unfavourableAction(a), 0);
}

}  // namespace
