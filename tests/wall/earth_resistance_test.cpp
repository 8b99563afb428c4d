// Earth resistance on a face: the coefficients against the closed Rankine
// values, the profile and the strip integration against hand calculations of
// a vertical face in level ground, and the ends of the construction.
#include <gtest/gtest.h>

#include <cmath>

#include "resistance_test_env.h"
#include "model/geometry/ground_model.h"
#include "wall/earth_resistance.h"
#include "wall/earth_resistance_coefficients.h"

namespace {

using walltest::ResistanceTest;

constexpr float kDeg = 3.1415925f / 180.0f;

struct CoefficientCase {
  int method, standard;
  float phi, delta, beta;  // degrees
  float weight, surcharge, cohesion;
};

TEST(EarthResistanceCoefficients, MatchClosedFormValues) {
  const float s30 = std::sin(30.0f * kDeg);
  const float kp45 = (1.0f + std::sin(0.7853f)) / (1.0f - std::sin(0.7853f));  // about 5.83
  const float t10 = std::tan(10.0f * kDeg);
  const CoefficientCase cases[] = {
      // Rankine, phi = 30: Kp = 3, cohesion 2 sqrt(Kp); both standards.
      {1, 2, 30.0f, 0.0f, 0.0f, 3.0f, 3.0f, 2.0f * std::sqrt(3.0f)},
      {1, 1, 30.0f, 0.0f, 0.0f, 3.0f, 3.0f, 2.0f * std::sqrt(3.0f)},
      // phi above 0.7853 rad is taken as 0.7853.
      {1, 2, 50.0f, 0.0f, 0.0f, kp45, kp45, 2.0f * std::sqrt(kp45)},
      // At rest under level ground: 1 - sin phi; standard 2 with wall friction.
      {2, 1, 30.0f, 0.0f, 0.0f, 1.0f - s30, 1.0f - s30, 0.0f},
      {2, 2, 30.0f, 10.0f, 0.0f, (1.0f - s30) / (1.0f + std::sqrt(1.0f - s30) * t10),
       (1.0f - s30) / (1.0f + std::sqrt(1.0f - s30) * t10), 0.0f},
  };
  for (const auto& c : cases) {
    float kg = -1.0f, kq = -1.0f, kc = -1.0f;
    computeWeightCoefficient(c.method, c.standard, c.phi * kDeg, c.delta * kDeg, 0.0f, c.beta * kDeg, kg);
    computeSurchargeCoefficient(c.method, c.standard, c.phi * kDeg, c.delta * kDeg, 0.0f, c.beta * kDeg, kq);
    computeCohesionCoefficient(c.method, c.standard, c.phi * kDeg, c.delta * kDeg, 0.0f, c.beta * kDeg, kc);
    EXPECT_NEAR(kg, c.weight, 2e-4f) << c.method << "/" << c.standard << " phi " << c.phi;
    EXPECT_NEAR(kq, c.surcharge, 2e-4f) << c.method << "/" << c.standard << " phi " << c.phi;
    EXPECT_NEAR(kc, c.cohesion, 2e-4f) << c.method << "/" << c.standard << " phi " << c.phi;
  }
  EXPECT_NEAR(kp45, 5.83f, 0.01f);
}

TEST(EarthResistanceCoefficients, WallFrictionRaisesThePassiveValuesAndTheStandardsDifferOnlyInTheSurcharge) {
  const float phi = 30.0f * kDeg, delta = 20.0f * kDeg;
  float g1 = 0, g2 = 0, q1 = 0, q2 = 0, c1 = 0, c2 = 0;
  computeWeightCoefficient(1, 1, phi, delta, 0.0f, 0.0f, g1);
  computeWeightCoefficient(1, 2, phi, delta, 0.0f, 0.0f, g2);
  computeSurchargeCoefficient(1, 1, phi, delta, 0.0f, 0.0f, q1);
  computeSurchargeCoefficient(1, 2, phi, delta, 0.0f, 0.0f, q2);
  computeCohesionCoefficient(1, 1, phi, delta, 0.0f, 0.0f, c1);
  computeCohesionCoefficient(1, 2, phi, delta, 0.0f, 0.0f, c2);
  EXPECT_EQ(g1, g2);
  EXPECT_EQ(c1, c2);
  EXPECT_NE(q1, q2);
  EXPECT_GT(g1, 3.0f);
  // Kpgh = 3 (1 + 0.53 delta)^(0.26 + 5.96 phi)
  EXPECT_NEAR(g1, 3.0f * std::pow(1.0f + 0.53f * delta, 0.26f + 5.96f * phi), 1e-4f);
}

TEST(EarthResistanceCoefficients, OtherMethodOrStandardLeavesTheResultAndPhiZeroStaysFinite) {
  float k = 7.0f;
  computeWeightCoefficient(3, 2, 0.5f, 0.0f, 0.0f, 0.0f, k);
  EXPECT_EQ(k, 7.0f);
  computeSurchargeCoefficient(1, 3, 0.5f, 0.0f, 0.0f, 0.0f, k);
  EXPECT_EQ(k, 7.0f);
  float kc = 0.0f, kg = 0.0f;
  computeCohesionCoefficient(1, 2, 0.0f, 0.0f, 0.0f, 0.0f, kc);
  computeWeightCoefficient(2, 1, 0.0f, 0.0f, 0.0f, 0.0f, kg);
  EXPECT_NEAR(kc, 2.0f, 1e-6f);  // 2 c for a cohesive soil without friction
  EXPECT_NEAR(kg, 1.0f, 1e-6f);
  EXPECT_NEAR(passivePlaneAngle(0.0f, 0.0f), 0.7853982f, 1e-6f);
  EXPECT_NEAR(passivePlaneAngle(30.0f * kDeg, 0.0f), 30.0f * kDeg, 1e-5f);
}

// One layer, level ground, dry, passive, phi = 30, delta = 0, gamma = 18,
// foot 2 m below the ground, no outline: the front face runs from the foot
// straight up to the ground. Hand values: Eph = 1/2 * 18 * 2^2 * 3 = 108 kN/m,
// its level 0.33375 * 2 above the foot (midpoint sums over 20 strips).
TEST_F(ResistanceTest, RankineFaceInLevelGround) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f);
  ResistanceFace.faceX1 = 0.0f;
  ResistanceFace.faceY1 = -2.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  ASSERT_EQ(ResultSets.faceStatus, kFaceValid);
  ASSERT_EQ(ResultSets.profileCount, 2);
  EXPECT_NEAR(ResultSets.profileX[2], -2.0f / std::tan(30.0f * kDeg), 1e-3f);  // the plane at 45 - phi/2
  EXPECT_NEAR(ResultSets.profileY[2], 0.0f, 1e-4f);
  EXPECT_NEAR(ResistanceFace.resistanceH, 108.0f, 0.05f);
  EXPECT_NEAR(ResistanceFace.resistanceV, 0.0f, 1e-5f);
  EXPECT_EQ(ResistanceFace.resistanceX, 0.0f);
  EXPECT_NEAR(ResistanceFace.resistanceLevel, -2.0f + 0.33375f * 2.0f, 1e-4f);
  EXPECT_EQ(ResistanceFace.frontFaceCount, 2);
  // The smallest ordinate stands at the lowest level: the diagram is mirrored
  // and the point of application comes back to one third.
  for (int j = 2; j <= 20; ++j) {
    EXPECT_GT(ResistanceFace.diagramH[j], ResistanceFace.diagramH[j - 1]);
    EXPECT_GT(ResistanceFace.diagramLevel[j], ResistanceFace.diagramLevel[j - 1]);
  }
  EXPECT_NEAR(ResistanceFace.diagramLevel[1], -1.95f, 1e-5f);
  EXPECT_EQ(ProgramControl.programState, kStateOk);
}

