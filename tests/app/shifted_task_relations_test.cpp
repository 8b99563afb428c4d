// test-timeout: 900
// A task moved as a whole gives the results of the task where it was: every
// coordinate (ground line, boundaries, groundwater, outline, reference point,
// loads, wind bands, the corners of the centre grid, the elevations of the
// inclination sections) shifted by the same (dx, dy) leaves the wall, its
// soil and its loads as they were, so "lomavera <task>-c" must print the
// same results line (within one unit of each field's last printed digit),
// the same forces of its result sets, the same exit status and the same
// warnings; against the task moved there and back, the points its report
// prints are moved with it (expectSameReports). Heights above sea level and site coordinates of a few hundred
// metres are ordinary input.
//
// The moved task is made with the program's own reader and writer: the task
// is read into the records, every coordinate of them is shifted and the
// task written again (shiftTask). The relation takes a task file, so that
// any task can be sent through it (expectShiftInvariant): both examples, a
// few variants built on them, and the tasks of a generator of plausible
// walls (kGeneratedTasks).
//
// Most shifts are whole centimetres, as a user types them; a shift of any
// size (the parallel shift takes any value, a task file may hold
// millimetres) gives the same results too: the outline builder rounds the
// wall's first point to centimetres from the reference point, so the wall
// moves with its soil (TheExamplesAndGeneratedWallsMovedByAnyShift).
//
// LMV_SHIFT_SEEDS=<n> runs n shifts per task instead of the few of CI,
// LMV_SHIFT_WALLS=<first>,<count> other plausible walls;
// LMV_SHIFT_KEEP=<folder> keeps every task and its moved copies there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/printed_compare.h"
#include "app/program_run.h"
#include "app/report_text.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "moved_task_files.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// ------------------------------------------------------- moving a task

using fixture::shiftTask;
using movedtask::readTask;
using movedtask::writeTask;

// ------------------------------------------------------------- a run

// What a run prints: exit status, the results line (without its end of
// line), the rows of result sets of the summary, and its messages
// ("Warnung ..." and "Fehler ..." lines).
struct ShiftedTaskRelationsOutputs {
  int exitCode = -1;
  std::string line;
  Lines sets;
  Lines messages;
  Lines report;  // the lines of the report's text (reporttext::lines)
};

using reporttext::splitLines;
using reporttext::startsWith;

ShiftedTaskRelationsOutputs calculateShiftedTaskRelations(const fs::path& folder, const std::string& name) {
  ShiftedTaskRelationsOutputs o;
  const programrun::ProgramRun r = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(r.finished) << name;
  o.exitCode = r.exitCode;
  bool inSets = false;
  for (const std::string& l : splitLines(r.out)) {
    if (startsWith(l, "Aufgabe: ") || startsWith(l, "Bericht: ")) continue;
    if (startsWith(l, "Warnung ") || startsWith(l, "Fehler ")) {
      o.messages.push_back(l);
    } else if (startsWith(l, "Satz ")) {
      inSets = true;
    } else if (inSets && !l.empty() && l[0] == ' ') {
      o.sets.push_back(l);
    } else {
      inSets = false;
    }
  }
  const fs::path report = folder / (name + ".rtf");
  o.report = reporttext::lines(testenv::readFile(report.string()));
  fs::remove(report);
  const fs::path results = folder / "lmvaerge.dat";
  o.line = testenv::readFile(results.string());
  fs::remove(results);
  if (!o.line.empty() && o.line.back() == '\n') o.line.pop_back();
  return o;
}

// ------------------------------------------------------ the comparison

using reporttext::tokens;

// A number as printed and the unit of its last digit ("2.336": 0.001).
struct Printed {
  bool number = false;
  double value = 0.0;
  double unit = 1.0;
};

Printed printed(const std::string& text) {
  Printed p;
  std::string t = text;
  while (!t.empty() && (t.back() == ',' || t.back() == ')')) t.pop_back();
  char* end = nullptr;
  p.value = std::strtod(t.c_str(), &end);
  p.number = !t.empty() && end && *end == '\0' && std::isfinite(p.value);
  // "0.4559E+02": the unit of the mantissa's last digit times the power.
  const size_t e = t.find_first_of("Ee");
  const std::string mantissa = t.substr(0, e);
  const size_t point = mantissa.find('.');
  p.unit = point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(mantissa.size() - point - 1));
  if (e != std::string::npos) p.unit *= std::pow(10.0, std::atof(t.c_str() + e + 1));
  return p;
}

// Two printed values alike: numbers within one unit of the last printed
// digit (the value of the moved task, less `offset`, against the value of
// the task where it was), anything else as the same text.
bool alike(const std::string& moved, const std::string& there, double offset = 0.0) {
  const Printed a = printed(moved), b = printed(there);
  if (!a.number || !b.number) return moved == there;
  return std::fabs((a.value - offset) - b.value) <= std::max(a.unit, b.unit) * 1.001;
}

