// test-timeout: 300
// The earth resistance in front of the foundation that the task switched
// off ("Erdwiderstand vor dem Fundament: keiner") is never counted, through
// "lomavera <task>-c": not by the wall check, not by the sliding check of
// the bearing methods with utilisations, and not in a run whose bearing
// check builds no failure body and is left out. A factor kept beside the
// choice (a task file may hold "keiner" with 0.5) changes nothing.
//
// And a relation from mechanics: a surcharge behind the wall pushes the wall
// along its base (more earth pressure) and adds to the normal force only
// through the wall friction of that pressure, so more of it never makes
// sliding safer: the sliding utilisation never falls and the sliding safety
// never rises as the surcharge grows.
//
// Once, a run whose bearing check built no failure body (warning 1045)
// took the resistance from the failure ground line its last variant had
// left behind: the sample wall below went from a sliding utilisation of
// 2.255 at 30 kN/m2 to 1.65 at 35 kN/m2 with 11.58 kN/m of resistance the
// task had switched off (now 2.623 there, 2.811 at 40 kN/m2); generated
// walls 17 and 1339, whose bearing check builds no body at all, took 20.56
// and 1.94 kN/m.
//
// With the resistance switched on, the same relation holds, also across the
// load at which the bearing check stops building a failure body: a run
// without a body takes the resistance in front of the foundation on the
// failure ground line of the record the summary shows when a body is built
// (the ground at the base level), never on the true ground the last variant
// tried left behind. Once, the sample wall under 40 kN/m2 took 12.99 kN/m
// there and its sliding utilisation fell from 1.15 to 0.915.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::startsWith;

constexpr int kNoEarthResistance = 1;  // "keiner"
constexpr int kPassiveResistance = 2;  // "passiver Erddr."

struct Outputs {
  int exitCode = -1;
  std::string sliding;  // "Gleiten Sohle: ..." of the summary, without its head
  Lines messages;       // "Warnung ..." and "Fehler ..." lines
  Lines resistances;    // report lines that give an earth resistance with numbers
  bool slidingResistanceFound = false;
  double slidingResistance = 0.0;  // the sliding section's "Erdwiderstand (kN/m)"
};

// A number of the report ("12,99", "0,000") or the summary ("1.658").
bool numberSwitchedOffResistance(std::string t, double& v) {
  std::replace(t.begin(), t.end(), ',', '.');
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return !t.empty() && end && *end == '\0';
}

// Whether a report line names an earth resistance and gives a value other
// than 0 for it.
bool countsResistance(const std::string& line) {
  std::istringstream in(line);
  bool any = false;
  for (std::string t; in >> t;) {
    double v = 0.0;
    if (numberSwitchedOffResistance(t, v) && v != 0.0) any = true;
  }
  return any;
}

// The sliding section's earth resistance ("Erdwiderstand (kN/m)") of a
// report line; false when the line is not that one or gives no number.
bool slidingResistanceIn(const std::string& line, double& value) {
  if (!startsWith(line, "Erdwiderstand (kN/m)")) return false;
  std::istringstream in(line.substr(20));
  std::string t;
  while (in >> t)
    if (numberSwitchedOffResistance(t, value)) return true;
  return false;
}

// The records written as `folder`/`name`.lmv and calculated there through
// "-c"; the report and the results line are removed again.
Outputs calculateSwitchedOffResistance(const fs::path& folder, const std::string& name) {
  movedtask::writeTask(folder, name);
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(r.finished) << name;
  Outputs o;
  o.exitCode = r.exitCode;
  for (const std::string& l : reporttext::splitLines(r.out)) {
    if (startsWith(l, "Gleiten Sohle: ")) o.sliding = l.substr(15);
    if (startsWith(l, "Warnung ") || startsWith(l, "Fehler ")) o.messages.push_back(l);
  }
  const fs::path report = folder / (name + ".rtf");
  for (const std::string& l : reporttext::lines(testenv::readFile(report.string()))) {
    if (startsWith(l, "Erdwiderstand") && countsResistance(l)) o.resistances.push_back(l);
    if (!o.slidingResistanceFound) o.slidingResistanceFound = slidingResistanceIn(l, o.slidingResistance);
  }
  fs::remove(report);
  fs::remove(folder / "lmvaerge.dat");
  return o;
}

// The sliding value of the summary ("Ausnutzung 1.658", "Sicherheit
// 2.240"): false when the check printed none ("-").
bool slidingValue(const std::string& text, bool& utilisation, double& value) {
  std::istringstream in(text);
  std::string kind, v;
  in >> kind >> v;
  utilisation = kind == "Ausnutzung";
  return (utilisation || kind == "Sicherheit") && numberSwitchedOffResistance(v, value);
}

bool hasMessage(const Outputs& o, const std::string& start) {
  return std::any_of(o.messages.begin(), o.messages.end(), [&](const std::string& m) { return startsWith(m, start); });
}

