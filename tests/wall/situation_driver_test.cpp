// The situation driver: the base-pressure summary against the hand values of
// a 2 m base, the mobilisation check, and the whole wall check of the sample
// tasks end to end (six calls in the order of the calculation run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/catalogue/element_catalogue_file.h"
#include "model/outline/wall_outline.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_fixtures.h"
#include "example_task_env.h"
#include "resistance_test_env.h"
#include "wall_check_env.h"
#include "wall/records/earth_pressure_results.h"
#include "wall/records/resultant_results.h"
#include "wall/records/step_soil_loads.h"
#include "wall/records/wedge_work.h"
#include "wall/resultants.h"
#include "wall/situation_driver.h"
#include "wall/wall_check_sequence.h"

namespace {

class SummaryTest : public walltest::ResistanceTest {
 protected:
  // A base 2 m wide (3 m for the kern-edge case): the first wall point P1
  // at the right end, the last P2 at x = 0, raised by `toeRise` (m; 0: a
  // horizontal base).
  static void base(float width = 2.0f, float toeRise = 0.0f) {
    const float px[] = {width, width, 0.0f, 0.0f};
    const float py[] = {3.0f, 0.0f, toeRise, 3.0f};
    for (int k = 1; k <= 4; ++k) {
      GroundPoints.outlineX[k] = px[k - 1];
      GroundPoints.outlineY[k] = py[k - 1];
    }
    WallModel.outlineCount = 4;
    WallModel.firstWallPoint = 2;
    WallModel.lastWallPoint = 3;
    ResultSets.currentSet = 1;
  }
  static void resultant(float x, float H, float V) {
    RunResults.set[1].baseResultantX = x;
    RunResults.set[1].baseResultantY = 0.0f;
    RunResults.set[1].baseResultantH = H;
    RunResults.set[1].baseResultantV = V;
  }
  static float p(int k) { return RunResults.set[1].basePressure[k]; }
};

// V = 100 kN/m, H = 0, e = 0.2 m: sigma = N/b (1 -+ 6e/b) = 50 (1 -+ 0.6) =
// 20 at A (front) and 80 at B (heel); mean over the effective width 1.6 m is
// 62.5 kN/m2.
TEST_F(SummaryTest, ResultantWithinTheKern) {
  base();
  resultant(1.2f, 0.0f, 100.0f);
  int gap = -1;
  summariseSituation(gap);
  EXPECT_EQ(gap, 0);
  EXPECT_EQ(p(1), 0.0f);  // A = P2
  EXPECT_NEAR(p(5), 20.0f, 1e-3f);
  EXPECT_NEAR(p(4), 20.0f, 1e-3f);  // horizontal base: vertical stress = sigma
  EXPECT_EQ(p(3), 0.0f);
  EXPECT_EQ(p(6), 2.0f);  // B = P1
  EXPECT_NEAR(p(10), 80.0f, 1e-3f);
  EXPECT_NEAR(p(11), 62.5f, 1e-3f);
  EXPECT_EQ(LoadResultant.loadResultantX, 1.2f);  // H = 0: no intersection is tried
  EXPECT_EQ(LoadResultant.loadResultantV, 100.0f);
}

// e = 0.5 m >= b/6: contact width c = 3 (b/2 - e) = 1.5 m and sigma_max =
// 2N/c = 133.3 kN/m2 at B (the heel); A lies 1.5 m left of P1 with 0.
TEST_F(SummaryTest, GapingJoint) {
  base();
  resultant(1.5f, 0.0f, 100.0f);
  int gap = -1;
  summariseSituation(gap);
  EXPECT_EQ(gap, 1);
  EXPECT_NEAR(p(10), 133.333f, 1e-2f);
  EXPECT_NEAR(p(1), 0.5f, 1e-5f);
  EXPECT_EQ(p(2), 0.0f);
  EXPECT_EQ(p(5), 0.0f);
  // Exactly at b/6 from the middle (b = 3, e = 0.5): the gaping formulas
  // apply with the contact length b, sigma_max = 2N/b.
  base(3.0f);
  resultant(2.0f, 0.0f, 90.0f);
  summariseSituation(gap);
  EXPECT_EQ(gap, 1);
  EXPECT_NEAR(p(10), 60.0f, 1e-3f);
  EXPECT_NEAR(p(1), 0.0f, 1e-5f);
}

// The same base 460 m right of and 259.5 m above the datum, the resultant
// 0.05 m inside the heel: single precision holds 461.95 only as 461.950012,
// and the set keeps the 1.2e-5 m it lost (baseResultantRoundingX). The lever
// to the heel is worked from the point as it was found: effective width 0.1 m
// and mean pressure 100 / 0.1 = 1000 kN/m2, as at the datum (the rounded point
// alone gave 999.76).
TEST_F(SummaryTest, FarFromTheDatumTheLeverIsWorkedFromThePointAsFound) {
  base();
  for (int k = 1; k <= 4; ++k) {
    GroundPoints.outlineX[k] += 460.0f;
    GroundPoints.outlineY[k] += 259.5f;
  }
  const double x = 461.95;
  resultant(static_cast<float>(x), 0.0f, 100.0f);
  RunResults.set[1].baseResultantY = 259.5f;
  RunResults.set[1].baseResultantRoundingX = static_cast<float>(x - RunResults.set[1].baseResultantX);
  ASSERT_NE(RunResults.set[1].baseResultantRoundingX, 0.0f);
  int gap = -1;
  summariseSituation(gap);
  EXPECT_EQ(gap, 1);
  EXPECT_NEAR(p(11), 1000.0f, 0.01f);
  RunResults.set[1].baseResultantRoundingX = 0.0f;
  RunResults.set[1].baseResultantRoundingY = 0.0f;
}

TEST_F(SummaryTest, MobilisationLowersTheFactorAndAddsTheResistance) {
  PartialFactors.wallResistanceFactor = 1.0f;
  CalcParameters.earthResistanceFactorRun = 1.0f;
  ResultSets.currentSet = 1;
  RunResults.set[1].resistanceForceH = 40.0f;
  RunResults.set[1].resistanceForceY = 0.5f;
  WallForceSums.sumH = 30.0f;
  WallForceSums.sumHy = 30.0f;
  int repeat = 0;
  adjustIterationFactor(1, repeat);
  EXPECT_EQ(repeat, 1);
  EXPECT_NEAR(CalcParameters.earthResistanceFactorRun, 1.0f * 30.0f / 40.0f - 0.005f, 1e-6f);
  EXPECT_EQ(EarthPressureWork.setResistanceFactor[1], CalcParameters.earthResistanceFactorRun);
  EXPECT_NEAR(WallForceSums.sumH, -10.0f, 1e-6f);
  EXPECT_NEAR(WallForceSums.sumHy, 30.0f - 20.0f, 1e-6f);
  // Less resistance than the horizontal sum: no repeat, the resistance still joins.
  WallForceSums.sumH = 50.0f;
  adjustIterationFactor(1, repeat);
  EXPECT_EQ(repeat, 0);
  EXPECT_NEAR(WallForceSums.sumH, 10.0f, 1e-6f);
  // Not in situation 2's sets, and nothing without earth resistance.
  ResultSets.currentSet = 3;
  WallForceSums.sumH = 30.0f;
  adjustIterationFactor(1, repeat);
  EXPECT_EQ(repeat, 0);
  CalcOptions.earthResistance = 1;
  WallForceSums.sumH = 30.0f;
  adjustIterationFactor(1, repeat);
  EXPECT_EQ(WallForceSums.sumH, 30.0f);
}

TEST_F(SummaryTest, ResistanceOnARisingBaseTakesTheForceAlongIt) {
  // A base 1 m wide rising 15 degrees towards the toe (P1 heel at x = 1,
  // P2 toe at x = 0): H 14.76 and V 52.29 kN/m give along the base
  // T = 14.76 cos 15 - 52.29 sin 15 = 0.724 kN/m (hand value), which a
  // resistance of 12.99 kN/m (12.55 along the base) exceeds: the factor
  // 0.5 falls to 0.5 * 0.724 / 12.55 - 0.005 = 0.0238 and the pass repeats.
  // With V 60 the force points to the heel (T -1.27): no resistance at all.
  base(1.0f, std::tan(15.0f / 180.0f * 3.1415927f));
  PartialFactors.wallResistanceFactor = 1.0f;
  RunResults.set[1].resistanceForceH = 12.99f;
  RunResults.set[1].resistanceForceV = 0.0f;
  struct Case {
    float V, factor;
  };
  for (const Case c : {Case{52.29f, 0.0238f}, Case{60.0f, 0.0f}}) {
    SCOPED_TRACE(c.V);
    CalcParameters.earthResistanceFactorRun = 0.5f;
    WallForceSums.sumH = 14.76f;
    WallForceSums.sumV = c.V;
    int repeat = 0;
    adjustIterationFactor(1, repeat);
    EXPECT_EQ(repeat, 1);
    EXPECT_NEAR(CalcParameters.earthResistanceFactorRun, c.factor, 0.0002f);
    EXPECT_GE(CalcParameters.earthResistanceFactorRun, 0.0f);
  }
}

// ---------------------------------------------------------------------------
// End to end on the sample tasks.

// The stored task: every record of records.h as bytes, with the run values
// that a calculation is allowed to change (not stored) set aside.
std::vector<unsigned char> taskBytes() {
  std::vector<unsigned char> out;
  auto add = [&](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
  };
  CalcOptionsRecord o = CalcOptions;
  o.showCalculation = 0;
  CalcParametersRecord c = CalcParameters;
  c.earthResistanceFactorRun = 0.0f;
  c.resistanceFactorInEffect = 0.0f;
  add(&o, sizeof o);
  add(&c, sizeof c);
  add(&SoilLayers, sizeof SoilLayers);
  add(&WaterLines, sizeof WaterLines);
  add(&LoadTables, sizeof LoadTables);
  add(&WallModel, sizeof WallModel);
  add(&GroundPoints, sizeof GroundPoints);
  add(&WallElements, sizeof WallElements);
  add(&TaskTexts, sizeof TaskTexts);
  add(&ElementCatalogue, sizeof ElementCatalogue);
  return out;
}

using walltest::WallCheckEndToEnd;

// The layered sample (two layers, groundwater, line, surface, wall and wind
// loads, earth resistance in front): all six calls run to their end, the task
// is the same afterwards, and the results are pinned. The values were
// computed by this program; regenerate them (LMV_PRINT_GOLDEN=1 prints the
// table) only with the reason in the commit message.
struct Golden {
  float baseX, baseY, baseH, baseV, resistanceH, resistanceV;
  int steps, inside;
};

const Golden kGolden[6] = {
    {9.79503632f, 9.50000000f, 19.6080132f, 122.674026f, 7.13521767f, 0.00000000f, 31, 1},
    {9.71258831f, 9.50000000f, 33.7994003f, 146.786072f, 7.13521767f, 0.00000000f, 31, 1},
    {9.93841553f, 10.0000000f, 26.1481190f, 109.937202f, 0.00000000f, 0.00000000f, 26, 1},
    {9.88122368f, 10.0000000f, 47.8268242f, 144.987183f, 0.00000000f, 0.00000000f, 26, 1},
    {9.52153111f, 10.3999996f, 16.8752384f, 50.2156754f, 0.00000000f, 0.00000000f, 20, 1},
    {9.34580517f, 10.3999996f, 31.0609341f, 60.0649605f, 0.00000000f, 0.00000000f, 20, 1},
};

TEST_F(WallCheckEndToEnd, LayeredSampleSixResultSets) {
  read("schichten-grundwasser-lasten.lmv");
  const std::vector<unsigned char> before = taskBytes();
  EXPECT_EQ(runWallCheckSequence(), 6);
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_TRUE(before == taskBytes()) << "the wall check changed the task";
  EXPECT_FALSE(recorded(kMsgResultantBeyondBase));

  const bool print = std::getenv("LMV_PRINT_GOLDEN") != nullptr;
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(s);
    const SetResultsRecord& r = RunResults.set[s];
    const int steps = EarthPressureResults.set[s].stepCount;
    const int inside = ResultantResults.set[s].baseResultantInside;
    if (print)
      std::printf("    {%#.9gf, %#.9gf, %#.9gf, %#.9gf, %#.9gf, %#.9gf, %d, %d},\n", r.baseResultantX, r.baseResultantY,
                  r.baseResultantH, r.baseResultantV, r.resistanceForceH, r.resistanceForceV, steps, inside);
    const Golden& g = kGolden[s - 1];
    auto near = [](float value, float expected) { return std::fabs(value - expected) <= 1e-4f * (1.0f + std::fabs(expected)); };
    EXPECT_PRED2(near, r.baseResultantX, g.baseX);
    EXPECT_PRED2(near, r.baseResultantY, g.baseY);
    EXPECT_PRED2(near, r.baseResultantH, g.baseH);
    EXPECT_PRED2(near, r.baseResultantV, g.baseV);
    EXPECT_PRED2(near, r.resistanceForceH, g.resistanceH);
    EXPECT_PRED2(near, r.resistanceForceV, g.resistanceV);
    EXPECT_EQ(steps, g.steps);
    EXPECT_EQ(inside, g.inside);
    EXPECT_GT(r.baseResultantV, 0.0f);
  }
  // Situation 2 writes its earth resistance into set 3 only; the front
  // resistance is computed in situations 1 and 2 only.
  EXPECT_EQ(RunResults.set[4].resistanceForceH, 0.0f);
  EXPECT_EQ(RunResults.set[5].resistanceForceH, 0.0f);
  // The summary of situation 1 (set 2, the last call of situation 1): the
  // foundation base of the sample is horizontal, so the vertical stresses at
  // the ends are the normal stresses, and they carry the vertical force.
  const auto& bp = RunResults.set[2].basePressure;
  EXPECT_EQ(bp[4], bp[5]);
  EXPECT_EQ(bp[9], bp[10]);
  EXPECT_GE(bp[5], 0.0f);
  EXPECT_GE(bp[10], 0.0f);
  const float contact = std::fabs(bp[6] - bp[1]);
  EXPECT_NEAR((bp[5] + bp[10]) / 2.0f * contact, RunResults.set[2].baseResultantV, 0.01f * RunResults.set[2].baseResultantV);
}

