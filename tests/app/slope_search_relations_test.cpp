// The automatic search of slip-circle centres against relations that hold
// for any task, through "lomavera <task>-c" on both samples and on a few
// generated walls (tests/support/plausible_walls.h):
// - the task drawn 20 m further behind the wall (its ground line, layer
//   boundaries and groundwater line ending 20 m further out on their last
//   slope) gives the same slope results (fields 5 and 9 of the results
//   line): where the lines end is no part of the wall's stability;
// - the search finds no circle safer than the least of a 20 x 20 grid over
//   the task's own grid corners (0.5 % apart at most), for the whole wall
//   and for the circles through the joints;
// - a grid of centres about the circle the search found finds none less
//   safe by more than 1 %: the search ends in a minimum. (The safety is
//   rough on the scale of centimetres, where a slice more or less fits the
//   body: in the layered sample 1.370 about (8.85, 12.74) and 1.412 about
//   (8.86, 12.72); the search ends at 1.377 and a grid 5 cm apart catches
//   the dent at 1.370, 0.5 % lower.)
// - with the line and surface loads doubled, where they stand over the
//   least circle behind its centre, the least circle is not safer.
// A safety is compared as the factor F; a method with partial factors
// prints the utilisation 1/F.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using movedtask::readTask;
using movedtask::writeTask;

// The least circle of one situation as the summary prints it.
struct Circle {
  double safety = 0.0;  // the factor F
  double x = 0.0, y = 0.0, r = 0.0;
};

// What a run gives: the results line and the two least circles.
struct Run {
  std::string line;
  std::optional<Circle> wall, joint;
  std::string out;  // what the run printed, for a failure's message
};

std::optional<Circle> circleOf(const std::string& out, const std::string& where) {
  for (const std::string& l : reporttext::splitLines(out)) {
    if (!reporttext::startsWith(l, "Böschungsbruch " + where + ": ")) continue;
    const bool utilisation = l.find("Ausnutzung ") != std::string::npos;
    const size_t v = l.find(utilisation ? "Ausnutzung " : "Sicherheit ");
    const size_t m = l.find("Mittelpunkt "), r = l.find("Radius ");
    if (v == std::string::npos || m == std::string::npos || r == std::string::npos) return std::nullopt;
    Circle c;
    const double value = std::stod(l.substr(v + 11));
    c.safety = utilisation ? 1.0 / value : value;
    c.x = std::stod(l.substr(m + 12));
    c.y = std::stod(l.substr(l.find('/', m) + 1));
    c.r = std::stod(l.substr(r + 7));
    return c;
  }
  return std::nullopt;
}

Run calculate(const fs::path& folder, const std::string& name) {
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(p.finished) << name;
  Run run;
  run.out = p.out;
  run.wall = circleOf(p.out, "Gesamtmauer");
  run.joint = circleOf(p.out, "Fuge Fundament");
  const fs::path results = folder / "lmvaerge.dat";
  run.line = testenv::readFile(results.string());
  fs::remove(results);
  return run;
}

// Field f (1..11) of a results line as printed.
std::string field(const std::string& line, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  return line.size() <= at ? std::string() : line.substr(at, 10);
}

// The task `source` read into the records, with the automatic search.
void readSearched(const fs::path& source) {
  readTask(source);
  CalcOptions.centreDefinition = kSlipCentresSearch;
}

// A grid of n x n centres from (x1, y1) to (x3, y3).
void setGrid(int n, float x1, float y1, float x3, float y3) {
  CalcOptions.centreDefinition = kSlipCentresGrid;
  CalcParameters.gridDivisionsX = n - 2;
  CalcParameters.gridDivisionsY = n - 2;
  CalcParameters.gridCornerX[1] = x1;
  CalcParameters.gridCornerY[1] = y1;
  CalcParameters.gridCornerX[3] = x3;
  CalcParameters.gridCornerY[3] = y3;
}

// `found` is not safer than `grid` by more than 0.5 %.
void expectNotAbove(const std::optional<Circle>& found, const std::optional<Circle>& grid, const char* what,
                    const std::string& searchOut) {
  if (!grid) return;
  ASSERT_TRUE(found) << what << ": the grid found a circle, the search none\n" << searchOut;
  EXPECT_LE(found->safety, grid->safety * 1.005)
      << what << ": searched " << found->safety << " at " << found->x << " / " << found->y << ", grid "
      << grid->safety << " at " << grid->x << " / " << grid->y;
}

// Whether a line or surface load stands behind the centre of `c` within its
// radius, where it drives the body.
bool loadOverCircle(const Circle& c) {
  const double from = c.x, to = c.x + c.r;
  for (int k = 1; k <= LoadTables.lineLoadCount && CalcOptions.lineLoadsOn == kYes; ++k)
    if (LoadTables.lineLoadX[k] > from && LoadTables.lineLoadX[k] < to) return true;
  for (int k = 1; k <= LoadTables.surfaceLoadCount && CalcOptions.surfaceLoadsOn == kYes; ++k)
    if (LoadTables.surfaceLoadX(k, kLoadEnd) > from && LoadTables.surfaceLoadX(k, kLoadStart) < to) return true;
  return false;
}