// A message of the moved task and one of the task where it was say the same:
// the same text, but where a message names a site coordinate ("x = ...", as
// error 1088 and 5555 do) the moved one names it moved by dx, within the
// 0.1 m grid on which error 1088's trials lie.
bool sameMessage(const std::string& moved, const std::string& there, float dx) {
  static const std::string kX = "x =";
  size_t a = 0, b = 0;
  while (true) {
    const size_t pa = moved.find(kX, a), pb = there.find(kX, b);
    if (pa == std::string::npos || pb == std::string::npos)
      return pa == pb && moved.compare(a, std::string::npos, there, b, std::string::npos) == 0;
    if (pa - a != pb - b || moved.compare(a, pa - a, there, b, pb - b) != 0) return false;
    char* endA = nullptr;
    char* endB = nullptr;
    const double xa = std::strtod(moved.c_str() + pa + kX.size(), &endA);
    const double xb = std::strtod(there.c_str() + pb + kX.size(), &endB);
    if (endA == moved.c_str() + pa + kX.size() || endB == there.c_str() + pb + kX.size()) return false;
    if (std::fabs(xa - dx - xb) > 0.15) return false;
    // A number is printed in a field of fixed width: the blanks after it
    // depend on its length.
    a = moved.find_first_not_of(' ', static_cast<size_t>(endA - moved.c_str()));
    b = there.find_first_not_of(' ', static_cast<size_t>(endB - there.c_str()));
    if (a == std::string::npos || b == std::string::npos) return a == b;
  }
}

void expectSameMessages(const Lines& moved, const Lines& there, float dx) {
  bool same = moved.size() == there.size();
  for (size_t k = 0; same && k < moved.size(); ++k) same = sameMessage(moved[k], there[k], dx);
  EXPECT_TRUE(same) << "moved by " << dx << " in x:\n"
                    << testing::PrintToString(moved) << "\nwhere it was:\n"
                    << testing::PrintToString(there);
}

// The forces H and V (the fourth and fifth words) of every result set of
// the moved task against those of the task where it (or the moved one) was,
// each pair `alike`.
void expectSameSetForces(const Lines& moved, const Lines& there,
                         const std::function<bool(const std::string&, const std::string&)>& alike) {
  ASSERT_EQ(moved.size(), there.size());
  for (size_t r = 0; r < moved.size(); ++r)
    printedcompare::expectItemsAlike("H, V of the result set, word", tokens(moved[r]), tokens(there[r]), alike,
                                     moved[r] + " moved\n" + there[r] + " where it was", {3u, 4u});
}

// The outputs of the moved task (by dx in x) against those of the task
// where it was: exit status, messages, the results line and the forces H
// and V of every result set.
void expectSameOutputs(const ShiftedTaskRelationsOutputs& moved, const ShiftedTaskRelationsOutputs& there, float dx) {
  EXPECT_EQ(moved.exitCode, there.exitCode);
  expectSameMessages(moved.messages, there.messages, dx);
  const auto withinLastDigit = [](const std::string& a, const std::string& b) { return alike(a, b); };
  printedcompare::expectItemsAlike("field (moved / where it was)", printedcompare::resultFields(moved.line),
                                   printedcompare::resultFields(there.line), withinLastDigit,
                                   moved.line + "\n" + there.line);
  expectSameSetForces(moved.sets, there.sets, withinLastDigit);
}

// ---------------------------------------------------------- the relation

// Where the tasks of a run go: LMV_SHIFT_KEEP, else the test's own folder.
fs::path folderFor(const std::string& name) {
  const char* keep = std::getenv("LMV_SHIFT_KEEP");
  if (keep && *keep) {
    const fs::path f = fs::path(keep) / name;
    fs::create_directories(f / "daten");
    return f;
  }
  const fs::path f = programrun::freshFolder(name);
  fs::create_directories(f / "daten");
  return f;
}

// A shift of whole centimetres from 0 up to `reach` m. Random shifts go up
// and to the right only: the input check refuses a wall outline point with
// a negative coordinate (error 5517) and an inclination section that begins
// at elevation 0 or below (5560); moves down and to the left are cases of
// their own (TheExamplesMovedDown, TheExamplesMovedBelowTheDatum).
float centimetres(std::mt19937& random, float reach) {
  const int cm = static_cast<int>(reach * 100.0f);
  return static_cast<float>(std::uniform_int_distribution<int>(0, cm)(random)) / 100.0f;
}