// Cohesion c = 10 adds 2 c sqrt(Kp) h = 2 * 10 * 1.732 * 2 = 69.28 kN/m; the
// factor in effect scales everything; wall friction 20 degrees gives
// Eph = 1/2 gamma h^2 Kpgh cos(delta) and Epv = Eph tan(delta).
TEST_F(ResistanceTest, CohesionFactorAndWallFriction) {
  levelGroundOneLayer(18.0f, 10.0f, 30.0f);
  ResistanceFace.faceY1 = -2.0f;
  CalcParameters.resistanceFactorInEffect = 0.5f;
  computeEarthResistance(kResistanceModeFace, 3);
  ASSERT_EQ(ResultSets.faceStatus, kFaceValid);
  EXPECT_NEAR(ResistanceFace.resistanceH, 0.5f * (108.0f + 69.282f), 0.05f);

  levelGroundOneLayer(18.0f, 0.0f, 30.0f, 20.0f);
  CalcParameters.resistanceFactorInEffect = 1.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  const float delta = 20.0f * kDeg;
  const float kpgh = 3.0f * std::pow(1.0f + 0.53f * delta, 0.26f + 5.96f * 30.0f * kDeg);
  EXPECT_NEAR(ResistanceFace.resistanceH, 0.5f * 18.0f * 4.0f * kpgh * std::cos(delta), 0.05f);
  EXPECT_NEAR(ResistanceFace.resistanceV, ResistanceFace.resistanceH * std::tan(delta), 0.05f);
}

