// test-timeout: 600
// Every case of sliding in the base is weighed, through "lomavera <task>-c":
//  - under the methods whose sliding gives two utilisations, the case
//    without the variable loads is a case of its own: a variable load on
//    the crown presses the base and adds friction, so the task without it
//    slides the more. The sample under method 9 with 80 kN/m on the crown
//    printed 0.30 in field 3 (level base), 0.01 (base at 5 degrees) and
//    nothing (10 degrees) where the task with the load deleted gives 0.63,
//    0.43 and 0.23; by hand on the level base, with two thirds of the
//    soil's phi (30 degrees) under the base, gamma_G H / (V tan(2/3 phi) /
//    gamma_Gl + E_p,k / gamma_Ep) = 15.62 / (15.67 + 9.28) = 0.626;
//  - under method 8 an inclined base whose front edge lies higher is also
//    checked in the horizontal plane through its lower edge, which carries
//    the horizontal force whether or not the force along the base points to
//    the air side. On generated walls whose force along the base is not
//    positive the plane was dropped with the rest: "Keine
//    Gleitbeanspruchung", field 3 blank, status 0. Reference: by hand
//    gamma_G H_G + gamma_Q H_Q against (V tan phi + c A) / gamma_Gl + E_p,d
//    (DIN 1054 / EN 1997-1 6.5.3), phi and c of the soil under the base,
//    A the base's horizontal length, H and V from the summary's table,
//    E_p,d the report's earth resistance of the plane;
//  - a joint without sliding load prints neither its sliding resistance nor
//    its driving force: no head stands without its value.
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
#include "model/outline/wall_outline.h"
#include "model/records/output_options.h"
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

constexpr double kPiSlidingCases = 3.14159265358979;

struct SlidingCaseRun {
  int status = -1;
  std::string out;
  std::string line;  // the results line
  Lines report;
};

// The task in the records written into a fresh folder `name` and calculated.
SlidingCaseRun calculateSlidingCase(const std::string& name) {
  const fs::path folder = programrun::freshFolder(name);
  fs::create_directories(folder / "daten");
  TaskPaths.taskPath = cp1252::fromUtf8((folder / "aufgabe.lmv").string());
  EXPECT_TRUE(writeTaskFile());
  const programrun::ProgramRun p = programrun::runProgram("aufgabe.lmv-c", folder, 240000);
  SlidingCaseRun r;
  r.status = p.finished ? p.exitCode : -2;
  r.out = p.out;
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (fs::exists(folder / "aufgabe.rtf")) r.report = reporttext::lines(testenv::readFile((folder / "aufgabe.rtf").string()));
  return r;
}

// H and V (kN/m) of result set `set` (1 or 2) in the summary's table; NaN
// when absent.
std::pair<double, double> slidingSetForce(const SlidingCaseRun& r, int set) {
  for (const std::string& l : reporttext::splitLines(r.out)) {
    const Lines t = tokens(l);
    if (t.size() >= 5 && t[0] == std::to_string(set) && t[1] == "1")
      return {reporttext::number(t[3]), reporttext::number(t[4])};
  }
  return {NAN, NAN};
}

// The summary's line "Gleiten Sohle: ..." without its head ("" when none).
std::string slidingSummary(const SlidingCaseRun& r) {
  for (const std::string& l : reporttext::splitLines(r.out))
    if (startsWith(l, "Gleiten Sohle: ")) return l.substr(15);
  return {};
}

// The lines of the report's section "Gleiten in der Sohlfuge" up to the
// next heading.
Lines slidingSection(const SlidingCaseRun& r) {
  Lines out;
  bool in = false;
  for (const std::string& l : r.report) {
    if (startsWith(l, "# ")) {
      if (in) break;
      in = startsWith(l, "# Gleiten in der Sohlfuge");
      continue;
    }
    if (in && !l.empty()) out.push_back(l);
  }
  return out;
}

// The last number on the first line of `lines` from `from` on that starts
// with `label`; NaN when none.
double slidingValueAfter(const Lines& lines, size_t from, const std::string& label) {
  for (size_t i = from; i < lines.size(); ++i)
    if (startsWith(lines[i], label)) {
      const Lines t = tokens(lines[i].substr(label.size()));
      if (!t.empty()) return reporttext::number(t.back());
    }
  return NAN;
}

