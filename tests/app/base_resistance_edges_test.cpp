// The earth resistance in front of the foundation at the edges of the base
// checks, through "lomavera <task>-c" in a folder of the test's own. The
// sample with its ground in front raised to 11.5 m (2 m above the base, the
// resistance acting 0.75 m above it) and loads on the wall:
//  - a permanent push low on the foundation puts the permanent resultant,
//    with the resistance the wall check mobilises, a hair before the heel;
//    a variable push high on the wall moves the resultant with the variable
//    loads back to the middle. The bearing check's combination without the
//    variable loads lets the resistance take the whole force along the base
//    (it may take what the variable loads mobilised), which carries the
//    resultant beyond the heel: warning 1046, the checks of the base left
//    out (exit 3, blank fields, "-" in the summary, the report's reason at
//    each of them), the joints and the slip circles kept;
//  - a variable push of 10 kN/m on the wall: in the combination without the
//    variable loads the resistance takes the whole force along the base, and
//    the base sliding counts that force against the friction alone (a
//    safety) or against the friction and the resistance left in front (a
//    utilisation; none is left there), by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/moved_task_files.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "app/results_line.h"
#include "model/records/output_options.h"
#include "model/records/records.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {
bool containsBaseResistanceEdges(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using Lines = std::vector<std::string>;
using reporttext::startsWith;

struct Outputs {
  int exitCode = -1;
  std::string out, err;
  std::string line;  // the results line
  Lines report;
};

// One load on the wall: at (x, y) m, H kN/m (towards the air side), V 0.
struct WallLoad {
  float x, y, H;
  bool variable;
};

// The ground line of the sample with the ground in front raised to 11.5 m.
const std::string kRaisedFront = "(0 11.5, 9.3 11.5, 10.08 12, 15 12)";

// The sample with bearing method `method`, the results summary printed, the
// ground line `ground` and the loads `loads` on the wall; written as
// `name`.lmv into a folder of its own and calculated.
Outputs calculateBaseResistanceEdges(const std::string& name, int method, const std::vector<WallLoad>& loads,
                  const std::string& ground = kRaisedFront) {
  const fs::path folder = programrun::freshFolder(name);
  movedtask::readTask(testenv::sourceDir() + "examples/beispiel.lmv");
  CalcOptions.bearingMethod = method;
  OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
  fixture::setGroundLine(ground);
  fixture::setGround(ground);
  CalcOptions.wallLoadsOn = kYes;
  LoadTables.wallLoadCount = static_cast<int>(loads.size());
  for (size_t i = 0; i < loads.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    LoadTables.wallLoadX[k] = loads[i].x;
    LoadTables.wallLoadY[k] = loads[i].y;
    LoadTables.wallLoadForce(k, kLoadH) = loads[i].H;
    LoadTables.wallLoadForce(k, kLoadV) = 0.0f;
    LoadTables.wallLoadFlag[k] = loads[i].variable ? 1 : 2;
    if (loads[i].variable) CalcOptions.variableLoadsOn = kYes;
  }
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, 240000);
  Outputs o;
  o.exitCode = r.finished ? r.exitCode : -1;
  o.out = r.out;
  o.err = r.err;
  o.line = testenv::readFile((folder / "lmvaerge.dat").string());
  o.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return o;
}



// A number as the outputs print it ("2,21" or "2.21"); NaN when none.
float number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' ? v : NAN;
}

// The index of the first heading that starts with `heading`; the size of
// the report when none.
size_t headingAt(const Outputs& o, const std::string& heading) {
  size_t i = 0;
  while (i < o.report.size() && !startsWith(o.report[i], "# " + heading)) ++i;
  return i;
}

// How many headings `heading` have `text` as the first line with text below
// them.
int headingsFollowedBy(const Outputs& o, const std::string& heading, const std::string& text) {
  int n = 0;
  for (size_t i = 0; i < o.report.size(); ++i) {
    if (o.report[i] != "# " + heading) continue;
    size_t k = i + 1;
    while (k < o.report.size() && o.report[k].empty()) ++k;
    n += k < o.report.size() && o.report[k] == text ? 1 : 0;
  }
  return n;
}

// The last number on the first report line that starts with `label` after
// the first heading that starts with `heading` (after `after` below it, when
// given); NaN when none.
float valueAfter(const Outputs& o, const std::string& heading, const std::string& label,
                 const std::string& after = "") {
  size_t i = headingAt(o, heading);
  if (!after.empty())
    while (i < o.report.size() && o.report[i] != after) ++i;
  for (; i < o.report.size(); ++i)
    if (startsWith(o.report[i], label)) {
      const std::vector<std::string> t = reporttext::tokens(o.report[i].substr(label.size()));
      return t.empty() ? NAN : number(t.back());
    }
  return NAN;
}

