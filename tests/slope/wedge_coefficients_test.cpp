// Earth-pressure coefficients of the end wedges and their per-strip terms.
#include <cmath>

#include "slope/wedge_coefficients.h"
#include "slope_test_env.h"

namespace {

using slopetest::SlopeTest;
// Degrees to radians with the same pi that the fixture puts into GeometryConstants.
constexpr float kDeg = 3.1415925f / 180.0f;

TEST_F(SlopeTest, CoulombCoefficientsForThirtyDegreesAndLevelGround) {
  for (int formula : {kCoefficientFromSlipPlane, kCoefficientClosedForm}) {
    float K = -1.0f, Kq = -1.0f, Kc = 0.0f;
    // For phi 30° with no wall friction and level ground, K = (1 − sin 30°)/(1 + sin 30°) =
    // 0.5/1.5 = 1/3, and the cohesion term is −2·√K = −2/√3. Both formulas must give these values.
    computeCoulombPressureCoefficient(1, formula, 30.0f * kDeg, 0.0f, 0.0f, 0.0f, K);
    computePressureCoefficientComponents(1, formula, 30.0f * kDeg, 0.0f, 0.0f, 0.0f, Kq);
    computeCohesionPressureCoefficient(1, formula, 30.0f * kDeg, 0.0f, 0.0f, 0.0f, Kc);
    EXPECT_NEAR(K, 1.0f / 3.0f, 1e-5f) << formula;
    EXPECT_NEAR(Kq, 1.0f / 3.0f, 1e-5f) << formula;
    EXPECT_NEAR(Kc, -2.0f / std::sqrt(3.0f), 1e-5f) << formula;
  }
}

TEST_F(SlopeTest, CoefficientAnglesAreLimited) {
  for (int formula : {1, 2}) {
    float K50 = 0.0f, Klim = 0.0f;
    // A friction angle of 0.8727 rad gives the same coefficient as 0.7853 rad, so the angle is
    // capped at or below 0.7853.
    computeCoulombPressureCoefficient(1, formula, 0.8727f, 0.0f, 0.0f, 0.0f, K50);
    computeCoulombPressureCoefficient(1, formula, 0.7853f, 0.0f, 0.0f, 0.0f, Klim);
    EXPECT_FLOAT_EQ(K50, Klim);
    // delta above phi is phi; beta above phi stays finite.
    float Kd = 0.0f, Kdphi = 0.0f, Kb = 0.0f;
    computeCoulombPressureCoefficient(1, formula, 0.5f, 0.9f, 0.0f, 0.0f, Kd);
    computeCoulombPressureCoefficient(1, formula, 0.5f, 0.5f, 0.0f, 0.0f, Kdphi);
    EXPECT_FLOAT_EQ(Kd, Kdphi);
    // Ground inclination 0.7 above phi 0.5 would make the plain Coulomb root negative. Here the
    // result stays finite and exceeds the capped level-ground value.
    computeCoulombPressureCoefficient(1, formula, 0.5f, 0.0f, 0.0f, 0.7f, Kb);
    EXPECT_TRUE(std::isfinite(Kb));
    EXPECT_GT(Kb, Klim);
  }
  // Switch not 1: the result is left as it was.
  float K = 7.0f;
  computeCoulombPressureCoefficient(0, 2, 0.5f, 0.0f, 0.0f, 0.0f, K);
  EXPECT_EQ(K, 7.0f);
  // phi = 0 under level ground: both forms give 1.
  float K1 = 0.0f, K2 = 0.0f;
  computeCoulombPressureCoefficient(1, 1, 0.0f, 0.0f, 0.0f, 0.0f, K1);
  computeCoulombPressureCoefficient(1, 2, 0.0f, 0.0f, 0.0f, 0.0f, K2);
  // With phi 0 both forms give K = (1 − 0)/(1 + 0) = 1.
  EXPECT_FLOAT_EQ(K2, 1.0f);
  EXPECT_FLOAT_EQ(K1, K2);
}

TEST_F(SlopeTest, LayerSliceWeightIsSplitAtTheWaterLevel) {
  SoilLayers.layerCount = 1;
  SoilLayers.parameters(1, kSoilGam) = 20.0f;
  SoilLayers.parameters(1, kSoilGamb) = 11.0f;
  const float phi = 30.0f * kDeg;
  WedgeStripArray yw{}, SH{};
  yw(1) = 2.0f;
  // Groundwater off: the level is ignored.
  addLayerSliceEarthPressure(1, 0, 0.0f, 4.0f, 0.05f, 6.0f, 1, 2, phi, 0.0f, 0.0f, 0.0f, yw, SH);
  // The layer spans 0 to 4 with unit weight 20 and K = 1/3, so 4·20·0.05·6/3 = 8.
  EXPECT_NEAR(SH(1), 4.0f * 20.0f * 0.05f * 6.0f / 3.0f, 1e-4f);
  CalcOptions.groundwaterOn = kYes;
  // SH is added to, not overwritten, so each case starts from zero.
  SH(1) = 0.0f;
  addLayerSliceEarthPressure(1, 0, 0.0f, 4.0f, 0.05f, 6.0f, 1, 2, phi, 0.0f, 0.0f, 0.0f, yw, SH);
  // Water at 2 splits the layer into 2 m at 20 and 2 m at the buoyant 11: (40 + 22)·0.3/3 = 6.2.
  EXPECT_NEAR(SH(1), (2.0f * 20.0f + 2.0f * 11.0f) * 0.05f * 6.0f / 3.0f, 1e-4f);
  SH(1) = 0.0f;
  yw(1) = 5.0f;  // wholly below the water
  addLayerSliceEarthPressure(1, 0, 0.0f, 4.0f, 0.05f, 6.0f, 1, 2, phi, 0.0f, 0.0f, 0.0f, yw, SH);
  EXPECT_NEAR(SH(1), 4.0f * 11.0f * 0.05f * 6.0f / 3.0f, 1e-4f);
  // zLow = zHigh adds nothing.
  addLayerSliceEarthPressure(1, 0, 3.0f, 3.0f, 0.05f, 6.0f, 1, 2, phi, 0.0f, 0.0f, 0.0f, yw, SH);
  // The value is still 4.4 from the fully submerged case, which shows the empty span added zero.
  EXPECT_NEAR(SH(1), 4.0f * 11.0f * 0.05f * 6.0f / 3.0f, 1e-4f);
}

TEST_F(SlopeTest, StandingWaterTerm) {
  WedgeStripArray H0{}, yw{}, WH{};
  H0(1) = 1.0f, yw(1) = 1.0f;
  computeWaterPressureOnSegment(1, 1, 0.05f, 4.0f, H0, yw, 0.0f, 0.5f, WH);
  EXPECT_EQ(WH(1), 0.0f);  // groundwater off
  CalcOptions.groundwaterOn = kYes;
  computeWaterPressureOnSegment(1, 1, 0.05f, 4.0f, H0, yw, 0.0f, 0.5f, WH);
  EXPECT_EQ(WH(1), 0.0f);  // level equal to the ground
  yw(1) = 3.0f;
  computeWaterPressureOnSegment(1, 1, 0.05f, 4.0f, H0, yw, 0.0f, 0.5f, WH);
  // Water stands 3 − 1 = 2 above the ground: 10·2·0.05·4·0.5 = 2.
  EXPECT_NEAR(WH(1), 10.0f * 2.0f * 0.05f * 4.0f * 0.5f, 1e-5f);
}

}  // namespace