// The index of the first line of `lines` that starts with `label`, or the
// size when none.
size_t slidingLineIndex(const Lines& lines, const std::string& label, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (startsWith(lines[i], label)) return i;
  return lines.size();
}

// The number after `label` on the report's first line that starts with it.
double slidingReportValue(const SlidingCaseRun& r, const std::string& label) {
  return slidingValueAfter(r.report, 0, label);
}

// The sample under method 9 with its base inclined by `degrees`, and a
// variable vertical load of `load` kN/m on the crown (none for 0).
void sampleOnCrown(float degrees, float load, int method = 9) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = method;
  WallElements.foundationBaseInclination = degrees;
  buildWallOutline();
  if (load == 0.0f) return;
  CalcOptions.wallLoadsOn = kYes;
  CalcOptions.variableLoadsOn = kYes;
  const int k = ++LoadTables.wallLoadCount;
  LoadTables.wallLoadX[k] = 9.78f;
  LoadTables.wallLoadY[k] = 12.0f;
  LoadTables.wallLoadForce(k, kLoadH) = 0.0f;
  LoadTables.wallLoadForce(k, kLoadV) = load;
  LoadTables.wallLoadFlag[k] = 1;
}

}  // namespace

// Field 3, the summary and the report's case without the variable loads of
// the sample with 80 kN/m on its crown against the same task with the load
// deleted, on a level base and on bases at 5 and 10 degrees (at 10 degrees
// the load leans the force along the base to the earth side: the case with
// it carries no sliding load along the base).
TEST(BaseSlidingCases, TwoUtilisationsWeighTheCaseWithoutTheVariableLoads) {
  struct Case {
    float degrees;
    double withoutLoad;  // field 3 of the task with the load deleted, as printed
  };
  for (const Case c : {Case{0.0f, 0.63}, Case{5.0f, 0.43}, Case{10.0f, 0.23}}) {
    SCOPED_TRACE("base at " + std::to_string(c.degrees) + " degrees");
    sampleOnCrown(c.degrees, 0.0f);
    const SlidingCaseRun bare = calculateSlidingCase("krone-ohne-" + std::to_string(static_cast<int>(c.degrees)));
    ASSERT_EQ(bare.status, 0) << bare.out;
    const double reference = reporttext::number(resultsline::field(bare.line, 3));
    EXPECT_NEAR(reference, c.withoutLoad, 0.006) << bare.line;

    sampleOnCrown(c.degrees, 80.0f);
    const SlidingCaseRun loaded = calculateSlidingCase("krone-80-" + std::to_string(static_cast<int>(c.degrees)));
    ASSERT_EQ(loaded.status, 0) << loaded.out;
    EXPECT_NEAR(reporttext::number(resultsline::field(loaded.line, 3)), reference, 0.0051) << loaded.line;
    const std::string summary = slidingSummary(loaded);
    EXPECT_NE(summary.find("(ohne veränderliche Lasten)"), std::string::npos) << loaded.out;
    EXPECT_NEAR(reporttext::number(tokens(summary).at(1)), reference, 0.0051) << loaded.out;

    // The sliding section lists the case under its caption with both
    // utilisations of the task without the load.
    const Lines section = slidingSection(loaded);
    const Lines bareSection = slidingSection(bare);
    const size_t caption = slidingLineIndex(section, "Ohne veränderliche Lasten:");
    ASSERT_LT(caption, section.size()) << loaded.out;
    for (const char* label : {"Ausnutzung Gleiten (2/3 phi)", "Ausnutzung Gleiten "}) {
      const double own = slidingValueAfter(section, caption, label);
      EXPECT_NEAR(own, slidingValueAfter(bareSection, 0, label), 0.0051) << label;
    }
  }
  // By hand on the level base, the task without the load: the permanent
  // loads give H 11.57 kN/m before the resistance in front (the base's 0.13
  // and the 11.44 the wall check mobilised in front) and V 47.36 kN/m; the
  // soil in front gives 12.99 kN/m at the task's factor 0.5; gamma_G 1.35,
  // gamma_Gl 1.1, gamma_Ep 1.4.
  const double pi = kPiSlidingCases;
  const double hand = 1.35 * (0.13 + 11.44) / (47.36 * std::tan(20.0 * pi / 180.0) / 1.1 + 12.99 / 1.4);
  sampleOnCrown(0.0f, 80.0f);
  const SlidingCaseRun loaded = calculateSlidingCase("krone-80-hand");
  const std::string summary = slidingSummary(loaded);
  ASSERT_GE(tokens(summary).size(), 2u) << loaded.out;
  EXPECT_NEAR(reporttext::number(tokens(summary)[1]), hand, 0.003) << loaded.out;
}

