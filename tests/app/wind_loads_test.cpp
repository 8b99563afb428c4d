// Wind loads on the wall are a variable load, through "lomavera <task>-c":
//  - on beispiel's Lomavera wall wind alone starts the slip-circle pass with
//    the variable loads: the least circle of the whole wall is less safe
//    than without wind, and the list of circles repeats the least circle
//    without the variable loads, the one of the task without wind; the wall
//    checks of a Lomavera wall leave wind out (all six sets as without);
//  - on beispiel's wall as a noise barrier wind acts in the wall checks'
//    sets with the variable loads only: each of them carries the force of
//    the wind band more than the set without them (1 kN/m2 over 1.5 m =
//    1.50 kN/m, summed by hand), and the sets without them are those of the
//    barrier without wind;
//  - a noise barrier whose only variable load is horizontal (a load on the
//    wall at the height of the wind's resultant): the run completes, and
//    its wall checks, bearing, sliding and joints are those of the wind.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

struct WindLoadsOutputs {
  int exitCode = -1;
  std::string out, line;
  Lines report;
};

using reporttext::splitLines;
using reporttext::startsWith;

void readBeispielWindLoads() {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
}

// The task in the records written as <name>.lmv and calculated there.
WindLoadsOutputs calculateWindLoads(const fs::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  EXPECT_TRUE(writeTaskFile()) << name;
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, 240000);
  EXPECT_TRUE(r.finished) << name;
  WindLoadsOutputs run;
  run.exitCode = r.exitCode;
  run.out = r.out;
  run.line = testenv::readFile((folder / "lmvaerge.dat").string());
  fs::remove(folder / "lmvaerge.dat");
  run.report = reporttext::lines(testenv::readFile((folder / (name + ".rtf")).string()));
  return run;
}

// The first summary line that starts with `start` ("" when none).
std::string summaryLineWindLoads(const WindLoadsOutputs& r, const std::string& start) {
  for (const std::string& l : splitLines(r.out))
    if (startsWith(l, start)) return l;
  return {};
}

// Row k of the summary's table of result sets, as its numbers.
struct SetRow {
  float H = NAN, V = NAN, x = NAN, y = NAN;
  std::string text;
};

SetRow setRowWindLoads(const WindLoadsOutputs& r, int k) {
  SetRow row;
  for (const std::string& l : splitLines(r.out)) {
    std::istringstream in(l);
    int set = 0, situation = 0, variant = 0;
    if (in >> set >> situation >> variant && set == k && situation == (k + 1) / 2) {
      in >> row.H >> row.V >> row.x >> row.y;
      row.text = l;
    }
  }
  return row;
}

// The safety of the least circle of the whole wall in the summary.
float wallCircleSafety(const WindLoadsOutputs& r) {
  const std::string l = summaryLineWindLoads(r, "Böschungsbruch Gesamtmauer: Sicherheit ");
  return l.empty() ? NAN : std::stof(l.substr(std::string("Böschungsbruch Gesamtmauer: Sicherheit ").size()));
}

// The report lines (not the empty ones) of the first list of slip circles
// from its "Minimum" on.
Lines afterFirstMinimum(const WindLoadsOutputs& r) {
  Lines out;
  bool in = false;
  for (const std::string& l : r.report) {
    if (startsWith(l, "Minimum")) in = true;
    if (in && startsWith(l, "# ")) break;
    if (in && !l.empty()) out.push_back(l);
  }
  return out;
}

// The numbers of a circle line after its label.
std::string circleValuesWindLoads(const std::string& line) { return line.substr(line.find_first_of("0123456789")); }

// Fields 1 to 4, 6 to 8, 10 and 11 of the results line: everything but the
// slip circles.
std::string fieldsWithoutSlope(const std::string& line) {
  std::string out;
  for (int f : {1, 2, 3, 4, 6, 7, 8, 10, 11}) out += line.substr(static_cast<size_t>(f - 1) * 10, 10);
  return out;
}

constexpr float kWindTop = 12.0f, kWindBottom = 10.5f, kWindPressure = 1.0f;  // m, m, kN/m2
// The band's force by hand: 1.0 kN/m2 * (12.0 - 10.5) m, its resultant at
// half the band's height.
constexpr float kWindForce = kWindPressure * (kWindTop - kWindBottom);
constexpr float kWindHeight = (kWindTop + kWindBottom) / 2.0f;
constexpr float kWindLoadsPrinted = 0.0051f;  // two decimals of the summary

// The task in the records run through "-c" as it is ("ohne"), then with a
// wind load of kWindPressure from kWindBottom to kWindTop and the variable
// loads switched on ("wind").
struct WithoutAndWithWind {
  WindLoadsOutputs without, wind;
};

WithoutAndWithWind runWithoutAndWithWind(const fs::path& folder) {
  WithoutAndWithWind runs;
  runs.without = calculateWindLoads(folder, "ohne");
  fixture::setWindLoad(1, kWindTop, kWindBottom, kWindPressure, kWindPressure);
  CalcOptions.variableLoadsOn = kYes;
  runs.wind = calculateWindLoads(folder, "wind");
  return runs;
}

