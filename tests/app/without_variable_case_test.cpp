// test-timeout: 300
// The case without the variable loads is the task without them, through
// "lomavera <task>-c": what the report lists under "Ohne veränderliche
// Lasten:" for the bearing capacity, the sliding in the base, the position
// of the resultant and the two element joints (and, for a method that
// prints the eccentricity of the permanent loads on its own line, that
// line) is what the report of the same task with its variable loads
// deleted lists for its one case, within one unit of the last printed
// digit. Nothing of the variable loads may reach that case: neither its
// resultant on the base nor the earth resistance in front that the wall
// check mobilised for it.
//
// The relation runs on generated walls (tests/support/plausible_walls.h)
// under every bearing method, split by seeds; the faults it once found
// have cases of their own below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
#include "app/printed_compare.h"
#include "app/example_task.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/methods/bearing_methods.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

using exampletask::readExample;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;

const char* const kCaption = "Ohne veränderliche Lasten:";

using Outcome = BatchOutcome;

// The records written as `folder`/`name`.lmv and calculated there.
Outcome calculateWithoutVariableCase(const fs::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  EXPECT_TRUE(writeTaskFile()) << name;
  fs::remove(folder / "lmvaerge.dat");
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, 240000);
  EXPECT_TRUE(p.finished) << name;
  Outcome r;
  r.status = p.exitCode;
  r.out = p.out;
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  r.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return r;
}

// A report line as its label (the words before its first number), its
// numbers ("2,69", "-0,322") with their decimals, and its words after them.
struct Entry {
  std::string label;
  std::vector<double> values;
  std::vector<int> decimals;
  std::string rest;
};

bool decimalNumber(const std::string& t, double& v, int& decimals) {
  const size_t comma = t.find(',');
  if (comma == std::string::npos || comma + 1 >= t.size()) return false;
  std::string s = t;
  s[comma] = '.';
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  if (!end || *end != '\0') return false;
  decimals = static_cast<int>(t.size() - comma - 1);
  return true;
}

Entry entry(const std::string& line) {
  Entry e;
  std::istringstream in(line);
  for (std::string t; in >> t;) {
    double v = 0.0;
    int d = 0;
    if (decimalNumber(t, v, d)) {
      e.values.push_back(v);
      e.decimals.push_back(d);
    } else {
      std::string& words = e.values.empty() ? e.label : e.rest;
      words += (words.empty() ? "" : " ") + t;
    }
  }
  return e;
}

// The sections of the report's results of the base and the joints: the
// lines under each heading of `kCheckHeadings` (a trailing "(k)" or "(d)"
// left out of its name), in the order they stand.
const char* const kCheckHeadings[] = {"Grundbruch", "Gleiten in der Sohlfuge", "Lage der Resultierenden und Kippen",
                                      "Gleiten und Kippen in der Fuge"};

struct Section {
  std::string name;
  int occurrence = 0;  // 0 for the first section of its name
  Lines lines;
};

std::string headingName(const std::string& line) {
  std::string n = line.substr(2);
  for (const char* unit : {" (k)", " (d)"})
    if (n.size() > 4 && n.compare(n.size() - 4, 4, unit) == 0) n.resize(n.size() - 4);
  return n;
}

std::vector<Section> checkSections(const Lines& report) {
  std::vector<Section> out;
  Section* open = nullptr;
  for (const std::string& l : report) {
    if (startsWith(l, "# ")) {
      open = nullptr;
      const std::string name = headingName(l);
      for (const char* h : kCheckHeadings) {
        if (name != h) continue;
        int seen = 0;
        for (const Section& s : out) seen += s.name == name;
        out.push_back({name, seen, {}});
        open = &out.back();
      }
      continue;
    }
    if (open && !l.empty()) open->lines.push_back(l);
  }
  return out;
}

// Lines that name the case without the variable loads without a caption.
bool ownLineOfPermanentLoads(const std::string& label) { return label == "Ausmitte ständige Lasten (m)"; }

// The entries of a section that belong to the case without the variable
// loads (`without`) or to the first case listed.
std::vector<Entry> entriesOf(const Section& s, bool without) {
  std::vector<Entry> out;
  bool after = false;
  for (const std::string& l : s.lines) {
    if (l == kCaption) {
      after = true;
      continue;
    }
    const Entry e = entry(l);
    if (ownLineOfPermanentLoads(e.label) || after == without) out.push_back(e);
  }
  return out;
}