// The first number on the first report line that starts with `label` after
// the first heading that starts with `heading`; NaN when none.
float firstAfter(const Outputs& o, const std::string& heading, const std::string& label) {
  for (size_t i = headingAt(o, heading); i < o.report.size(); ++i)
    if (startsWith(o.report[i], label)) {
      const std::vector<std::string> t = reporttext::tokens(o.report[i].substr(label.size()));
      return t.empty() ? NAN : number(t.front());
    }
  return NAN;
}

}  // namespace

TEST(BaseResistanceEdges, ResistanceCarryingTheResultantBeyondTheHeelLeavesTheBaseChecksOut) {
  // The permanent push of 26 kN/m at 9.6 m on the foundation's front face
  // puts result set 1 at about 9.986 m, 12 mm before the heel (9.998 m);
  // the resistance that takes the whole force along the base in the
  // combination without the variable loads moves it about 20 mm further.
  const std::vector<WallLoad> loads = {{9.0f, 9.6f, 26.0f, false}, {9.48f, 11.9f, 20.0f, true}};
  for (int method : {4, 8}) {
    SCOPED_TRACE(method);
    const Outputs o = calculateBaseResistanceEdges("erdwiderstand-ferse", method, loads);
    ASSERT_EQ(o.exitCode, 3) << o.out << o.err;
    EXPECT_TRUE(containsBaseResistanceEdges(o.out, "Warnung 1046 ")) << o.out;
    EXPECT_TRUE(containsBaseResistanceEdges(o.err, "Warnung 1046: ")) << o.err;
    EXPECT_FALSE(containsBaseResistanceEdges(o.out, "Warnung 3522")) << o.out;
    EXPECT_FALSE(containsBaseResistanceEdges(o.out, "Fehler ")) << o.out;
    // Result set 1 of the wall check lies on the base, just before its heel.
    float x1 = NAN;
    for (const std::string& l : reporttext::splitLines(o.out)) {
      const std::vector<std::string> t = reporttext::tokens(l);
      if (t.size() >= 6 && t[0] == "1" && t[1] == "1") x1 = number(t[5]);
    }
    EXPECT_GT(x1, 9.97f);
    EXPECT_LT(x1, 9.998f);
    ASSERT_EQ(o.line.size(), 111u) << o.line;
    EXPECT_FALSE(containsBaseResistanceEdges(o.line, "*")) << o.line;
    // The checks of the base: blank, "-"; the joints and slip circles: values.
    for (int f : {2, 3, 4, 6}) EXPECT_EQ(resultsline::field(o.line, f), "") << f << "\n" << o.line;
    for (int f : {1, 5, 7, 8, 9, 10}) EXPECT_NE(resultsline::field(o.line, f), "") << f << "\n" << o.line;
    for (const std::string& words : {"Grundbruch (Verfahren " + std::to_string(method) + "): -\n",
                                     std::string("Kippen Sohle: -\n"), std::string("Setzung: -\n")})
      EXPECT_TRUE(containsBaseResistanceEdges(o.out, words)) << words << o.out;
    // The reason at each check of the base, in the results chapter and in
    // the results summary.
    const std::string reason = "Nicht berechnet: Resultierende trifft die Sohle nicht (Warnung 1046).";
    EXPECT_EQ(headingsFollowedBy(o, "Grundbruch", reason), 2);
    EXPECT_EQ(headingsFollowedBy(o, "Gleiten in der Sohlfuge", reason), 1);
    EXPECT_EQ(headingsFollowedBy(o, "Setzung", reason), 2);
    EXPECT_EQ(headingAt(o, "Grundbruchwiderstand"), o.report.size());
  }
}

