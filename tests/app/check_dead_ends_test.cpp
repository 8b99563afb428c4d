// The calculation's own dead ends, started as a user starts them
// ("lomavera <task>-c" in a folder of the test's own), each through the
// sample task changed in one place:
//
// - a base whose force along it vanishes (the base inclined 15 degrees, the
//   earth resistance in front taking the tangential force) or points to the
//   earth side (20 degrees) carries no sliding load: no marker of the
//   bearing check (a safety of 100 or 99.9) is printed as a value, neither
//   in the summary, the results line nor the report;
// - method 9 whose search builds no failure body (warning 1045: a soil of
//   phi 20 under a load on the wall of 12 kN/m) leaves the bearing check
//   out, with exit status 3 and its reason, while sliding and the
//   eccentricity, which need no body, are computed (the eccentricity
//   checked by hand against the resultant of the summary);
// - a resultant beyond the second kern width (b/3) in a run whose bearing
//   check has no failure body fails its eccentricity check (generated wall
//   207 with a load on its foundation, the lines begun just in front of
//   it);
// - under warning 3522 field 1 of the results line is blank, also where the
//   set with the variable loads meets the base;
// - a slip circle whose body has no width (warning 4626) is skipped and
//   leaves the scratch file of the run whole: no warning 7140, the report's
//   slip-circle lists run to their minimum (tests/data/samples/
//   gleitkoerper-ohne-breite.lmv: 8 rows of 150/50 blocks, two of them
//   double, on a 370/70 cm foundation, six layers, end wedges on both sides,
//   bearing method 9, slope method 4);
// - a second run of a task that another run calculates now in the same
//   folder is refused at its start, before it calculates;
// - a joint without sliding load (the joint between element rows 1 and 2 of
//   a wall of one row) shows no safety in the summary and the report; the
//   results line writes its 99.90 under the methods with a sliding safety,
//   0.00 under those with a utilisation;
// - the slip surface of the earth resistance (here of an end wedge of the
//   slope stability) that meets the top boundary only at the left end of
//   the model stops there (the face carries no resistance) instead of
//   repeating its last point until its work list is full (error 3600; tests/data/samples/
//   erdwiderstand-linkes-ende.lmv: one row of 100/40 blocks on a 120/80 cm
//   foundation, five layers, two surface loads and a line load);
// - the listing of a task refused for a value outside its physical range
//   draws no figure from it (a row width of -3.4e38 gave an outline of
//   non-numbers in the pictures).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/outline/wall_outline.h"
#include "model/records/output_options.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "model/taskfile/task_file_layout.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitCalculated = 0;
constexpr int kCheckDeadEndsExitCheckNotComputed = 3;

// The sample read into the records, bearing method `method`, the results
// summary printed.
void readSample(int method) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = method;
  OutputOptions.reportSwitch[kSwitchResultsSummary] = kPrint;
}

// A load on the wall at (9.8, 10.6) of H and V (kN/m), variable or not.
void addWallLoad(float H, float V, bool variable) {
  CalcOptions.wallLoadsOn = kYes;
  const int k = ++LoadTables.wallLoadCount;
  LoadTables.wallLoadX[k] = 9.8f;
  LoadTables.wallLoadY[k] = 10.6f;
  LoadTables.wallLoadForce(k, kLoadH) = H;
  LoadTables.wallLoadForce(k, kLoadV) = V;
  LoadTables.wallLoadFlag[k] = variable ? 1 : 2;
  if (variable) CalcOptions.variableLoadsOn = kYes;
}

struct TaskRun {
  programrun::ProgramRun run;
  std::string line;                 // the results line, without its newline
  std::vector<std::string> report;  // the report's lines as a reader sees them
};

