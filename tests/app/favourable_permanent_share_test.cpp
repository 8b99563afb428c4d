// test-timeout: 600
// A permanent action that acts favourably on a check takes the factor 1, not
// gamma_G (EN 1990 6.4.3, DIN 1054: gamma_G,inf = 1.0), through "lomavera
// <task>-c". The design effect of each trial wedge is max(gamma_G T_G, T_G) +
// gamma_Q T_Q, and of the force along the base max(gamma_G, 1) times its
// permanent part plus gamma_Q times its variable part: so raising gamma_G
// never lowers the driving force of a joint or of the base, and never makes
// sliding or overturning safer.
//
// Once the pass of the design actions took gamma_G times its largest wedge
// thrust as it stood. With cohesion the wedge that governs under the design
// loads may carry a negative permanent share, which gamma_G then multiplied
// as if it were unfavourable: generated wall 5 under bearing method 6 slid
// on its joint with a utilisation of 0.299 at gamma_G 1.35 and 0.281 at 1.5.
// On an inclined base the wall's weight pulls the force along the base
// towards the earth side, and gamma_G times it lowered the driving force:
// generated wall 4 under method 9 with its base inclined 10 degrees, 6.44
// kN/m at gamma_G 1.35 and 6.28 at 1.5.
//
// The earth resistance in front is switched off (its design value is a
// resistance of its own, not an action), and so are slope stability and
// settlement, which these checks do not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/results_line.h"
#include "model/outline/wall_outline.h"
#include "model/methods/bearing_methods.h"
#include "model/records/partial_factors.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFavourableShareNoResistance = 1;  // the earth-resistance choice "keiner"

// The checks read from the results line: sliding in the base (3), sliding
// and overturning of the joint on the foundation (7, 8) and of the joint
// between rows 1 and 2 (10, 11). Under methods 5 to 9 sliding is a
// utilisation (raising gamma_G must not lower it), overturning a safety
// (raising gamma_G must not raise it).
struct FieldOfFavourableShare {
  int number;
  bool utilisation;
  const char* name;
};
constexpr FieldOfFavourableShare kFavourableShareFields[] = {
    {3, true, "Gleiten Sohle"},         {7, true, "Gleiten Fuge Fundament"},
    {8, false, "Kippen Fuge Fundament"}, {10, true, "Gleiten Fuge 1-2"},
    {11, false, "Kippen Fuge 1-2"}};

// What a run gave: its results line and the report's driving forces
// ("Treibende Kraft (kN/m)": base, joint on the foundation, joint 1-2).
struct FavourableShareRun {
  int exitCode = -1;
  std::string line;
  std::string out;
  std::vector<double> drivingForces;
};

// Generated wall `seed` under bearing method `method` with gamma_G `gammaG`;
// a base inclination `baseInclination` in degrees where it is not NAN; a
// cohesion of at least 5 kN/m2 in every layer.
void buildFavourableShareWall(uint64_t seed, int method, float gammaG, float baseInclination) {
  plausible::makePlausibleWall(seed);
  CalcOptions.bearingMethod = method;
  CalcOptions.earthResistance = kFavourableShareNoResistance;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  CalcOptions.bearingCheckOn = kYes;
  CalcOptions.slidingCheckOn = kYes;
  CalcOptions.overturningCheckOn = kYes;
  for (int i = 1; i <= SoilLayers.layerCount; ++i)
    if (SoilLayers.parameters(i, kSoilC) < 5.0f) SoilLayers.parameters(i, kSoilC) = 5.0f;
  if (!std::isnan(baseInclination)) {
    WallElements.foundationBaseInclination = baseInclination;
    buildWallOutline();
  }
  PartialFactors.brgPermanentFactor = gammaG;
}

FavourableShareRun calculateFavourableShare(const fs::path& folder, const std::string& name) {
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(p.finished) << name;
  FavourableShareRun r;
  r.exitCode = p.finished ? p.exitCode : -1;
  r.out = p.out + p.err;
  const std::string text = testenv::readFile((folder / "lmvaerge.dat").string());
  r.line = text.substr(0, text.find('\n'));
  const fs::path report = folder / (name + ".rtf");
  for (const std::string& l : reporttext::lines(testenv::readFile(report.string()))) {
    const std::vector<std::string> t = reporttext::tokens(l);
    if (!t.empty() && reporttext::startsWith(l, "Treibende Kraft (kN/m)"))
      r.drivingForces.push_back(reporttext::number(t.back()));
  }
  fs::remove(report);
  fs::remove(folder / "lmvaerge.dat");
  return r;
}