// The wall check works relative to the wall's reference point: the layered
// sample moved far from the datum, and the same sample moved there and back
// (which the moved records describe exactly), give every set the same forces
// to the bit and the same points moved by exactly the shift, each point
// taken with what its single-precision coordinates lost to rounding; the
// task records come out of each run as they went in. The shifts are exact
// in single precision, so the outline builder rounds the wall's first point
// to centimetres alike in both. (Worked on site coordinates, the moved
// sample's forces differed in their last bits, and its foundation-joint
// resultant, its rounding lost, lay up to 0.03 mm beside the point of the
// sample moved back.)
TEST_F(WallCheckEndToEnd, LayeredSampleMovedFarGivesTheSetsOfTheSampleMovedBack) {
  constexpr float dx = 950.5f, dy = 500.25f;
  auto run = [this](bool moved) {
    read("schichten-grundwasser-lasten.lmv");
    fixture::shiftTask(dx, dy);
    if (!moved) fixture::shiftTask(-dx, -dy);
    buildWallOutline();
    const std::vector<unsigned char> before = taskBytes();
    EXPECT_EQ(runWallCheckSequence(), 6);
    EXPECT_TRUE(before == taskBytes()) << "the wall check changed the task";
    std::vector<SetResultsRecord> sets;
    for (int s = 1; s <= kResultSetCount; ++s) sets.push_back(RunResults.set[s]);
    return sets;
  };
  const std::vector<SetResultsRecord> back = run(false), moved = run(true);
  for (int s = 0; s < kResultSetCount; ++s) {
    SCOPED_TRACE(s + 1);
    const SetResultsRecord &m = moved[s], &b = back[s];
    EXPECT_EQ(m.baseResultantH, b.baseResultantH);
    EXPECT_EQ(m.baseResultantV, b.baseResultantV);
    EXPECT_EQ(m.resistanceForceH, b.resistanceForceH);
    EXPECT_EQ(m.resistanceForceV, b.resistanceForceV);
    EXPECT_EQ(m.wallWeightTotal, b.wallWeightTotal);
    const double mx = static_cast<double>(m.baseResultantX) + m.baseResultantRoundingX;
    const double bx = static_cast<double>(b.baseResultantX) + b.baseResultantRoundingX;
    const double my = static_cast<double>(m.baseResultantY) + m.baseResultantRoundingY;
    const double by = static_cast<double>(b.baseResultantY) + b.baseResultantRoundingY;
    EXPECT_NEAR(mx - dx, bx, 1e-9);
    EXPECT_NEAR(my - dy, by, 1e-9);
    // A point without its rounding is the float nearest to the moved one
    // (the wall's weight of situations 1 and 2; situation 3 leaves it 0).
    if (s < 4) {
      EXPECT_NEAR(m.weightResultantX, b.weightResultantX + dx, 6.2e-5);
      EXPECT_NEAR(m.weightResultantY, b.weightResultantY + dy, 3.1e-5);
    } else {
      EXPECT_EQ(m.weightResultantX, 0.0f);
      EXPECT_EQ(b.weightResultantX, 0.0f);
    }
  }
}