// The task file `task` calculated where it is and moved by each shift of
// `shifts`: every moved copy gives the outputs of the task where it was.
void expectShiftInvariant(const fs::path& task, const std::string& name,
                          const std::vector<std::pair<float, float>>& shifts) {
  SCOPED_TRACE(name);
  const fs::path folder = folderFor("verschoben-" + name);
  readTask(task);
  writeTask(folder, "dort");
  // A task refused where it was is refused alike when moved (status and
  // messages); one that computes gives its results line.
  const ShiftedTaskRelationsOutputs there = calculateShiftedTaskRelations(folder, "dort");
  for (size_t k = 0; k < shifts.size(); ++k) {
    const auto [dx, dy] = shifts[k];
    SCOPED_TRACE(testing::Message() << "shifted by (" << dx << ", " << dy << ")");
    readTask(task);
    shiftTask(dx, dy);
    const std::string moved = "verschoben" + std::to_string(k + 1);
    writeTask(folder, moved);
    expectSameOutputs(calculateShiftedTaskRelations(folder, moved), there, dx);
  }
}

// `count` seeded random shifts up to 1000 m in x and y (LMV_SHIFT_SEEDS
// replaces the count).
std::vector<std::pair<float, float>> randomShifts(unsigned seed, int count) {
  const char* seeds = std::getenv("LMV_SHIFT_SEEDS");
  if (seeds && *seeds) count = std::max(1, std::atoi(seeds));
  std::mt19937 random(seed);
  std::vector<std::pair<float, float>> out;
  for (int k = 0; k < count; ++k) {
    const float dx = centimetres(random, 1000.0f);
    out.emplace_back(dx, centimetres(random, 1000.0f));
  }
  return out;
}

fs::path example(const std::string& stem) { return testenv::sourceDir() + "examples/" + stem + ".lmv"; }

// ---------------------------------------------------------- the cases

// The shifts at which the examples showed the faults, strictly: beispiel's
// circles through the foundation joint around the least one skipped with
// warning 4624 at +450 m in x (2.336 became 2.512); the layered example's
// joint 1-2 overturning moved at +100 m and +250 m in y (the strip-load
// pressure ran down to elevation 0); beispiel's settlement at +100 m in y
// (a profile point on the layer's bottom). (The layered example was refused
// at +100 m in y with error 5520 while its second inclination section began
// on a row joint: tests/model/outline/wall_outline_test.cpp decides that tie
// at two elevations.)
TEST(ShiftedTask, TheExamplesAtTheShiftsThatMovedTheirResults) {
  expectShiftInvariant(example("beispiel"), "beispiel", {{450.0f, 0.0f}, {0.0f, 100.0f}, {100.0f, 0.0f}});
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten", {{0.0f, 100.0f}, {0.0f, 250.0f}});
}

// The results line of a task moved by each of `shifts`, field for field the
// text of the task where it was, with the same exit status and messages.
void expectSameResultsLine(const fs::path& task, const std::string& name,
                           const std::vector<std::pair<float, float>>& shifts) {
  const fs::path folder = folderFor("gleich-" + name);
  readTask(task);
  writeTask(folder, "dort");
  const ShiftedTaskRelationsOutputs there = calculateShiftedTaskRelations(folder, "dort");
  ASSERT_FALSE(there.line.empty()) << name;
  for (size_t k = 0; k < shifts.size(); ++k) {
    const auto [dx, dy] = shifts[k];
    SCOPED_TRACE(testing::Message() << name << " shifted by (" << dx << ", " << dy << ")");
    readTask(task);
    shiftTask(dx, dy);
    const std::string moved = "verschoben" + std::to_string(k + 1);
    writeTask(folder, moved);
    const ShiftedTaskRelationsOutputs o = calculateShiftedTaskRelations(folder, moved);
    EXPECT_EQ(o.exitCode, there.exitCode);
    expectSameMessages(o.messages, there.messages, dx);
    EXPECT_EQ(o.line, there.line);
  }
}

// Moved by +450 m in x and by +100 m in y, beispiel prints the results line
// of the task where it was to the last character (at +450 m its mean base
// pressure was 50.20 for 50.21: the resultant's lever came out of moment
// sums about the datum divided by a single-precision force sum); so does
// the layered example moved up by 100 m and along x by 450 m (its joint
// overturning was 13.76 for 13.75 there: the joint check took the
// resultant's point in the joint as a site coordinate, the rounding kept
// beside it always 0; wall/wall_frame.h).
TEST(ShiftedTask, TheExamplesMovedFarPrintTheSameResultsLine) {
  expectSameResultsLine(example("beispiel"), "beispiel", {{450.0f, 0.0f}, {0.0f, 100.0f}, {0.0f, 250.0f}});
  expectSameResultsLine(example("schichten-grundwasser-lasten"), "schichten",
                        {{450.0f, 0.0f}, {0.0f, 100.0f}, {0.0f, 250.0f}, {613.0f, 0.0f}});
}