// The wall's runs at the rising gamma_G of `gammas`: no check of the fields
// above gets safer, and no printed driving force falls (each within one unit
// of its last printed digit). A blank field, or 0.00 in an overturning field
// (no overturning moment), is not compared; a task the program cannot
// calculate (exit status 1: the ground line too short in front for the
// failure body of a method) ends the series. Returns the pairs of runs
// compared.
int noCheckSaferWithGammaG(uint64_t seed, int method, float baseInclination, const std::vector<float>& gammas) {
  const fs::path folder = programrun::freshFolder("gamma-g-" + std::to_string(seed) + "-" + std::to_string(method));
  fs::create_directories(folder / "daten");
  FavourableShareRun before;
  int compared = 0;
  for (size_t k = 0; k < gammas.size(); ++k) {
    SCOPED_TRACE(testing::Message() << "wall " << seed << ", method " << method << ", gamma_G " << gammas[k]);
    buildFavourableShareWall(seed, method, gammas[k], baseInclination);
    const FavourableShareRun run = calculateFavourableShare(folder, "g" + std::to_string(k));
    if (run.exitCode == 1) return compared;
    EXPECT_GE(run.line.size(), 110u) << run.out;
    if (k > 0) {
      ++compared;
      for (const FieldOfFavourableShare& f : kFavourableShareFields) {
        const std::string a = resultsline::field(before.line, f.number), b = resultsline::field(run.line, f.number);
        if (a.empty() || b.empty()) continue;
        const double va = std::stod(a), vb = std::stod(b);
        if (!f.utilisation && (va == 0.0 || vb == 0.0)) continue;
        if (f.utilisation)
          EXPECT_GE(vb, va - 0.011) << f.name << "\n" << before.line << "\n" << run.line;
        else
          EXPECT_LE(vb, va + 0.011) << f.name << "\n" << before.line << "\n" << run.line;
      }
      // A driving force not printed as a number (a joint without sliding
      // load) is not compared.
      const size_t forces = std::min(run.drivingForces.size(), before.drivingForces.size());
      for (size_t i = 0; i < forces; ++i) {
        if (std::isnan(run.drivingForces[i]) || std::isnan(before.drivingForces[i])) continue;
        EXPECT_GE(run.drivingForces[i], before.drivingForces[i] - 0.011) << "driving force " << i + 1;
      }
    }
    before = run;
  }
  return compared;
}

struct FavourableShareCase {
  uint64_t seed;
  int method;
  float baseInclination;  // degrees; NAN keeps the wall's own
};

// The walls the fault was found on, named: wall 5 under method 6 (its joint
// on the foundation), wall 4 under method 9 with the base inclined 10
// degrees (the base's driving force).
class FavourableShareNamedWall : public testing::TestWithParam<FavourableShareCase> {};

TEST_P(FavourableShareNamedWall, NoCheckGetsSaferWithGammaG) {
  const FavourableShareCase& c = GetParam();
  EXPECT_EQ(noCheckSaferWithGammaG(c.seed, c.method, c.baseInclination, {1.0f, 1.35f, 1.5f, 1.8f}), 3);
}

INSTANTIATE_TEST_SUITE_P(Walls, FavourableShareNamedWall,
                         testing::Values(FavourableShareCase{5, 6, NAN}, FavourableShareCase{4, 9, 10.0f}),
                         [](const testing::TestParamInfo<FavourableShareCase>& i) {
                           return "wall" + std::to_string(i.param.seed) + "method" + std::to_string(i.param.method);
                         });