// A permanent surface load of q kN/m2 over 10 m behind the wall, from x on,
// as the task's last surface load; the ground line and the boundaries are
// drawn far enough behind for it.
void loadBehindTheWall(float x, float q) {
  const int n = SoilLayers.boundaryPointCount[0];
  const float end = SoilLayers.boundaryX(0, n);
  if (end < x + 10.0f) fixture::drawLinesFurther(x + 10.0f - end);
  fixture::setSurfaceLoad(LoadTables.surfaceLoadCount + 1, x, x + 10.0f, q, q, kPermanentLoad);
}

// The sample wall (five element rows on a strip foundation 0.5 m deep)
// with groundwater below its base, a softer soil (phi 27.5 degrees),
// bearing method 7 (sliding as two utilisations), no earth resistance but
// a factor of 0.5 beside the choice, and a permanent surface load of q
// kN/m2 over 10 m from the wall top: from 30 kN/m2 on the bearing check
// builds no failure body (warning 1045) and is left out.
void sampleWallUnder(float q) {
  movedtask::readTask(testenv::sourceDir() + "examples/beispiel.lmv");
  const float x1 = GroundPoints.outlineX[1];
  loadBehindTheWall(x1, q);
  const int n = SoilLayers.boundaryPointCount[0];
  fixture::setWater({{SoilLayers.boundaryX(0, 1), 9.2f}, {SoilLayers.boundaryX(0, n), 9.2f}});
  SoilLayers.parameters(1, kSoilPhi) = 27.5f;
  CalcOptions.bearingMethod = 7;
  CalcOptions.earthResistance = kNoEarthResistance;
  CalcParameters.earthResistanceFactor = 0.5f;
}

TEST(SwitchedOffResistance, TheSampleWallUnderARisingSurchargeCountsNone) {
  const fs::path folder = programrun::freshFolder("ohne-erdwiderstand");
  fs::create_directories(folder / "daten");
  double before = 0.0;
  bool leftOut = false;
  for (const float q : {20.0f, 25.0f, 30.0f, 35.0f}) {
    SCOPED_TRACE(testing::Message() << "q " << q << " kN/m2");
    sampleWallUnder(q);
    const Outputs o = calculateSwitchedOffResistance(folder, "q" + std::to_string(static_cast<int>(q)));
    EXPECT_TRUE(o.resistances.empty()) << testing::PrintToString(o.resistances);
    // The case of the fault: the bearing check left out for want of a body.
    if (q >= 30.0f) {
      EXPECT_EQ(o.exitCode, 3);
      EXPECT_TRUE(hasMessage(o, "Warnung 1045 ")) << testing::PrintToString(o.messages);
      leftOut = true;
    } else {
      EXPECT_EQ(o.exitCode, 0);
    }
    bool utilisation = false;
    double value = 0.0;
    ASSERT_TRUE(slidingValue(o.sliding, utilisation, value)) << o.sliding;
    ASSERT_TRUE(utilisation) << o.sliding;
    EXPECT_GE(value, before) << o.sliding;
    before = value;
  }
  EXPECT_TRUE(leftOut);
}

// The generated wall of `seed` under a permanent surface load behind it
// from the outline's last point towards the earth on (so that no part of it
// stands on the wall or the soil over the foundation), rising through
// `loads` kN/m2, with the earth resistance in front as `resistance` sets it:
// the sliding value never gets safer as the load grows (within one unit of
// its last printed digit; a check left out, "-", is skipped), whether the
// bearing check builds its failure body or drops out; with `noneCounted`
// no run counts an earth resistance either.
void slidesNoSaferUnderRisingLoad(uint64_t seed, const std::string& folderName, const std::vector<float>& loads,
                                  void (*resistance)(), bool noneCounted) {
  const fs::path folder = programrun::freshFolder(folderName + "-" + std::to_string(seed));
  fs::create_directories(folder / "daten");
  bool have = false, utilisation = false;
  double before = 0.0;
  for (const float q : loads) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", q " << q << " kN/m2");
    const std::string description = plausible::makePlausibleWall(seed);
    SCOPED_TRACE(description);
    if (LoadTables.surfaceLoadCount >= kSurfaceLoadCapacity) GTEST_FAIL() << "no room for a surface load";
    float xEnd = GroundPoints.outlineX[1];
    for (int k = 1; k <= WallModel.outlineCount; ++k) xEnd = std::max(xEnd, GroundPoints.outlineX[k]);
    loadBehindTheWall(xEnd, q);
    resistance();
    const Outputs o = calculateSwitchedOffResistance(folder, "q" + std::to_string(static_cast<int>(q)));
    if (noneCounted) {
      EXPECT_TRUE(o.resistances.empty()) << testing::PrintToString(o.resistances);
    }
    bool u = false;
    double value = 0.0;
    if (!slidingValue(o.sliding, u, value)) continue;
    if (have) {
      ASSERT_EQ(u, utilisation);
      if (u)
        EXPECT_GE(value, before - 0.0011) << o.sliding << (hasMessage(o, "Warnung 1045 ") ? " (ohne Bruchkörper)" : "");
      else
        EXPECT_LE(value, before + 0.0011) << o.sliding;
    }
    have = true;
    utilisation = u;
    before = value;
  }
}