// One comparison of the relation: the lines of the case without the
// variable loads in `with` against the task without them in `alone`.
// Returns how many lines were compared.
int expectCaseWithoutIsTaskWithout(const Outcome& with, const Outcome& alone, const std::string& what) {
  SCOPED_TRACE(what);
  const std::vector<Section> a = checkSections(with.report), b = checkSections(alone.report);
  int compared = 0;
  for (const Section& s : a) {
    const std::vector<Entry> lines = entriesOf(s, true);
    if (lines.empty()) continue;
    const Section* match = nullptr;
    for (const Section& t : b)
      if (t.name == s.name && t.occurrence == s.occurrence) match = &t;
    if (!match) {
      ADD_FAILURE() << "section " << s.name << " (" << s.occurrence << ") lists a case without the variable "
                    << "loads; the task without them has no such section";
      continue;
    }
    const std::vector<Entry> own = entriesOf(*match, false);
    // A label may stand more than once in a case (the sliding lines of an
    // inclined base and of the plane through its lower edge): the n-th line
    // of a label against the n-th of the task without the variable loads.
    std::vector<std::string> seen;
    for (const Entry& e : lines) {
      const Entry* o = nullptr;
      int n = static_cast<int>(std::count(seen.begin(), seen.end(), e.label));
      seen.push_back(e.label);
      for (const Entry& c : own)
        if (!o && c.label == e.label && n-- == 0) o = &c;
      if (!o) {
        ADD_FAILURE() << s.name << ": \"" << e.label << "\" has no line in the task without the variable loads";
        continue;
      }
      ++compared;
      EXPECT_EQ(o->rest, e.rest) << s.name << ": " << e.label;
      // One unit of the last printed digit; a value of thousands printed
      // with two decimals shows more digits than single precision holds,
      // and sums in another order differ there by some 1e-5 of it.
      const auto unit = [&](size_t i) {
        const int d = std::min(e.decimals[i], o->decimals[i]);
        return 1.0001 * std::max(std::pow(10.0, -d), 2e-5 * std::fabs(o->values[i]));
      };
      printedcompare::expectPairsAlike(
          s.name + ": " + e.label + " (numbers without the variable loads / of the task without them), number",
          e.values.size(), o->values.size(),
          [&](size_t i) { return std::fabs(e.values[i] - o->values[i]) <= unit(i); },
          [&](size_t i) {
            std::ostringstream shown;
            shown.precision(10);
            shown << "without the variable loads " << e.values[i] << ", the task without them " << o->values[i]
                  << " (within " << unit(i) << ")";
            return shown.str();
          });
    }
  }
  return compared;
}

// The report's line above the eccentricity of a method with
// designActionsOnBase names the combination that decides it, as the summary
// does: "nur mit den ständigen Lasten" where the summary's "Kippen Sohle"
// says "(ohne veränderliche Lasten)", "mit den veränderlichen Lasten"
// otherwise. Returns whether the line was there.
bool expectDecidingEccentricityNamed(const Outcome& r) {
  std::string summary;
  for (const std::string& l : reporttext::splitLines(r.out))
    if (startsWith(l, "Kippen Sohle: Exzentrizität")) summary = l;
  for (const Section& s : checkSections(r.report)) {
    if (s.name != "Lage der Resultierenden und Kippen") continue;
    for (const std::string& l : s.lines) {
      if (l != "Maßgebend ist die Kombination mit den veränderlichen Lasten." &&
          l != "Maßgebend ist die Kombination nur mit den ständigen Lasten.")
        continue;
      EXPECT_FALSE(summary.empty()) << r.out;
      const bool without = summary.find("(ohne veränderliche Lasten)") != std::string::npos;
      EXPECT_EQ(l, without ? "Maßgebend ist die Kombination nur mit den ständigen Lasten."
                           : "Maßgebend ist die Kombination mit den veränderlichen Lasten.")
          << summary;
      return true;
    }
  }
  return false;
}