// The shifts at which the results moved most: the layered example along x
// (mean base pressure 301.55 -> 301.95 at +613.07 m, 302.03 at +950.55 m,
// later 301.53 and 301.54), both examples at the far corner (joint
// overturning 13.75 -> 13.78 and 18.52 -> 18.46; beispiel's base sliding
// 91.02 -> 90.99), and generated wall 2 (joint overturning 94.37 -> 94.94,
// later 94.03: its lever is a few millimetres, and the wall's first point,
// rounded to centimetres as a site point, moved by what the float of the
// moved reference point lay beside its typed value, 0.015 mm).
TEST(ShiftedTask, TheShiftsThatMovedTheResultsMost) {
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten-weit",
                       {{613.07f, 0.0f}, {950.55f, 0.0f}, {1000.0f, 1000.0f}});
  expectShiftInvariant(example("beispiel"), "beispiel-weit", {{1000.0f, 1000.0f}});
  const fs::path folder = folderFor("erzeugt-weit-wand-2");
  const std::string task = plausible::writePlausibleTask(2, folder.string());
  ASSERT_FALSE(task.empty());
  expectShiftInvariant(task, "wand-2-weit", {{511.64f, 173.43f}});
}

// The layered example moved along x, to the left too: its wall top stands
// on the ground line's kink (x 10.32), and the inclination of the ground
// there was taken from the steep segment before the kink when the rounded
// wall top fell a hair left of the moved ground point (warning 3509 and
// field 11 18.52 -> 18.57 at -8.9 m).
TEST(ShiftedTask, TheLayeredExampleMovedAlongX) {
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten-x",
                       {{450.0f, 0.0f}, {100.0f, 0.0f}, {-8.9f, 0.0f}, {-8.9f, -9.4f}});
}

// Moved down and to the left, as long as the wall stays at or above 0 (the
// examples' foundations stand at 9.5 m, their first inclination section
// begins at 10 m): the soil, the groundwater and the layer boundaries go
// below the datum, which is ordinary input, and the results stay.
TEST(ShiftedTask, TheExamplesMovedDown) {
  const std::vector<std::pair<float, float>> shifts = {{0.0f, -9.4f}};
  expectShiftInvariant(example("beispiel"), "beispiel-tiefer", shifts);
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten-tiefer", shifts);
}

// The error lines ("Fehler <number> ...") of a run.
std::vector<int> errorNumbers(const ShiftedTaskRelationsOutputs& o) {
  std::vector<int> out;
  for (const std::string& m : o.messages)
    if (startsWith(m, "Fehler ")) out.push_back(std::atoi(m.c_str() + 7));
  return out;
}

// Moved so far that the wall itself lies below the datum: the data check
// refuses a wall outline point with a negative coordinate (5517) and an
// inclination section that begins at elevation 0 or below (5560), and names
// just these causes: the ground line still begins at the wall's top, so
// message 5520 (which came from the first wall point rounded towards zero,
// up to 1.5 cm off the wall) stays away.
TEST(ShiftedTask, TheExamplesMovedBelowTheDatumAreRefusedForWhatIsBelowIt) {
  struct Case {
    float dx, dy;
    std::vector<int> errors;
  };
  const Case cases[] = {
      {0.0f, -9.6f, {5517}},          // the foundation below 0, the sections above
      {0.0f, -10.0f, {5560, 5517}},   // the first section at 0
      {0.0f, -100.0f, {5560, 5517}},  // everything below 0
      {-100.0f, 0.0f, {5517}},        // left of the datum
      {-100.0f, -100.0f, {5560, 5517}},
  };
  for (const char* stem : {"beispiel", "schichten-grundwasser-lasten"}) {
    const fs::path folder = folderFor(std::string("unter-null-") + stem);
    for (size_t k = 0; k < std::size(cases); ++k) {
      const Case& c = cases[k];
      SCOPED_TRACE(testing::Message() << stem << " shifted by (" << c.dx << ", " << c.dy << ")");
      readTask(example(stem));
      shiftTask(c.dx, c.dy);
      const std::string name = "unten" + std::to_string(k + 1);
      writeTask(folder, name);
      const ShiftedTaskRelationsOutputs o = calculateShiftedTaskRelations(folder, name);
      EXPECT_EQ(o.exitCode, 1);
      EXPECT_EQ(errorNumbers(o), c.errors);
      EXPECT_TRUE(o.line.empty()) << o.line;
    }
  }
}

// Seeded random shifts up to 1000 m, and the far corner (+1000, +1000):
// every field within one unit of its last digit; one test per example.
std::vector<std::pair<float, float>> shiftsToTheFarCorner(unsigned seed) {
  std::vector<std::pair<float, float>> s = randomShifts(seed, 4);
  s.emplace_back(1000.0f, 1000.0f);
  return s;
}