// Method 8 on the sample's base at 5 degrees with 80 kN/m on the crown,
// where the base is checked along itself and in the horizontal plane
// through its lower edge: field 3 and the summary show the case without the
// load (0.425) as the task with the load deleted shows it.
TEST(BaseSlidingCases, MethodEightWeighsThePlaneOfTheCaseWithoutTheVariableLoads) {
  sampleOnCrown(5.0f, 0.0f, 8);
  const SlidingCaseRun bare = calculateSlidingCase("ebene-krone-ohne");
  ASSERT_EQ(bare.status, 0) << bare.out;
  sampleOnCrown(5.0f, 80.0f, 8);
  const SlidingCaseRun loaded = calculateSlidingCase("ebene-krone-80");
  ASSERT_EQ(loaded.status, 0) << loaded.out;
  const double reference = reporttext::number(resultsline::field(bare.line, 3));
  ASSERT_FALSE(std::isnan(reference)) << bare.line;
  EXPECT_NEAR(reporttext::number(resultsline::field(loaded.line, 3)), reference, 0.0051) << loaded.out;
  const std::string summary = slidingSummary(loaded);
  EXPECT_NE(summary.find("(ohne veränderliche Lasten)"), std::string::npos) << loaded.out;
  EXPECT_NEAR(reporttext::number(tokens(summary).at(1)), reporttext::number(tokens(slidingSummary(bare)).at(1)), 0.0005)
      << loaded.out;
}

namespace {

// The lower boundary of layer `k` (boundary k of the records) at x; NaN
// where it does not reach x.
double slidingBoundaryAt(int k, double x) {
  const SoilLayersRecord& s = SoilLayers;
  for (int j = 2; j <= s.boundaryPointCount[k]; ++j) {
    const double x1 = s.boundaryX(k, j - 1), x2 = s.boundaryX(k, j);
    if (x1 <= x && x <= x2 && x2 > x1)
      return s.boundaryY(k, j - 1) + (s.boundaryY(k, j) - s.boundaryY(k, j - 1)) * (x - x1) / (x2 - x1);
  }
  return NAN;
}

// The layer at (x, y): the first whose lower boundary lies at or below y;
// 0 when none.
int slidingLayerAt(double x, double y) {
  for (int k = 1; k <= SoilLayers.layerCount; ++k) {
    const double b = slidingBoundaryAt(k, x);
    if (!std::isnan(b) && b <= y) return k;
  }
  return 0;
}

}  // namespace