TEST(BaseResistanceEdges, SlidingWhereTheResistanceTakesTheWholeForceCountsTheFriction) {
  // A variable push of 10 kN/m at (9.25, 10.05) m. With it the resistance
  // takes all but a little of the force along the base; without it the
  // resistance the variable load mobilised takes the whole force T0, which
  // the base must then hold by friction: T0 is the force along the base
  // with the variable load (the resultant's H after the resistance plus the
  // resistance's H) less the 10 kN/m, N is V = 47.30 kN/m. By hand, with
  // phi 30 degrees under the base:
  //  - method 4: safeties tan 30 / 1.3 / 1.2 * N / T0 and tan 30 / 1.3 /
  //    1.8 * N / T0 (1.52 and 1.01 for T0 = 11.54 kN/m);
  //  - method 8: utilisation 1.35 T0 / (N tan 30 / 1.1) (0.63); its report
  //    prints the design forces on the base, so T0 and N come from the run
  //    under method 4.
  const std::vector<WallLoad> loads = {{9.25f, 10.05f, 10.0f, true}};
  const std::string base = "Belastung der Fundamentsohle";
  const std::string sliding = "Gleiten in der Sohlfuge";
  const std::string without = "Ohne ver\xc3\xa4nderliche Lasten:";
  const float tanPhi = std::tan(30.0f / 180.0f * 3.1415927f);
  // Method 4 prints the characteristic forces on the base.
  const Outputs o = calculateBaseResistanceEdges("erdwiderstand-gleiten", 4, loads);
  ASSERT_EQ(o.exitCode, 0) << o.out << o.err;
  const float H = firstAfter(o, base, "Resultierende H, V (kN/m)");
  const float N = valueAfter(o, base, "Resultierende H, V (kN/m)");
  const float E = firstAfter(o, base, "Erdwiderstand H, V (kN/m)");
  ASSERT_TRUE(std::isfinite(H) && std::isfinite(N) && std::isfinite(E));
  EXPECT_NEAR(N, 47.30f, 0.006f);
  EXPECT_LT(H, 0.1f * E);  // with the variable load the resistance takes most of it
  const float T0 = H + E - 10.0f;
  EXPECT_NEAR(T0, 11.54f, 0.01f);
  const float first = valueAfter(o, sliding, "Gleitsicherheit 1", without);
  const float second = valueAfter(o, sliding, "Gleitsicherheit 2", without);
  EXPECT_NEAR(first, tanPhi / 1.3f / 1.2f * N / T0, 0.006f);
  EXPECT_NEAR(second, tanPhi / 1.3f / 1.8f * N / T0, 0.006f);
  EXPECT_NEAR(first, 1.52f, 0.006f);
  EXPECT_NEAR(second, 1.01f, 0.006f);

  // Method 8: the same task, the design force along the base 1.35 T0.
  const Outputs o8 = calculateBaseResistanceEdges("erdwiderstand-gleiten", 8, loads);
  ASSERT_EQ(o8.exitCode, 0) << o8.out << o8.err;
  const float u = valueAfter(o8, sliding, "Ausnutzung Gleiten", without);
  EXPECT_NEAR(u, 1.35f * T0 / (N * tanPhi / 1.1f), 0.006f);
  EXPECT_NEAR(u, 0.63f, 0.006f);
}

TEST(BaseResistanceEdges, GroundBelowTheToeLeavesTheBaseChecksOut) {
  // The ground in front lowered to 9.0 m and rising to the wall: the
  // foundation's toe (8.998, 9.5) stands 0.25 m above the ground, which
  // meets the base only at x = 9.1 m, under the foundation; the wall's face
  // in front of the base never meets the ground line (4069). A variable
  // push of 10 kN/m on the wall keeps the bearing check's resultant on the
  // base (pushes of 18 and -21.75 kN/m carry it off the base, 4057 and
  // 4058). The checks of the base are left out, the joints and the slip
  // circles kept: exit 3, not a refusal of the task (exit 1, no results).
  const std::vector<WallLoad> loads = {{9.8f, 10.6f, 10.0f, true}};
  for (int method : {4, 8}) {
    SCOPED_TRACE(method);
    const Outputs o = calculateBaseResistanceEdges("boden-unter-sohle", method, loads, "(0 9, 8.9 9, 9.3 10, 10.08 12, 15 12)");
    ASSERT_EQ(o.exitCode, 3) << o.out << o.err;
    EXPECT_TRUE(containsBaseResistanceEdges(o.out, "Warnung 4069 ")) << o.out;
    EXPECT_TRUE(containsBaseResistanceEdges(o.err, "Warnung 4069: ")) << o.err;
    EXPECT_FALSE(containsBaseResistanceEdges(o.out, "Fehler ")) << o.out;
    ASSERT_EQ(o.line.size(), 111u) << o.line;
    EXPECT_FALSE(containsBaseResistanceEdges(o.line, "*")) << o.line;
    for (int f : {2, 3, 4, 6}) EXPECT_EQ(resultsline::field(o.line, f), "") << f << "\n" << o.line;
    for (int f : {5, 7, 8, 9, 10}) EXPECT_NE(resultsline::field(o.line, f), "") << f << "\n" << o.line;
    const std::string reason =
        "Nicht berechnet: Gel\xc3\xa4nde vor der Wand unter der Sohle (Warnung 4069).";
    EXPECT_EQ(headingsFollowedBy(o, "Grundbruch", reason), 2);
    EXPECT_EQ(headingsFollowedBy(o, "Setzung", reason), 2);
  }
}