TEST(ShiftedTask, BeispielAtSeededRandomShifts) {
  expectShiftInvariant(example("beispiel"), "beispiel-zufall", shiftsToTheFarCorner(57));
}

TEST(ShiftedTask, TheLayeredExampleAtSeededRandomShifts) {
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten-zufall", shiftsToTheFarCorner(5757));
}

// Tasks built on the examples' wall, written to a file of their own: a
// noise barrier on level ground with its centre grid above the foundation,
// and two soils with groundwater under the foundation, a permanent surface
// load and variable line and surface loads, bearing method 8 and slope
// method 3.
fs::path builtTask(const std::string& name, const std::function<void()>& build) {
  const fs::path folder = folderFor("gebaut-" + name);
  readTask(example("beispiel"));
  build();
  writeTask(folder, name);
  return folder / (name + ".lmv");
}

void noiseBarrier() {
  fixture::makeNoiseBarrierWithCentreGrid();
}

void twoSoils() {
  fixture::setTwoSoilsWithGroundwater();
  CalcOptions.bearingMethod = 8;
  CalcParameters.slopeMethod = 3;
}

TEST(ShiftedTask, TasksBuiltOnTheExamplesWallAtSeededRandomShifts) {
  expectShiftInvariant(builtTask("laermschutz", noiseBarrier), "laermschutz", randomShifts(575, 3));
  expectShiftInvariant(builtTask("zweischichtig", twoSoils), "zweischichtig", randomShifts(5775, 3));
}

// beispiel with a layer boundary at 10.4 m, the top of its first element
// row, and a weaker soil above it (phi 25 degrees, 20 kN/m3): the boundary
// runs along the underside of the second row, which overhangs the first
// at the back by 7 cm. A failure line from below that step met the wall and
// the boundary at one point, and the float of the moved boundary lay a
// hair above or on the moved step: the line ended at the wall or went on
// into the upper soil, and a line starting on the step's corner took the
// corner itself for the wall it meets when the rounding put the corner a
// hair inside the line. Mean base pressure 55.24 where it was, 53.21 and
// 53.12 moved; the foundation joint's sliding and overturning 1.59 and 4.98
// at some positions, 1.50 and 4.62 at others (now everywhere).
TEST(ShiftedTask, ALayerBoundaryAlongTheUndersideOfARowOfBeispiel) {
  const fs::path task = builtTask("grenze-fuge", [] {
    SoilLayersRecord& s = SoilLayers;
    fixture::moveLayersDown(1);
    const float x0 = s.boundaryX(0, 1), x1 = s.boundaryX(0, s.boundaryPointCount[0]);
    fixture::setBoundary(1, {{x0, 10.4f}, {x1, 10.4f}});
    fixture::setSoil(1, {20.0f, 10.0f, 0.0f, 25.0f});
    s.layerCount += 1;
  });
  expectShiftInvariant(task, "grenze-fuge", randomShifts(5704, 4));
}

// The plausible walls of the generator (tests/support/plausible_walls.h):
// a fixed set of seeds, each wall moved by four seeded random shifts
// (LMV_SHIFT_SEEDS other counts); a wall refused where it was is refused
// alike. Walls 17, 27, 60 and 115 moved their bearing fields while the
// bearing check worked on site coordinates: wall 60 printed the bearing
// value 38.81 at its third shift (38.83 where it was), walls 17, 27 and 115
// the eccentricity a unit apart at most shifts (0.385 / 0.384, -0.166 /
// -0.167, -0.088 / -0.087).
// LMV_SHIFT_WALLS=<first>,<count> runs other walls. Walls 9 and 10 (steep
// layer boundaries behind the wall) gained warnings 3509 and 3524 when
// moved: the boundary's inclination at the wall top, and its rise behind a
// crossing at one of its points, were taken on whichever side of the point
// the rounding put the wall.
std::vector<uint64_t> shiftedWalls() {
  const char* walls = std::getenv("LMV_SHIFT_WALLS");
  std::vector<uint64_t> out;
  if (walls && *walls) {
    const uint64_t first = std::strtoull(walls, nullptr, 10);
    const char* comma = std::strchr(walls, ',');
    const uint64_t count = comma ? std::strtoull(comma + 1, nullptr, 10) : 1;
    for (uint64_t k = 0; k < count; ++k) out.push_back(first + k);
    return out;
  }
  return {1, 2, 7, 13, 17, 27, 60, 115};
}

void expectPlausibleWallsShiftInvariant(const std::vector<uint64_t>& seeds) {
  for (const uint64_t seed : seeds) {
    const std::string name = "wand-" + std::to_string(seed);
    const fs::path folder = folderFor("erzeugt-" + name);
    const std::string task = plausible::writePlausibleTask(seed, folder.string());
    ASSERT_FALSE(task.empty()) << name;
    expectShiftInvariant(task, name, randomShifts(static_cast<unsigned>(seed) + 570u, 4));
  }
}

