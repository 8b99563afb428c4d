// The earth resistance in front of the foundation at the edges of the base
// checks, through "lomavera <task>-c" in a folder of the test's own. The
// sample with its ground in front raised to 11.5 m (2 m above the base, the
// resistance acting 0.75 m above it) and loads on the wall:
//  - a permanent push low on the foundation puts the permanent resultant,
//    with the resistance the wall check mobilises, a hair before the heel;
//    a variable push high on the wall moves the resultant with the variable
//    loads back to the middle. The bearing check's combination without the
//    variable loads counts the resistance its own pass mobilised, so that
//    its resultant stays on the base a hair before the heel and its base
//    checks are computed, as for the task with the variable push deleted;
//  - a variable push of 10 kN/m on the wall: the combination without it
//    counts the resistance the permanent loads mobilised, and its base
//    sliding holds the force they leave along the base, by hand and as in
//    the task without the push.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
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
BatchOutcome calculateBaseResistanceEdges(const std::string& name, int method, const std::vector<WallLoad>& loads,
                  const std::string& ground = kRaisedFront, const std::function<void()>& edit = {}) {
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
  if (edit) edit();
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, 240000);
  BatchOutcome o;
  o.status = r.finished ? r.exitCode : -1;
  o.out = r.out;
  o.err = r.err;
  o.line = testenv::readFile((folder / "lmvaerge.dat").string());
  o.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return o;
}



// A edgesNumber as the outputs print it ("2,21" or "2.21"); NaN when none.
float edgesNumber(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' ? v : NAN;
}

// The index of the first heading that starts with `heading`; the size of
// the report when none.
size_t headingAt(const BatchOutcome& o, const std::string& heading) {
  size_t i = 0;
  while (i < o.report.size() && !startsWith(o.report[i], "# " + heading)) ++i;
  return i;
}

// How many headings `heading` have `text` as the first line with text below
// them.
int headingsFollowedBy(const BatchOutcome& o, const std::string& heading, const std::string& text) {
  int n = 0;
  for (size_t i = 0; i < o.report.size(); ++i) {
    if (o.report[i] != "# " + heading) continue;
    size_t k = i + 1;
    while (k < o.report.size() && o.report[k].empty()) ++k;
    n += k < o.report.size() && o.report[k] == text ? 1 : 0;
  }
  return n;
}

// The last edgesNumber on the first report line that starts with `label` after
// the first heading that starts with `heading` (after `after` below it, when
// given); NaN when none.
float valueAfter(const BatchOutcome& o, const std::string& heading, const std::string& label,
                 const std::string& after = "") {
  size_t i = headingAt(o, heading);
  if (!after.empty())
    while (i < o.report.size() && o.report[i] != after) ++i;
  for (; i < o.report.size(); ++i)
    if (startsWith(o.report[i], label)) {
      const std::vector<std::string> t = reporttext::tokens(o.report[i].substr(label.size()));
      return t.empty() ? NAN : edgesNumber(t.back());
    }
  return NAN;
}

// The first edgesNumber on the first report line that starts with `label` after
// the first heading that starts with `heading`; NaN when none.
float firstAfter(const BatchOutcome& o, const std::string& heading, const std::string& label) {
  for (size_t i = headingAt(o, heading); i < o.report.size(); ++i)
    if (startsWith(o.report[i], label)) {
      const std::vector<std::string> t = reporttext::tokens(o.report[i].substr(label.size()));
      return t.empty() ? NAN : edgesNumber(t.front());
    }
  return NAN;
}

}  // namespace