// The sets without the variable loads (1, 3, 5) are those of the task
// without them, and loads of 0 change no set: a load that is 0 in a pass
// takes no part in it. The layered sample has variable line, surface, wall
// and wind loads; as loads of 0 in the sets without them they used to make
// the first pass split the wall back where their wedge lines end, and set 1
// had H = 18.52 kN/m against 19.07 kN/m without them. Also the earth
// pressure's steps are the same (the joint forces of the slip circles
// through a joint come from them).
TEST_F(WallCheckEndToEnd, SetsWithoutTheVariableLoadsAreThoseOfTheTaskWithoutThem) {
  struct Sets {
    SetResultsRecord set[7];
    int steps[7];
  };
  auto run = [this](void (*edit)()) {
    SetUp();
    read("schichten-grundwasser-lasten.lmv");
    edit();
    EXPECT_EQ(runWallCheckSequence(), 6);
    Sets s{};
    for (int k = 1; k <= 6; ++k) {
      s.set[k] = RunResults.set[k];
      s.steps[k] = EarthPressureResults.set[k].stepCount;
    }
    return s;
  };
  auto same = [](const SetResultsRecord& a, const SetResultsRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  };
  const Sets with = run([] {});
  const Sets without = run([] { fixture::removeVariableLoads(); });
  const Sets zero = run([] {
    fixture::removeVariableLoads();
    fixture::setLineLoad(LoadTables.lineLoadCount + 1, 12.0f, 0.0f, kPermanentLoad);
    fixture::setSurfaceLoad(LoadTables.surfaceLoadCount + 1, 11.0f, 15.0f, 0.0f, 0.0f, kPermanentLoad);
  });
  for (int k : {1, 3, 5}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(same(with.set[k], without.set[k]))
        << "H " << with.set[k].baseResultantH << " against " << without.set[k].baseResultantH;
    EXPECT_EQ(with.steps[k], without.steps[k]);
  }
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(same(zero.set[k], without.set[k]))
        << "H " << zero.set[k].baseResultantH << " against " << without.set[k].baseResultantH;
  }
  // With the variable loads they act.
  EXPECT_GT(with.set[2].baseResultantH, without.set[2].baseResultantH + 1.0f);
}