TEST(ShiftedTask, PlausibleWallsAtSeededRandomShifts) { expectPlausibleWallsShiftInvariant(shiftedWalls()); }

// A wall refused because the ground line in front is too short for the
// failure body (wall 200): moved, it is refused alike, error 1088 naming the
// x moved with it (a word-for-word comparison of the messages failed here).
TEST(ShiftedTask, APlausibleWallRefusedWithTheXToExtendToNamesItMoved) {
  const char* walls = std::getenv("LMV_SHIFT_WALLS");
  if (!(walls && *walls)) expectPlausibleWallsShiftInvariant({200});
}

// Walls 9 and 10 in a test of their own (the run time of one test stays
// modest under the sanitizers); LMV_SHIFT_WALLS runs its walls in the test
// above alone.
TEST(ShiftedTask, PlausibleWallsWithSteepBoundariesAtSeededRandomShifts) {
  const char* walls = std::getenv("LMV_SHIFT_WALLS");
  if (!(walls && *walls)) expectPlausibleWallsShiftInvariant({9, 10});
}

// Generated walls whose front face carries the inclination, moved up: the
// level top of the foundation behind the lowest row came out a hair above
// level at one elevation and a hair below it at another (single-precision
// sums down the earth side), and that hair turned the step that carries
// soil into the underside of an overhang that carries none: wall 3270 moved
// up by 18.5 m gained the soil on the foundation top (4.59 -> 5.83 kN/m),
// wall 3120 moved up by 18 m was refused with error 1089.
TEST(ShiftedTask, PlausibleWallsWithAnInclinedFrontMovedUp) {
  const std::pair<uint64_t, std::vector<std::pair<float, float>>> walls[] = {
      {3270, {{0.0f, 18.0f}, {0.0f, 18.5f}, {0.0f, 30.0f}}},
      {3120, {{0.0f, 18.0f}, {0.0f, 30.0f}}},
  };
  for (const auto& [seed, shifts] : walls) {
    const std::string name = "wand-" + std::to_string(seed);
    const fs::path folder = folderFor("erzeugt-vorn-" + name);
    const std::string task = plausible::writePlausibleTask(seed, folder.string());
    ASSERT_FALSE(task.empty()) << name;
    expectShiftInvariant(task, name + "-hoch", shifts);
  }
}

// Shifts that are no whole centimetres: a millimetre and a few, a shift
// with a tenth of a millimetre. The wall's first point was rounded to
// centimetres as a site point while the ground line and the loads kept
// their millimetres: moved by (0.004, 0) 65 of 75 generated walls and both
// examples were refused with error 5520 (the ground line seemed to start
// beside the wall top), and moved by (3.217, 1.5) the others changed their
// results (the first field by 2 %, the joint overturning by 7 %).
const std::vector<std::pair<float, float>> kAnyShifts = {{0.004f, 0.0f}, {3.217f, 1.5f}, {12.3456f, 7.891f}};

TEST(ShiftedTask, TheExamplesAndGeneratedWallsMovedByAnyShift) {
  expectShiftInvariant(example("beispiel"), "beispiel-beliebig", kAnyShifts);
  expectShiftInvariant(example("schichten-grundwasser-lasten"), "schichten-beliebig", kAnyShifts);
}

// The generated walls of the fixed set above, in two tests of their own (the
// run time of one test stays modest under the sanitizers).
void expectPlausibleWallsMovedByAnyShift(const std::vector<uint64_t>& seeds) {
  for (const uint64_t seed : seeds) {
    const std::string name = "wand-" + std::to_string(seed) + "-beliebig";
    const fs::path folder = folderFor("erzeugt-" + name);
    const std::string task = plausible::writePlausibleTask(seed, folder.string());
    ASSERT_FALSE(task.empty()) << name;
    expectShiftInvariant(task, name, kAnyShifts);
  }
}

TEST(ShiftedTask, GeneratedWallsMovedByAnyShift) {
  const char* walls = std::getenv("LMV_SHIFT_WALLS");
  if (!(walls && *walls)) expectPlausibleWallsMovedByAnyShift({1, 2, 7, 13});
}

TEST(ShiftedTask, MoreGeneratedWallsMovedByAnyShift) {
  const char* walls = std::getenv("LMV_SHIFT_WALLS");
  if (!(walls && *walls)) expectPlausibleWallsMovedByAnyShift({17, 27, 60, 115});
}

