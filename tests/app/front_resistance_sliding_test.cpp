// The earth resistance in front of the foundation as base sliding counts it
// under the bearing methods with a utilisation (5 to 9), through
// "lomavera <task>-c": H_d <= R_d + R_p,d (EN 1997-1, 6.5.3; DIN 1054), where
// the design resistance in front R_p,d is the characteristic one the ground
// in front can give, at the task's factor ("Beiwert für Erdwiderstand"),
// divided by its partial factor (gamma_R 1.4 of the methods' codes).
//
// Once the check counted the design value the wall check's resultant took
// off the load, gamma_G times the resistance mobilised for the loads: the
// sample printed "Erdwiderstand 15,35" (1.35 x 11.37) and a utilisation of
// 0.39 where the rule gives 12.99 / 1.4 = 9.28 kN/m and 0.46 (methods 7 and
// 9: 0.50 against 0.62); the resistance grew with gamma_G and ignored its
// own factor. And a foot of the face on the failure ground line, a hair
// below it after the frame's shift, gave a face without height whose
// stations had no width: generated wall 24 with the ground in front 0.23 m
// above the foundation's top counted 57,809.72 kN/m against a driving force
// of 26.29 and printed a utilisation of 0.00.
//
// Slope stability and settlement are switched off where they do not act on
// the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using reporttext::startsWith;

// The partial factor of the earth resistance of the methods' codes (DIN
// 1054:2010 Table A 2.3, persistent situation; EN 1997-1 with the German
// and Austrian annexes): the task's "Widerstand" factor of bearing.
constexpr double kGammaResistance = 1.4;

// One unit of the last printed digit of a force (kN/m), twice.
constexpr double kPrintedForce = 0.02;

// The earth resistance of one result set as the wall check's section
// prints it: the factor in force where the check lowered it (else the
// task's), and the horizontal force (kN/m).
struct ResultantInFront {
  double factor = NAN;  // NAN: the task's factor
  double H = NAN;
};

// What one run printed of base sliding and the resistance in front.
struct FrontRun {
  int exitCode = -1;
  std::string out;
  double utilisation = NAN;      // summary "Gleiten Sohle: Ausnutzung"
  double friction = NAN;         // the first "Gleitwiderstand (kN/m)" of the base
  double frictionSecond = NAN;   // the second (two thirds of phi), methods 7 and 9
  double counted = NAN;          // "Erdwiderstand (kN/m)" of the base sliding check
  double characteristic = NAN;   // "Erdwiderstand Epk (kN/m)" printed with it
  double factor = NAN;           // "Teilsicherheitsbeiwert Ep" printed with it
  double driving = NAN;          // "Treibende Kraft (kN/m)" of the base
  std::vector<ResultantInFront> resultants;
};

FrontRun readFrontRun(const fs::path& folder, const std::string& name, const programrun::ProgramRun& p) {
  FrontRun r;
  r.exitCode = p.finished ? p.exitCode : -1;
  r.out = p.out + p.err;
  for (const std::string& l : reporttext::splitLines(p.out)) {
    const std::string head = "Gleiten Sohle: Ausnutzung ";
    if (startsWith(l, head)) r.utilisation = reporttext::number(reporttext::tokens(l.substr(head.size()))[0]);
  }
  const fs::path report = folder / (name + ".rtf");
  bool sliding = false, resultant = false;
  for (const std::string& l : reporttext::lines(testenv::readFile(report.string()))) {
    if (startsWith(l, "# ")) {
      sliding = l == "# Gleiten in der Sohlfuge" && std::isnan(r.counted);
      resultant = l == "# Resultierende des Erdwiderstands";
      if (resultant) r.resultants.push_back({});
      continue;
    }
    const std::vector<std::string> t = reporttext::tokens(l);
    if (t.empty()) continue;
    if (resultant && startsWith(l, "Verwendeter Beiwert Erdwiderstand")) r.resultants.back().factor = reporttext::number(t.back());
    if (resultant && startsWith(l, "Kraft H, V (kN/m)") && std::isnan(r.resultants.back().H))
      r.resultants.back().H = reporttext::number(t[t.size() - 2]);
    if (!sliding) continue;
    if (startsWith(l, "Gleitwiderstand (kN/m)")) (std::isnan(r.friction) ? r.friction : r.frictionSecond) = reporttext::number(t.back());
    if (startsWith(l, "Erdwiderstand Epk (kN/m)") && std::isnan(r.counted))
      r.characteristic = reporttext::number(t.back());
    if (startsWith(l, "Teilsicherheitsbeiwert Ep") && std::isnan(r.counted)) r.factor = reporttext::number(t.back());
    if (startsWith(l, "Erdwiderstand (kN/m)") && std::isnan(r.counted)) r.counted = reporttext::number(t.back());
    if (startsWith(l, "Treibende Kraft (kN/m)") && std::isnan(r.driving)) r.driving = reporttext::number(t.back());
  }
  fs::remove(report);
  fs::remove(folder / "lmvaerge.dat");
  return r;
}