// The soil on the wall steps weighs what it weighs: no body of the layered
// sample has a negative weight (the underside of the double row that stands
// out beyond the foundation carries no soil), and situation 1, which has the
// foundation and the soil on the heel, is the heaviest.
TEST_F(WallCheckEndToEnd, LayeredSampleStepSoilIsNeverNegative) {
  read("schichten-grundwasser-lasten.lmv");
  ASSERT_EQ(runWallCheckSequence(), 6);
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(s);
    const StepSoilLoadListRecord& list = StepSoilLoads.set[s];
    for (int k = 1; k <= list.stepLoadCount; ++k) {
      EXPECT_GT(list.stepLoadForce[k], 0.0f);
      EXPECT_LT(list.stepLoadArea[k], 0.0f);
    }
  }
  EXPECT_GT(RunResults.set[1].baseResultantV, RunResults.set[3].baseResultantV);
  EXPECT_GT(RunResults.set[3].baseResultantV, RunResults.set[5].baseResultantV);
}

// The simple sample's ground line rises through the stepped wall back and
// meets it several times before it runs on inside the wall: all six calls
// run to their end, and the task outline is the task's again.
TEST_F(WallCheckEndToEnd, SimpleSampleWithTheGroundRisingThroughTheWallBackComputes) {
  read("beispiel.lmv");
  const std::vector<unsigned char> before = taskBytes();
  EXPECT_EQ(runWallCheckSequence(), 6);
  EXPECT_FALSE(recorded(3500));
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_TRUE(before == taskBytes());
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(s);
    EXPECT_GT(RunResults.set[s].baseResultantH, 0.0f);
    EXPECT_GT(RunResults.set[s].baseResultantV, 0.0f);
  }
}