// Computes the task the records hold (`start` puts it there) and the same
// task with its variable loads deleted; compares them. Returns the lines
// compared (0 where the task's run lists no case without the variable
// loads, or one of the runs is refused).
int compareWithAndWithout(const fs::path& folder, const std::string& what, const std::function<void()>& start) {
  start();
  const Outcome with = calculateWithoutVariableCase(folder, "mit");
  start();
  fixture::removeVariableLoads();
  const Outcome alone = calculateWithoutVariableCase(folder, "ohne");
  const bool computed = (with.status == 0 || with.status == 3) && (alone.status == 0 || alone.status == 3);
  if (!computed) return 0;
  const std::string trace = what + "\n" + with.out + "\n" + alone.out;
  SCOPED_TRACE(trace);
  expectDecidingEccentricityNamed(with);
  return expectCaseWithoutIsTaskWithout(with, alone, trace);
}

// ------------------------------------------------------ generated walls

// Each seed runs under three bearing methods, 1 + (seed + 3 k) mod n for
// k = 0, 1, 2 (n methods in the methods' table), so that the seeds of the
// groups together take every method. Seeds 16 and 17 are refused (a ground
// line too short in front, a body without exit) and left out; seeds 21,
// 26, 34 and 50 failed the relation once (bearing under methods 5 to 9);
// seeds 4 and 24 failed it once because the case without the variable
// loads counted the earth resistance in front of the pass with them.
struct SeedGroup {
  const char* name;
  std::vector<uint64_t> seeds;
};

const SeedGroup kGroups[] = {
    {"Walls1", {1, 2, 3, 22}},    {"Walls2", {5, 6, 7, 8}},       {"Walls3", {9, 10, 11, 12}},
    {"Walls4", {13, 14, 15, 18}}, {"Walls5", {19, 20, 21, 23}},   {"Walls6", {26, 34, 50, 52}},
    {"Walls7", {4, 24}},
};

void PrintTo(const SeedGroup& g, std::ostream* out) { *out << g.name; }

class CaseWithoutVariableLoads : public testing::TestWithParam<SeedGroup> {};

