// test-timeout: 600
// Sliding in the base of a base that carries a horizontal force, through
// "lomavera <task>-c":
//  - where the foundation's front corner stands above the ground in front
//    (the ground far below the base), no check of the base can be made:
//    every method leaves them out with warning 4069 and status 3. A method
//    that stopped before its failure ground line (method 3 with its load
//    inclination beyond Pregl's tables, method 9 with its own ground line)
//    once worked on a base whose front end was lowered onto the ground far
//    below: a base turned by some 80 degrees carried the whole resultant
//    along itself, and printed a sliding safety of 0.000 or a driving force
//    above the resultant;
//  - where the failure bodies came through only in a variant the method's
//    rules keep apart from the governing case (the true ground, where the
//    ground at the base level found no body), the governing case stayed
//    empty and every output said "Keine Gleitbeanspruchung" (status 3, a
//    blank field 3) on a base carrying H 6 to 15 kN/m. Reference: the
//    friction on a level base by hand from the forces on the base that
//    the summary lists (DIN 1054 / EN 1997-1: T <= N tan delta_s), a
//    global safety tan delta_s V / H, a utilisation gamma_G H / (V tan
//    delta_s / gamma_Gl);
//  - on generated walls with the ground in front dropped steeply, under
//    every bearing method: a level base whose set carries a horizontal
//    force gets a sliding value (a number, not 0), unless the checks of the
//    base were left out with their reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "app/results_line.h"
#include "kit/base/cp1252.h"
#include "model/geometry/interpolate_linear.h"
#include "model/outline/wall_outline.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;
using reporttext::tokens;

constexpr double kPiLoadedBase = 3.14159265358979;

struct LoadedBaseRun {
  int status = -1;
  std::string out;
  std::string line;  // the results line
  Lines report;
};

// The task in the records written into a fresh folder `name` and calculated.
LoadedBaseRun calculateLoadedBase(const std::string& name) {
  const fs::path folder = programrun::freshFolder(name);
  fs::create_directories(folder / "daten");
  TaskPaths.taskPath = cp1252::fromUtf8((folder / "aufgabe.lmv").string());
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun p = programrun::runProgram("aufgabe.lmv-c", folder, 240000);
  LoadedBaseRun r;
  r.status = p.finished ? p.exitCode : -2;
  r.out = p.out;
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (fs::exists(folder / "aufgabe.rtf")) r.report = reporttext::lines(testenv::readFile((folder / "aufgabe.rtf").string()));
  return r;
}

// H and V (kN/m) of result set `set` in the summary's table; NaN when absent.
std::pair<double, double> setForce(const LoadedBaseRun& r, int set) {
  for (const std::string& l : reporttext::splitLines(r.out)) {
    const Lines t = tokens(l);
    if (t.size() >= 5 && t[0] == std::to_string(set) && t[1] == (set <= 2 ? "1" : set <= 4 ? "2" : "3"))
      return {reporttext::number(t[3]), reporttext::number(t[4])};
  }
  return {NAN, NAN};
}

// The value of "Gleiten Sohle:" ("-" for none, "" without the line).
std::string baseSlidingShown(const LoadedBaseRun& r) {
  for (const std::string& l : reporttext::splitLines(r.out)) {
    if (!startsWith(l, "Gleiten Sohle: ")) continue;
    const Lines t = tokens(l.substr(15));
    return t.size() >= 2 ? t[1] : "?";
  }
  return {};
}

// The number after `label` on the report's first line that starts with it.
double loadedBaseReportValue(const LoadedBaseRun& r, const std::string& label) {
  for (const std::string& l : r.report)
    if (startsWith(l, label)) {
      const Lines t = tokens(l.substr(label.size()));
      if (!t.empty()) return reporttext::number(t.back());
    }
  return NAN;
}

// A message that left the checks of the base out (a resultant off the base,
// the front corner above the ground).
bool baseChecksLeftOut(const LoadedBaseRun& r) {
  for (const char* m : {"Warnung 3522 ", "Warnung 4069 ", "Warnung 4057 ", "Warnung 4058 ", "Warnung 1046 "})
    if (r.out.find(m) != std::string::npos) return true;
  return false;
}