// The task in the records written into a fresh folder `name` and run
// through "-c"; a failure is noted when the run does not end with `exitCode`.
TaskRun runTask(const std::string& name, int exitCode) {
  const fs::path folder = programrun::freshFolder(name);
  const std::string task = (folder / "aufgabe.lmv").string();
  TaskPaths.taskPath = cp1252::fromUtf8(task);
  EXPECT_TRUE(writeTaskFile());
  TaskRun r;
  r.run = programrun::runProgram(task + "-c", folder, 240000);
  EXPECT_TRUE(r.run.finished);
  EXPECT_EQ(r.run.exitCode, exitCode) << r.run.out << r.run.err;
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (!r.line.empty() && r.line.back() == '\n') r.line.pop_back();
  EXPECT_EQ(r.line.size(), 110u) << r.line;
  r.line.resize(110, ' ');
  r.report = reporttext::lines(testenv::readFile((folder / "aufgabe.rtf").string()));
  EXPECT_FALSE(r.report.empty());
  return r;
}

std::string fieldCheckDeadEnds(const std::string& line, int f) { return line.substr(static_cast<size_t>(f - 1) * 10, 10); }

bool containsCheckDeadEnds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The report's lines that contain `part`.
std::vector<std::string> linesWith(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (containsCheckDeadEnds(l, part)) out.push_back(l);
  return out;
}

// The number after `label` in `text` (up to the line's end).
float numberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return NAN;
  return std::stof(text.substr(at + label.size()));
}

const std::string kBlank(10, ' ');

}  // namespace

// The sample with its base inclined and a variable surface load of
// 20 kN/m2 behind the wall, method 4. With all loads the loads push along
// the base towards the air side and the earth resistance in front takes
// nearly the whole force (the wall check mobilises it a factor of 0.005
// below the balance): the base is loaded, and its sliding safeties, the
// friction against the small remainder, are numbers in every output (above
// 100 printed ">100,00"), never the marker 99,90 or asterisks; the second is
// 1.2 / 1.8 of the first where both are below 100. At 20 degrees the force of
// the permanent loads alone points to the earth side: that combination has
// no sliding value ("Keine Gleitbeanspruchung" in the results chapter); at
// 15 degrees it pushes to the air side as well.
TEST(CheckDeadEnds, BaseWithoutSlidingLoadPrintsNoMarker) {
  for (float inclination : {15.0f, 20.0f}) {
    SCOPED_TRACE(inclination);
    readSample(4);
    WallElements.foundationBaseInclination = inclination;
    fixture::setSurfaceLoad(1, 10.2f, 15.0f, 20.0f, 20.0f, kVariableLoad);
    CalcOptions.variableLoadsOn = kYes;
    buildWallOutline();
    const TaskRun r = runTask("gleiten" + std::to_string(static_cast<int>(inclination)), kExitCalculated);
    EXPECT_TRUE(linesWith(r.report, "*****").empty());
    const float summary = numberAfter(r.run.out, "Gleiten Sohle: Sicherheit ");
    const float line = std::stof(fieldCheckDeadEnds(r.line, 3));
    EXPECT_NEAR(line, summary, 0.0051f) << r.line;
    EXPECT_GT(line, 1.0f);
    for (const std::string& l : linesWith(r.report, "99,90")) EXPECT_FALSE(containsCheckDeadEnds(l, "Gleit")) << l;
    const std::vector<std::string> first = linesWith(r.report, "Gleitsicherheit 1 ");
    const std::vector<std::string> second = linesWith(r.report, "Gleitsicherheit 2 ");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    auto value = [](std::string l) {
      l = l.substr(l.find_last_of(' ') + 1);
      if (!l.empty() && l.front() == '>') l.erase(0, 1);
      std::replace(l.begin(), l.end(), ',', '.');
      return std::stof(l);
    };
    if (value(first.front()) < 100.0f) {
      EXPECT_NEAR(value(second.front()), value(first.front()) * 1.2f / 1.8f, 0.01f);
    }
    const size_t unloaded = linesWith(r.report, "Keine Gleitbeanspruchung").size();
    // The permanent loads alone at 20 degrees, in the results chapter.
    if (inclination == 15.0f)
      EXPECT_EQ(unloaded, 0u);
    else
      EXPECT_GE(unloaded, 1u);
  }
}

