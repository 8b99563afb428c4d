// A foundation with an inclined base, through "lomavera <task>-c":
//  - the foundation weighs the body its outline draws: the sample's
//    foundation (1.00 m wide, 0.50 m high at the toe) with its base at
//    +10 degrees has a heel 0.676 m deep and weighs 25 (0.5 + 0.676) / 2 =
//    14.70 kN/m, at -10 degrees 10.30 kN/m (hand values; the rows weigh
//    26.00 kN/m); the base resultant's V is the wall's weight, the earth
//    pressure's V and the soil on the wall at every inclination, and a
//    hundredth of a degree changes the weight by no more than rounding;
//  - the earth resistance in front is a reaction: the bearing check takes
//    no more of it than the force along the base, and none where that force
//    does not point to the air side; its line names H and V with two
//    numbers;
//  - a base loaded along it is checked for sliding even where the earth
//    resistance takes the whole force;
//  - the wall check takes the same share of the resistance: the eccentricity
//    its base stresses give lies on the side of, and within 5 mm of, the one
//    the bearing check prints.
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
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;
using reporttext::tokens;

struct InclinedBaseOutputs {
  int exitCode = -1;
  Lines summary;
  std::string line;  // the results line
  Lines report;
};

// The task in the records, edited by `edit`, written as `name`.lmv into a
// folder of its own and calculated.
InclinedBaseOutputs calculateInclinedBase(const std::string& name, const std::function<void()>& edit) {
  const fs::path folder = programrun::freshFolder(name);
  edit();
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, 240000);
  InclinedBaseOutputs o;
  o.exitCode = r.finished ? r.exitCode : -1;
  o.summary = reporttext::splitLines(r.out);
  o.line = testenv::readFile((folder / "lmvaerge.dat").string());
  o.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return o;
}

// The sample with its base inclined by `degrees`, edited further by `more`.
InclinedBaseOutputs sampleWithBase(const std::string& name, float degrees, const std::function<void()>& more = {}) {
  return calculateInclinedBase(name, [&] {
    movedtask::readTask(testenv::sourceDir() + "examples/beispiel.lmv");
    WallElements.foundationBaseInclination = degrees;
    if (more) more();
  });
}

// A number as the outputs print it ("2,21", "2.21", ">100,00" as 100); NaN
// when the text is none.
float numberInclinedBase(std::string text) {
  if (!text.empty() && text.front() == '>') text.erase(0, 1);
  std::replace(text.begin(), text.end(), ',', '.');
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' ? v : NAN;
}

// The numbers after `label` on the first report line that starts with it
// from the first heading that starts with `heading` on (empty when none).
std::vector<float> valuesAfter(const InclinedBaseOutputs& r, const std::string& heading, const std::string& label) {
  size_t i = 0;
  while (i < r.report.size() && !startsWith(r.report[i], "# " + heading)) ++i;
  for (; i < r.report.size(); ++i)
    if (startsWith(r.report[i], label)) {
      std::vector<float> out;
      for (const std::string& t : tokens(r.report[i].substr(label.size()))) out.push_back(numberInclinedBase(t));
      return out;
    }
  return {};
}

float firstAfterInclinedBase(const InclinedBaseOutputs& r, const std::string& heading, const std::string& label) {
  const std::vector<float> v = valuesAfter(r, heading, label);
  return v.empty() ? NAN : v.front();
}

// Field f (1..11) of the results line, blanks cut.
std::string fieldInclinedBase(const InclinedBaseOutputs& r, int f) { return resultsline::field(r.line, f); }

// V of result set 1 in the summary's table (kN/m).
float baseV(const InclinedBaseOutputs& r) {
  for (const std::string& l : r.summary) {
    const Lines t = tokens(l);
    if (t.size() >= 5 && t[0] == "1" && t[1] == "1") return numberInclinedBase(t[4]);
  }
  return NAN;
}