// At rest: K0 = 1 - sin 30 = 0.5, so E0 = 1/2 * 18 * 4 * 0.5 = 18 kN/m; the
// plane lies at phi; cohesion adds nothing.
TEST_F(ResistanceTest, AtRestUsesK0AndIgnoresCohesion) {
  levelGroundOneLayer(18.0f, 10.0f, 30.0f);
  CalcOptions.earthResistance = 3;
  CalcOptions.earthPressureStandard = 1;
  ResistanceFace.faceY1 = -2.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  ASSERT_EQ(ResultSets.faceStatus, kFaceValid);
  EXPECT_NEAR(ResistanceFace.resistanceH, 18.0f, 0.01f);
  EXPECT_NEAR(ResistanceFace.resistanceV, 0.0f, 1e-6f);
}

// Groundwater 1 m below the ground, buoyant weight 10: the overburden
// integral over the face is 18 * 1/2 + (18 + 5) = 32 kN/m, times Kp = 96 kN/m
// (the water level lies on a strip boundary, so the midpoint sums are exact).
TEST_F(ResistanceTest, GroundwaterUsesTheBuoyantWeightBelowTheWater) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f);
  SoilLayers.parameters(1, kSoilGamb) = 10.0f;
  CalcOptions.groundwaterOn = kYes;
  WaterLines.gwPointCount = 2;
  WaterLines.gwX[1] = -20.0f;
  WaterLines.gwY[1] = -1.0f;
  WaterLines.gwX[2] = 20.0f;
  WaterLines.gwY[2] = -1.0f;
  ResistanceFace.faceY1 = -2.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_NEAR(ResistanceFace.resistanceH, 96.0f, 0.05f);

  // A water line that ends short of the stations: message 2009, the state
  // word 1, and the results of the previous call stay.
  WaterLines.gwX[1] = -1.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_TRUE(recorded(kMsgStationOutsideWater));
  EXPECT_EQ(ProgramControl.programState, kStateError);
  EXPECT_NEAR(ResistanceFace.resistanceH, 96.0f, 0.05f);
}

// Two layers with the same soil give the same result as one: the profile
// breaks at the boundary and each layer adds its own overburden.
TEST_F(ResistanceTest, TwoEqualLayersGiveTheResultOfOne) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f);
  ResistanceFace.faceY1 = -2.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  const float oneH = ResistanceFace.resistanceH;
  const float oneLevel = ResistanceFace.resistanceLevel;

  SoilLayers.layerCount = 2;
  setBoundary(1, {{-20.0f, -1.2f}, {20.0f, -1.2f}});
  setBoundary(2, {{-20.0f, -10.0f}, {20.0f, -10.0f}});
  setLayer(2, 18.0f, 10.0f, 0.0f, 30.0f);
  computeEarthResistance(kResistanceModeFace, 3);
  ASSERT_EQ(ResultSets.faceStatus, kFaceValid);
  EXPECT_NEAR(ResistanceFace.resistanceH, oneH, 0.01f);
  EXPECT_NEAR(ResistanceFace.resistanceLevel, oneLevel, 1e-4f);
  EXPECT_NEAR(ResultSets.profileX[ResultSets.profileCount], -2.0f / std::tan(30.0f * kDeg), 1e-3f);

  // A heavier upper layer raises the resistance.
  SoilLayers.parameters(1, kSoilGam) = 20.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_GT(ResistanceFace.resistanceH, oneH + 1.0f);
}