TEST(BaseResistanceEdges, ResultantAHairBeforeTheHeelKeepsTheBaseChecksOfTheCaseWithoutVariableLoads) {
  // The permanent push of 26 kN/m at 9.6 m on the foundation's front face
  // puts result set 1 at about 9.989 m, 9 mm before the heel (9.998 m),
  // with the resistance the wall check mobilised for the permanent loads.
  // The bearing check's combination without the variable loads counts that
  // resistance, not the larger one the variable push mobilised (which took
  // the whole force along the base and carried the resultant beyond the
  // heel, warning 1046): it is the task with the variable push deleted. Its
  // base checks are computed, its eccentricity is set 1's by hand
  // (e = 9.989 - 9.498 = 0.491 m to the earth side, +-0.002 m), and its
  // sliding lines are those of the task without the variable push.
  const std::vector<WallLoad> loads = {{9.0f, 9.6f, 26.0f, false}, {9.48f, 11.9f, 20.0f, true}};
  const std::vector<WallLoad> permanent = {loads[0]};
  const std::string sliding = "Gleiten in der Sohlfuge";
  const std::string without = "Ohne ver\xc3\xa4nderliche Lasten:";
  for (int method : {4, 8}) {
    SCOPED_TRACE(method);
    const BatchOutcome o = calculateBaseResistanceEdges("erdwiderstand-ferse", method, loads);
    const BatchOutcome p = calculateBaseResistanceEdges("erdwiderstand-ferse-staendig", method, permanent);
    for (const BatchOutcome* r : {&o, &p}) {
      EXPECT_EQ(r->status, 3) << r->out << r->err;  // the eccentricity beyond the second kern width
      EXPECT_FALSE(containsBaseResistanceEdges(r->out, "Warnung 1046")) << r->out;
      EXPECT_FALSE(containsBaseResistanceEdges(r->err, "Warnung 1046")) << r->err;
      EXPECT_FALSE(containsBaseResistanceEdges(r->out, "Fehler ")) << r->out;
      ASSERT_EQ(r->line.size(), 111u) << r->line;
    }
    // Result set 1 of the wall check lies on the base, just before its heel.
    float x1 = NAN;
    for (const std::string& l : reporttext::splitLines(o.out)) {
      const std::vector<std::string> t = reporttext::tokens(l);
      if (t.size() >= 6 && t[0] == "1" && t[1] == "1") x1 = edgesNumber(t[5]);
    }
    EXPECT_GT(x1, 9.97f);
    EXPECT_LT(x1, 9.998f);
    // The checks of the base are computed, the joints and slip circles too.
    for (int f : {3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_NE(resultsline::field(o.line, f), "") << f << "\n" << o.line;
    const std::string reason = "Nicht berechnet: Resultierende trifft die Sohle nicht (Warnung 1046).";
    EXPECT_EQ(headingsFollowedBy(o, sliding, reason), 0);
    EXPECT_EQ(headingsFollowedBy(o, "Setzung", reason), 0);
    // The eccentricity of the case without the variable push, the task's
    // deciding one, by hand from set 1's point.
    const float e = edgesNumber(resultsline::field(o.line, 4));
    EXPECT_NEAR(std::fabs(e), 9.989f - 9.498f, 0.002f) << o.line;
    EXPECT_EQ(resultsline::field(o.line, 4), resultsline::field(p.line, 4));
    // Sliding of the case without the variable push is that of the task
    // without it.
    if (method == 4) {
      EXPECT_EQ(valueAfter(o, sliding, "Gleitsicherheit 1", without), valueAfter(p, sliding, "Gleitsicherheit 1"));
      EXPECT_EQ(valueAfter(o, sliding, "Gleitsicherheit 2", without), valueAfter(p, sliding, "Gleitsicherheit 2"));
      EXPECT_TRUE(std::isfinite(valueAfter(p, sliding, "Gleitsicherheit 2")));
    } else {
      EXPECT_EQ(valueAfter(o, sliding, "Ausnutzung Gleiten", without), valueAfter(p, sliding, "Ausnutzung Gleiten"));
      EXPECT_TRUE(std::isfinite(valueAfter(p, sliding, "Ausnutzung Gleiten")));
    }
  }
}

TEST(BaseResistanceEdges, SlidingWithoutTheVariableLoadCountsTheResistanceOfThePermanentLoads) {
  // A variable push of 10 kN/m at (9.25, 10.05) m. The wall check mobilises
  // the resistance in front for each pass's own loads: 20.35 kN/m with the
  // push, 10.35 kN/m without it, leaving H = 1.27 kN/m along the base in
  // both (N = V = 47.44 kN/m). The combination without the variable push
  // counts the 10.35 kN/m of its own pass (it counted the 20.35 kN/m, which
  // then took the whole force T0 = 11.62 kN/m and left the base to hold it
  // by friction: 1.52 and 1.01, 0.63). By hand, with phi 30 degrees under
  // the base and H = 1.27 kN/m:
  //  - method 4: safeties tan 30 / 1.3 / 1.2 * N / H and tan 30 / 1.3 /
  //    1.8 * N / H (13.82 and 9.21);
  //  - method 8: utilisation 1.35 T0 / (N tan 30 / 1.1 + Ek / 1.4) (0.14)
  //    with the force before the resistance T0 = H + E0 = 11.62 kN/m (E0 =
  //    10.35 kN/m the resistance the wall check mobilised for this case) and
  //    the design resistance in front, the characteristic one the raised
  //    ground gives at the task's factor 0.5 (Ek, the report's resultant in
  //    front brought back from the factor the wall check lowered it to)
  //    over its partial factor 1.4: sliding sets the force before the
  //    resistance against the friction and the resistance, counting the
  //    resistance once (it was 0.07, the force left after the mobilised
  //    resistance set against the friction and a resistance the check
  //    computed once more; then 0.40 with 1.35 E0, the resistance the
  //    resultant took, counted as if it were an action);
  // and each equal to the task with the variable push deleted.
  const std::vector<WallLoad> loads = {{9.25f, 10.05f, 10.0f, true}};
  const std::string base = "Belastung der Fundamentsohle";
  const std::string sliding = "Gleiten in der Sohlfuge";
  const std::string without = "Ohne ver\xc3\xa4nderliche Lasten:";
  const float tanPhi = std::tan(30.0f / 180.0f * 3.1415927f);
  // Method 4 prints the characteristic forces on the base.
  const BatchOutcome o = calculateBaseResistanceEdges("erdwiderstand-gleiten", 4, loads);
  const BatchOutcome p = calculateBaseResistanceEdges("erdwiderstand-gleiten-ohne", 4, {});
  ASSERT_EQ(o.status, 0) << o.out << o.err;
  ASSERT_EQ(p.status, 0) << p.out << p.err;
  const float E = firstAfter(o, base, "Erdwiderstand H, V (kN/m)");
  const float E0 = firstAfter(p, base, "Erdwiderstand H, V (kN/m)");
  const float H = firstAfter(p, base, "Resultierende H, V (kN/m)");
  const float N = valueAfter(p, base, "Resultierende H, V (kN/m)");
  ASSERT_TRUE(std::isfinite(H) && std::isfinite(N) && std::isfinite(E) && std::isfinite(E0));
  EXPECT_NEAR(E - E0, 10.0f, 0.01f);  // the push's share of the resistance
  EXPECT_NEAR(N, 47.44f, 0.006f);
  EXPECT_NEAR(H, 1.27f, 0.006f);
  const float first = valueAfter(o, sliding, "Gleitsicherheit 1", without);
  const float second = valueAfter(o, sliding, "Gleitsicherheit 2", without);
  EXPECT_NEAR(first, tanPhi / 1.3f / 1.2f * N / H, 0.06f);  // H has two decimals: 0.4 %
  EXPECT_NEAR(second, tanPhi / 1.3f / 1.8f * N / H, 0.04f);
  EXPECT_NEAR(first, 13.82f, 0.006f);
  EXPECT_NEAR(second, 9.21f, 0.006f);
  EXPECT_EQ(first, valueAfter(p, sliding, "Gleitsicherheit 1"));
  EXPECT_EQ(second, valueAfter(p, sliding, "Gleitsicherheit 2"));

  // Method 8: the design force along the base before the resistance,
  // 1.35 (H + E0), against the friction and the design resistance in front
  // Ek / 1.4, which the sliding lines print. Ek from the report's resultant
  // in front (H at the factor in force, printed to 0.01) brought back to
  // the task's factor 0.5.
  const BatchOutcome o8 = calculateBaseResistanceEdges("erdwiderstand-gleiten", 8, loads);
  const BatchOutcome p8 = calculateBaseResistanceEdges("erdwiderstand-gleiten-ohne", 8, {});
  ASSERT_EQ(o8.status, 0) << o8.out << o8.err;
  ASSERT_EQ(p8.status, 0) << p8.out << p8.err;
  const std::string inFront = "Resultierende des Erdwiderstands";
  const float used = valueAfter(p8, inFront, "Verwendeter Beiwert Erdwiderstand");
  const float mobilised = firstAfter(p8, inFront, "Kraft H, V (kN/m)");
  ASSERT_TRUE(used > 0.01f && std::isfinite(mobilised)) << used << " " << mobilised;
  const float counted = valueAfter(p8, sliding, "Erdwiderstand (kN/m)");
  const float Ek = counted * 1.4f;
  EXPECT_GE(Ek, mobilised * 0.5f / (used + 0.005f) - 0.02f);
  EXPECT_LE(Ek, mobilised * 0.5f / (used - 0.005f) + 0.02f);
  const float u = valueAfter(o8, sliding, "Ausnutzung Gleiten", without);
  EXPECT_NEAR(u, 1.35f * (H + E0) / (N * tanPhi / 1.1f + Ek / 1.4f), 0.006f);
  EXPECT_NEAR(u, 0.14f, 0.006f);
  EXPECT_EQ(u, valueAfter(p8, sliding, "Ausnutzung Gleiten"));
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
    const BatchOutcome o = calculateBaseResistanceEdges("boden-unter-sohle", method, loads, "(0 9, 8.9 9, 9.3 10, 10.08 12, 15 12)");
    ASSERT_EQ(o.status, 3) << o.out << o.err;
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

namespace {

constexpr int kFrontNone = 1;     // "keiner"
constexpr int kFrontPassive = 2;  // "passiver Erddr."
constexpr int kFrontAtRest = 3;   // "Erdruhedruck"

}  // namespace

TEST(BaseResistanceEdges, SlidingCountsTheResistanceInFrontOnce) {
  // Method 8 on the sample with the ground in front raised and a variable
  // push of 10 kN/m, under each kind of earth resistance in front. Sliding
  // sets the design force along the base before the resistance against the
  // friction plus the resistance in front (H_d <= R_d + R_p,d): the larger
  // of the one its check computes on the failure ground line and the one
  // the wall check mobilised, which the line "Erdwiderstand" prints. It took the force left after the resistance the
  // wall check mobilised and added the resistance again: with the
  // resistance in front 0.13 and 0.07 (with and without the push) against
  // 1.23 and 0.63 without it, and where the resistance took the whole force
  // the force before it again (a jump). By hand (phi 30 degrees under the
  // base, N = 47.44 kN/m, gammaG 1.35, gammaQ 1.5, gammaRh 1.1): the force
  // before the resistance is set 1's H under "keiner", T0 = 11.62 kN/m;
  // R_d = N tan 30 / 1.1 = 24.90 kN/m; H_d = 1.35 T0 + 1.5 * 10 = 30.69 and
  // 1.35 T0 = 15.69 kN/m. The resistance never raises the utilisation, and
  // it counts once: the utilisation is H_d / (R_d + E) with the printed
  // resistance E, between that and H_d / R_d.
  const std::vector<WallLoad> loads = {{9.25f, 10.05f, 10.0f, true}};
  const std::string sliding = "Gleiten in der Sohlfuge";
  const std::string without = "Ohne ver\xc3\xa4nderliche Lasten:";
  const float tanPhi = std::tan(30.0f / 180.0f * 3.1415927f);
  struct Kind {
    int choice;
    float factor;
  } const kinds[] = {{kFrontNone, 0.0f}, {kFrontPassive, 0.25f}, {kFrontPassive, 0.5f}, {kFrontPassive, 1.0f},
                     {kFrontAtRest, 1.0f}};
  float T0 = NAN;
  float previous = NAN;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(std::to_string(k.choice) + " factor " + std::to_string(k.factor));
    const BatchOutcome o = calculateBaseResistanceEdges("gleiten-widerstand", 8, loads, kRaisedFront, [&] {
      CalcOptions.earthResistance = k.choice;
      CalcParameters.earthResistanceFactor = k.factor;
    });
    ASSERT_TRUE(o.status == 0 || o.status == 3) << o.out << o.err;
    if (k.choice == kFrontNone) {
      for (const std::string& l : reporttext::splitLines(o.out)) {
        const std::vector<std::string> t = reporttext::tokens(l);
        if (t.size() >= 4 && t[0] == "1" && t[1] == "1") T0 = edgesNumber(t[3]);
      }
      ASSERT_NEAR(T0, 11.62f, 0.006f) << o.out;
    }
    const float N = 47.44f;
    const float Rd = N * tanPhi / 1.1f;
    const float Hd = 1.35f * T0 + 1.5f * 10.0f;
    const float R = valueAfter(o, sliding, "Gleitwiderstand (kN/m)");
    const float E = valueAfter(o, sliding, "Erdwiderstand (kN/m)");
    const float T = valueAfter(o, sliding, "Treibende Kraft (kN/m)");
    const float u = valueAfter(o, sliding, "Ausnutzung Gleiten");
    const float u0 = valueAfter(o, sliding, "Ausnutzung Gleiten", without);
    ASSERT_TRUE(std::isfinite(R) && std::isfinite(E) && std::isfinite(T) && std::isfinite(u) && std::isfinite(u0));
    EXPECT_NEAR(R, Rd, 0.006f);
    // The driving force is that of the loads, whatever stands in front.
    EXPECT_NEAR(T, Hd, 0.02f);
    EXPECT_LE(u, Hd / Rd + 0.006f);
    EXPECT_GE(u, Hd / (Rd + E) - 0.006f);
    EXPECT_LE(u0, 1.35f * T0 / Rd + 0.006f);
    if (k.choice == kFrontNone) {
      EXPECT_NEAR(u, 1.23f, 0.006f);
      EXPECT_NEAR(u0, 0.63f, 0.006f);
    }
    if (E > 0.0f) {
      EXPECT_NEAR(u, Hd / (Rd + E), 0.006f);
    }
    if (E == 0.0f) {
      EXPECT_NEAR(u, Hd / Rd, 0.006f);
      EXPECT_NEAR(u0, 1.35f * T0 / Rd, 0.006f);
    }
    // A larger resistance in front never raises the utilisation.
    if (k.choice == kFrontPassive && std::isfinite(previous)) {
      EXPECT_LE(u, previous + 0.006f);
    }
    if (k.choice != kFrontAtRest) previous = u;
  }
}