// A large horizontal load at the top of the wall pushes the resultant in
// the foundation joint beyond the front edge in situation 1: message 3522,
// bearing, overturning and settlement off for the rest of the calculation
// (base sliding stays on: it needs the base's forces only), the user's
// switches back when it ends.
TEST_F(WallCheckEndToEnd, ResultantBeyondTheBaseSwitchesChecksOffForTheRunOnly) {
  read("schichten-grundwasser-lasten.lmv");
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = 1;
  LoadTables.wallLoadX[1] = 9.8f;
  LoadTables.wallLoadY[1] = 12.4f;
  LoadTables.wallLoadForce(1, kLoadH) = 150.0f;
  LoadTables.wallLoadForce(1, kLoadV) = 0.0f;
  LoadTables.wallLoadFlag[1] = kPermanentLoad;
  CalcOptions.bearingCheckOn = kYes;
  CalcOptions.slidingCheckOn = kYes;
  CalcOptions.overturningCheckOn = kYes;
  CalcOptions.settlementCheckOn = kYes;
  const std::vector<unsigned char> before = taskBytes();

  CalcParameters.earthResistanceFactorRun = CalcParameters.earthResistanceFactor;
  checkWallForSituation(1, 0, 0);
  EXPECT_TRUE(recorded(kMsgResultantBeyondBase));
  EXPECT_EQ(ResultantResults.set[1].baseResultantInside, 0);
  EXPECT_EQ(CalcOptions.bearingCheckOn, kNo);
  EXPECT_EQ(CalcOptions.slidingCheckOn, kYes);  // computed from the base's forces
  EXPECT_EQ(CalcOptions.overturningCheckOn, kNo);
  EXPECT_EQ(CalcOptions.settlementCheckOn, kNo);
  restoreSwitchedOffChecks();
  EXPECT_TRUE(before == taskBytes());

  runWallCheckSequence();
  EXPECT_TRUE(before == taskBytes()) << "the switches of the task changed";
  EXPECT_EQ(CalcOptions.bearingCheckOn, kYes);
}

