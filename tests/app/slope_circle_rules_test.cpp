// Which slip circles the slope check takes, through "lomavera <task>-c":
// - the task's own grid takes every circle through a joint that runs along
//   the joint, however small; only a circle that leaves the wall's air side
//   a whole row below the joint (through the element under it) is left out;
// - a grid whose centres give no circle through a joint leaves the joint
//   circles out (exit status 3, field 9 blank, the summary's "-", the
//   report and standard error say why) and keeps the whole wall's circle;
// - the automatic search looks as far as the slope above a low wall reaches
//   (its circles lie far above the wall's top), and finds no circle safer
//   than a grid over the region of those circles;
// - a body that nothing drives (ground in front far below the foundation
//   top) is no failure mechanism and never the least circle.
// A safety is compared as the factor F; a method with partial factors
// prints the utilisation 1/F.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/taskfile/task_file_layout.h"
#include "moved_task_files.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using movedtask::readTask;
using movedtask::writeTask;

struct Circle {
  double safety = 0.0;  // the factor F
  double x = 0.0, y = 0.0, r = 0.0;
};

struct Calc {
  int exit = -1;
  std::string line, out, err, report;
  std::optional<Circle> wall, joint;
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

// The task in the records, written as `name` into `folder` and calculated.
Calc calculate(const fs::path& folder, const std::string& name) {
  writeTask(folder, name);
  const programrun::ProgramRun p = programrun::runProgram(name + ".lmv-c", folder, programrun::kSampleRunLimitMs);
  EXPECT_TRUE(p.finished) << name;
  Calc run;
  run.exit = p.exitCode;
  run.out = p.out;
  run.err = p.err;
  run.wall = circleOf(p.out, "Gesamtmauer");
  run.joint = circleOf(p.out, "Fuge Fundament");
  const fs::path results = folder / "lmvaerge.dat";
  run.line = testenv::readFile(results.string());
  fs::remove(results);
  const fs::path report = folder / (name + ".rtf");
  if (fs::exists(report))
    for (const std::string& l : reporttext::lines(testenv::readFile(report.string()))) run.report += l + "\n";
  return run;
}

std::string field(const std::string& line, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  return line.size() <= at ? std::string() : line.substr(at, 10);
}

fs::path folderFor(const std::string& name) {
  const fs::path folder = programrun::freshFolder("kreise-" + name);
  fs::create_directories(folder / "daten");
  return folder;
}

void readBeispiel() { readTask(testenv::sourceDir() + "examples/beispiel.lmv"); }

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

float X(int i) { return GroundPoints.outlineX[i]; }
float Y(int i) { return GroundPoints.outlineY[i]; }

// The ground line `pts` with beispiel's one layer beneath it: its bottom
// at y 0 under the whole line (a boundary begins and ends where the ground
// line does).
void setGroundOverLayer(fixture::Points pts) {
  fixture::setGroundLine(pts);
  fixture::setGround(pts);
  const float x0 = pts.begin()->first, x1 = (pts.end() - 1)->first;
  fixture::setBoundary(1, {{x0, 0.0f}, {x1, 0.0f}});
}


// `found` is not safer than `grid` by more than 0.5 %.
void expectNotAbove(const std::optional<Circle>& found, const std::optional<Circle>& grid, const std::string& what) {
  if (!grid) return;
  ASSERT_TRUE(found) << what << ": the grid found a circle, the search none";
  EXPECT_LE(found->safety, grid->safety * 1.005)
      << what << ": searched " << found->safety << " at " << found->x << " / " << found->y << " r " << found->r
      << ", grid " << grid->safety << " at " << grid->x << " / " << grid->y << " r " << grid->r;
}

// beispiel with a wall of a single element row 0.5 m high, the ground in
// front level with the foundation top, behind the wall level for 0.65 m and
// then rising 7.57 m over 11.47 m (about 33 degrees) to a plateau; three
// permanent line loads of 60 kN/m on the slope; slope method 1, the
// automatic search. The wall
// is 0.5 m high, the slope above it fifteen times that.
void makeSlopeAboveLowWall(float loadFactor) {
  readBeispiel();
  WallModel.elementRowCount = 1;
  WallElements.elementRows(1, kRowHeight) = 50.0f;
  buildWallOutline();
  const float xf = X(WallModel.lastWallPoint + 1), yf = Y(WallModel.lastWallPoint + 1);
  const float xt = X(1), yt = Y(1);
  const fixture::Points ground = {{xf - 20.0f, yf},      {xf, yf},
                                  {xt, yt},              {xt + 0.65f, yt},
                                  {xt + 12.12f, yt + 7.57f}, {xt + 40.0f, yt + 7.57f}};
  setGroundOverLayer(ground);
  CalcOptions.lineLoadsOn = kYes;
  LoadTables.surfaceLoadCount = 0;
  const float xs[3] = {3.0f, 6.0f, 9.0f};
  for (int k = 1; k <= 3; ++k) fixture::setLineLoad(k, xt + 0.65f + xs[k - 1], 60.0f * loadFactor, kPermanentLoad);
  LoadTables.lineLoadCount = 3;
  CalcParameters.slopeMethod = 1;
  CalcOptions.centreDefinition = kSlipCentresSearch;
}

}  // namespace