// The first number after `label` on every report line that starts with it
// in the section under the first heading that starts with `heading`, up to
// the next heading (the case with the variable loads, then the one without
// them where the report repeats it).
std::vector<float> sectionValues(const InclinedBaseOutputs& r, const std::string& heading, const std::string& label) {
  size_t i = 0;
  while (i < r.report.size() && !startsWith(r.report[i], "# " + heading)) ++i;
  std::vector<float> out;
  for (++i; i < r.report.size() && !startsWith(r.report[i], "# "); ++i) {
    if (!startsWith(r.report[i], label)) continue;
    const Lines t = tokens(r.report[i].substr(label.size()));
    if (!t.empty()) out.push_back(numberInclinedBase(t.back()));
  }
  return out;
}

bool reportHas(const InclinedBaseOutputs& r, const std::string& text) {
  return std::find(r.report.begin(), r.report.end(), text) != r.report.end();
}

const std::string kResults = "Ergebnisse Gesamtmauer";

TEST(InclinedBase, FoundationWeighsTheTrapezoidItsOutlineDraws) {
  struct Case {
    float degrees;
    float weight;  // rows 26.00 + 25 (0.5 + 0.5 + tan b) / 2 kN/m
  };
  const float rows = 26.0f;
  auto foundation = [](float degrees) { return 25.0f * (1.0f + std::tan(degrees / 180.0f * 3.1415927f)) / 2.0f; };
  float vPlus = 0.0f, vMinus = 0.0f, epPlus = 0.0f, epMinus = 0.0f;
  for (const Case c : {Case{10.0f, 40.70f}, Case{-10.0f, 36.30f}, Case{0.0f, 38.50f}, Case{0.01f, 38.50f}}) {
    SCOPED_TRACE(testing::Message() << "base " << c.degrees << " deg");
    const InclinedBaseOutputs r = sampleWithBase("sohle-gewicht", c.degrees);
    ASSERT_EQ(r.exitCode, 0);
    const float weight = firstAfterInclinedBase(r, kResults, "Gewicht der Wand (kN/m)");
    EXPECT_NEAR(weight, c.weight, 0.006f);
    EXPECT_NEAR(weight, rows + foundation(c.degrees), 0.006f);
    // V in the base: the wall, the earth pressure's V and the soil on the wall.
    const std::vector<float> earth = valuesAfter(r, "Resultierende des Erddrucks", "Kraft H, V (kN/m)");
    ASSERT_EQ(earth.size(), 2u);
    const float soil = firstAfterInclinedBase(r, kResults, "Gewicht Boden auf der Wand (kN/m)");
    EXPECT_NEAR(baseV(r), weight + earth[1] + soil, 0.03f);
    if (c.degrees == 10.0f) vPlus = baseV(r), epPlus = earth[1];
    if (c.degrees == -10.0f) vMinus = baseV(r), epMinus = earth[1];
  }
  // +10 against -10 degrees: the two foundations differ by 25 tan 10 = 4.41 kN/m.
  EXPECT_NEAR((vPlus - epPlus) - (vMinus - epMinus), 25.0f * std::tan(10.0f / 180.0f * 3.1415927f), 0.05f);
}