// The records written as `name`.lmv in `folder` and calculated.
FrontRun calculateFront(const fs::path& folder, const std::string& name) {
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 240000);
  EXPECT_TRUE(p.finished) << name;
  return readFrontRun(folder, name, p);
}

// The most the ground in front can give at the task's factor `taskFactor`
// (kN/m), by the report's own resultants in front: a force printed at a
// lowered factor brought back to the task's (the force is linear in the
// factor; the factor is printed to 0.01, so its lower bound is taken). 0
// where no resultant was printed; NAN where a printed factor is too small
// to bring back.
double soilResistanceBound(const FrontRun& r, double taskFactor) {
  double most = 0.0;
  for (const ResultantInFront& f : r.resultants) {
    if (std::isnan(f.H)) continue;
    if (std::isnan(f.factor)) {
      most = std::max(most, f.H);
      continue;
    }
    if (!(f.factor > 0.0051)) return NAN;
    most = std::max(most, f.H * taskFactor / (f.factor - 0.005));
  }
  return most;
}

void readFrontSample(int method) {
  movedtask::readTask(testenv::sourceDir() + "examples/beispiel.lmv");
  CalcOptions.bearingMethod = method;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

// The sample (passive resistance in front, factor 0.5) under methods 5 to
// 9. Its characteristic resistance at the factor 0.5 is twice the one at
// 0.25 (the factor multiplies the resistance), which the run at 0.25 prints
// at that factor (its loads need more, so the check does not lower it):
// 2 x 6.495 = 12.99 kN/m. By hand the design resistance is 12.99 / 1.4 =
// 9.28 kN/m, and the utilisation H_d / (R_d + 9.28) from the printed
// friction resistance and driving force: 15.62 / (24.86 + 9.28) = 0.458
// (methods 5, 6, 8); methods 7 and 9 give the larger of theirs, with two
// thirds of phi: 15.62 / (15.67 + 9.28) = 0.626.
TEST(FrontResistanceSliding, SampleCountsTheCharacteristicResistanceOverItsFactor) {
  const fs::path folder = programrun::freshFolder("widerstand-beispiel");
  fs::create_directories(folder / "daten");
  readFrontSample(5);
  ASSERT_EQ(CalcParameters.earthResistanceFactor, 0.5f);
  CalcParameters.earthResistanceFactor = 0.25f;
  const FrontRun quarter = calculateFront(folder, "viertel");
  ASSERT_EQ(quarter.exitCode, 0) << quarter.out;
  ASSERT_FALSE(quarter.resultants.empty()) << quarter.out;
  ASSERT_TRUE(std::isnan(quarter.resultants[0].factor)) << "the factor 0.25 was lowered";
  const double characteristic = 2.0 * quarter.resultants[0].H;
  EXPECT_NEAR(characteristic, 12.99, kPrintedForce);
  const double design = characteristic / kGammaResistance;

  struct Case {
    int method;
    double utilisation;  // by hand, above
  };
  for (const Case c : {Case{5, 0.458}, Case{6, 0.458}, Case{7, 0.626}, Case{8, 0.458}, Case{9, 0.626}}) {
    SCOPED_TRACE("method " + std::to_string(c.method));
    readFrontSample(c.method);
    const FrontRun r = calculateFront(folder, "verfahren-" + std::to_string(c.method));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NEAR(r.counted, design, kPrintedForce) << r.out;
    const bool twoThirds = c.method == 7 || c.method == 9;
    const double friction = twoThirds ? r.frictionSecond : r.friction;
    ASSERT_TRUE(std::isfinite(friction) && std::isfinite(r.driving)) << r.out;
    EXPECT_NEAR(r.utilisation, r.driving / (friction + design), 0.002) << r.out;
    EXPECT_NEAR(r.utilisation, c.utilisation, 0.002) << r.out;
  }
}

// The sliding section lets a reader follow the resistance in front from the
// soil to the check: beside the design value it counts ("Erdwiderstand
// (kN/m)") it prints the characteristic resistance ("Erdwiderstand Epk
// (kN/m)") and its partial factor ("Teilsicherheitsbeiwert Ep"), the
// first over the second giving the counted value. The report's resultant in
// front is the share the wall check mobilised, which may be lower: generated
// wall 9053 under method 7 counted 13.01 kN/m where that resultant printed
// 5.03 at a factor of 0.14, and nothing printed showed where 13.01 came
// from. By hand on the sample (see above): 12.99, 1.40, 9.28 under every
// method 5 to 9. Before, neither the characteristic value nor the factor
// stood in the section.
TEST(FrontResistanceSliding, SectionPrintsTheCharacteristicResistanceAndItsFactor) {
  const fs::path folder = programrun::freshFolder("widerstand-zeilen");
  fs::create_directories(folder / "daten");
  for (int method = 5; method <= 9; ++method) {
    SCOPED_TRACE("sample, method " + std::to_string(method));
    readFrontSample(method);
    const FrontRun r = calculateFront(folder, "beispiel-" + std::to_string(method));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NEAR(r.characteristic, 12.99, kPrintedForce) << r.out;
    EXPECT_NEAR(r.factor, kGammaResistance, 0.001) << r.out;
    EXPECT_NEAR(r.counted, 9.28, kPrintedForce) << r.out;
  }
  SCOPED_TRACE("generated wall 9053, method 7");
  plausible::makePlausibleWall(9053);
  CalcOptions.bearingMethod = 7;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  const FrontRun r = calculateFront(folder, "wand-9053");
  ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3) << r.out;
  ASSERT_TRUE(std::isfinite(r.counted) && r.counted > 0.1) << r.out;
  ASSERT_TRUE(std::isfinite(r.characteristic) && std::isfinite(r.factor)) << r.out;
  EXPECT_NEAR(r.factor, kGammaResistance, 0.001) << r.out;
  EXPECT_NEAR(r.counted, r.characteristic / r.factor, kPrintedForce) << r.out;
  // The mobilised share the report prints as its resultant in front is
  // never above the characteristic resistance at the task's factor.
  for (const ResultantInFront& f : r.resultants) {
    if (std::isfinite(f.H)) {
      EXPECT_LE(f.H, r.characteristic + kPrintedForce) << r.out;
    }
  }
}

