// test-timeout: 300
// The design effect of the actions through "lomavera <task>-c": the checks
// with partial factors on the actions (sliding in the base, bearing, sliding
// in the joints) take gamma_G times the thrust of one earth-pressure pass in
// which the variable loads carry gamma_Q / gamma_G (EN 1997-1, DIN 1054: the
// largest over the trial wedges of gamma_G T_G + gamma_Q T_Q). So the task
// gives the design forces of the same task whose variable loads are
// multiplied by gamma_Q / gamma_G and made permanent (that task has one load
// combination, and its design force is gamma_G times its thrust on any
// reading), and a permanent load added behind the wall never lowers them.
//
// Once the design force was gamma_G T_G + gamma_Q (T_G+Q - T_G) from the
// largest thrusts of the passes without and with the variable loads: a
// permanent load far behind the wall raised T_G more than T_G+Q and moved
// thrust from the factor 1.5 to 1.35. Generated wall 17 under a permanent
// surcharge behind it slid safer under more load (utilisation 1.4179 at 0
// kN/m2, 1.391 at 20), its design force along the base fell (the design H,
// before the resistance in front: 88.06 and 87.11 kN/m at 0 and 20 kN/m2;
// by hand on the wedges of the pass with the weighted loads 88.32, 89.46,
// 90.60 and 92.96 kN/m at 0, 20, 40 and 80 kN/m2; now 88.31, 89.47, 90.63
// and 92.96) and the printed driving forces fell with it (base 53.90, 52.97,
// 51.77, 49.34 kN/m; now 54.14, 55.28, 56.43, 58.72, the figures of the
// task with the weighted loads made permanent). The surcharge now goes up
// to 60 kN/m2: since the first earth-pressure pass walks the wall back on
// its own steps whatever loads part it, wall 17 takes more earth pressure
// from its strip, and at 80 kN/m2 the resultant misses the base, which
// leaves the base checks out.
// Slope stability and settlement are switched off: they do not act on the
// checks compared here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/records/partial_factors.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using reporttext::startsWith;

// What a run printed: exit status, the summary's table of result sets
// (H and V of each set, kN/m) and the report's driving forces ("Treibende
// Kraft (kN/m)": the base, the joint on the foundation, the joint between
// rows 1 and 2, in that order), the earth resistance in front that base
// sliding counts (its line "Erdwiderstand (kN/m)", design, along the base)
// and the base inclination (degrees).
struct DesignActionsRun {
  int exitCode = -1;
  std::string out;
  std::vector<std::pair<double, double>> sets;
  std::vector<double> drivingForces;
  double slidingResistance = NAN;
  // The resistance in front the wall check mobilised for its loads (the
  // first "Resultierende des Erdwiderstands": the foundation joint's), H
  // and V in kN/m.
  double inFrontH = NAN, inFrontV = NAN;
  double baseInclination = 0.0;
};

DesignActionsRun calculateDesignActions(const fs::path& folder, const std::string& name) {
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(p.finished) << name;
  DesignActionsRun r;
  r.exitCode = p.finished ? p.exitCode : -1;
  r.out = p.out + p.err;
  bool table = false;
  for (const std::string& l : reporttext::splitLines(p.out)) {
    if (startsWith(l, "Satz ")) {
      table = true;
      continue;
    }
    const std::vector<std::string> t = reporttext::tokens(l);
    if (!table || t.size() < 5) {
      table = false;
      continue;
    }
    r.sets.push_back({reporttext::number(t[3]), reporttext::number(t[4])});
  }
  const fs::path report = folder / (name + ".rtf");
  bool inFront = false;
  for (const std::string& l : reporttext::lines(testenv::readFile(report.string()))) {
    if (startsWith(l, "# ")) inFront = l == "# Resultierende des Erdwiderstands" && std::isnan(r.inFrontH);
    const std::vector<std::string> t = reporttext::tokens(l);
    if (t.empty()) continue;
    if (startsWith(l, "Treibende Kraft (kN/m)")) r.drivingForces.push_back(reporttext::number(t.back()));
    if (startsWith(l, "Sohlneigung (Grad)")) r.baseInclination = reporttext::number(t.back());
    if (startsWith(l, "Erdwiderstand (kN/m)") && std::isnan(r.slidingResistance))
      r.slidingResistance = reporttext::number(t.back());
    if (inFront && startsWith(l, "Kraft H, V (kN/m)") && std::isnan(r.inFrontH) && t.size() >= 2) {
      r.inFrontH = reporttext::number(t[t.size() - 2]);
      r.inFrontV = reporttext::number(t.back());
    }
  }
  fs::remove(report);
  fs::remove(folder / "lmvaerge.dat");
  return r;
}