// The ground in front of the wall in the records dropped by `drop` m at
// `slope` degrees, beginning `gap` m in front of the foundation's front
// corner; every lower boundary kept at least 0.3 m per layer below the
// dropped ground and begun where the ground begins; no groundwater.
void dropGroundInFront(float drop, float slope, float gap) {
  SoilLayersRecord& s = SoilLayers;
  const float xf = GroundPoints.outlineX[WallModel.lastWallPoint];
  const int n = s.groundLinePointCount;
  auto groundY = [&](float x) {
    for (int k = 2; k <= n; ++k)
      if (s.groundLineX[k - 1] <= x && x <= s.groundLineX[k])
        return interpolateLinear(s.groundLineY[k - 1], s.groundLineY[k], s.groundLineX[k - 1], s.groundLineX[k], x);
    return s.groundLineY[1];
  };
  const float x1 = xf - gap, y1 = groundY(x1);
  const float x0 = x1 - drop / std::tan(slope * static_cast<float>(kPiLoadedBase) / 180.0f);
  std::vector<fixture::Point> g = {{std::min(s.groundLineX[1], x0 - 5.0f), y1 - drop}, {x0, y1 - drop}, {x1, y1}};
  for (int k = 1; k <= n; ++k)
    if (s.groundLineX[k] > x1 + 0.01f) g.push_back({s.groundLineX[k], s.groundLineY[k]});
  s.groundLinePointCount = s.boundaryPointCount[0] = static_cast<int>(g.size());
  for (size_t i = 0; i < g.size(); ++i) {
    s.groundLineX[static_cast<int>(i) + 1] = s.boundaryX(0, static_cast<int>(i) + 1) = g[i].first;
    s.groundLineY[static_cast<int>(i) + 1] = s.boundaryY(0, static_cast<int>(i) + 1) = g[i].second;
  }
  fixture::beginLinesAt(g[0].first);
  for (int b = 1; b <= s.layerCount; ++b) {
    const int m = s.boundaryPointCount[b];
    if (m < 1) continue;
    for (int k = 1; k <= m; ++k) s.boundaryY(b, k) = std::min(s.boundaryY(b, k), y1 - drop - 0.3f * static_cast<float>(b));
    if (s.boundaryX(b, 1) > g[0].first + 0.001f && m < kPolylinePoints) {
      for (int k = m; k >= 1; --k) {
        s.boundaryX(b, k + 1) = s.boundaryX(b, k);
        s.boundaryY(b, k + 1) = s.boundaryY(b, k);
      }
      s.boundaryX(b, 1) = g[0].first;
      s.boundaryPointCount[b] = m + 1;
    }
  }
  CalcOptions.groundwaterOn = kNo;
}

}  // namespace

// The sample wall on a base 1 m wide inclined by 10 degrees, its ground in
// front 6 m below the base: the ground meets the wall only at its front
// face, running below the foundation's front corner (seating the base's
// front end on it would tilt the base by some 80 degrees).
TEST(BaseSlidingLoaded, FrontCornerAboveTheGroundLeavesTheBaseChecksOutUnderEveryMethod) {
  for (int method = 1; method <= 9; ++method) {
    SCOPED_TRACE("method " + std::to_string(method));
    TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    WallElements.foundationBaseInclination = 10.0f;
    buildWallOutline();
    fixture::setGround("(0 3.5, 8.9 3.5, 9.3 10, 10.08 12, 15 12)");
    fixture::setGroundLine("(0 3.5, 8.9 3.5, 9.3 10, 10.08 12, 15 12)");
    CalcOptions.bearingMethod = method;
    const LoadedBaseRun r = calculateLoadedBase("ecke-ueber-gelaende-" + std::to_string(method));
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_NE(r.out.find("Warnung 4069 "), std::string::npos) << r.out;
    EXPECT_EQ(baseSlidingShown(r), "-") << r.out;
    EXPECT_EQ(resultsline::field(r.line, 3), "") << r.line;
  }
}

