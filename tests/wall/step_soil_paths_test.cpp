// Paths of the soil on the wall steps and of the dry-stacked wall that the
// basic tests leave out: the cut line broken at a bend of the ground (kink
// points in the wall back) and the normal forces in the element-row joints
// of situation 2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "example_task_env.h"
#include "pressure_test_env.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/wedge_work.h"
#include "wall/step_soil.h"
#include "wall/wall_check_sequence.h"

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


namespace {

class RowJoints : public walltest::WallTest {
 protected:
  void SetUp() override {
    WallTest::SetUp();
    fixtures::useBuiltProgramData();
    walltest::zero(EarthPressureResults);
    walltest::zero(StepSoilLoads);
    walltest::zero(WedgeWork);
  }
  void read(const std::string& name) { walltest::readExampleTask(name); }
};

// The bend of the ground lies straight above the step's end (level ground
// up to x = 1, rising at 10 degrees behind): at P the ground to the left
// counts (beta = 0), and the first kink goes 0.001 to the left of the start,
// on the cut line itself; no further boundary point lies between it and the
// exit, so the body keeps the shape of the straight cut line.
TEST_F(StepSoilPaths, BendStraightAboveTheStepEndKinksJustLeftOfIt) {
  setOutline({{0, 4.2f}, {0, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 4.2f}}, 4, 5);
  const float rise = 9.0f * std::tan(deg(10.0f));
  setBoundary(0, {{-10, 4.2f}, {1, 4.2f}, {10, 4.2f + rise}, {100, 4.2f + rise}});
  setBoundary(1, {{-10, -10}, {100, -10}});
  setSoil(1, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
  setWallFriction();
  computeStepSoilLoads(warnings);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  // Level ground: limit -60.5 degrees, exit at x = 1 - 1.2 / tan 60.5 = 0.321;
  // kink at (0.999, 3 + 0.001 tan 60.5 = 3.0018).
  const float m = std::tan(deg(60.5f));
  const float xe = 1.0f - 1.2f / m;
  ASSERT_EQ(RunIndices.runPointCount, 7);
  EXPECT_EQ(RunIndices.runFirstFoundation, 5);
  EXPECT_NEAR(JointWorkArrays.runX[2], xe, 1e-4f);
  EXPECT_NEAR(JointWorkArrays.runY[2], 4.2f, 1e-4f);
  EXPECT_EQ(RunIndices.pointKind[2], 0);
  EXPECT_NEAR(JointWorkArrays.runX[3], 0.999f, 1e-5f);
  EXPECT_NEAR(JointWorkArrays.runY[3], 3.0f + 0.001f * m, 1e-4f);
  EXPECT_EQ(RunIndices.pointKind[3], -1);
  EXPECT_FLOAT_EQ(JointWorkArrays.runX[4], 1.0f);
  EXPECT_FLOAT_EQ(JointWorkArrays.runY[4], 3.0f);
  // Body: the rectangle 0..xe by 1.2 and the triangle xe..1 under the cut
  // line, 0.3853 + 0.4073 = 0.7927 m2; centroid x from the two parts.
  const float a1 = xe * 1.2f, a2 = (1.0f - xe) * 1.2f / 2.0f;
  const float xc = (a1 * xe / 2.0f + a2 * (xe + (1.0f - xe) / 3.0f)) / (a1 + a2);
  ASSERT_NEAR(a1 + a2, 0.7927f, 1e-3f);
  ASSERT_EQ(loads().stepLoadCount, 1);
  EXPECT_NEAR(loads().stepLoadArea[1], -(a1 + a2), 1e-4f);
  EXPECT_NEAR(loads().stepLoadForce[1], 20.0f * (a1 + a2), 1e-3f);
  EXPECT_NEAR(loads().stepLoadX[1], xc, 1e-4f);
}

// The normal forces in the element-row joints are written in situation 2
// only, per load variant: set 3 (without the variable loads) writes variant
// 0, set 4 (with them) variant 1. Each is written at the end of every
// wall-back segment whose lower point lies within 0.02 of a joint level: the
// joint resultant (H, V) of the segment's last step resolved normal to a row
// bed inclined at a0, N = sqrt(H2 + V2) cos(atan(H/V) - a0) (for a0 = 0
// simply V). A joint at which no segment ends keeps 0. Both samples are
// dry-stacked walls (wall type 2); the simple one is run once more with its
// rows inclined at 3 degrees (more would make it overhang in a double row).
// The layered sample has variable loads: its two variants differ, so a
// variant that read the other's forces would fail here. The steps are
// those of sets 3 and 4 as situation 2 left them: situation 3 then gives
// the step at the joint between rows 1 and 2 that joint's own resultant
// (wall/row_joint_thrust.h), which the normal forces, kept before it ran,
// do not follow.
using JointForces = Arr2<float, 0, 1, 1, kElementRowJointCapacity>;
JointForces forcesAfter[4];
JointForces levelsAfter[4];
EarthPressureSetRecord stepsAfterTwo[2];
void keepJointForces(int situation, int) {
  forcesAfter[situation] = ResultSets.rowJointNormalForce;
  levelsAfter[situation] = ResultSets.rowJointLevel;
  if (situation == 2)
    for (int variant = 0; variant <= 1; ++variant) stepsAfterTwo[variant] = EarthPressureResults.set[3 + variant];
}

TEST_F(RowJoints, NormalForcesOfSituationTwoAtTheSegmentEnds) {
  struct Case {
    const char* name;
    float a0;  // degrees; < 0 keeps the task's
    int minMatched;
  };
  const Case cases[] = {{"beispiel.lmv", -1.0f, 4}, {"schichten-grundwasser-lasten.lmv", -1.0f, 3},
                        {"beispiel.lmv", 3.0f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " a0 " << c.a0);
    SetUp();
    read(c.name);
    ASSERT_EQ(WallModel.wallType, kWallTypeLomavera);
    if (c.a0 >= 0.0f) WallElements.foundationTopInclination = c.a0;
    const float a0 = WallElements.foundationTopInclination / 180.0f * GeometryConstants.pi;
    for (auto& f : forcesAfter) f = {};
    const int done = runWallCheckSequence(0, keepJointForces);
    ASSERT_EQ(done, 6);
    const int n = ResultSets.rowJointCount;
    ASSERT_GE(n, 3);
    for (int variant = 0; variant <= 1; ++variant)
      for (int r = 1; r <= n; ++r) {
        SCOPED_TRACE(testing::Message() << "variant " << variant << " joint " << r);
        // Situation 1 writes none, situation 3 changes none.
        EXPECT_EQ(forcesAfter[1](variant, r), 0.0f);
        EXPECT_EQ(levelsAfter[1](variant, r), 0.0f);
        EXPECT_EQ(forcesAfter[3](variant, r), ResultSets.rowJointNormalForce(variant, r));
        EXPECT_EQ(levelsAfter[3](variant, r), ResultSets.rowJointLevel(variant, r));
      }
    int matched = 0;
    for (int variant = 0; variant <= 1; ++variant) {
      // Each recorded step of the variant's set whose lower end is a joint
      // level within 0.02, and after which the next step starts a new
      // segment, gives that joint its force.
      const EarthPressureSetRecord& s = stepsAfterTwo[variant];
      for (int k = 1; k <= s.stepCount; ++k) {
        const float bottom = s.stepY[k] + s.stepDy[k] / 2.0f;
        const bool segmentEnd = k == s.stepCount || s.stepDx[k + 1] != s.stepDx[k] || s.stepDy[k + 1] != s.stepDy[k] ||
                                std::fabs(s.stepY[k + 1] - s.stepDy[k + 1] / 2.0f - bottom) > 1e-3f ||
                                std::fabs(s.stepX[k + 1] - s.stepDx[k + 1] / 2.0f - (s.stepX[k] + s.stepDx[k] / 2.0f)) > 1e-3f;
        if (!segmentEnd) continue;
        for (int r = 1; r <= n; ++r) {
          if (!(std::fabs(ResultSets.rowJointY[r] - bottom) < 0.0199f)) continue;
          SCOPED_TRACE(testing::Message() << "variant " << variant << " joint " << r << " step " << k);
          const float H = s.jointH[k], V = s.jointV[k];
          // The component of (H, V) normal to a bed inclined at a0 (V > 0):
          // V cos a0 + H sin a0; e.g. beispiel at a0 = 3, joint 2:
          // 10.7852 * 0.99863 + 0.7007 * 0.05234 = 10.807.
          const float expected = V * std::cos(a0) + H * std::sin(a0);
          EXPECT_NEAR(ResultSets.rowJointNormalForce(variant, r), expected, 1e-4f * (1.0f + std::fabs(expected)));
          EXPECT_NEAR(ResultSets.rowJointLevel(variant, r), bottom, 1e-3f);
          if (a0 == 0.0f) {
            EXPECT_NEAR(ResultSets.rowJointNormalForce(variant, r), V, 1e-3f);
          }
          ++matched;
        }
      }
    }
    EXPECT_GE(matched, 2 * c.minMatched);
    // The layered sample's variable loads press on the joints of set 4 only.
    if (std::string(c.name) == "schichten-grundwasser-lasten.lmv") {
      bool differ = false;
      for (int r = 1; r <= n; ++r)
        differ = differ || ResultSets.rowJointNormalForce(1, r) > ResultSets.rowJointNormalForce(0, r) + 1.0f;
      EXPECT_TRUE(differ);
    }
    // A joint with a level has a force; one without keeps both at 0.
    for (int variant = 0; variant <= 1; ++variant)
      for (int r = 1; r <= n; ++r) {
        SCOPED_TRACE(testing::Message() << "variant " << variant << " joint " << r);
        if (ResultSets.rowJointLevel(variant, r) == 0.0f) {
          EXPECT_EQ(ResultSets.rowJointNormalForce(variant, r), 0.0f);
        } else {
          EXPECT_LT(std::fabs(ResultSets.rowJointLevel(variant, r) - ResultSets.rowJointY[r]), 0.02f);
          EXPECT_GT(ResultSets.rowJointNormalForce(variant, r), 0.0f);
        }
      }
  }
}

}  // namespace

#include "wall/earth_pressure.h"

namespace {

using namespace pressuretest;

// The along-bed weight of an overhanging dry-stacked wall (wall type 2)
// presses its back against the soil: on every step of a wall back that is
// vertical or leans into the soil (alpha <= 0) and lies beyond the limit line
// of the rows, |dy| * overhangPressure is taken off the horizontal earth
// pressure (not below 0), the force keeping its angle; the part removed is
// summed in overhangReduction of the set.
class OverhangReduction : public PressureTest {
 protected:
  struct Outcome {
    float sumH, sumV, reduction;
  };
  // Vertical back 5 m high in phi 30 / delta 20 sand, 10 steps of 0.5 m.
  Outcome run(int wallType, float overhangPressure, float referenceX, bool leansOut = false) {
    SetUp();
    if (leansOut) {
      setOutline({{0, 5}, {1, 0}, {-1, 0}, {-1, 5}}, 2, 3);  // alpha = +11.3 degrees
    } else {
      setVerticalWall();
    }
    setOneLayer(30.0f, 20.0f);
    setWallFriction();
    CalcParameters.earthPressureStripWidth = 0.5f;
    WallModel.wallType = wallType;
    WallModel.doubleElementRows = 0;
    WallElements.referenceX = referenceX;
    WallElements.elementOffset = 0.0f;
    WallElements.elementRows(1, kRowWidth) = 50.0f;  // limit line at referenceX + 0.5
    WallElements.foundationTopInclination = 0.0f;
    ResultSets.overhangPressure = overhangPressure;
    int w1 = 0, w2 = 0;
    BaseJointWork.firstPassFlag = 0;
    computeEarthPressure(1, w1, w2);
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    return {WallForceSums.earthSumH, WallForceSums.earthSumV, EarthPressureResults.set[1].overhangReduction};
  }
};

TEST_F(OverhangReduction, HorizontalPressureLessTheOverhangBeyondTheLimitLine) {
  const Outcome plain = run(kWallTypeLomavera, 0.0f, -1.0f);
  // Reference: Coulomb, vertical wall, level ground, phi 30, delta 20:
  // Kah = cos2 phi / (1 + sqrt(sin 50 sin 30 / cos 20))^2 / cos 20 = 0.2973,
  // Eah,h = 0.5 * 20 * 5^2 * 0.2973 * cos 20 = 69.85 kN/m (the trial wedges
  // of 10 steps come within a few per cent).
  EXPECT_NEAR(plain.sumH, 69.85f, 0.03f * 69.85f);
  EXPECT_EQ(plain.reduction, 0.0f);
  const float angle = std::atan(plain.sumV / plain.sumH);

  // 0.5 kN/m2 over the 5 m: 0.25 kN/m per step, less than the smallest step
  // force (about 20 * 0.25 * 0.28 * 0.5 = 0.7), so 2.5 kN/m in all.
  const Outcome small = run(kWallTypeLomavera, 0.5f, -1.0f);
  EXPECT_NEAR(small.reduction, 2.5f, 1e-3f);
  EXPECT_NEAR(small.sumH, plain.sumH - 2.5f, 2e-3f);
  EXPECT_NEAR(std::atan(small.sumV / small.sumH), angle, 1e-4f);  // the forces keep their angle

  // A pressure greater than every step's: all of it is removed, none below 0.
  const Outcome large = run(kWallTypeLomavera, 100.0f, -1.0f);
  EXPECT_NEAR(large.reduction, plain.sumH, 1e-3f);
  EXPECT_NEAR(large.sumH, 0.0f, 1e-2f);
  EXPECT_GE(large.sumH, 0.0f);

  // No reduction: the back within the limit line (limit at x = 1), a
  // retaining wall, a back leaning out of the soil (alpha > 0).
  const Outcome inside = run(kWallTypeLomavera, 0.5f, 0.5f);
  EXPECT_EQ(inside.reduction, 0.0f);
  EXPECT_FLOAT_EQ(inside.sumH, plain.sumH);
  const Outcome retaining = run(kWallTypeRetaining, 0.5f, -1.0f);
  EXPECT_EQ(retaining.reduction, 0.0f);
  EXPECT_FLOAT_EQ(retaining.sumH, plain.sumH);
  const Outcome outPlain = run(kWallTypeLomavera, 0.0f, -1.0f, true);
  const Outcome outLoaded = run(kWallTypeLomavera, 0.5f, -1.0f, true);
  EXPECT_EQ(outLoaded.reduction, 0.0f);
  EXPECT_FLOAT_EQ(outLoaded.sumH, outPlain.sumH);
}

}  // namespace

namespace {

using namespace pressuretest;

// Where the failure plane of a dry-stacked wall is steeper than the wall
// (overhangPressureSteep > 0), the along-bed weight of the overhang loads the
// soil like a surcharge on those wedges that end at the wall (not at the
// surface) higher above the step than the wall-back segment is long:
// Q += K2 K0 |dy| overhangPressureSteep.
// Rows standing out over the soil: the lowest back (0,2)-(0,0) is 2 m long;
// the underside of the row above it at 2 m reaches to x = 1, the underside of
// the top rows at 4.5 m to x = 3.5. A failure line from (0, y0) at the
// Coulomb angle (56 degrees, tan 1.48) passes under the corner (1, 2) only
// when y0 < 2 - 1.48 = 0.52, and then meets the underside at 4.5, 4 m and
// more above the step: the two lowest steps (0.375, 0.125) of 0.25 m.
// Vertical back, level ground: K2 K0 is the Coulomb coefficient 0.2973
// (phi 30, delta 20), so each of those steps gains 0.2973 * 0.25 * 3 =
// 0.2230 kN/m, and the horizontal sum 2 * 0.2230 * cos 20 = 0.4191 kN/m.
class OverhangSteep : public PressureTest {
 protected:
  void run(int wallType, float steep) {
    SetUp();
    setOutline({{3.5f, 6}, {3.5f, 4.5f}, {1, 4.5f}, {1, 2}, {0, 2}, {0, 0}, {-1, 0}, {-1, 6}}, 6, 7);
    setOneLayer(30.0f, 20.0f, 0.0f, 6.0f);
    setWallFriction();
    CalcParameters.earthPressureStripWidth = 0.25f;
    WallModel.wallType = wallType;
    WallElements.referenceX = 10.0f;  // the limit line far behind: no step lies outside
    WallElements.elementRows(1, kRowWidth) = 50.0f;
    ResultSets.overhangPressureSteep = steep;
    int w1 = 0, w2 = 0;
    BaseJointWork.firstPassFlag = 0;
    computeEarthPressure(1, w1, w2);
    ASSERT_EQ(ProgramControl.programState, kStateOk);
  }
};

TEST_F(OverhangSteep, WedgesEndingHighOnTheWallCarryTheOverhang) {
  run(kWallTypeLomavera, 0.0f);
  const EarthPressureSetRecord plain = EarthPressureResults.set[1];
  const float plainH = WallForceSums.earthSumH;
  ASSERT_EQ(plain.stepCount, 24);
  const float delta = 0.29731f * 0.25f * 3.0f;
  struct Case {
    int wallType;
    float steep;
    bool loaded;
  };
  for (const Case c : {Case{kWallTypeLomavera, 3.0f, true}, Case{kWallTypeRetaining, 3.0f, false}}) {
    SCOPED_TRACE(c.wallType);
    run(c.wallType, c.steep);
    const EarthPressureSetRecord& s = EarthPressureResults.set[1];
    ASSERT_EQ(s.stepCount, plain.stepCount);
    for (int k = 1; k <= s.stepCount; ++k) {
      SCOPED_TRACE(k);
      const bool low = s.stepX[k] == 0.0f && s.stepY[k] < 0.52f;
      EXPECT_NEAR(s.stepForce[k], plain.stepForce[k] + (c.loaded && low ? delta : 0.0f), 2e-4f);
      EXPECT_FLOAT_EQ(s.stepForceAngle[k], plain.stepForceAngle[k]);
    }
    EXPECT_NEAR(WallForceSums.earthSumH, plainH + (c.loaded ? 2.0f * delta * std::cos(deg(20.0f)) : 0.0f), 5e-4f);
  }
}

}  // namespace

namespace {

using namespace pressuretest;

float shoelace(std::initializer_list<std::pair<float, float>> pts) {
  const std::pair<float, float>* v = pts.begin();
  const int n = static_cast<int>(pts.size());
  float a2 = 0.0f;
  for (int k = 0; k < n; ++k) a2 += v[k].first * v[(k + 1) % n].second - v[(k + 1) % n].first * v[k].second;
  return a2 / 2.0f;
}

// Two layers, the kink in the lower one: the boundary between them (3.8 m,
// crossing the wall back at (0, 3.8)) is level up to x = 0.7 and rises at 10
// degrees behind; the ground is level at the wall top 4.5.
// Lower layer (18 kN/m3): from P = (1, 3) under the rising boundary the
// limit is -65.16 degrees (tan 2.161, as in the single-layer kink); the bend
// at x = 0.7 is passed (first exit at 0.630), kink at (0.7, 3.648); then
// level: -60.5 degrees, exit at x = 0.7 - 0.152 / 1.7675 = 0.614.
// Upper layer (20 kN/m3): from (0.614, 3.8) at -60.5 degrees it would reach
// the wall at 4.885, above the wall top: it leaves the ground at
// x = 0.614 - 0.7 / 1.7675 = 0.218.
// Parts: upper (0.218,4.5) (0.614,3.8) (0,3.8) (0,4.5), 0.2912 m2;
// lower (0.614,3.8) (0.7,3.648) (1,3) (0,3) (0,3.8), 0.6507 m2.
TEST_F(StepSoilPaths, KinkInALowerLayerGoesInWithThatLayersPoints) {
  setOutline({{0, 4.5f}, {0, 3.8f}, {0, 3}, {1, 3}, {1, 0}, {-1, 0}, {-1, 4.5f}}, 5, 6);
  RunIndices.pointKind[2] = 1;
  const float rise = 9.3f * std::tan(deg(10.0f));
  setBoundary(0, {{-10, 4.5f}, {100, 4.5f}});
  setBoundary(1, {{-10, 3.8f}, {0.7f, 3.8f}, {10, 3.8f + rise}, {100, 3.8f + rise}});
  setBoundary(2, {{-10, -10}, {100, -10}});
  setSoil(1, 20.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
  setSoil(2, 18.0f, 10.0f, 0.0f, 30.0f, 20.0f, 0.0f);
  setWallFriction();
  computeStepSoilLoads(warnings);
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  const float w = deg(10.0f), phi = deg(30.0f);
  const float t = (w + std::acos(std::sin(w) / std::sin(phi)) + phi) / 2.0f;
  const float m1 = std::tan(phi + (kPi / 2.0f - t)), m2 = std::tan(deg(60.5f));
  const float yk = 3.0f + m1 * 0.3f;
  const float x1 = 0.7f - (3.8f - yk) / m2;
  const float x0 = x1 - 0.7f / m2;
  ASSERT_NEAR(yk, 3.6481f, 1e-3f);
  ASSERT_NEAR(x1, 0.6141f, 1e-3f);
  ASSERT_NEAR(x0, 0.2180f, 1e-3f);
  // Outline: point 1, the exits of layers 0 and 1 with their kinds, the
  // kink of layer 1, P; the old wall back with its crossing is gone.
  ASSERT_EQ(RunIndices.runPointCount, 8);
  EXPECT_EQ(RunIndices.runFirstFoundation, 6);
  const float ex[] = {0.0f, x0, x1, 0.7f, 1.0f}, ey[] = {4.5f, 4.5f, 3.8f, yk, 3.0f};
  const int kind[] = {0, 0, 1, -1, -1};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(JointWorkArrays.runX[i], ex[i - 1], 1e-4f);
    EXPECT_NEAR(JointWorkArrays.runY[i], ey[i - 1], 1e-4f);
    EXPECT_EQ(RunIndices.pointKind[i], kind[i - 1]);
  }
  for (int i = 2; i <= 4; ++i) EXPECT_FLOAT_EQ(WallForceSums.pointWallFriction[i], phi) << i;
  // The lower part first, with 18; then the upper one with 20.
  const float lower = shoelace({{x1, 3.8f}, {0.7f, yk}, {1, 3}, {0, 3}, {0, 3.8f}});
  const float upper = shoelace({{x0, 4.5f}, {x1, 3.8f}, {0, 3.8f}, {0, 4.5f}});
  ASSERT_NEAR(lower, -0.6507f, 1e-3f);
  ASSERT_NEAR(upper, -0.2912f, 1e-3f);
  ASSERT_EQ(loads().stepLoadCount, 2);
  EXPECT_NEAR(loads().stepLoadArea[1], lower, 1e-4f);
  EXPECT_NEAR(loads().stepLoadForce[1], -18.0f * lower, 1e-3f);
  EXPECT_NEAR(loads().stepLoadArea[2], upper, 1e-4f);
  EXPECT_NEAR(loads().stepLoadForce[2], -20.0f * upper, 1e-3f);
  EXPECT_NEAR(WallForceSums.sumV, -18.0f * lower - 20.0f * upper, 1e-3f);
}

}  // namespace