// Generated wall 17 (bearing method 6, DIN 1054: gamma_G 1.35, gamma_Q 1.5;
// a variable line load and strip behind the wall) under a permanent
// surcharge of q kN/m2 over 10 m from the outline's last point towards the
// earth, the earth resistance in front switched on (passive, factor 0.5 as
// the sliding relation of switched_off_resistance_test takes it). With
// `weighted` its variable loads are multiplied by gamma_Q / gamma_G and made
// permanent.
void buildWallSeventeen(float q, bool weighted) {
  plausible::makePlausibleWall(17);
  float xEnd = GroundPoints.outlineX[1];
  for (int k = 1; k <= WallModel.outlineCount; ++k) xEnd = std::max(xEnd, GroundPoints.outlineX[k]);
  const int n = SoilLayers.boundaryPointCount[0];
  const float end = SoilLayers.boundaryX(0, n);
  if (end < xEnd + 10.0f) fixture::drawLinesFurther(xEnd + 10.0f - end);
  fixture::setSurfaceLoad(LoadTables.surfaceLoadCount + 1, xEnd, xEnd + 10.0f, q, q, kPermanentLoad);
  if (CalcOptions.earthResistance == 1) CalcOptions.earthResistance = 2;
  if (!(CalcParameters.earthResistanceFactor > 0.0f)) CalcParameters.earthResistanceFactor = 0.5f;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.settlementCheckOn = kNo;
  if (!weighted) return;
  const float w = PartialFactors.brgVariableFactor / PartialFactors.brgPermanentFactor;
  LoadTablesRecord& L = LoadTables;
  for (int i = 1; i <= L.lineLoadCount; ++i) {
    if (L.lineLoadFlag[i] != kVariableLoad) continue;
    L.lineLoadValue[i] *= w;
    L.lineLoadFlag[i] = kPermanentLoad;
  }
  for (int i = 1; i <= L.surfaceLoadCount; ++i) {
    if (L.surfaceLoadFlag[i] != kVariableLoad) continue;
    L.surfaceLoadValue(i, kLoadStart) *= w;
    L.surfaceLoadValue(i, kLoadEnd) *= w;
    L.surfaceLoadFlag[i] = kPermanentLoad;
  }
}

// One unit of a printed force's last digit, twice.
constexpr double kPrintedForce = 0.02;

TEST(DesignActions, AreGammaGTimesTheThrustOfTheWeightedVariableLoadsAndRiseWithAPermanentLoad) {
  const fs::path folder = programrun::freshFolder("bemessungswerte");
  fs::create_directories(folder / "daten");
  std::vector<double> before;
  for (const float q : {0.0f, 20.0f, 40.0f, 60.0f}) {
    SCOPED_TRACE(testing::Message() << "wall 17, q " << q << " kN/m2");
    buildWallSeventeen(q, false);
    ASSERT_EQ(CalcOptions.bearingMethod, 6);
    ASSERT_EQ(PartialFactors.brgPermanentFactor, 1.35f);
    ASSERT_EQ(PartialFactors.brgVariableFactor, 1.5f);
    const float gammaG = PartialFactors.brgPermanentFactor;
    const std::string tag = std::to_string(static_cast<int>(q));
    const DesignActionsRun task = calculateDesignActions(folder, "q" + tag);
    buildWallSeventeen(q, true);
    const DesignActionsRun weighted = calculateDesignActions(folder, "q" + tag + "-gewichtet");
    ASSERT_EQ(task.exitCode, weighted.exitCode) << task.out << weighted.out;
    ASSERT_EQ(task.drivingForces.size(), 3u) << task.out;
    ASSERT_EQ(weighted.drivingForces.size(), 3u) << weighted.out;
    ASSERT_GE(weighted.sets.size(), 2u) << weighted.out;
    // The base, the joint on the foundation, the joint between rows 1 and 2.
    for (size_t i = 0; i < 3; ++i)
      EXPECT_NEAR(task.drivingForces[i], weighted.drivingForces[i], kPrintedForce / 2.0) << "driving force " << i + 1;
    // By hand: the force along the base before the resistance in front,
    // gamma_G times that of the weighted task's foundation resultant (set 2,
    // the resistance in front taken off; H and V printed to 0.01 kN/m) and
    // of the resistance along the base it had taken off (the weighted
    // task's resultant in front, which the pass of the design actions
    // mobilised alike), on a base rising 3 degrees towards the air side.
    // (Base sliding counts the resistance in front on the resistance side,
    // its characteristic value over its own factor.)
    ASSERT_NEAR(task.baseInclination, 3.0, 1e-9);
    const double a = task.baseInclination / 180.0 * 3.14159265358979;
    const double H = weighted.sets[1].first + weighted.inFrontH, V = weighted.sets[1].second + weighted.inFrontV;
    ASSERT_TRUE(std::isfinite(task.slidingResistance)) << task.out;
    ASSERT_TRUE(std::isfinite(weighted.inFrontH) && std::isfinite(weighted.inFrontV)) << weighted.out;
    EXPECT_NEAR(task.drivingForces[0], gammaG * (H * std::cos(a) - V * std::sin(a)), 2.0 * kPrintedForce);
    for (size_t i = 0; i < before.size() && i < 3; ++i)
      EXPECT_GE(task.drivingForces[i], before[i]) << "driving force " << i + 1;
    before = task.drivingForces;
  }
}

}  // namespace
