// End wedges of the slip body: the earth pressure of the right wedge against
// Coulomb, the loads on it, the earth resistance of the left wedge, and the
// task's soil table after both.
#include <cmath>

#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;

class RightWedgeTest : public SlopeTest {
 protected:
  // Level ground at y = h above the foot (0, 0); a straight wedge line at
  // 45 + phi / 2 to the ground; one layer, phi = 30 degrees, no cohesion.
  static constexpr float h = 6.0f;
  static constexpr float gam = 18.0f;
  void SetUp() override {
    SlopeTest::SetUp();
    setGround({{-30.0f, h}, {40.0f, h}});
    setLayer(1, {{-30.0f, -30.0f}, {40.0f, -30.0f}}, gam, 10.0f, 0.0f, 30.0f);
    prepare();
    auto& w = SlipCircleWork;
    w.rightEndKind = 2;
    w.rightWedgeCount = 2;
    w.rightWedgeA(1) = 0.0f, w.rightWedgeB(1) = 0.0f;
    w.rightWedgeA(2) = h / std::tan(60.0f * GeometryConstants.pi / 180.0f), w.rightWedgeB(2) = h;
  }
};

// Coulomb: K = 1/3 for phi = 30 degrees, E = K gamma h^2 / 2 acting at h / 3.
TEST_F(RightWedgeTest, UniformLayerGivesCoulombForceAtAThird) {
  for (int method : {1, 2}) {
    CalcParameters.slopeMethod = method;
    SlipCircleWork.endWedgeForces.fill(0.0f);
    computeRightEndWedge(3);
    const float E = SlipCircleWork.endWedgeForces(kRightWedgeForce);
    EXPECT_NEAR(E, gam * h * h / 6.0f, 1e-3f * gam * h * h / 6.0f) << method;
    EXPECT_NEAR(SlipCircleWork.endWedgeForces(kRightWedgeLevel), h / 3.0f, 1e-3f * h) << method;
  }
}

TEST_F(RightWedgeTest, CohesionNeverGivesNegativeStripPressure) {
  SoilLayers.parameters(1, kSoilC) = 200.0f;  // cohesion term larger than the soil term
  computeRightEndWedge(3);
  EXPECT_EQ(SlipCircleWork.endWedgeForces(kRightWedgeForce), 0.0f);
  EXPECT_EQ(SlipCircleWork.endWedgeForces(kRightWedgeLevel), h);  // y1 + yG1 - 0
}

// Coulomb with a surcharge: a uniform load q over the whole wedge adds
// q K h = q h / 3 (phi 30 degrees, level ground, smooth vertical plane); a
// line load P on the critical wedge (theta = 60 degrees) adds
// P tan(theta - phi) = P / sqrt(3) by Coulomb's trial wedge. Both forms of
// the coefficient alike. (The load of a strip in kN/m in place of its
// pressure gave q h / 3 times dx, here 0.17 m: a sixth of the surcharge.)
TEST_F(RightWedgeTest, SurfaceAndLineLoadsOnTheWedgeAsCoulomb) {
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    CalcParameters.slopeMethod = method;
    LoadTables.surfaceLoadCount = 0;
    LoadTables.lineLoadCount = 0;
    RunIndices.variantFlag = 0;
    computeRightEndWedge(3);
    const float E0 = SlipCircleWork.endWedgeForces(kRightWedgeForce);
    const float q = 10.0f;
    fixture::setSurfaceLoad(1, -10.0f, 20.0f, q, q, kPermanentLoad);
    computeRightEndWedge(3);
    EXPECT_NEAR(SlipCircleWork.endWedgeForces(kRightWedgeForce) - E0, q * h / 3.0f, 2e-3f * q * h / 3.0f);
    // In the variant without variable loads a variable row counts 0.
    LoadTables.surfaceLoadFlag(1) = kVariableLoad;
    RunIndices.variantFlag = 2;
    computeRightEndWedge(3);
    EXPECT_NEAR(SlipCircleWork.endWedgeForces(kRightWedgeForce), E0, 1e-4f * E0);
    RunIndices.variantFlag = 0;
    // A line load exactly on the border of two strips loads the right-hand
    // one only, and the table keeps its value.
    LoadTables.surfaceLoadCount = 0;
    const float dx = SlipCircleWork.rightWedgeA(2) / 20.0f;
    const float P = 30.0f;
    fixture::setLineLoad(1, 10.0f * dx, P, kPermanentLoad);
    computeRightEndWedge(3);
    EXPECT_NEAR(SlipCircleWork.endWedgeForces(kRightWedgeForce) - E0, P / std::sqrt(3.0f), 2e-3f * P);
    EXPECT_EQ(LoadTables.lineLoadValue(1), P);
  }
}