// beispiel with two element rows and grids of 4 x 4 centres of its own:
// every circle through a joint that the grid's rule takes is evaluated, the
// small ones too. A least radius of two row widths left the first grid
// without a joint circle (error 5551, exit 1, no results line) and made the
// second miss its least circle (3.515); the circle it dropped (0.89 m)
// leaves the wall's front 7 cm below the joint, along the joint, not
// through the element under it.
TEST(SlopeCircleRules, GridTakesEveryCircleAlongAJoint) {
  struct Case {
    float x1, y1, x3, y3;
    double joint;  // field 9
  } cases[] = {{9.6f, 10.8f, 10.0f, 11.1f, 3.606}, {9.4f, 10.8f, 10.2f, 11.6f, 3.269}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x1);
    readBeispiel();
    WallModel.elementRowCount = 2;
    buildWallOutline();
    // The ground behind the wall level with its lower top.
    setGroundOverLayer({{0.0f, 10.0f}, {9.3f, 10.0f}, {X(1), Y(1)}, {15.0f, Y(1)}});
    setGrid(4, c.x1, c.y1, c.x3, c.y3);
    const Calc r = calculate(folderFor("zwei-reihen"), "zwei-reihen");
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
    ASSERT_TRUE(r.joint) << r.out;
    EXPECT_NEAR(r.joint->safety, c.joint, 0.0006) << r.out;
    EXPECT_NEAR(std::stod(field(r.line, 9)), c.joint, 0.0006) << r.line;
  }
}

// A grid of centres 3 to 5 m in front of the wall's top gives circles of
// the whole wall and none through a joint (their centres lie within 1.5 row
// widths of the joint):
// the joint circles are left out with warning 4633 (exit status 3, field 9
// blank, "-" in the summary, the cause at the joint circles in the report
// and on standard error), the whole wall's circle and every other check
// stand. The run ended on error 5551 and lost every result.
TEST(SlopeCircleRules, GridWithoutJointCirclesLeavesThemOut) {
  readBeispiel();
  const float xt = X(1), yt = Y(1);
  setGrid(5, xt - 5.0f, yt, xt - 3.0f, yt + 2.0f);
  const Calc r = calculate(folderFor("ohne-fugenkreis"), "ohne-fugenkreis");
  EXPECT_EQ(r.exit, 3) << r.out << r.err;
  ASSERT_TRUE(r.wall) << r.out;
  EXPECT_GT(std::stod(field(r.line, 5)), 0.5) << r.line;
  EXPECT_EQ(field(r.line, 9), std::string(10, ' ')) << r.line;
  for (int f : {1, 2, 3, 4, 7, 8}) EXPECT_NE(field(r.line, f).find_first_not_of(' '), std::string::npos) << f;
  EXPECT_NE(r.out.find("Böschungsbruch Fuge Fundament: -"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Warnung 4633"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Warnung 4633"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("5551"), std::string::npos) << r.err;
  EXPECT_NE(r.report.find("Kein Gleitkreis durch die Fugen der Elementreihen"), std::string::npos);
}

// The slope above a low wall: the least circle of the whole wall lies about
// 10 m above the wall's top, where a region taken from the wall's 0.5 m
// did not reach (the search ended at 1.409 about a centre 6 m above the
// top; the least circle is 1.361). The search is not above a grid of 20 x
// 20 centres over that band, for the whole wall and the joint, with the
// loads as they are and doubled.
TEST(SlopeCircleRules, SearchReachesTheSlopeAboveALowWall) {
  for (const float loads : {1.0f, 2.0f}) {
    SCOPED_TRACE(loads);
    const fs::path folder = folderFor("hang");
    makeSlopeAboveLowWall(loads);
    const Calc searched = calculate(folder, "gesucht");
    EXPECT_EQ(searched.exit, 0) << searched.out << searched.err;
    makeSlopeAboveLowWall(loads);
    const float xt = X(1), yt = Y(1);
    setGrid(20, xt - 3.0f, yt + 7.0f, xt, yt + 11.0f);
    const Calc grid = calculate(folder, "raster");
    ASSERT_TRUE(grid.wall && grid.joint) << grid.out;
    expectNotAbove(searched.wall, grid.wall, "whole wall");
    expectNotAbove(searched.joint, grid.joint, "joint");
  }
}

// A wall of 12 rows of "Hohlblock 60/40" with the ground in front 1.6 m
// below the foundation top, slope method 1, the automatic search: bodies
// without a driving moment (MT/r 0) gave a safety of 0 and stood as the
// whole wall's least circle ("Sicherheit 0.000" beside real circles of 0.7
// to 0.9). They are skipped and counted.
TEST(SlopeCircleRules, BodyWithoutDrivingMomentIsNoMinimum) {
  readBeispiel();
  WallModel.selectedElement = 1;
  WallModel.doubleElementRows = 0;
  taskfile::generateElementRows(1);
  ASSERT_GE(WallModel.elementRowCount, 2);
  for (int r = WallModel.elementRowCount + 1; r <= 12; ++r)
    for (int c = kRowElementCount; c <= kRowFriction; ++c)
      WallElements.elementRows(r, c) = WallElements.elementRows(2, c);
  WallModel.elementRowCount = 12;
  buildWallOutline();
  const int air = WallModel.lastWallPoint + 1;
  const float xf = X(air), yf = Y(air) - 1.6f;
  const float xt = X(1), yt = Y(1);
  const fixture::Points ground = {{xf - 20.0f, yf}, {xf - 2.0f, yf}, {xf, Y(air)}, {xt, yt}, {xt + 20.0f, yt}};
  setGroundOverLayer(ground);
  CalcParameters.slopeMethod = 1;
  CalcOptions.centreDefinition = kSlipCentresSearch;
  const Calc r = calculate(folderFor("tief"), "tief");
  ASSERT_TRUE(r.wall) << r.out << r.err;
  EXPECT_GT(r.wall->safety, 0.1) << r.out;
  EXPECT_EQ(r.out.find(" 0.000 "), std::string::npos) << r.out;
  EXPECT_GT(std::stod(field(r.line, 5)), 0.1) << r.line;
}