// Method 9 on a soil of phi 20 without cohesion under a load on the wall of
// 12 kN/m towards the air side: no inclination gives a failure body
// (warning 1045). The bearing check is left out and says why; the run is
// incomplete (3), not one with a too wide value (4).
TEST(CheckDeadEnds, BearingCheckWithoutFailureBodyIsLeftOutWithItsReason) {
  readSample(9);
  fixture::setSoil(1, {SoilLayers.parameters(1, kSoilGam), SoilLayers.parameters(1, kSoilGamb), 0.0f, 20.0f});
  addWallLoad(12.0f, 0.0f, false);
  const TaskRun r = runTask("kein-bruchkoerper", kCheckDeadEndsExitCheckNotComputed);
  const std::string& out = r.run.out;
  EXPECT_TRUE(containsCheckDeadEnds(out, "Warnung 1045 ")) << out;
  EXPECT_FALSE(containsCheckDeadEnds(r.run.err, "4641")) << r.run.err;
  EXPECT_TRUE(containsCheckDeadEnds(r.run.err, "kein Bruchk\xc3\xb6rper gebildet werden (Warnung 1045)")) << r.run.err;

  // The bearing check: "-", blank, and the reason at its place in the
  // results chapter and in the results summary; no resistance of 0.
  EXPECT_TRUE(containsCheckDeadEnds(out, "Grundbruch (Verfahren 9): -\n")) << out;
  EXPECT_EQ(fieldCheckDeadEnds(r.line, 2), kBlank) << r.line;
  EXPECT_EQ(linesWith(r.report, "Nicht berechnet: kein Bruchk\xc3\xb6rper (Warnung 1045).").size(), 2u);
  for (const std::string& l : linesWith(r.report, "Grundbruchwiderstand"))
    EXPECT_TRUE(reporttext::startsWith(l, "Erd-/Grundbruchwiderstand")) << l;  // the partial factor only
  EXPECT_TRUE(linesWith(r.report, "V / R").empty());
  EXPECT_TRUE(linesWith(r.report, "*****").empty());
  EXPECT_EQ(r.line.find('*'), std::string::npos) << r.line;

  // Sliding: H of about 32.6 kN/m on V of 51.4 kN/m over a friction of
  // tan(20) at most cannot hold: a utilisation above 1, in the summary and
  // the line alike.
  const float sliding = numberAfter(out, "Gleiten Sohle: Ausnutzung ");
  ASSERT_TRUE(std::isfinite(sliding)) << out;
  EXPECT_GT(sliding, 32.55f / (51.41f * std::tan(20.0f * 3.14159265f / 180.0f)) * 0.9f);
  EXPECT_NEAR(std::stof(fieldCheckDeadEnds(r.line, 3)), sliding, 0.0051f) << r.line;

  // The eccentricity: the resultant of set 1 passes the base at x = 9.074 m
  // (summary), the base of 1 m spans 9.0 to 10.0 m: |e| = 0.426 m; the
  // bearing check adds the earth resistance in front, which moves it a
  // little. Not 0 as when the case record was never stored.
  const float e = numberAfter(out, "Kippen Sohle: Exzentrizit\xc3\xa4t ");
  ASSERT_TRUE(std::isfinite(e)) << out;
  EXPECT_NEAR(std::fabs(e), 0.426f, 0.02f) << out;
  EXPECT_NEAR(std::stof(fieldCheckDeadEnds(r.line, 4)), e, 0.0006f) << r.line;
}