// Generated wall 24 (a block wall whose foundation top lies at y 9.0, its
// front edge at x 6.1) with the ground in front raised to 0.23 m above the
// foundation's top and the ground line's point there moved 0.75 m over the
// foundation, under method 5 (the soil beside the foundation a surcharge:
// the failure ground line lies at the base, the foot of the face on it).
// The counted resistance stays within what the ground in front can give:
// by hand, at most the report's resultant in front brought back to the
// task's factor 0.5 (22.53 kN/m at 0.28: 40.2 kN/m), over 1.4. Before, the
// face of no height counted 57,809.72 kN/m and a utilisation of 0.00.
TEST(FrontResistanceSliding, GroundInFrontAboveTheFoundationGivesNoMoreThanTheSoil) {
  const fs::path folder = programrun::freshFolder("widerstand-ueber-fundament");
  fs::create_directories(folder / "daten");
  struct Case {
    const char* name;
    float raise;  // m above the foundation's top
    float over;   // m the ground line's point moves from the air-side corner over the foundation
  };
  for (const Case c : {Case{"0,23-0,75", 0.23f, 0.75f}, Case{"0,23-0", 0.23f, 0.0f}, Case{"0-0,75", 0.0f, 0.75f}}) {
    SCOPED_TRACE(c.name);
    plausible::makePlausibleWall(24);
    CalcOptions.bearingMethod = 5;
    CalcOptions.earthResistance = 2;
    CalcOptions.slopeCheckOn = kNo;
    CalcOptions.settlementCheckOn = kNo;
    ASSERT_EQ(CalcParameters.earthResistanceFactor, 0.5f);
    const int air = WallModel.lastWallPoint + 1;
    const float xa = GroundPoints.outlineX[air], ya = GroundPoints.outlineY[air];
    ASSERT_NEAR(ya, 9.0f, 1e-4f);
    for (int i = 1; i <= SoilLayers.groundLinePointCount; ++i) {
      float& x = SoilLayers.groundLineX[i];
      float& y = SoilLayers.groundLineY[i];
      if (x <= xa + 1e-3f) y = ya + c.raise;
      if (std::fabs(x - xa) < 1e-3f) x = xa + c.over;
      SoilLayers.boundaryX(0, i) = x;
      SoilLayers.boundaryY(0, i) = y;
    }
    const FrontRun r = calculateFront(folder, "wand-24");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(std::isfinite(r.counted) && std::isfinite(r.driving)) << r.out;
    const double bound = soilResistanceBound(r, 0.5);
    ASSERT_TRUE(std::isfinite(bound) && bound > 0.0) << r.out;
    EXPECT_LE(r.counted, bound / kGammaResistance + kPrintedForce) << r.out;
    EXPECT_GT(r.utilisation, 0.05) << r.out;
  }
}