TEST_P(CaseWithoutVariableLoads, IsTheTaskWithoutThemOnGeneratedWalls) {
  const SeedGroup& group = GetParam();
  const fs::path folder = programrun::freshFolder(std::string("ohne-veraenderliche-") + group.name);
  fs::create_directories(folder / "daten");
  const uint64_t methods = static_cast<uint64_t>(bearingMethodCount());
  ASSERT_GT(methods, 0u);
  int compared = 0;
  for (const uint64_t seed : group.seeds) {
    for (uint64_t k = 0; k < 3; ++k) {
      const int method = 1 + static_cast<int>((seed + 3 * k) % methods);
      const std::string what = "seed " + std::to_string(seed) + ", bearing method " + std::to_string(method) + ": " +
                               plausible::describePlausibleWall(seed);
      compared += compareWithAndWithout(folder, what, [&] {
        plausible::makePlausibleWall(seed);
        CalcOptions.bearingMethod = method;
      });
    }
  }
  // Every group holds walls with variable loads that reach the base.
  EXPECT_GT(compared, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CaseWithoutVariableLoads, testing::ValuesIn(kGroups),
                         [](const testing::TestParamInfo<SeedGroup>& info) { return std::string(info.param.name); });

// ------------------------------------------------------- the named cases

// Whether the report lists the case without the variable loads under the
// check of `section` with a line whose label starts with `label`.
bool listsWithout(const Outcome& r, const std::string& section, const std::string& label) {
  for (const Section& s : checkSections(r.report))
    if (s.name == section)
      for (const Entry& e : entriesOf(s, true))
        if (startsWith(e.label, label)) return true;
  return false;
}

// The sample wall with two soils behind it: a loose sand in the metre
// below the ground line over the sample's sand, and a variable surface
// load of 20 kN/m2 behind the wall top.
void twoBackfillLayers() {
  readExample("beispiel");
  SoilLayersRecord& s = SoilLayers;
  std::vector<fixture::Point> top;
  for (int k = 1; k <= s.boundaryPointCount[0]; ++k) top.emplace_back(s.boundaryX(0, k), s.boundaryY(0, k) - 1.0f);
  fixture::moveLayersDown(1);
  s.boundaryPointCount[1] = static_cast<int>(top.size());
  for (int k = 1; k <= s.boundaryPointCount[1]; ++k) {
    s.boundaryX(1, k) = top[static_cast<size_t>(k - 1)].first;
    s.boundaryY(1, k) = top[static_cast<size_t>(k - 1)].second;
  }
  ++s.layerCount;
  fixture::setSoil(1, {18.0f, 10.0f, 0.0f, 27.5f});
  fixture::setSurfaceLoad(LoadTables.surfaceLoadCount + 1, GroundPoints.outlineX[1], 15.0f, 20.0f, 20.0f,
                          kVariableLoad);
  CalcOptions.variableLoadsOn = kYes;
}

// The sample wall on two soils with groundwater under the foundation: sand
// down to 8.8 m, a stiff silt below, groundwater at about 9 m, a permanent
// surface load and a variable line and surface load behind the wall.
void groundwaterReference() {
  readExample("beispiel");
  fixture::setTwoSoilsWithGroundwater();
  SoilLayers.parameters(2, kSoilDel0) = 0.0f;
}

// Under the methods with factorsOnActions the report's bearing utilisation
// of the case without the variable loads was the design normal force over
// the design resistance turned to the inclination of the resultant: the
// task's own value times sqrt(1 + (H / V)^2) (the wall with two backfill
// soils under method 6: 0.37 where the task without its variable load
// gives 0.35). It is now formed as the case with them is. The line above
// the eccentricity of the groundwater task under methods 5, 6 and 8 named
// the wrong case too.
TEST(WithoutVariableLoads, BearingUnderTheMethodsWithFactorsOnActions) {
  const fs::path folder = programrun::freshFolder("grundbruch-ohne-veraenderliche");
  fs::create_directories(folder / "daten");
  struct Task {
    const char* name;
    void (*start)();
  } tasks[] = {{"zwei Hinterfüllungen", twoBackfillLayers}, {"Grundwasser", groundwaterReference}};
  int runs = 0;
  for (const Task& t : tasks) {
    for (int method = 1; bearingMethodTraits(method).number == method; ++method) {
      if (!bearingMethodTraits(method).factorsOnActions) continue;
      const std::string what = std::string(t.name) + ", bearing method " + std::to_string(method);
      SCOPED_TRACE(what);
      const auto start = [&] {
        t.start();
        CalcOptions.bearingMethod = method;
      };
      start();
      const Outcome with = calculateWithoutVariableCase(folder, "mit");
      ASSERT_TRUE(listsWithout(with, "Grundbruch", "Ausnutzungsgrad")) << with.out;
      EXPECT_GT(compareWithAndWithout(folder, what, start), 0);
      ++runs;
    }
  }
  EXPECT_EQ(runs, 10);
}

constexpr int kFrontResistanceNone = 1;       // "keiner"
constexpr int kFrontResistancePassive = 2;  // "passiver Erddr."
constexpr int kFrontResistanceAtRest = 3;   // "Erdruhedruck"

// Generated wall 16 (three rows of 150/50 on a 2.2 m foundation) under
// bearing method 5, with the lines begun at x = -2 m, the earth resistance
// "passiver Erddr." with factor 0.5, a permanent surface load of 5 kN/m2
// and two variable ones of 10 and 20 kN/m2 behind the wall top; every load
// times `scale`.
void wallWithFrontResistance(float scale) {
  plausible::makePlausibleWall(16);
  SoilLayersRecord& soil = SoilLayers;
  soil.groundLineX[1] = -2.0f;
  for (int b = 0; b <= soil.layerCount; ++b) soil.boundaryX(b, 1) = -2.0f;
  if (WaterLines.gwPointCount > 0) WaterLines.gwX[1] = -2.0f;
  CalcOptions.bearingMethod = 5;
  CalcOptions.earthResistance = kFrontResistancePassive;
  CalcParameters.earthResistanceFactor = 0.5f;
  LoadTables.surfaceLoadCount = 0;
  LoadTables.lineLoadCount = 0;
  const float x = GroundPoints.outlineX[1];
  fixture::setSurfaceLoad(1, x, x + 6.0f, 5.0f, 5.0f, kPermanentLoad);
  fixture::setSurfaceLoad(2, x, x + 4.0f, 10.0f, 10.0f, kVariableLoad);
  fixture::setSurfaceLoad(3, x + 1.0f, x + 3.0f, 20.0f, 20.0f, kVariableLoad);
  fixture::scaleLineAndSurfaceLoads(scale);
  CalcOptions.variableLoadsOn = kYes;
}

// The line above the eccentricity said "Maßgebend ist die Kombination mit
// den veränderlichen Lasten" for the combination of record 1 whichever case
// decided; on the wall above the case without them (e 0.093 m against
// 0.060 m, both within the first kern width) decides, and the summary says
// so.
TEST(WithoutVariableLoads, TheLineAboveTheEccentricityNamesTheDecidingCase) {
  const fs::path folder = programrun::freshFolder("exzentrizitaet-ohne-veraenderliche");
  fs::create_directories(folder / "daten");
  wallWithFrontResistance(1.0f);
  const Outcome r = calculateWithoutVariableCase(folder, "mit");
  ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out;
  EXPECT_NE(r.out.find("Kippen Sohle: Exzentrizität 0.093 m (ohne veränderliche Lasten)"), std::string::npos)
      << r.out;
  EXPECT_TRUE(expectDecidingEccentricityNamed(r));
}

// The checks of the base for the case without the variable loads counted
// the earth resistance in front that the wall check had mobilised with the
// variable loads (result set 2) instead of that of its own pass (result
// set 1). The case and the task without its variable loads now agree line
// by line, sliding included: on generated wall 24 under method 5, and on
// the wall above with all loads times 1, 1.5 and 2.
TEST(WithoutVariableLoads, BaseSlidingCountsTheEarthResistanceOfItsOwnCase) {
  const fs::path folder = programrun::freshFolder("gleiten-ohne-veraenderliche");
  fs::create_directories(folder / "daten");
  {
    // Generated wall 24 under method 5: sliding 0.47 for the case without
    // the variable loads against 0.01 for the task without them.
    const auto start = [] {
      plausible::makePlausibleWall(24);
      CalcOptions.bearingMethod = 5;
    };
    const std::string what = "seed 24, bearing method 5: " + plausible::describePlausibleWall(24);
    start();
    const Outcome with = calculateWithoutVariableCase(folder, "mit");
    ASSERT_TRUE(with.status == 0 || with.status == 3) << with.out;
    ASSERT_TRUE(listsWithout(with, "Gleiten in der Sohlfuge", "")) << with.out;
    EXPECT_GT(compareWithAndWithout(folder, what, start), 0);
  }
  for (const float scale : {1.0f, 1.5f, 2.0f}) {
    const std::string what = "all loads times " + std::to_string(scale);
    SCOPED_TRACE(what);
    const auto start = [&] { wallWithFrontResistance(scale); };
    start();
    const Outcome with = calculateWithoutVariableCase(folder, "mit");
    ASSERT_TRUE(with.status == 0 || with.status == 3) << with.out;
    ASSERT_TRUE(listsWithout(with, "Gleiten in der Sohlfuge", "")) << with.out;
    EXPECT_GT(compareWithAndWithout(folder, what, start), 0);
  }
}

// The relation under each kind of earth resistance in front ("keiner",
// "passiver Erddr." with factors 0.5 and 1, "Erdruhedruck") on generated
// walls whose loads include variable ones, under the bearing methods that
// check sliding with the earth resistance (methods 5 to 9) and one that
// does not.
TEST(WithoutVariableLoads, EveryKindOfFrontResistanceOnGeneratedWalls) {
  const fs::path folder = programrun::freshFolder("widerstand-ohne-veraenderliche");
  fs::create_directories(folder / "daten");
  struct Kind {
    int choice;
    float factor;
  } const kinds[] = {{kFrontResistanceNone, 0.0f}, {kFrontResistancePassive, 0.5f}, {kFrontResistancePassive, 1.0f},
                     {kFrontResistanceAtRest, 1.0f}};
  const uint64_t seeds[] = {4, 24, 30, 41};
  const int methods = bearingMethodCount();
  int compared = 0;
  int at = 0;
  for (const uint64_t seed : seeds) {
    for (const Kind& kind : kinds) {
      const int method = 1 + (4 + at++) % methods;
      const std::string what = "seed " + std::to_string(seed) + ", bearing method " + std::to_string(method) +
                               ", earth resistance " + std::to_string(kind.choice) + " factor " +
                               std::to_string(kind.factor) + ": " + plausible::describePlausibleWall(seed);
      compared += compareWithAndWithout(folder, what, [&] {
        plausible::makePlausibleWall(seed);
        CalcOptions.bearingMethod = method;
        CalcOptions.earthResistance = kind.choice;
        CalcParameters.earthResistanceFactor = kind.factor;
      });
    }
  }
  EXPECT_GT(compared, 0);
}

// Generated wall 207 under bearing method 1: in the combination with the
// variable loads the body of variant 3 leaves the ground line in front
// (warning 1026) and the one of variant 4 finds no exit on the true ground
// (1064, "Diese Variante wird nicht berechnet"). Variant 4 once went on with
// the spiral of an earlier pass and was stored as a pass of its own, so the
// combination counted as computed and the run ended with status 3, the
// bearing check left out ("Grundbruch (Verfahren 1): -", the eccentricity
// 0.041 m "innerhalb der ersten Kernweite (b/6)"). Variant 4 is now not
// computed (1063): no variant comes through, and as the body needs the
// ground line to begin at x = 7.50 m (7.30 before the steps below a part of
// a strip whose line met the wall took their columns as below a step whose
// own line met it, 7.60 before its permanent strip
// beyond the soil's own wedges, 20.21 to 25.71 m, counted in the earth
// pressure, 7.70 before the minimum earth
// pressure of the loads was taken at 40 degrees, 7.50 before a load's
// points no longer parted the soil's steps), left of its first point, the
// run is
// refused and names that x (1088), as any task whose ground line is too
// short in front. (The kern class of an eccentricity without a failure
// body: tests/app/check_dead_ends_test.cpp and
// tests/bearing/bearing_resistance_test.cpp.)
TEST(WithoutVariableLoads, BodiesThatMissAShortLineInFrontRefuseTheRun) {
  const fs::path folder = programrun::freshFolder("kernweite-ohne-bruchkoerper");
  fs::create_directories(folder / "daten");
  const std::string what = "seed 207, bearing method 1: " + plausible::describePlausibleWall(207);
  SCOPED_TRACE(what);
  plausible::makePlausibleWall(207);
  CalcOptions.bearingMethod = 1;
  const Outcome with = calculateWithoutVariableCase(folder, "mit");
  EXPECT_EQ(with.status, 1) << with.out;
  for (const char* message :
       {"Warnung 1026 ", "Warnung 1064 ", "Warnung 1062 ", "Warnung 1063 ", "Fehler 1088 ", "mindestens x = 7.50 "})
    EXPECT_NE(with.out.find(message), std::string::npos) << message << "\n" << with.out;
  EXPECT_EQ(with.out.find("Grundbruch (Verfahren 1)"), std::string::npos) << with.out;
}

// Generated wall 208 under bearing method 3: the ground inclination of the
// failure body (BearingWork.beta) carried over from one pass to the next,
// so that variant 3 of the combination with the variable loads began its
// phi iteration at the beta combination 1 left (0.0511 rad) where the task
// without them began at 0; within method 3's 3 % tolerance on phi the
// iteration stopped at 0.53075 rad instead of 0.53089 rad, and the case
// without the variable loads listed a bearing pressure of 798.80 against
// the task's 799.57 kN/m2, Rk 1918.59 against 1920.43 kN/m.
// Its strips (12 and 7 kN/m2, variable, 21.69 and 20.39 to 23.79 m) lie on
// cohesive soil whose wedges take them nearly whole, and since a load's
// points no longer part the soil's steps they add nothing to the wall's
// forces there (sets 1 and 2 alike, V 81.44 kN/m, where 81.46 before), so
// the report lists no case without them; its strips are moved this far
// towards the wall (m), so that the variable ones act. (The order of the
// passes itself: FailureBodyTest.TheBodyDoesNotDependOnThePassBefore.)
constexpr float kWall208LoadShift = 3.0f;

TEST(WithoutVariableLoads, EachPassBeginsWithoutTheGroundInclinationOfThePassBefore) {
  const fs::path folder = programrun::freshFolder("ohne-veraenderliche-neigung-vorlauf");
  fs::create_directories(folder / "daten");
  const std::string what = "seed 208, bearing method 3: " + plausible::describePlausibleWall(208);
  EXPECT_GT(compareWithAndWithout(folder, what,
                                  [] {
                                    plausible::makePlausibleWall(208);
                                    CalcOptions.bearingMethod = 3;
                                    for (int i = 1; i <= LoadTables.surfaceLoadCount; ++i) {
                                      LoadTables.surfaceLoadX(i, 1) -= kWall208LoadShift;
                                      LoadTables.surfaceLoadX(i, 2) -= kWall208LoadShift;
                                    }
                                  }),
            0);
}

}  // namespace