TEST(WindLoads, WindAloneStartsTheSlopePassWithTheVariableLoadsOnALomaveraWall) {
  const fs::path folder = programrun::freshFolder("wind-lomavera");
  readBeispielWindLoads();
  ASSERT_EQ(WallModel.wallType, kWallTypeLomavera);
  const WithoutAndWithWind runs = runWithoutAndWithWind(folder);
  const WindLoadsOutputs& without = runs.without;
  const WindLoadsOutputs& wind = runs.wind;
  ASSERT_EQ(without.exitCode, 0) << without.out;
  ASSERT_EQ(wind.exitCode, 0) << wind.out;

  // The slip circles with the wind are less safe.
  EXPECT_LT(wallCircleSafety(wind), wallCircleSafety(without) - 0.001f)
      << summaryLineWindLoads(wind, "Böschungsbruch Gesamtmauer") << "\n" << summaryLineWindLoads(without, "Böschungsbruch Gesamtmauer");
  // The list repeats its least circle without the variable loads: the least
  // circle of the task without wind.
  const Lines tail = afterFirstMinimum(wind);
  const Lines plain = afterFirstMinimum(without);
  // (After the list's counts of circles evaluated and left out.)
  const auto caption = std::find(tail.begin(), tail.end(), "Ohne veränderliche Lasten:");
  ASSERT_TRUE(caption != tail.end() && caption + 1 != tail.end());
  ASSERT_FALSE(plain.empty());
  EXPECT_EQ(circleValuesWindLoads(*(caption + 1)), circleValuesWindLoads(plain[0]));
  // A Lomavera wall's checks leave wind out.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(setRowWindLoads(wind, k).text, setRowWindLoads(without, k).text) << "set " << k;
}

TEST(WindLoads, OnANoiseBarrierWindActsInTheSetsWithTheVariableLoadsOnly) {
  const fs::path folder = programrun::freshFolder("wind-laermschutz");
  readBeispielWindLoads();
  fixture::makeNoiseBarrier();
  CalcOptions.slopeCheckOn = kNo;
  const WithoutAndWithWind runs = runWithoutAndWithWind(folder);
  const WindLoadsOutputs& without = runs.without;
  const WindLoadsOutputs& wind = runs.wind;
  ASSERT_EQ(without.exitCode, 0) << without.out;
  ASSERT_EQ(wind.exitCode, 0) << wind.out;
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(testing::Message() << "situation " << p);
    const SetRow with = setRowWindLoads(wind, 2 * p), plain = setRowWindLoads(wind, 2 * p - 1);
    // In situation 1 the earth resistance in front of the foundation is
    // mobilised as far as each pass needs, from the task's factor: both
    // passes balance their horizontal force to the same small rest, the
    // resistance takes the wind, and the wind's moment moves the resultant.
    if (p == 1) {
      EXPECT_NEAR(with.H, plain.H, kWindLoadsPrinted) << with.text << "\n" << plain.text;
      EXPECT_NE(with.text, plain.text);
    } else {
      EXPECT_NEAR(with.H - plain.H, kWindForce, kWindLoadsPrinted) << with.text << "\n" << plain.text;
    }
    EXPECT_EQ(with.V, plain.V);
    EXPECT_EQ(plain.text, setRowWindLoads(without, 2 * p - 1).text);
  }
}

TEST(WindLoads, AHorizontalVariableLoadAloneOnANoiseBarrierActsAsTheWindDoes) {
  const fs::path folder = programrun::freshFolder("wind-horizontal");
  readBeispielWindLoads();
  fixture::makeNoiseBarrier();
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.variableLoadsOn = kYes;
  // The wind's resultant as a load on the wall, horizontal only.
  LoadTablesRecord& l = LoadTables;
  CalcOptions.wallLoadsOn = kYes;
  l.wallLoadCount = 1;
  l.wallLoadX[1] = GroundPoints.outlineX[7];  // the barrier's face
  l.wallLoadY[1] = kWindHeight;
  l.wallLoadForce(1, kLoadH) = kWindForce;
  l.wallLoadForce(1, kLoadV) = 0.0f;
  l.wallLoadFlag[1] = kVariableLoad;
  const WindLoadsOutputs load = calculateWindLoads(folder, "last");
  ASSERT_EQ(load.exitCode, 0) << load.out;
  EXPECT_EQ(load.out.find("Fehler"), std::string::npos) << load.out;

  l.wallLoadCount = 0;
  CalcOptions.wallLoadsOn = kNo;
  fixture::setWindLoad(1, kWindTop, kWindBottom, kWindPressure, kWindPressure);
  const WindLoadsOutputs wind = calculateWindLoads(folder, "wind");
  ASSERT_EQ(wind.exitCode, 0) << wind.out;
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(setRowWindLoads(load, k).text, setRowWindLoads(wind, k).text) << "set " << k;
  for (const char* start : {"Grundbruch", "Gleiten Sohle", "Kippen Sohle", "Setzung", "Fuge Fundament", "Fuge Elementreihe"})
    EXPECT_EQ(summaryLineWindLoads(load, start), summaryLineWindLoads(wind, start)) << start;
  ASSERT_GE(load.line.size(), 110u);
  ASSERT_GE(wind.line.size(), 110u);
  EXPECT_EQ(fieldsWithoutSlope(load.line), fieldsWithoutSlope(wind.line));
}

}  // namespace