// With the water factor of the bearing check above its permanent factor the
// sets without the variable loads (1, 3, 5) leave the water pressure out.
// Water at 9.8 m lies above the foundation base (9.5 m), which only the
// outline of situation 1 holds.
TEST_F(WallCheckEndToEnd, WaterPressureLeftOutOfThePermanentSetsWhenTheWaterFactorIsHigher) {
  read("schichten-grundwasser-lasten.lmv");
  WaterLines.gwY[1] = 9.8f;
  WaterLines.gwY[2] = 9.8f;
  auto loaded = [](int s) { return RunResults.set[s].WaterPressureTable.waterSegmentCount > 0; };
  EXPECT_EQ(runWallCheckSequence(), 6);
  EXPECT_TRUE(loaded(1));
  EXPECT_TRUE(loaded(2));
  PartialFactors.brgWaterFactor = PartialFactors.brgPermanentFactor + 0.2f;
  EXPECT_EQ(runWallCheckSequence(), 6);
  EXPECT_FALSE(loaded(1));
  EXPECT_TRUE(loaded(2));
}

// Raising the earth-resistance factor makes the resistance in front exceed
// the horizontal force of situation 1: the factor of the run falls, the pass
// runs again, and the lowered factor stays for the later situations.
TEST_F(WallCheckEndToEnd, MobilisationRepeatLowersTheFactor) {
  read("schichten-grundwasser-lasten.lmv");
  CalcParameters.earthResistanceFactor = 10.0f;
  EXPECT_EQ(runWallCheckSequence(), 6);
  const float lowered = CalcParameters.earthResistanceFactorRun;
  EXPECT_LT(lowered, 10.0f);
  EXPECT_GT(lowered, 0.0f);
  EXPECT_EQ(EarthPressureWork.setResistanceFactor[1], ResultantResults.set[1].resistanceFactorUsed);
  EXPECT_FALSE(recorded(kMsgMobilisationBound));
  // After the repeat the resistance no longer exceeds the horizontal force.
  EXPECT_GE(RunResults.set[1].baseResultantH, -0.01f);
  EXPECT_EQ(CalcParameters.earthResistanceFactor, 10.0f);
  // Every pass starts with an empty soil-load list of its set: set 1 holds
  // the one body on the double row's step once, though the pass ran again.
  EXPECT_EQ(StepSoilLoads.set[1].stepLoadCount, 1);
}