// A permanent surface load q = 10 over the whole wedge adds q Kpph h = 60
// kN/m; a variable one adds nothing; the earth-pressure standard changes
// only the surcharge coefficient, so it changes nothing without loads.
TEST_F(ResistanceTest, GroundLoadsCountWhenPermanentAndSwitchedOn) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f, 15.0f);
  ResistanceFace.faceY1 = -2.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  const float bare = ResistanceFace.resistanceH;
  CalcOptions.earthPressureStandard = 1;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_EQ(ResistanceFace.resistanceH, bare);

  LoadTables.surfaceLoadCount = 1;
  LoadTables.surfaceLoadX(1, 1) = -10.0f;
  LoadTables.surfaceLoadX(1, 2) = 10.0f;
  LoadTables.surfaceLoadValue(1, 1) = 10.0f;
  LoadTables.surfaceLoadValue(1, 2) = 10.0f;
  LoadTables.surfaceLoadFlag[1] = kPermanentLoad;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_EQ(ResistanceFace.resistanceH, bare);  // the surface-load switch is off

  CalcOptions.surfaceLoadsOn = kYes;
  const float delta = 15.0f * kDeg;
  for (int standard : {1, 2}) {
    CalcOptions.earthPressureStandard = standard;
    float kpph = 0.0f;
    computeSurchargeCoefficient(1, standard, 30.0f * kDeg, delta, 0.0f, 0.0f, kpph);
    computeEarthResistance(kResistanceModeFace, 3);
    EXPECT_NEAR(ResistanceFace.resistanceH, bare + 10.0f * kpph * 2.0f * std::cos(delta), 0.05f) << standard;
  }
  LoadTables.surfaceLoadFlag[1] = kVariableLoad;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_NEAR(ResistanceFace.resistanceH, bare, 1e-3f);
}

TEST_F(ResistanceTest, LineLoadOnAStripBoundaryCountsInTheStripToItsRight) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f);
  ResistanceFace.faceY1 = -2.0f;
  CalcOptions.lineLoadsOn = kYes;
  LoadTables.lineLoadCount = 1;
  LoadTables.lineLoadValue[1] = 10.0f;
  LoadTables.lineLoadFlag[1] = kPermanentLoad;
  computeEarthResistance(kResistanceModeFace, 3);
  const float x0 = ResultSets.profileX[2];
  const float dx = -x0 / 20.0f;
  // Exactly on the boundary between strips 4 and 5: counts in strip 5.
  LoadTables.lineLoadX[1] = x0 + 4.0f * dx;
  computeEarthResistance(kResistanceModeFace, 3);
  const float bareH = 108.0f;
  EXPECT_NEAR(ResistanceFace.resistanceH, bareH + 10.0f * 3.0f * 2.0f * 0.05f, 0.05f);
  EXPECT_NEAR(ResistanceFace.diagramH[5] - ResistanceFace.diagramH[4], 18.0f * 0.1f * 2.0f * 3.0f * 0.05f * 10.0f +
                                                                            10.0f * 3.0f * 2.0f * 0.05f * 10.0f,
              0.05f);
}

TEST_F(ResistanceTest, FaceNotBelowTheGroundOrTooSteepSoilGivesNoFace) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f);
  ResistanceFace.faceY1 = 0.0f;  // on the ground line
  ResistanceFace.resistanceH = 55.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_EQ(ResultSets.faceStatus, kFaceNone);
  EXPECT_EQ(ResistanceFace.resistanceH, 55.0f);
  EXPECT_EQ(MessageLog.messageCount, 0);

  ResistanceFace.faceY1 = -2.0f;
  SoilLayers.parameters(1, kSoilPhi) = 61.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_EQ(ResultSets.faceStatus, kFaceNone);
  SoilLayers.parameters(1, kSoilPhi) = 60.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_EQ(ResultSets.faceStatus, kFaceValid);
  EXPECT_EQ(MessageLog.messageCount, 0);

  // Below every boundary: no layer holds the foot point.
  ResistanceFace.faceY1 = -12.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  EXPECT_EQ(ResultSets.faceStatus, kFaceFailed);
  EXPECT_TRUE(recorded(kMsgFootInNoLayer));
}