// beispiel with a variable surface load from the wall top (its earth-side
// corner) 4 m towards the earth: moved up by a millimetre, the ground line
// and the load went up with the task but the wall top, rounded as a site
// point, stayed, and the run was refused with error 5520 (on a generated
// wall that computed, the load's share of the base's H fell from 2.95 to
// 0.12 kN/m). The task computes where it was (status 0).
TEST(ShiftedTask, AVariableLoadFromTheWallTopMovedByAMillimetre) {
  const fs::path task = builtTask("last-ab-krone", [] {
    const float x1 = GroundPoints.outlineX[1];
    LoadTablesRecord& l = LoadTables;
    l.surfaceLoadCount = 0;
    l.lineLoadCount = 0;
    fixture::setSurfaceLoad(1, x1, x1 + 4.0f, 20.0f, 20.0f, kVariableLoad);
    CalcOptions.variableLoadsOn = kYes;
  });
  const ShiftedTaskRelationsOutputs there = calculateShiftedTaskRelations(task.parent_path(), "last-ab-krone");
  ASSERT_EQ(there.exitCode, 0) << testing::PrintToString(there.messages);
  std::vector<std::pair<float, float>> shifts = {{0.0f, 0.001f}};
  shifts.insert(shifts.end(), kAnyShifts.begin(), kAnyShifts.end());
  expectShiftInvariant(task, "last-ab-krone", shifts);
}

// ------------------------------------------------- moved there and back

// A moved task file holds the task only as closely as single precision
// allows some hundred metres from the datum: its coordinates keep a few
// hundredths of a millimetre, and the comparison with the task as it was
// first written holds only within what that rounding does to a result. The
// task moved there and back (read from the moved file, every coordinate
// shifted back, which is exact) is the task the moved file describes,
// where it was. A calculation that depends on the task's own geometry alone
// prints for both the same results line to the last character, the same
// forces of the result sets, the same exit status and the same messages,
// however sensitive a result is to its input (a resultant near the edge of
// the base, a joint's lever of a few millimetres). The shifts are whole
// quarter metres: exact in single precision.
std::vector<std::pair<float, float>> quarterMetreShifts(unsigned seed, int count) {
  const char* seeds = std::getenv("LMV_SHIFT_SEEDS");
  if (seeds && *seeds) count = std::max(1, std::atoi(seeds));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> quarters(0, 4000);
  std::vector<std::pair<float, float>> out;
  for (int k = 0; k < count; ++k) {
    const float dx = static_cast<float>(quarters(random)) / 4.0f;
    out.emplace_back(dx, static_cast<float>(quarters(random)) / 4.0f);
  }
  return out;
}

// A printed number of the report ("9,87", "0,4559E+02") as the summary
// prints it ("9.87").
std::string withPoint(std::string t) {
  std::replace(t.begin(), t.end(), ',', '.');
  return t;
}

// The report lines that print a point as their first two numbers: the
// points of application ("Angriffspunkt x, y (m)"), the wall's reference
// point, the wedge's ends and the centres of the critical circles.
bool printsAPoint(const std::string& line) {
  for (const char* label : {"x, y (m)", "Wandkopf:", "Keilende:", "Minimum", "Maßgebender Kreis"})
    if (line.find(label) != std::string::npos) return true;
  return false;
}

// The report of the moved task against the report of the task moved back:
// as many lines, and every line that prints a point the same text with its
// first two numbers moved by (dx, dy), within one unit of their last digit.
// A point left in the wall frame's coordinates prints alike in both (the
// earth-pressure resultant's "Angriffspunkt -0,13 0,23" for 9,87 10,23) and
// fails here. (The other numbers are left to the results line: the slope
// and bearing checks still see the task's position in their last digits.)
void expectSameReports(const Lines& moved, const Lines& back, float dx, float dy) {
  ASSERT_FALSE(moved.empty());
  ASSERT_EQ(moved.size(), back.size()) << "report lines";
  int points = 0;
  for (size_t k = 0; k < moved.size(); ++k) {
    if (!printsAPoint(moved[k])) continue;
    const Lines a = tokens(moved[k]), b = tokens(back[k]);
    ASSERT_EQ(a.size(), b.size()) << moved[k] << "\n" << back[k];
    int number = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      const std::string x = withPoint(a[i]), y = withPoint(b[i]);
      if (!printed(x).number || !printed(y).number) {
        EXPECT_EQ(a[i], b[i]) << moved[k] << "\n" << back[k];
        continue;
      }
      if (++number > 2) break;
      EXPECT_TRUE(alike(x, y, number == 1 ? dx : dy))
          << "a point not moved with the task:\n" << moved[k] << " moved\n" << back[k] << " moved back";
      points += number == 2;
    }
  }
  EXPECT_GT(points, 0) << "the report printed no point";
}