// A task outline with a point given twice: the run outline drops the
// repeat (the foundation indices behind it move down by one), so set 1 is
// the same as without it, and the task keeps its outline as it was.
TEST_F(WallCheckEndToEnd, RepeatedOutlinePointIsDroppedFromTheRunOutline) {
  read("schichten-grundwasser-lasten.lmv");
  CalcParameters.earthResistanceFactorRun = CalcParameters.earthResistanceFactor;
  checkWallForSituation(1, 0, 0);
  const SetResultsRecord plain = RunResults.set[1];
  const int n = WallModel.outlineCount;
  for (int k = n; k >= 5; --k) {
    GroundPoints.outlineX[k + 1] = GroundPoints.outlineX[k];
    GroundPoints.outlineY[k + 1] = GroundPoints.outlineY[k];
  }
  WallModel.outlineCount = n + 1;
  ++WallModel.firstWallPoint;
  ++WallModel.lastWallPoint;
  const std::vector<unsigned char> before = taskBytes();
  CalcParameters.earthResistanceFactorRun = CalcParameters.earthResistanceFactor;
  checkWallForSituation(1, 0, 0);
  EXPECT_EQ(ResultSets.currentSet, 1);
  EXPECT_NEAR(RunResults.set[1].baseResultantX, plain.baseResultantX, 1e-4f);
  EXPECT_NEAR(RunResults.set[1].baseResultantV, plain.baseResultantV, 1e-3f);
  EXPECT_EQ(ResultSets.figureOutlineCount, n + 1);
  EXPECT_TRUE(before == taskBytes());
}

TEST_F(WallCheckEndToEnd, SituationAndVariantChooseTheSet) {
  read("schichten-grundwasser-lasten.lmv");
  CalcParameters.earthResistanceFactorRun = CalcParameters.earthResistanceFactor;
  checkWallForSituation(2, 0, 0);
  EXPECT_EQ(ResultSets.currentSet, 3);
  EXPECT_EQ(RunIndices.variantFlag, 2);
  checkWallForSituation(3, 1, 0);
  EXPECT_EQ(ResultSets.currentSet, 6);
  EXPECT_EQ(RunIndices.variantFlag, 1);
  // "keiner" in situation 2 clears the resistance of set 3 also in the call
  // for variant 1.
  RunResults.set[3].resistanceForceH = 5.0f;
  RunResults.set[4].resistanceForceH = 6.0f;
  CalcOptions.earthResistance = 1;
  checkWallForSituation(2, 1, 0);
  EXPECT_EQ(RunResults.set[3].resistanceForceH, 0.0f);
  EXPECT_EQ(RunResults.set[4].resistanceForceH, 6.0f);
}

}  // namespace