// Ground rising towards the face's left: the profile bends under the ground
// vertex, with a steeper plane under the rising ground, and ends on the
// ground line; rising ground gives more resistance than level ground.
TEST_F(ResistanceTest, ProfileBendsUnderAGroundVertex) {
  levelGroundOneLayer(18.0f, 0.0f, 30.0f);
  ResistanceFace.faceY1 = -2.0f;
  computeEarthResistance(kResistanceModeFace, 3);
  const float level = ResistanceFace.resistanceH;
  setBoundary(0, {{-20.0f, 2.0f}, {-1.0f, 0.0f}, {20.0f, 0.0f}});
  computeEarthResistance(kResistanceModeFace, 3);
  ASSERT_EQ(ResultSets.faceStatus, kFaceValid);
  ASSERT_EQ(ResultSets.profileCount, 3);
  EXPECT_EQ(ResultSets.profileX[2], -1.0f);
  const int n = ResultSets.profileCount;
  float yg = 0.0f;
  int status = 0;
  evaluateGroundLineAt(ResultSets.profileX[n], yg, status);
  EXPECT_NEAR(ResultSets.profileY[n], yg, 1e-3f);
  const float s1 = (ResultSets.profileY[2] - ResultSets.profileY[1]) / (ResultSets.profileX[1] - ResultSets.profileX[2]);
  const float s2 = (ResultSets.profileY[3] - ResultSets.profileY[2]) / (ResultSets.profileX[2] - ResultSets.profileX[3]);
  EXPECT_GT(s2, s1);
  EXPECT_GT(ResistanceFace.resistanceH, level);
}

}  // namespace

namespace {

// Random layered ground models (fixed seed): the construction always ends,
// a valid profile runs from the foot point leftwards up to the ground line,
// and a valid face has finite, non-negative passive results.
TEST_F(ResistanceTest, RandomLayeredGroundEndsWithAConsistentProfile) {
  unsigned seed = 12345u;
  auto next = [&seed](float lo, float hi) {
    seed = seed * 1103515245u + 12345u;
    return lo + (hi - lo) * static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
  };
  int valid = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int layers = 1 + static_cast<int>(next(0.0f, 2.99f));
    SoilLayers.layerCount = layers;
    for (int b = 0; b <= layers; ++b) {
      const float base = -2.5f * static_cast<float>(b);
      const int points = 2 + static_cast<int>(next(0.0f, 3.99f));
      for (int j = 1; j <= points; ++j) {
        SoilLayers.boundaryX(b, j) = -20.0f + 40.0f * static_cast<float>(j - 1) / static_cast<float>(points - 1);
        SoilLayers.boundaryY(b, j) = base + next(-0.8f, 0.8f);
      }
      SoilLayers.boundaryPointCount[b] = points;
    }
    for (int i = 1; i <= layers; ++i) setLayer(i, next(16.0f, 21.0f), 10.0f, next(0.0f, 10.0f), next(20.0f, 40.0f));
    CalcOptions.earthResistance = trial % 5 == 0 ? 3 : 2;
    ResistanceFace.faceX1 = next(-3.0f, 3.0f);
    ResistanceFace.faceY1 = next(-4.0f, -0.5f);
    ProgramControl.programState = kStateOk;
    computeEarthResistance(kResistanceModeFace, 3);
    const int status = ResultSets.faceStatus;
    ASSERT_TRUE(status == kFaceNone || status == kFaceFailed || status == kFaceValid) << trial;
    if (status != kFaceValid) continue;
    const int n = ResultSets.profileCount;
    ASSERT_GE(n, 2) << trial;
    EXPECT_EQ(ResultSets.profileX[1], ResistanceFace.faceX1) << trial;
    for (int j = 2; j <= n; ++j) EXPECT_LE(ResultSets.profileX[j], ResultSets.profileX[j - 1] + 0.001f) << trial;
    float yg = 0.0f;
    int st = 0;
    evaluateGroundLineAt(ResultSets.profileX[n], yg, st);
    EXPECT_NEAR(ResultSets.profileY[n], yg, 0.0011f) << trial;
    if (ProgramControl.programState == kStateError) continue;
    ++valid;
    EXPECT_TRUE(std::isfinite(ResistanceFace.resistanceH)) << trial;
    EXPECT_GE(ResistanceFace.resistanceH, 0.0f) << trial;
    EXPECT_TRUE(std::isfinite(ResistanceFace.resistanceLevel)) << trial;
  }
  EXPECT_GT(valid, 100);
}

}  // namespace