// `computed` (when given) counts the moved tasks that computed (exit 0).
void expectSameAsMovedBackShiftedTaskRelations(const fs::path& task, const std::string& name,
                           const std::vector<std::pair<float, float>>& shifts, int* computed = nullptr) {
  SCOPED_TRACE(name);
  const fs::path folder = folderFor("hin-zurueck-" + name);
  for (size_t k = 0; k < shifts.size(); ++k) {
    const auto [dx, dy] = shifts[k];
    SCOPED_TRACE(testing::Message() << "shifted by (" << dx << ", " << dy << ")");
    const std::string there = "hin" + std::to_string(k + 1), back = "zurueck" + std::to_string(k + 1);
    readTask(task);
    shiftTask(dx, dy);
    writeTask(folder, there);
    readTask(folder / (there + ".lmv"));
    shiftTask(-dx, -dy);
    writeTask(folder, back);
    const ShiftedTaskRelationsOutputs moved = calculateShiftedTaskRelations(folder, there), movedBack = calculateShiftedTaskRelations(folder, back);
    EXPECT_EQ(moved.exitCode, movedBack.exitCode);
    expectSameMessages(moved.messages, movedBack.messages, dx);
    EXPECT_EQ(moved.line, movedBack.line);
    if (moved.exitCode == 0) {
      if (computed) ++*computed;
      expectSameReports(moved.report, movedBack.report, dx, dy);
    }
    ASSERT_NO_FATAL_FAILURE(expectSameSetForces(moved.sets, movedBack.sets, std::equal_to<std::string>()));
  }
}

// Both examples at seeded quarter-metre shifts up to 1000 m and at the far
// corner: the layered example's joint overturning at +950.5 m was 13.76
// moved and 13.75 moved back (the resultant's point in the joint, a
// single-precision site coordinate, was the only point of the joint check
// taken absolutely). Beispiel computes at every shift, so its reports are
// compared too (expectSameReports).
TEST(ShiftedTask, TheExamplesMovedGiveTheResultsOfTheTaskMovedBack) {
  std::vector<std::pair<float, float>> shifts = quarterMetreShifts(5705, 3);
  shifts.emplace_back(950.5f, 0.0f);
  shifts.emplace_back(1000.0f, 1000.0f);
  int computed = 0;
  expectSameAsMovedBackShiftedTaskRelations(example("beispiel"), "beispiel", shifts, &computed);
  EXPECT_EQ(computed, static_cast<int>(shifts.size())) << "beispiel computes wherever it lies";
  expectSameAsMovedBackShiftedTaskRelations(example("schichten-grundwasser-lasten"), "schichten", shifts);
}

// Plausible walls at seeded quarter-metre shifts (LMV_SHIFT_WALLS other
// walls, LMV_SHIFT_SEEDS more shifts).
TEST(ShiftedTask, PlausibleWallsMovedGiveTheResultsOfTheWallMovedBack) {
  const char* walls = std::getenv("LMV_SHIFT_WALLS");
  const std::vector<uint64_t> seeds = walls && *walls ? shiftedWalls() : std::vector<uint64_t>{2, 7, 255};
  for (const uint64_t seed : seeds) {
    const std::string name = "wand-" + std::to_string(seed);
    const fs::path folder = folderFor("erzeugt-hz-" + name);
    const std::string task = plausible::writePlausibleTask(seed, folder.string());
    ASSERT_FALSE(task.empty()) << name;
    expectSameAsMovedBackShiftedTaskRelations(task, name, quarterMetreShifts(static_cast<unsigned>(seed) + 5700u, 2));
  }
}

}  // namespace


namespace {

// Generated wall 23: its groundwater line crosses the wall outline on the
// foundation top, and that crossing is a corner of the soil body on the
// step beside it. Moved by (+760.09, +195.83) the line passed a hair
// beside that corner, beside both edges meeting there, the body seemed
// crossed once, and the wall was refused with error 3501.
TEST(ShiftedTask, APlausibleWallWhoseWaterLineCrossesAStepBodyAtACorner) {
  const fs::path folder = folderFor("erzeugt-wand-23");
  const std::string task = plausible::writePlausibleTask(23, folder.string());
  ASSERT_FALSE(task.empty());
  expectShiftInvariant(task, "wand-23", {{760.09f, 195.83f}});
}

}  // namespace

namespace {

// Generated wall 80: its ground line rises at one slope, so every chord the
// automatic centre search may start above is as steep as the first, and the
// rounding of a moved task's ground line chose another one: utilisation
// 1.008 for 1.022 at (+66.21, +788.99) and at most shifts above some
// hundred metres.
TEST(ShiftedTask, APlausibleWallWhoseGroundRisesAtOneSlope) {
  const fs::path folder = folderFor("erzeugt-wand-80");
  const std::string task = plausible::writePlausibleTask(80, folder.string());
  ASSERT_FALSE(task.empty());
  expectShiftInvariant(task, "wand-80", {{66.21f, 788.99f}, {879.94f, 425.26f}});
}

}  // namespace