// Generated walls whose bodies form only on the true ground: seed 351 as
// generated (method 5, a body-less level-ground variant, warning 1026), and
// seeds 180 and 28 with the ground in front dropped 3 m at 55 degrees from
// 0.3 m before the front corner (methods 2 and 3, warning 1042). Each base
// is level and carries H in both sets.
TEST(BaseSlidingLoaded, GovernedOnlyByTheTrueGroundStillSlides) {
  struct Case {
    uint64_t seed;
    bool drop;
  };
  for (const Case c : {Case{351, false}, Case{180, true}, Case{28, true}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    plausible::makePlausibleWall(c.seed);
    if (c.drop) dropGroundInFront(3.0f, 55.0f, 0.3f);
    ASSERT_EQ(WallElements.foundationBaseInclination, 0.0f);
    const int method = CalcOptions.bearingMethod;
    const double tanDelta = std::tan(WallModel.baseFrictionAngle * kPiLoadedBase / 180.0);
    const LoadedBaseRun r = calculateLoadedBase("wahres-gelaende-" + std::to_string(c.seed));
    ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out;
    const std::string shown = baseSlidingShown(r);
    ASSERT_FALSE(shown.empty() || shown == "-") << r.out;
    // The least safe case of the two sets by hand.
    double expected = method <= 3 ? INFINITY : -INFINITY;
    const double permanentH = setForce(r, 1).first;
    for (int set : {1, 2}) {
      const auto [H, V] = setForce(r, set);
      ASSERT_GT(H, 1.0) << r.out;
      if (method <= 3) {
        expected = std::min(expected, tanDelta * V / H);
      } else {
        // DIN 1054: gamma_G H_G + gamma_Q H_Q against V tan delta_s /
        // gamma_Gl, H_G the force of set 1 (without the variable loads) and
        // H_Q what set 2 adds to it.
        const double gG = loadedBaseReportValue(r, "Ständige Einwirkungen"), gGl = loadedBaseReportValue(r, "Gleitwiderstand  ");
        const double gQ = loadedBaseReportValue(r, "Veränderliche Einwirkungen");
        ASSERT_FALSE(std::isnan(gG) || std::isnan(gGl) || std::isnan(gQ));
        const double design = gG * permanentH + gQ * (H - permanentH);
        expected = std::max(expected, design / (V * tanDelta / gGl));
      }
    }
    EXPECT_NEAR(std::stod(shown), expected, 0.005 * expected) << r.out;
    EXPECT_NEAR(reporttext::number(resultsline::field(r.line, 3)), std::stod(shown), 0.0051) << r.line;
  }
}

// Generated walls with the ground in front dropped steeply (2 to 4.5 m at
// 50 to 75 degrees, from 0.2 m before the front corner), each under a
// bearing method of the seed's own turn.
TEST(BaseSlidingLoaded, EveryLoadedLevelBaseOfGeneratedWallsGetsItsValue) {
  int judged = 0;
  for (uint64_t seed = 170; seed < 190; ++seed) {
    plausible::makePlausibleWall(seed);
    const float drop = 2.0f + 0.25f * static_cast<float>(seed % 11);
    const float slope = 50.0f + 5.0f * static_cast<float>(seed % 6);
    dropGroundInFront(drop, slope, 0.2f);
    CalcOptions.bearingMethod = 1 + static_cast<int>(seed % 9);
    CalcOptions.slidingCheckOn = kYes;
    const bool level = WallElements.foundationBaseInclination == 0.0f;
    const LoadedBaseRun r = calculateLoadedBase("steiles-gelaende-" + std::to_string(seed));
    if (r.status != 0 && r.status != 3 && r.status != 4) continue;  // refused with its error
    if (!level || baseChecksLeftOut(r)) continue;
    const double H = std::max(std::fabs(setForce(r, 1).first), std::fabs(setForce(r, 2).first));
    if (!(H >= 0.01) || setForce(r, 1).first < 0.0 || setForce(r, 2).first < 0.0) continue;
    ++judged;
    const std::string shown = baseSlidingShown(r);
    EXPECT_TRUE(!shown.empty() && shown != "-" && shown != "0.000")
        << "seed " << seed << " method " << CalcOptions.bearingMethod << ": \"" << shown << "\"\n"
        << r.out;
  }
  EXPECT_GE(judged, 5);
}