TEST(InclinedBase, ResistanceTakesTheForceAlongTheBaseAndSlidingIsChecked) {
  // The sample at 10 and 15 degrees, and at 15 degrees with a variable
  // surface load of 20 kN/m2 behind the wall.
  struct Case {
    float degrees;
    bool variableLoad;
  };
  for (const Case c : {Case{10.0f, false}, Case{15.0f, false}, Case{15.0f, true}}) {
    SCOPED_TRACE(testing::Message() << "base " << c.degrees << " deg" << (c.variableLoad ? ", variable load" : ""));
    const InclinedBaseOutputs r = sampleWithBase("sohle-gleiten", c.degrees, [&] {
      OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
      if (!c.variableLoad) return;
      fixture::setSurfaceLoad(1, 10.2f, 15.0f, 20.0f, 20.0f, kVariableLoad);
      CalcOptions.variableLoadsOn = kYes;
    });
    ASSERT_EQ(r.exitCode, 0);
    for (const std::string& l : r.report)
      EXPECT_EQ(l.find("*****"), std::string::npos) << l;
    // The resistance of the bearing check: H and V, H within what the wall
    // check found in front of the foundation.
    const std::vector<float> taken = valuesAfter(r, "Belastung der Fundamentsohle", "Erdwiderstand H, V (kN/m)");
    ASSERT_EQ(taken.size(), 2u);
    const float available = firstAfterInclinedBase(r, "Resultierende des Erdwiderstands", "Kraft H, V (kN/m)");
    EXPECT_GE(taken[0], 0.0f);
    // The wall check's resultant is printed to 0.01 kN/m, the bearing
    // check's to 0.001: where the resistance is all taken (the factor in
    // effect lowered to 0.34 at 15 degrees with the variable load) 8.952
    // stands against 8.95.
    EXPECT_LE(taken[0], available + 0.005f);
    // The base carries a force along it: the sliding check has its values,
    // the second safety 1.2 / 1.8 of the first (the friction divided by 1.8
    // instead of 1.2), field 3 the smallest of the safeties the section
    // lists, with the variable load and without it (the case without it may
    // decide). The wall check leaves a little of the force along the base
    // to the friction (it lowers the factor by 0.005 below the balance), so
    // a safety may pass 100, which the report prints as ">100,00": the
    // relations hold below that.
    EXPECT_FALSE(reportHas(r, "Keine Gleitbeanspruchung:"));
    const float first = firstAfterInclinedBase(r, "Gleiten in der Sohlfuge", "Gleitsicherheit 1");
    const float second = firstAfterInclinedBase(r, "Gleiten in der Sohlfuge", "Gleitsicherheit 2");
    ASSERT_TRUE(std::isfinite(first) && std::isfinite(second));
    if (first < 100.0f) {
      EXPECT_NEAR(second, first * 1.2f / 1.8f, 0.01f);
    }
    float least = second;
    for (const float v : sectionValues(r, "Gleiten in der Sohlfuge", "Gleitsicherheit")) least = std::min(least, v);
    if (least < 100.0f) {
      EXPECT_NEAR(numberInclinedBase(fieldInclinedBase(r, 3)), least, 0.0051f) << r.line;
    } else {
      EXPECT_GE(numberInclinedBase(fieldInclinedBase(r, 3)), 100.0f) << r.line;
    }
    EXPECT_GT(second, 1.0f);
  }
}

TEST(InclinedBase, ResistanceNeverPushes) {
  // Base at 15 degrees under a permanent load of 40 kN/m on the wall: the
  // force along the base points to the heel (H cos 15 < V sin 15), and the
  // resistance in front takes none of it.
  const InclinedBaseOutputs r = sampleWithBase("sohle-widerstand", 15.0f, [] {
    CalcOptions.wallLoadsOn = kYes;
    LoadTables.wallLoadCount = 1;
    LoadTables.wallLoadX[1] = 9.8f;
    LoadTables.wallLoadY[1] = 10.6f;
    LoadTables.wallLoadForce(1, kLoadH) = 0.0f;
    LoadTables.wallLoadForce(1, kLoadV) = 40.0f;
    LoadTables.wallLoadFlag[1] = kPermanentLoad;
  });
  ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 3);
  const std::vector<float> taken = valuesAfter(r, "Belastung der Fundamentsohle", "Erdwiderstand H, V (kN/m)");
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0], 0.0f);
  EXPECT_EQ(taken[1], 0.0f);
}