TEST_F(RightWedgeTest, StandingWaterAddsGroundwaterBelowOnlyLightens) {
  computeRightEndWedge(3);
  const float dry = SlipCircleWork.endWedgeForces(kRightWedgeForce);
  setWater({{-30.0f, 3.0f}, {40.0f, 3.0f}});  // inside the wedge
  prepare();
  computeRightEndWedge(3);
  EXPECT_LT(SlipCircleWork.endWedgeForces(kRightWedgeForce), dry);
  setWater({{-30.0f, h + 1.0f}, {40.0f, h + 1.0f}});  // one metre above the ground
  prepare();
  computeRightEndWedge(3);
  const float submerged = 10.0f * h * h / 6.0f;  // Gamb = 10
  EXPECT_NEAR(SlipCircleWork.endWedgeForces(kRightWedgeForce), submerged + 20.0f * 10.0f * 1.0f / 20.0f * h / 3.0f,
              1e-3f * submerged);
}

TEST_F(RightWedgeTest, MissingDataAreErrorsAndTheSoilTableIsPutBack) {
  SoilLayers.parameters(1, kSoilDela) = 20.0f;
  SoilLayers.parameters(1, kSoilC) = 7.0f;
  CalcParameters.slopeMethod = 1;
  computeRightEndWedge(3);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilDela), 20.0f);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilC), 7.0f);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), 30.0f);
  // A wedge line shorter than the strips.
  SlipCircleWork.rightWedgeCount = 1;
  computeRightEndWedge(3);
  EXPECT_TRUE(recorded(4581));
  EXPECT_EQ(SoilLayers.parameters(1, kSoilDela), 20.0f);
  // A boundary that does not reach the wedge.
  ProgramControl.programState = kStateOk;
  SlipCircleWork.rightWedgeCount = 2;
  setLayer(1, {{-30.0f, -30.0f}, {1.0f, -30.0f}}, gam, 10.0f, 7.0f, 30.0f);
  prepare();
  computeRightEndWedge(3);
  EXPECT_TRUE(recorded(4579));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilC), 7.0f);
  // Groundwater that does not reach the wedge.
  ProgramControl.programState = kStateOk;
  setLayer(1, {{-30.0f, -30.0f}, {40.0f, -30.0f}}, gam, 10.0f, 7.0f, 30.0f);
  setWater({{-30.0f, 1.0f}, {0.5f, 1.0f}});
  prepare();
  computeRightEndWedge(3);
  EXPECT_TRUE(recorded(4580));
  // Nothing at all unless the right end is closed by a wedge.
  ProgramControl.programState = kStateOk;
  SlipCircleWork.rightEndKind = 1;
  SlipCircleWork.endWedgeForces(kRightWedgeForce) = 0.0f;
  computeRightEndWedge(3);
  EXPECT_EQ(SlipCircleWork.endWedgeForces(kRightWedgeForce), 0.0f);
}

// The left wedge through the earth resistance: a passive force behind a
// built slip line, and the task's soil table and choice afterwards.
TEST_F(SlopeTest, LeftWedgeEarthResistanceAndRestoredTable) {
  setGround({{-30.0f, 0.0f}, {40.0f, 0.0f}});
  setLayer(1, {{-30.0f, -30.0f}, {40.0f, -30.0f}}, 18.0f, 10.0f, 4.0f, 30.0f);
  SoilLayers.parameters(1, kSoilDela) = 15.0f;
  prepare();
  CalcOptions.earthResistance = 1;
  CalcParameters.resistanceFactorInEffect = 0.5f;
  setCircle(0.0f, 2.0f, 10.0f);
  int result = 0;
  classifySlipCircle(0, 3, result);
  ASSERT_EQ(result, 2);
  findSlipBodyLeftEnd(3);
  ASSERT_EQ(SlipCircleWork.leftEndKind, 2);
  const float footY = SlipCircleWork.leftWedgeB(1);
  computeLeftEndWedge(0, 3);
  const auto& w = SlipCircleWork;
  EXPECT_EQ(ResultSets.faceStatus, kFaceValid);
  EXPECT_GT(std::fabs(w.endWedgeForces(kLeftWedgeForce)), 0.0f);
  EXPECT_GT(w.endWedgeForces(kLeftWedgeLevel), footY);
  EXPECT_LT(w.endWedgeForces(kLeftWedgeLevel), 0.0f);
  EXPECT_GE(w.leftWedgeCount, 2);
  EXPECT_LE(w.leftWedgeCount, kWedgePointCapacity);
  EXPECT_NEAR(w.leftWedgeB(w.leftWedgeCount), 0.0f, 1e-2f);
  // Passive pressure of a layer without wall friction: Kp = 3 at least
  // gives gamma h^2 Kp / 2 (cohesion adds to it).
  const float hf = -footY;
  EXPECT_GE(std::fabs(w.endWedgeForces(kLeftWedgeForce)), 0.9f * 18.0f * hf * hf * 3.0f / 2.0f);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilDela), 15.0f);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilC), 4.0f);
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), 30.0f);
  EXPECT_EQ(CalcOptions.earthResistance, 1);
  EXPECT_EQ(CalcParameters.resistanceFactorInEffect, 0.5f);
}

}  // namespace