// Every relation on the task `source` (a sample or a generated wall), in
// `folder`.
void expectRelations(const fs::path& source, const fs::path& folder) {
  readSearched(source);
  writeTask(folder, "gesucht");
  const Run searched = calculate(folder, "gesucht");
  ASSERT_TRUE(searched.wall || searched.joint) << "no slip circle:\n" << searched.line;

  readSearched(source);
  fixture::drawLinesFurther(20.0f);
  writeTask(folder, "weiter");
  const Run further = calculate(folder, "weiter");
  for (const int f : {5, 9})
    EXPECT_EQ(field(further.line, f), field(searched.line, f)) << "field " << f << " drawn 20 m further\n"
                                                               << further.line << "\n"
                                                               << searched.line;

  readSearched(source);
  setGrid(20, CalcParameters.gridCornerX[1], CalcParameters.gridCornerY[1], CalcParameters.gridCornerX[3],
          CalcParameters.gridCornerY[3]);
  writeTask(folder, "raster");
  const Run grid = calculate(folder, "raster");
  expectNotAbove(searched.wall, grid.wall, "whole wall, grid over the task's corners", searched.out);
  expectNotAbove(searched.joint, grid.joint, "joint, grid over the task's corners", searched.out);

  // Grids of 21 x 21 centres 5 cm apart with the circle found in the middle.
  for (const bool wall : {true, false}) {
    const std::optional<Circle>& c = wall ? searched.wall : searched.joint;
    if (!c) continue;
    readSearched(source);
    const float x = static_cast<float>(c->x), y = static_cast<float>(c->y);
    setGrid(21, x - 0.5f, y - 0.5f, x + 0.5f, y + 0.5f);
    writeTask(folder, "umgebung");
    const Run around = calculate(folder, "umgebung");
    const std::optional<Circle>& a = wall ? around.wall : around.joint;
    if (!a) continue;
    EXPECT_GE(a->safety, c->safety * 0.99) << (wall ? "whole wall" : "joint") << ": a grid about the circle found "
                                            << a->safety << " at " << a->x << " / " << a->y << " below the search's "
                                            << c->safety;
  }

  readSearched(source);
  if (searched.wall && loadOverCircle(*searched.wall)) {
    fixture::scaleLineAndSurfaceLoads(2.0f);
    writeTask(folder, "doppelt");
    const Run doubled = calculate(folder, "doppelt");
    ASSERT_TRUE(doubled.wall);
    EXPECT_LE(doubled.wall->safety, searched.wall->safety * 1.0005)
        << "loads doubled: " << doubled.wall->safety << " at " << doubled.wall->x << " / " << doubled.wall->y
        << ", before " << searched.wall->safety;
  }
}

void expectRelationsOfSample(const std::string& sample) {
  SCOPED_TRACE(sample);
  const fs::path folder = programrun::freshFolder("suche-" + sample);
  fs::create_directories(folder / "daten");
  expectRelations(testenv::sourceDir() + "examples/" + sample + ".lmv", folder);
}

void expectRelationsOfWall(uint64_t seed) {
  const std::string name = "wand-" + std::to_string(seed);
  SCOPED_TRACE(name);
  const fs::path folder = programrun::freshFolder("suche-" + name);
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  ASSERT_FALSE(task.empty());
  expectRelations(task, folder);
}

}  // namespace

// Drawn 20 m further the search started above another chord (field 5 2.310
// against 2.324); its joint circle was 2.336 where a grid over the task's
// corners finds 2.158.
TEST(SlopeSearchRelations, Beispiel) { expectRelationsOfSample("beispiel"); }

// Drawn 20 m further: field 5 1.396 against 1.400; the joint circle 0.905
// where the grid finds 0.460.
TEST(SlopeSearchRelations, LayeredSample) { expectRelationsOfSample("schichten-grundwasser-lasten"); }

// Drawn 20 m further the whole wall's circle moved from 0.428 to 0.568 (a
// utilisation); a grid over the task's corners found 1.745 where the search
// said 2.336 (safeties).
TEST(SlopeSearchRelations, GeneratedWall4) { expectRelationsOfWall(4); }

// The joint circle: 2.052 searched, 1.191 on the grid over the task's
// corners.
TEST(SlopeSearchRelations, GeneratedWall21) { expectRelationsOfWall(21); }

// With its line and surface loads doubled the whole wall's circle was safer:
// 1.050 about (16.18, 13.46) against 0.929 about (16.14, 15.37).
TEST(SlopeSearchRelations, GeneratedWall100) { expectRelationsOfWall(100); }

// A wall of a single element row: its only joint is the one on the
// foundation. The circles through the joints began at row 2, so such a wall
// had none; the run ended on error 4517 and lost the whole wall's circle and
// every other result with it.
TEST(SlopeSearchRelations, GeneratedWall5OfOneRow) { expectRelationsOfWall(5); }