// Generated walls under method 8 whose inclined base takes a force along
// it that does not point to the air side (the load leans to the earth side
// of the base normal), while the base carries a horizontal force: field 3,
// the summary and the report's sliding section give the plane through the
// lower edge, at the hand figure.
TEST(BaseSlidingCases, PlaneThroughTheLowerEdgeIsCheckedWithoutForceAlongTheBase) {
  int judged = 0;
  for (const uint64_t seed : {9256u, 9042u, 9070u, 9286u}) {
    const std::string what = "seed " + std::to_string(seed) + ": " + plausible::makePlausibleWall(seed);
    SCOPED_TRACE(what);
    CalcOptions.bearingMethod = 8;
    CalcOptions.slidingCheckOn = kYes;
    OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
    ASSERT_GT(WallElements.foundationBaseInclination, 0.0f);
    const SlidingCaseRun r = calculateSlidingCase("ebene-" + std::to_string(seed));
    ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out;
    ASSERT_EQ(r.out.find("Warnung 3522 "), std::string::npos) << r.out;
    const Lines section = slidingSection(r);
    const size_t plane = slidingLineIndex(section, "Gleiten in der waagrechten Ebene");
    ASSERT_LT(plane, section.size()) << r.out;
    // The report's summary of the results shows the plane as well.
    EXPECT_EQ(std::count_if(r.report.begin(), r.report.end(),
                            [](const std::string& l) { return startsWith(l, "Gleiten in der waagrechten Ebene"); }),
              2)
        << r.out;
    const double shown = reporttext::number(resultsline::field(r.line, 3));
    ASSERT_FALSE(std::isnan(shown)) << r.line << "\n" << r.out;
    const std::string summary = slidingSummary(r);
    ASSERT_GE(tokens(summary).size(), 2u) << r.out;
    const double summaryValue = reporttext::number(tokens(summary)[1]);
    EXPECT_NEAR(summaryValue, shown, 0.0051) << r.out;

    // The hand figure: the soil under the base one layer along its length.
    const double xs[2] = {GroundPoints.outlineX[WallModel.lastWallPoint], GroundPoints.outlineX[WallModel.firstWallPoint]};
    const double ys[2] = {GroundPoints.outlineY[WallModel.lastWallPoint], GroundPoints.outlineY[WallModel.firstWallPoint]};
    const int layer = slidingLayerAt(0.5 * (xs[0] + xs[1]), 0.5 * (ys[0] + ys[1]) - 0.01);
    if (layer != slidingLayerAt(xs[0] + 0.01, ys[0] - 0.01) || layer != slidingLayerAt(xs[1] - 0.01, ys[1] - 0.01) || layer < 1)
      continue;
    const double phi = SoilLayers.parameters(layer, kSoilPhi) * kPiSlidingCases / 180.0;
    const double c = SoilLayers.parameters(layer, kSoilC);
    const double gG = slidingReportValue(r, "Ständige Einwirkungen");
    const double gQ = slidingReportValue(r, "Veränderliche Einwirkungen");
    const double gGl = slidingReportValue(r, "Gleitwiderstand  ");
    ASSERT_FALSE(std::isnan(gG) || std::isnan(gQ) || std::isnan(gGl)) << r.out;
    const double earth = slidingValueAfter(section, plane, "Erdwiderstand");
    ASSERT_FALSE(std::isnan(earth)) << r.out;
    double expected = -INFINITY;
    const double permanentH = slidingSetForce(r, 1).first;
    for (int set : {1, 2}) {
      const auto [H, V] = slidingSetForce(r, set);
      ASSERT_GT(H, 0.01) << r.out;
      const double design = gG * permanentH + gQ * (H - permanentH);
      expected = std::max(expected, design / ((V * std::tan(phi) + c * (xs[1] - xs[0])) / gGl + earth));
    }
    ++judged;
    EXPECT_NEAR(summaryValue, expected, 0.01 * expected + 0.0005) << r.out;
  }
  EXPECT_GE(judged, 2);
}

// Generated walls whose joints carry no sliding load in a case (seed 9029
// under method 8, 9042 under method 5): the joint's lines "Gleitwiderstand
// (kN/m)" and "Treibende Kraft (kN/m)" stand with their values or not at
// all; the head once stood alone above "Keine Gleitbeanspruchung".
TEST(BaseSlidingCases, NoDrivingForceHeadWithoutItsValue) {
  struct Case {
    uint64_t seed;
    int method;
  };
  int without = 0;
  for (const Case c : {Case{9029, 8}, Case{9042, 5}}) {
    const std::string what = "seed " + std::to_string(c.seed) + ": " + plausible::makePlausibleWall(c.seed);
    SCOPED_TRACE(what);
    CalcOptions.bearingMethod = c.method;
    const SlidingCaseRun r = calculateSlidingCase("treibend-" + std::to_string(c.seed));
    ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out;
    for (const std::string& l : r.report) {
      without += startsWith(l, "Keine Gleitbeanspruchung");
      for (const char* head : {"Treibende Kraft (kN/m)", "Gleitwiderstand (kN/m)"}) {
        if (!startsWith(l, head)) continue;
        const Lines t = tokens(l.substr(std::string(head).size()));
        EXPECT_TRUE(!t.empty() && !std::isnan(reporttext::number(t.back()))) << "\"" << l << "\"";
      }
    }
  }
  EXPECT_GT(without, 0);
}