// Generated wall 207 (a base of 2.60 m from x 14.904 to 17.504 m) under
// bearing method 1 without its variable loads, with a permanent load of
// 1000 kN/m on its foundation's top 3 cm behind the front (x 14.934 m, y
// 17.5 m) and every line begun at x 13.68 m (13.704 before the minimum
// earth pressure of the loads was taken at 40 degrees; there the body of
// variant 4 now misses the ground line too, error 1088, and from 13.65 m on
// both bodies form): the failure body of variant 3
// (ground at the base's level) leaves the ground line in front (warning
// 1026), the one of variant 4 is computed, and the bearing check, whose
// governing case has no body, is left out (status 3).
// The resultant on the base stands at x = 15.115 m (set 1 of the summary;
// no earth resistance in front; 15.114 before its permanent strip, 20.21
// to 25.71 m behind the soil's own wedges, counted in the earth pressure,
// 15.116 before its part beyond the wedge of 40 degrees counted in the
// minimum earth pressure), e = 16.204 - 15.115 = 1.089 m, beyond
// b / 3 = 0.867 m: the check fails, as the summary, the line and the
// report say, with warning 21. The eccentricity had been taken into the
// governing case without its kern class, which the verdict read as within
// every limit: "Exzentrizität 1.091 m, e (m)", passed.
TEST(CheckDeadEnds, EccentricityBeyondTheSecondKernWithoutFailureBodyFails) {
  plausible::makePlausibleWall(207);
  CalcOptions.bearingMethod = 1;
  fixture::removeVariableLoads();
  CalcOptions.wallLoadsOn = kYes;
  const int k = ++LoadTables.wallLoadCount;
  LoadTables.wallLoadX[k] = 14.934f;
  LoadTables.wallLoadY[k] = 17.5f;
  LoadTables.wallLoadForce(k, kLoadH) = 0.0f;
  LoadTables.wallLoadForce(k, kLoadV) = 1000.0f;
  LoadTables.wallLoadFlag[k] = kPermanentLoad;
  fixture::beginLinesAt(13.68f);
  const TaskRun r = runTask("kernweite-ohne-bruchkoerper", kCheckDeadEndsExitCheckNotComputed);
  const std::string& out = r.run.out;
  for (const char* warning : {"Warnung 1026 ", "Warnung 1062 ", "Warnung 21 "})
    EXPECT_TRUE(containsCheckDeadEnds(out, warning)) << warning << "\n" << out;
  EXPECT_TRUE(containsCheckDeadEnds(out, "Grundbruch (Verfahren 1): -\n")) << out;
  EXPECT_TRUE(containsCheckDeadEnds(r.run.err, "kein Bruchk\xc3\xb6rper gebildet werden (Warnung 1026)")) << r.run.err;

  // By hand from the summary's set 1: e = (14.904 + 17.504) / 2 - x.
  const size_t set1 = out.find("\n   1     1    0 ");
  ASSERT_NE(set1, std::string::npos) << out;
  std::istringstream row(out.substr(set1 + 1));
  int set = 0, situation = 0, variant = 0;
  float H = 0.0f, V = 0.0f, x = 0.0f;
  row >> set >> situation >> variant >> H >> V >> x;
  ASSERT_TRUE(row) << out;
  const float eByHand = 16.204f - x;
  EXPECT_GT(eByHand, 2.6f / 3.0f);
  EXPECT_LT(eByHand, 2.6f / 2.0f);
  const float e = numberAfter(out, "Kippen Sohle: Exzentrizit\xc3\xa4t ");
  ASSERT_TRUE(std::isfinite(e)) << out;
  EXPECT_NEAR(e, eByHand, 0.002f) << out;
  EXPECT_TRUE(containsCheckDeadEnds(out, "Kippen Sohle: Exzentrizit\xc3\xa4t 1.089 m, au\xc3\x9f"
                                         "erhalb der zweiten Kernweite: Nachweis nicht erf\xc3\xbcllt\n"))
      << out;
  EXPECT_NEAR(std::stof(fieldCheckDeadEnds(r.line, 4)), e, 0.0006f) << r.line;
  const std::vector<std::string> lines = linesWith(r.report, "e (m)  1,089");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(containsCheckDeadEnds(lines[0], "au\xc3\x9f" "erhalb der zweiten Kernweite")) << lines[0];
}

// A permanent load on the wall pushes the resultant of the set without the
// variable loads beyond the base (3522); a variable vertical load of
// 200 kN/m brings the set with them back onto it. Field 1 is blank all
// the same, as the checks of the base that it belongs to were not computed;
// base sliding, which needs the base's forces only, has its value.
TEST(CheckDeadEnds, ResultantBeyondBaseLeavesFieldOneBlank) {
  readSample(4);
  addWallLoad(25.0f, 0.0f, false);
  addWallLoad(0.0f, 200.0f, true);
  const TaskRun r = runTask("feld1", kCheckDeadEndsExitCheckNotComputed);
  EXPECT_TRUE(containsCheckDeadEnds(r.run.out, "Warnung 3522 ")) << r.run.out;
  EXPECT_EQ(fieldCheckDeadEnds(r.line, 1), kBlank) << r.line;
  for (int f : {2, 4, 6}) EXPECT_EQ(fieldCheckDeadEnds(r.line, f), kBlank) << f << ": " << r.line;
  EXPECT_NE(fieldCheckDeadEnds(r.line, 3), kBlank) << r.line;
}