// The variable loads of the task in the records multiplied by `factor` and
// made permanent (line and surface loads behind the wall, loads on the wall).
void variableLoadsMadePermanent(float factor) {
  LoadTablesRecord& L = LoadTables;
  for (int i = 1; i <= L.lineLoadCount; ++i) {
    if (L.lineLoadFlag[i] != kVariableLoad) continue;
    L.lineLoadValue[i] *= factor;
    L.lineLoadFlag[i] = kPermanentLoad;
  }
  for (int i = 1; i <= L.surfaceLoadCount; ++i) {
    if (L.surfaceLoadFlag[i] != kVariableLoad) continue;
    L.surfaceLoadValue(i, kLoadStart) *= factor;
    L.surfaceLoadValue(i, kLoadEnd) *= factor;
    L.surfaceLoadFlag[i] = kPermanentLoad;
  }
  for (int i = 1; i <= L.wallLoadCount; ++i) {
    if (L.wallLoadFlag[i] != kVariableLoad) continue;
    L.wallLoadForce(i, kLoadH) *= factor;
    L.wallLoadForce(i, kLoadV) *= factor;
    L.wallLoadFlag[i] = kPermanentLoad;
  }
}

// Where the permanent share along a plane is favourable, the design driving
// force is that of the permanent loads at 1 and the variable loads at
// gamma_Q: the driving force of the same task whose variable loads are
// multiplied by gamma_Q and made permanent, calculated at gamma_G 1 (one
// load combination; its design force is its force as it stands), whatever
// gamma_G above 1 the task has. Wall 5 under method 6, the joint on the
// foundation (1.39 kN/m by that task; 1.15 at gamma_G 1.35 and 1.10 at 1.5
// before); wall 4 under method 9 with its base inclined 10 degrees, the
// base (7.06 kN/m; 6.44 and 6.28 before).
struct FavourableForceCase {
  uint64_t seed;
  int method;
  float baseInclination;  // degrees; NAN keeps the wall's own
  size_t force;           // index of "Treibende Kraft": 0 base, 1 joint on the foundation
};

class FavourableDrivingForce : public testing::TestWithParam<FavourableForceCase> {};

TEST_P(FavourableDrivingForce, IsThatOfTheVariableLoadsAtGammaQMadePermanent) {
  const FavourableForceCase& c = GetParam();
  const fs::path folder = programrun::freshFolder("gamma-g-bezug-" + std::to_string(c.seed));
  fs::create_directories(folder / "daten");
  buildFavourableShareWall(c.seed, c.method, 1.0f, c.baseInclination);
  // gamma_Q of the task, which a method with partial factors on the
  // actions applies.
  ASSERT_TRUE(chosenBearingMethod().partialFactors);
  const float gammaQ = PartialFactors.brgVariableFactor;
  ASSERT_GT(gammaQ, 1.0f);
  variableLoadsMadePermanent(gammaQ);
  const FavourableShareRun reference = calculateFavourableShare(folder, "bezug");
  ASSERT_GT(reference.drivingForces.size(), c.force) << reference.out;
  const double expected = reference.drivingForces[c.force];
  ASSERT_GT(expected, 0.0) << reference.out;
  for (const float gammaG : {1.35f, 1.5f, 1.8f}) {
    SCOPED_TRACE(testing::Message() << "gamma_G " << gammaG);
    buildFavourableShareWall(c.seed, c.method, gammaG, c.baseInclination);
    const FavourableShareRun run = calculateFavourableShare(folder, "lasten");
    ASSERT_GT(run.drivingForces.size(), c.force) << run.out;
    EXPECT_NEAR(run.drivingForces[c.force], expected, 0.02) << run.line;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, FavourableDrivingForce,
                         testing::Values(FavourableForceCase{5, 6, NAN, 1}, FavourableForceCase{4, 9, 10.0f, 0}),
                         [](const testing::TestParamInfo<FavourableForceCase>& i) {
                           return "wall" + std::to_string(i.param.seed) + "method" + std::to_string(i.param.method);
                         });

// Generated walls with cohesion under every method with partial factors on
// the actions (5 to 9).
class FavourableShareGeneratedWall : public testing::TestWithParam<uint64_t> {};

TEST_P(FavourableShareGeneratedWall, NoCheckGetsSaferWithGammaG) {
  int compared = 0;
  for (int method = 5; method <= 9; ++method)
    compared += noCheckSaferWithGammaG(GetParam(), method, NAN, {1.0f, 1.35f, 1.5f, 1.8f});
  EXPECT_GT(compared, 0) << "no method calculates the wall";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FavourableShareGeneratedWall, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 17u, 19u),
                         [](const testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
