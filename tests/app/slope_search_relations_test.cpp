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

#include "app/slope_task_fixture.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using movedtask::readTask;
using movedtask::writeTask;
using slopetask::Circle;
using slopetask::expectNotAbove;
using slopetask::SlopeRun;
using slopetask::setGrid;

// The task written as `name` into `folder`, calculated there.
SlopeRun calculateSlopeSearchRelations(const fs::path& folder, const std::string& name) { return slopetask::runTask(folder, name); }

// The task `source` read into the records, with the automatic search.
void readSearched(const fs::path& source) {
  readTask(source);
  CalcOptions.centreDefinition = kSlipCentresSearch;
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
  const SlopeRun searched = calculateSlopeSearchRelations(folder, "gesucht");
  ASSERT_TRUE(searched.wall || searched.joint) << "no slip circle:\n" << searched.line;

  readSearched(source);
  fixture::drawLinesFurther(20.0f);
  writeTask(folder, "weiter");
  const SlopeRun further = calculateSlopeSearchRelations(folder, "weiter");
  for (const int f : {5, 9})
    EXPECT_EQ(slopetask::field(further.line, f), slopetask::field(searched.line, f)) << "field " << f << " drawn 20 m further\n"
                                                               << further.line << "\n"
                                                               << searched.line;

  readSearched(source);
  setGrid(20, CalcParameters.gridCornerX[1], CalcParameters.gridCornerY[1], CalcParameters.gridCornerX[3],
          CalcParameters.gridCornerY[3]);
  writeTask(folder, "raster");
  const SlopeRun grid = calculateSlopeSearchRelations(folder, "raster");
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
    const SlopeRun around = calculateSlopeSearchRelations(folder, "umgebung");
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
    const SlopeRun doubled = calculateSlopeSearchRelations(folder, "doppelt");
    ASSERT_TRUE(doubled.wall);
    EXPECT_LE(doubled.wall->safety, searched.wall->safety * 1.0005)
        << "loads doubled: " << doubled.wall->safety << " at " << doubled.wall->x << " / " << doubled.wall->y
        << ", before " << searched.wall->safety;
  }
}

void expectRelationsOfSample(const std::string& sample) {
  SCOPED_TRACE(sample);
  const fs::path folder = slopetask::folderFor("suche-" + sample);
  expectRelations(testenv::sourceDir() + "examples/" + sample + ".lmv", folder);
}

void expectRelationsOfWall(uint64_t seed) {
  const std::string name = "wand-" + std::to_string(seed);
  SCOPED_TRACE(name);
  const fs::path folder = slopetask::folderFor("suche-" + name);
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