// The minimum circle of a pass whose body has no width is evaluated again
// for the report; it wrote no end block, so the report read the scratch
// file of its own run as damaged and cut the lists there. (In this task the
// joint circles' minimum, of an upper row, was evaluated again through the
// last row's joint and had no width there, warning 4626; evaluated through
// its own joint it has its width, and the file stays whole all the same.)
TEST(CheckDeadEnds, SlipCircleWithoutWidthLeavesTheScratchFileWhole) {
  const fs::path folder = programrun::freshFolder("gleitkoerper");
  const std::string task = (folder / "aufgabe.lmv").string();
  fs::copy_file(testenv::sourceDir() + "tests/data/samples/gleitkoerper-ohne-breite.lmv", task);
  const programrun::ProgramRun run = programrun::runProgram(task + "-c", folder, 240000);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, kExitCalculated) << run.out << run.err;
  EXPECT_FALSE(containsCheckDeadEnds(run.out, "Warnung 4626 ")) << run.out;
  EXPECT_FALSE(containsCheckDeadEnds(run.out, "7140")) << run.out;
  EXPECT_FALSE(containsCheckDeadEnds(run.err, "7140")) << run.err;
  const std::vector<std::string> report = reporttext::lines(testenv::readFile((folder / "aufgabe.rtf").string()));
  int minima = 0;
  for (const std::string& l : report) minima += reporttext::startsWith(l, "Minimum") ? 1 : 0;
  EXPECT_EQ(minima, 2);  // the whole wall and the joint on the foundation
  EXPECT_TRUE(linesWith(report, "Hilfsdatei der Gleitkreise").empty());
}

// Another run of the sample calculates it now: it holds the new report
// beside the report, locked, as the test does here. This run says so and
// ends before its own calculation (it raised the slope phase's warning 4624
// and the summary's table first, and was refused only at the report).
TEST(CheckDeadEnds, SecondRunOfATaskIsRefusedAtItsStart) {
  const fs::path folder = programrun::freshFolder("zweiter-lauf");
  const std::string task = programrun::sampleTaskIn(folder);
  const std::string partial = (folder / "beispiel.rtf.neu").string();
  const int held = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  const programrun::ProgramRun run = programrun::runProgram(task + "-c", folder, 240000);
  ::close(held);
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_TRUE(containsCheckDeadEnds(run.err, "von einem anderen Lauf des Programms mit derselben Aufgabe")) << run.err;
  EXPECT_FALSE(containsCheckDeadEnds(run.out, "Warnung 4624")) << run.out;
  EXPECT_FALSE(containsCheckDeadEnds(run.out, "Satz ")) << run.out;
  EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
  EXPECT_FALSE(fs::exists(folder / "beispiel.rtf"));
  EXPECT_TRUE(fs::exists(partial));  // the other run's file stays for it
}

namespace {

// Pictures of a report: its "\\pict" groups.
int pictures(const std::string& rtf) {
  int n = 0;
  for (size_t at = rtf.find("\\pict"); at != std::string::npos; at = rtf.find("\\pict", at + 1)) ++n;
  return n;
}

}  // namespace