// Generated walls under the bearing method of their own where it has a
// sliding utilisation, else one of 5 to 9 by the seed; passive resistance
// in front (the factor 0.5 where the task has none), slope stability and
// settlement off.
void buildFrontWall(uint64_t seed) {
  plausible::makePlausibleWall(seed);
  if (CalcOptions.bearingMethod < 5) CalcOptions.bearingMethod = 5 + static_cast<int>(seed % 5);
  CalcOptions.earthResistance = 2;
  if (!(CalcParameters.earthResistanceFactor > 0.0f)) CalcParameters.earthResistanceFactor = 0.5f;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
}

// Walls whose base sliding is computed with a resistance in front under
// methods 5 to 9 (each counted gamma_G times the resistance its resultant
// took before, and every relation below but the bound failed on it); wall 4
// is the one whose driving force falls with gamma_G. LMV_FRONT_FIRST and
// LMV_FRONT_COUNT run a range instead (of 150 walls 68 compute the check).
const uint64_t kFrontSeeds[] = {2, 4, 5, 8, 12, 14, 24, 27, 40, 48};

std::vector<uint64_t> frontSeeds() {
  const char* first = std::getenv("LMV_FRONT_FIRST");
  const char* count = std::getenv("LMV_FRONT_COUNT");
  if (!first || !*first || !count || !*count) return {std::begin(kFrontSeeds), std::end(kFrontSeeds)};
  std::vector<uint64_t> out;
  const uint64_t f = std::strtoull(first, nullptr, 10);
  for (uint64_t i = 0, n = std::strtoull(count, nullptr, 10); i < n; ++i) out.push_back(f + i);
  return out;
}

class FrontResistanceRelations : public ::testing::TestWithParam<uint64_t> {};

// On each wall: raising gamma_G (by 0.15 on the task's permanent factor)
// leaves the counted resistance in front as it is (it is a resistance, no
// action: before, it grew with gamma_G), and where the design driving force
// does not fall with it, the base sliding utilisation does not fall either;
// raising the resistance's own factor (x 1.3) never lowers the utilisation
// and raises it where a resistance in front was counted (before, it changed
// nothing); and the counted resistance (design) is never above what the
// ground in front can give by the report's own resultants
// (soilResistanceBound). Summary values to 0.001, forces to 0.01 kN/m.
//
// The driving force itself may fall with gamma_G: on wall 4 (method 9, a
// base inclined 10 degrees) the permanent loads' force along the base
// points to the earth side (the weight's part up the base exceeds the
// thrust's), the variable loads' to the air side, and gamma_G times the
// first gives 6.44 kN/m at 1.35 and 6.28 at 1.5. That is the design effect
// of the actions, not the resistance, and stays out of these relations.
TEST_P(FrontResistanceRelations, FactorsActTheirWayAndTheSoilBoundsTheResistance) {
  const uint64_t seed = GetParam();
  const fs::path folder = programrun::freshFolder("widerstand-wand-" + std::to_string(seed));
  fs::create_directories(folder / "daten");
  buildFrontWall(seed);
  const float taskFactor = CalcParameters.earthResistanceFactor;
  const FrontRun base = calculateFront(folder, "wand");
  if (std::isnan(base.utilisation)) GTEST_SKIP() << "no base sliding utilisation on this wall";
  buildFrontWall(seed);
  PartialFactors.brgPermanentFactor += 0.15f;
  const FrontRun permanent = calculateFront(folder, "wand-gammag");
  buildFrontWall(seed);
  PartialFactors.brgResistanceFactor *= 1.3f;
  const FrontRun resistance = calculateFront(folder, "wand-gammar");
  ASSERT_TRUE(std::isfinite(permanent.utilisation)) << permanent.out;
  ASSERT_TRUE(std::isfinite(resistance.utilisation)) << resistance.out;
  if (std::isfinite(base.counted)) {
    EXPECT_NEAR(permanent.counted, base.counted, kPrintedForce / 2.0) << permanent.out;
  }
  if (permanent.driving >= base.driving - kPrintedForce / 2.0) {
    EXPECT_GE(permanent.utilisation, base.utilisation - 0.001) << base.out << permanent.out;
  }
  EXPECT_GE(resistance.utilisation, base.utilisation - 0.001) << base.out << resistance.out;
  if (base.counted > 0.1 && base.utilisation > 0.01) {
    EXPECT_GT(resistance.utilisation, base.utilisation) << base.out << resistance.out;
  }
  const double bound = soilResistanceBound(base, taskFactor);
  if (std::isfinite(base.counted) && std::isfinite(bound)) {
    EXPECT_LE(base.counted, bound + kPrintedForce) << base.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FrontResistanceRelations, ::testing::ValuesIn(frontSeeds()),
                         [](const ::testing::TestParamInfo<uint64_t>& i) { return "wand" + std::to_string(i.param); });

}  // namespace