// The eccentricity of the wall check's base stresses in result set 1 (m,
// positive towards the toe, the edge of the smaller x): within the kern the
// stresses at the edges are N/b (1 +- 6e/b), so e = b/6 (s_toe - s_heel) /
// (s_toe + s_heel) with b the base's length between the two edges. NaN when
// the lines are missing or the joint gapes.
float eccentricityFromStresses(const InclinedBaseOutputs& r) {
  size_t i = 0;
  while (i < r.report.size() && !startsWith(r.report[i], "Sohlspannungen an den Fundamentr")) ++i;
  std::vector<float> edge[2];
  for (; i < r.report.size() && (edge[0].empty() || edge[1].empty()); ++i)
    for (int k = 0; k < 2; ++k) {
      const std::string label = "Rand " + std::to_string(k + 1);
      if (!startsWith(r.report[i], label) || !edge[k].empty()) continue;
      for (const std::string& t : tokens(r.report[i].substr(label.size()))) edge[k].push_back(numberInclinedBase(t));
    }
  if (edge[0].size() != 5 || edge[1].size() != 5) return NAN;
  const std::vector<float>& toe = edge[0][0] < edge[1][0] ? edge[0] : edge[1];
  const std::vector<float>& heel = edge[0][0] < edge[1][0] ? edge[1] : edge[0];
  if (!(toe[4] > 0.0f && heel[4] > 0.0f)) return NAN;
  const float b = std::hypot(toe[0] - heel[0], toe[1] - heel[1]);
  return b / 6.0f * (toe[4] - heel[4]) / (toe[4] + heel[4]);
}

TEST(InclinedBase, WallStressesAndBearingCheckPutTheResultantAlike) {
  // The sample at 10 and 15 degrees (the earth resistance at half its value in
  // front): on a base rising towards the toe the base itself carries most of
  // the horizontal force, and the resistance a reaction takes only the rest.
  // A resistance taken against the whole horizontal force pushed the wall's
  // resultant to the heel (e -0.042 m at 15 degrees) while the bearing check
  // printed +0.031 m.
  for (const float degrees : {10.0f, 15.0f}) {
    SCOPED_TRACE(testing::Message() << "base " << degrees << " deg");
    const InclinedBaseOutputs r = sampleWithBase("sohle-exzentrizitaet", degrees);
    ASSERT_EQ(r.exitCode, 0);
    const float wall = eccentricityFromStresses(r);
    const float bearing = firstAfterInclinedBase(r, "Belastung der Fundamentsohle", "e (m)");
    ASSERT_TRUE(std::isfinite(wall));
    ASSERT_TRUE(std::isfinite(bearing));
    EXPECT_EQ(wall < 0.0f, bearing < 0.0f) << wall << " " << bearing;
    EXPECT_NEAR(wall, bearing, 0.005f);
  }
}

TEST(InclinedBase, GeneratedWallsTakeNoNegativeResistance) {
  // Generated walls with their base inclined by 5 to 15 degrees either way
  // and an earth resistance in front: what the bearing check takes of it is
  // never negative.
  int ran = 0;
  for (uint64_t seed = 2; seed <= 40 && ran < 4; ++seed) {
    const std::string name = "erzeugt-sohle-" + std::to_string(seed);
    std::string description;
    const InclinedBaseOutputs r = calculateInclinedBase(name, [&] {
      description = plausible::makePlausibleWall(seed);
      uint64_t state = seed;
      const float tilt = 5.0f + static_cast<float>(plausible::splitmix64(state) % 11u);
      WallElements.foundationBaseInclination = WallElements.foundationTopInclination + (seed % 2 ? tilt : -tilt);
      if (CalcOptions.earthResistance < 2) CalcOptions.earthResistance = 2;
      if (!(CalcParameters.earthResistanceFactor > 0.0f)) CalcParameters.earthResistanceFactor = 0.5f;
    });
    if (r.exitCode != 0 && r.exitCode != 3) continue;
    const std::vector<float> values = valuesAfter(r, "Belastung der Fundamentsohle", "Erdwiderstand H, V (kN/m)");
    if (values.empty()) continue;  // no bearing section with the resistance
    SCOPED_TRACE(description);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_GE(values[0], 0.0f);
    ++ran;
  }
  EXPECT_GE(ran, 2);
}

}  // namespace