// A row width of -3.4e38 is refused (5576 among others): the listing shows
// the tables and no figure. A task refused for another reason (a wall
// friction angle above the layer's) keeps its figures.
TEST(CheckDeadEnds, RefusedValuesDrawNoFigure) {
  struct Case {
    const char* name;
    void (*change)();
    bool figures;
  } cases[] = {
      {"zeilenbreite", [] { WallElements.elementRows(1, kRowWidth) = -3.4e38f; }, false},
      {"reibungswinkel",
       [] {
         fixture::setSoil(1, {SoilLayers.parameters(1, kSoilGam), SoilLayers.parameters(1, kSoilGamb), 5.0f, 15.0f});
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    readSample(4);
    c.change();
    const fs::path folder = programrun::freshFolder(std::string("abgelehnt-") + c.name);
    const std::string task = (folder / "aufgabe.lmv").string();
    TaskPaths.taskPath = cp1252::fromUtf8(task);
    ASSERT_TRUE(writeTaskFile());
    const programrun::ProgramRun run = programrun::runProgram(task + "-c", folder, 240000);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    const std::string rtf = testenv::readFile((folder / "aufgabe.rtf").string());
    ASSERT_FALSE(rtf.empty());
    if (c.figures)
      EXPECT_GT(pictures(rtf), 0);
    else
      EXPECT_EQ(pictures(rtf), 0);
  }
}

// The sample cut to its first row, the slope stability off: the joint
// between element rows 1 and 2 carries nothing. Under the methods with a
// sliding safety it stored its marker 99.9, which the summary and both
// chapters of the report printed as a safety; they say there is none. The
// results line keeps its format's rule: the joint's value itself, 99.90,
// under the methods with a safety (a script reading the column sees no
// failed joint; it wrote 0.00 for a round), 0.00 where a utilisation
// stands.
TEST(CheckDeadEnds, JointWithoutSlidingLoadShowsNoSafety) {
  struct Case {
    int method;
    const char* kind;   // of the summary line
    const char* field;  // 10 of the results line
  } cases[] = {{1, "Sicherheit", "  99.90"}, {3, "Sicherheit", "  99.90"}, {4, "Sicherheit", "  99.90"},
               {7, "Ausnutzung", "   0.00"}};
  for (const Case& c : cases) {
    const int method = c.method;
    SCOPED_TRACE(method);
    readSample(method);
    WallModel.elementRowCount = 1;
    buildWallOutline();
    const fixture::Points ground = {{0.0f, 10.0f}, {9.2f, 10.0f}, {9.8f, 10.4f}, {15.0f, 10.4f}};
    fixture::setGroundLine(ground);
    fixture::setGround(ground);
    CalcOptions.slopeCheckOn = kNo;
    OutputOptions.reportSwitch[kSwitchUpperJointStability] = kPrint;
    const TaskRun r = runTask("eine-reihe-" + std::to_string(method), kExitCalculated);
    EXPECT_TRUE(containsCheckDeadEnds(r.run.out, std::string("Fuge Elementreihe 1-2: Gleiten ") + c.kind + " -")) << r.run.out;
    EXPECT_EQ(fieldCheckDeadEnds(r.line, 10).substr(0, 7), c.field) << r.line;
    for (const std::string& l : linesWith(r.report, "99,90")) EXPECT_FALSE(containsCheckDeadEnds(l, "Gleit")) << l;
    // The lower joint carries the earth pressure: a value stands there.
    EXPECT_FALSE(linesWith(r.report, "Keine Gleitbeanspruchung").empty());
    EXPECT_TRUE(std::isfinite(numberAfter(r.run.out, std::string("Fuge Fundament: Gleiten ") + c.kind + " ")))
        << r.run.out;
  }
}

// A noise barrier of `rows` panels "Schallschutzplatte 30/100" (entry 8 of
// the shipped catalogue) on a foundation of 60 x 60 cm under the panel's
// middle, on level ground, without loads; the slope stability off.
void makePanelBarrier(int rows) {
  const int e = 8;
  ASSERT_EQ(ElementCatalogueNames.names[e].sub(1, 25), "Schallschutzplatte 30/100");
  WallModel.selectedElement = e;
  WallModel.doubleElementRows = 0;
  // The rows of the element for the sample's wall height, the first `rows`.
  taskfile::generateElementRows(e);
  ASSERT_GE(WallModel.elementRowCount, rows);
  WallModel.elementRowCount = rows;
  WallElements.foundationWidth = 60.0f;
  WallElements.foundationHeight = 60.0f;
  WallElements.elementOffset = 30.0f;
  CalcOptions.wallLoadsOn = kNo;
  LoadTables.lineLoadCount = 0;
  LoadTables.surfaceLoadCount = 0;
  CalcOptions.slopeCheckOn = kNo;
  fixture::makeNoiseBarrier();
}

// A noise barrier of one panel has no joint above its lowest row: the run
// computes it as one of two panels (exit 0, a whole results line), and the
// joint between rows 1 and 2 has no value. Its resultant was 0/0 (nothing
// rests on that joint): error 4632, exit 1, no results line, and standard
// error named a source file of the program. The place is for developers
// (LMV_DIAGNOSTICS); a user never sees it.
TEST(CheckDeadEnds, NoiseBarrierOfOnePanelIsComputed) {
  for (int rows : {1, 2}) {
    SCOPED_TRACE(rows);
    readSample(4);
    makePanelBarrier(rows);
    const TaskRun r = runTask("laermschutz-" + std::to_string(rows), kExitCalculated);
    EXPECT_FALSE(containsCheckDeadEnds(r.run.out, "4632")) << r.run.out;
    EXPECT_FALSE(containsCheckDeadEnds(r.run.err, ".cpp")) << r.run.err;
    EXPECT_TRUE(containsCheckDeadEnds(r.run.out, "Fuge Elementreihe 1-2: Gleiten Sicherheit -, Kippen Sicherheit -")) << r.run.out;
    // No joint carries a force along it: under method 4, a safety, the
    // line writes their sliding value 99.90 and no overturning (0.00).
    for (int f : {7, 10}) EXPECT_EQ(fieldCheckDeadEnds(r.line, f).substr(0, 7), "  99.90") << f << "\n" << r.line;
    for (int f : {8, 11}) EXPECT_EQ(fieldCheckDeadEnds(r.line, f).substr(0, 7), "   0.00") << f << "\n" << r.line;
  }
}

// beispiel's wall as a noise barrier on level ground without horizontal
// force, its rows leaning 10 degrees, method 1: no joint carries a force
// along it, so neither has an overturning moment (field 11 0.00, "-" in
// the summary), as with upright rows. The wall check stores an H of 0 as
// 1e-8; its nearly vertical line met the face line of joint 1-2 some 1e5 m
// up, and that lever times the vanishing force gave 4.32 ("Kippanteil O2
// 1,44") while the sliding lines said the force along the joint was 0.
TEST(CheckDeadEnds, JointWithoutForceAlongItHasNoOverturningMoment) {
  for (float lean : {0.0f, 10.0f}) {
    SCOPED_TRACE(lean);
    readSample(1);
    WallElements.wallInclination = lean;
    for (int i = 1; i <= kInclinationSectionCapacity; ++i) WallElements.sectionAngle[i] = lean;
    fixture::makeNoiseBarrier();
    CalcOptions.slopeCheckOn = kNo;
    OutputOptions.reportSwitch[kSwitchUpperJointStability] = kPrint;
    const TaskRun r = runTask("geneigt-" + std::to_string(static_cast<int>(lean)), kExitCalculated);
    EXPECT_EQ(fieldCheckDeadEnds(r.line, 11).substr(0, 7), "   0.00") << r.line;
    EXPECT_TRUE(containsCheckDeadEnds(r.run.out, "Fuge Elementreihe 1-2: Gleiten Sicherheit -, Kippen Sicherheit -")) << r.run.out;
    EXPECT_TRUE(linesWith(r.report, "Kippanteil").empty());
  }
}

// The profile is built for the end wedges of the slope stability. The run
// gets past it (no 3600) and computes the slip circles of the sample's
// single element row, through the joint on the foundation too (before, a
// wall of one row had no circle through a joint and ended on error 4517).
TEST(CheckDeadEnds, EarthResistanceProfileAtTheModelsEndDoesNotFillItsList) {
  const fs::path folder = programrun::freshFolder("erdwiderstand");
  const std::string task = (folder / "aufgabe.lmv").string();
  fs::copy_file(testenv::sourceDir() + "tests/data/samples/erdwiderstand-linkes-ende.lmv", task);
  const programrun::ProgramRun run = programrun::runProgram(task + "-c", folder, 240000);
  ASSERT_TRUE(run.finished);
  EXPECT_FALSE(containsCheckDeadEnds(run.out, "3600")) << run.out;
  EXPECT_FALSE(containsCheckDeadEnds(run.err, "3600")) << run.err;
  EXPECT_TRUE(containsCheckDeadEnds(run.out, "Böschungsbruch Gesamtmauer: Ausnutzung ")) << run.out;
  EXPECT_TRUE(containsCheckDeadEnds(run.out, "Böschungsbruch Fuge Fundament: Ausnutzung ")) << run.out;
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}