// The earth resistance switched off ("keiner"), a factor of 0.5 beside the
// choice where the wall had none.
void resistanceSwitchedOff() {
  CalcOptions.earthResistance = kNoEarthResistance;
  if (!(CalcParameters.earthResistanceFactor > 0.0f)) CalcParameters.earthResistanceFactor = 0.5f;
}

// The earth resistance switched on ("passiver Erddr." where the wall had
// none, a factor of 0.5 where it had 0).
void resistanceSwitchedOn() {
  if (CalcOptions.earthResistance == kNoEarthResistance) CalcOptions.earthResistance = kPassiveResistance;
  if (!(CalcParameters.earthResistanceFactor > 0.0f)) CalcParameters.earthResistanceFactor = 0.5f;
}

// The walls of the generator's fixed seeds (those of the plausible-walls
// test) with the earth resistance switched off: no run counts a
// resistance, and sliding gets no safer under more load.
class SwitchedOffResistanceOnGeneratedWall : public testing::TestWithParam<uint64_t> {};

TEST_P(SwitchedOffResistanceOnGeneratedWall, CountsNoneAndSlidesNoSaferUnderMoreLoad) {
  slidesNoSaferUnderRisingLoad(GetParam(), "ohne-erdwiderstand", {0.0f, 20.0f, 40.0f, 80.0f}, &resistanceSwitchedOff,
                               true);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SwitchedOffResistanceOnGeneratedWall,
                         testing::Values(1u, 2u, 7u, 9u, 10u, 12u, 13u, 16u, 17u, 20u, 1339u, 1411u, 1688u, 3263u),
                         [](const testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });

// The sample wall above with the earth resistance switched on ("passiver
// Erddr.", factor 0.5): under a rising surcharge the sliding utilisation
// never falls, also across the load from which the bearing check builds no
// failure body (warning 1045), and the runs without a body take no more
// resistance in front than the runs with one (the ground in front lies
// level with the base there: none). From 50 kN/m2 on no body is built; from
// 60 kN/m2 on the resultant leaves the base.
TEST(SwitchedOnResistance, TheSampleWallSlidesNoSaferWhereTheBodyDropsOut) {
  const fs::path folder = programrun::freshFolder("mit-erdwiderstand");
  fs::create_directories(folder / "daten");
  double before = 0.0, withBody = -1.0;
  bool leftOut = false, built = false;
  for (const float q : {30.0f, 40.0f, 45.0f, 50.0f, 52.5f, 55.0f}) {
    SCOPED_TRACE(testing::Message() << "q " << q << " kN/m2");
    sampleWallUnder(q);
    CalcOptions.earthResistance = kPassiveResistance;
    const Outputs o = calculateSwitchedOffResistance(folder, "q" + std::to_string(static_cast<int>(q)));
    ASSERT_TRUE(o.slidingResistanceFound);
    if (hasMessage(o, "Warnung 1045 ")) {
      EXPECT_EQ(o.exitCode, 3);
      leftOut = true;
      EXPECT_LE(o.slidingResistance, withBody + 0.01);
    } else {
      built = true;
      withBody = std::max(withBody, o.slidingResistance);
    }
    bool utilisation = false;
    double value = 0.0;
    ASSERT_TRUE(slidingValue(o.sliding, utilisation, value)) << o.sliding;
    ASSERT_TRUE(utilisation) << o.sliding;
    EXPECT_GE(value, before) << o.sliding << ", Erdwiderstand " << o.slidingResistance;
    before = value;
  }
  EXPECT_TRUE(leftOut);
  EXPECT_TRUE(built);
}

// The generated walls of the seeds above with the earth resistance switched
// on ("passiver Erddr." where the wall had none, a factor of 0.5 where it
// had 0) and the same rising surcharge: the sliding value never gets safer
// (within one unit of its last printed digit), whether the bearing check
// builds its failure body or drops out.
class SwitchedOnResistanceOnGeneratedWall : public testing::TestWithParam<uint64_t> {};

TEST_P(SwitchedOnResistanceOnGeneratedWall, SlidesNoSaferUnderMoreLoad) {
  slidesNoSaferUnderRisingLoad(GetParam(), "mit-erdwiderstand", {0.0f, 20.0f, 40.0f, 60.0f, 80.0f},
                               &resistanceSwitchedOn, false);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SwitchedOnResistanceOnGeneratedWall,
                         testing::Values(1u, 2u, 7u, 9u, 10u, 12u, 13u, 16u, 17u, 20u, 1339u, 1411u, 1688u, 3263u),
                         [](const testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });

}  // namespace
