// Paths of the soil on the wall steps that the basic tests leave out: the
// cut line broken at a bend of the ground (kink points in the wall back).
#include <gtest/gtest.h>

#include <cmath>

#include "pressure_test_env.h"
#include "wall/step_soil.h"

namespace {

using namespace pressuretest;

class StepSoilPaths : public PressureTest {
 protected:
  int warnings = 0;
  const StepSoilLoadListRecord& loads() const { return StepSoilLoads.set[1]; }
};

// A step 1 m wide at 3 m under a wall top at 4.2 m: the cut line from the
// step's end (1, 3) rises past the wall top and leaves through the ground
// first (no top). The ground is level at 4.2 up to x = 0.5 and rises at 10
// degrees behind it, so the cut line starts with the angle of the sloping
// ground and is broken at the bend (0.5, y) into the angle of level ground.
TEST_F(StepSoilPaths, CutLineIsBrokenAtABendOfTheGround) {
  setOutline({{0, 4.2f}, {0, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 4.2f}}, 4, 5);
  const float rise = 9.5f * std::tan(deg(10.0f));
  setBoundary(0, {{-10, 4.2f}, {0.5f, 4.2f}, {10, 4.2f + rise}, {100, 4.2f + rise}});
  setBoundary(1, {{-10, -10}, {100, -10}});
  setSoil(1, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
  setWallFriction();
  computeStepSoilLoads(warnings);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  // Hand calculation (phi 30, only active pressure):
  // at P the ground above rises at beta = 10: omega = acos(sin 10 / sin 30)
  // = 69.68, thetaR = (10 + 69.68 + 30)/2 = 54.84, c = 35.16; pi/2 - phi = 60
  // is not above c - 0.5 + 30 = 64.66, so the limit is -(phi + c) = -65.16
  // degrees: y = 3 + 2.161 (1 - x), 4.080 at the bend x = 0.5 (the first try
  // leaves the level ground at x = 0.445, left of the bend).
  // From the bend the ground is level: thetaR = 60, c = 30, 60 > 59.5, limit
  // -(90 + 0.5 - 30) = -60.5 degrees; it leaves the ground (4.2) at
  // x = 0.5 - 0.120 / tan 60.5 = 0.432.
  const float w = deg(10.0f), phi = deg(30.0f);
  const float t = (w + std::acos(std::sin(w) / std::sin(phi)) + phi) / 2.0f;
  const float m1 = std::tan(phi + (kPi / 2.0f - t));  // rise per m to the left
  const float m2 = std::tan(deg(60.5f));
  const float yk = 3.0f + m1 * 0.5f;
  const float xe = 0.5f - (4.2f - yk) / m2;
  ASSERT_NEAR(yk, 4.0802f, 1e-3f);
  ASSERT_NEAR(xe, 0.4322f, 1e-3f);
  // The wall back now runs from point 1 along the ground to the exit, along
  // the broken cut line to the bend and on to the step's end; the old wall
  // back above the step is gone. The bend is inserted once.
  ASSERT_EQ(RunIndices.runPointCount, 7);
  EXPECT_EQ(RunIndices.runFirstFoundation, 5);
  EXPECT_EQ(RunIndices.runLastFoundation, 6);
  const float ex[] = {0.0f, xe, 0.5f, 1.0f, 1.0f};
  const float ey[] = {4.2f, 4.2f, yk, 3.0f, 0.0f};
  const int kind[] = {0, 0, -1, -1, -1};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(JointWorkArrays.runX[i], ex[i - 1], 1e-4f);
    EXPECT_NEAR(JointWorkArrays.runY[i], ey[i - 1], 1e-4f);
    EXPECT_EQ(RunIndices.pointKind[i], kind[i - 1]);
    EXPECT_EQ(RunIndices.pointFailureLineTop[i], 0);  // the cut line meets no wall back
  }
  // The cut line carries the soil's friction.
  EXPECT_FLOAT_EQ(WallForceSums.pointWallFriction[2], phi);
  EXPECT_FLOAT_EQ(WallForceSums.pointWallFriction[3], phi);
  // The body: the polygon exit, bend, P, (0, 3), (0, 4.2): its area and
  // centroid by the shoelace formula, about 0.866 m2 and x = 0.379.
  const float px[] = {xe, 0.5f, 1.0f, 0.0f, 0.0f}, py[] = {4.2f, yk, 3.0f, 3.0f, 4.2f};
  float a2 = 0.0f, sx = 0.0f;
  for (int k = 0; k < 5; ++k) {
    const int l = (k + 1) % 5;
    const float cr = px[k] * py[l] - px[l] * py[k];
    a2 += cr;
    sx += (px[k] + px[l]) * cr;
  }
  const float area = a2 / 2.0f, xc = sx / (3.0f * a2);
  ASSERT_NEAR(area, -0.866f, 1e-3f);  // clockwise
  ASSERT_EQ(loads().stepLoadCount, 1);
  EXPECT_NEAR(loads().stepLoadArea[1], area, 1e-4f);  // clockwise: negative
  EXPECT_NEAR(loads().stepLoadForce[1], -20.0f * area, 1e-3f);
  EXPECT_NEAR(loads().stepLoadX[1], xc, 1e-4f);
  EXPECT_FLOAT_EQ(loads().stepLoadY[1], 3.0f);  // brought down onto the step
  EXPECT_NEAR(WallForceSums.sumV, -20.0f * area, 1e-3f);
  EXPECT_NEAR(WallForceSums.sumVx, -20.0f * area * xc, 1e-3f);
}

}  // namespace
