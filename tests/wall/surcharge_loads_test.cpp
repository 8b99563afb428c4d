#include "wall/surcharge_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pressure_test_env.h"
#include "wall/records/earth_pressure_work.h"

namespace {

using namespace pressuretest;

class SurchargeLoads : public PressureTest {
 protected:
  void SetUp() override {
    PressureTest::SetUp();
    setVerticalWall();
    setOneLayer(30.0f, 0.0f);
    setWallFriction();
  }
};

// K0 on level ground: 1 - sin phi for both codes (0.5 at 30 degrees); at
// phi = 0 the limit 1 (the formula itself would divide 0 by 0).
TEST_F(SurchargeLoads, AtRestCoefficientOnLevelGround) {
  for (const int code : {1, 2}) {
    float k = -1.0f;
    computeInclinedPressureCoefficient(code, deg(30.0f), 0.0f, k);
    EXPECT_NEAR(k, 0.5f, 1e-6f) << code;
    computeInclinedPressureCoefficient(code, 0.0f, 0.0f, k);
    EXPECT_FLOAT_EQ(k, 1.0f) << code;
    computeInclinedPressureCoefficient(code, deg(30.0f), deg(10.0f), k);
    EXPECT_TRUE(std::isfinite(k)) << code;
    EXPECT_GT(k, 0.5f) << code;  // rising ground raises the pressure at rest
  }
  float k = -1.0f;
  computeInclinedPressureCoefficient(3, deg(30.0f), 0.0f, k);
  EXPECT_EQ(k, -1.0f);  // other codes give no value
}

// A uniform surcharge from the top of the wall back to far behind it gives
// the elastic strip formula's q/2 at every depth, whatever phi: this departs
// from K0 q by design (for phi = 30 degrees the two agree, K0 = 0.5).
TEST_F(SurchargeLoads, UniformStripGivesHalfTheLoadBehindTheWall) {
  addStripLoad(0.0f, 1e6f, 10.0f, 10.0f);
  for (const float y : {4.0f, 2.5f, 0.5f}) {
    float sigma = 0.0f;
    computeSurfaceLoadPressure(kLoadFormulaDefault, 0.0f, y, sigma);
    EXPECT_NEAR(sigma, 5.0f, 1e-3f) << y;
  }
  // A strip with different end values is cut into pieces; a linear one
  // averaging 10 kN/m2 over 0..20 m acts like a little less than the uniform one near the top.
  SetUp();
  addStripLoad(0.0f, 20.0f, 20.0f, 0.0f);
  float sigma = 0.0f;
  computeSurfaceLoadPressure(kLoadFormulaDefault, 0.0f, 4.0f, sigma);
  EXPECT_GT(sigma, 5.0f);  // the heavier end stands next to the wall
  EXPECT_LT(sigma, 10.0f);
}

// A line load nearer the wall than 1.11 m is spread over 0.9 times its
// distance from the top of the wall back.
TEST_F(SurchargeLoads, LineLoadCloseToTheWallIsSpreadOverItsDistance) {
  float near = 0.0f, wide = 0.0f;
  addStripLoadPressure(0.0f, 4.0f, 0.0f, 5.0f, 0.5f, 10.0f, 4, 1.0f, near);
  const float w = 0.45f, q = 10.0f / w;
  const float a1 = std::atan((0.5f - w / 2.0f) / 1.0f), a2 = std::atan((0.5f + w / 2.0f) / 1.0f);
  const float f = ((a2 - a1) - (std::sin(2.0f * a2) - std::sin(2.0f * a1)) / 2.0f) / kPi;
  EXPECT_NEAR(near, q * f, 1e-5f);
  addStripLoadPressure(0.0f, 4.0f, 0.0f, 5.0f, 3.0f, 10.0f, 4, 1.0f, wide);
  EXPECT_GT(wide, 0.0f);
  float none = 0.0f;
  addStripLoadPressure(0.0f, 4.0f, 0.0f, 5.0f, -1.0f, 10.0f, 4, 1.0f, none);  // in front of the wall
  EXPECT_EQ(none, 0.0f);
}

// Overburden through two layers with groundwater; without groundwater the
// unit weight above water holds also below elevation 0.
TEST_F(SurchargeLoads, OverburdenWithAndWithoutGroundwater) {
  setBoundary(0, {{-10, 5}, {100, 5}});
  setBoundary(1, {{-10, 2}, {100, 2}});
  setBoundary(2, {{-10, -20}, {100, -20}});
  setSoil(1, 18.0f, 9.0f, 0.0f, 30.0f, 0.0f, 0.0f);
  setSoil(2, 20.0f, 10.0f, 0.0f, 30.0f, 0.0f, 0.0f);
  float top = 0.0f, sigma = 0.0f;
  computeOverburdenStress(2, 1.0f, -1.0f, top, sigma);
  EXPECT_NEAR(sigma, 3.0f * 20.0f + 3.0f * 18.0f, 1e-4f);
  EXPECT_FLOAT_EQ(top, 5.0f);
  setWater({{-10, 1}, {100, 1}});
  computeOverburdenStress(2, 1.0f, -1.0f, top, sigma);
  EXPECT_NEAR(sigma, 2.0f * 10.0f + 1.0f * 20.0f + 3.0f * 18.0f, 1e-4f);
}

// A load whose line at phi passes below the heel leaves the outline alone.
TEST_F(SurchargeLoads, LoadLineMissingTheWallChangesNothing) {
  addLineLoad(50.0f, 10.0f);
  applyLineLoads();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(RunIndices.runPointCount, 4);
  EXPECT_EQ(WedgeWork.lineLoadTop[1], 0.0f);
}

// Between the passes: ordinates of loads beyond the wedges' reach vanish,
// the others are scaled by the wedge slope.
TEST_F(SurchargeLoads, OrdinatesScaledToTheReachOfTheWedges) {
  addLineLoad(2.0f, 10.0f);
  addLineLoad(4.0f, 10.0f);
  addStripLoad(-1.0f, 3.0f, 5.0f, 5.0f);
  WedgeWork.lineLoadOrdinate[1] = 2.0f;
  WedgeWork.lineLoadOrdinate[2] = 2.0f;
  WedgeWork.stripTopOrdinate[1] = 1.0f;
  WedgeWork.stripBottomOrdinate[1] = 3.0f;
  EarthPressureWork.highestPointX = 2.5f;
  WedgeWork.wedgeSlope = 2.0f;
  reduceLoadOrdinates();
  EXPECT_FLOAT_EQ(WedgeWork.lineLoadOrdinate[1], 4.0f);
  EXPECT_FLOAT_EQ(WedgeWork.lineLoadOrdinate[2], 0.0f);
  EXPECT_FLOAT_EQ(WedgeWork.stripTopOrdinate[1], 2.0f);  // starts on the wall: counted from 0.001 behind it
  EXPECT_FLOAT_EQ(WedgeWork.stripBottomOrdinate[1], 6.0f);
}

}  // namespace
