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

#include <filesystem>
#include <string>

#include "app/slope_task_fixture.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "moved_task_files.h"
#include "support/task_fixture.h"

namespace {

using movedtask::readTask;
using slopetask::expectNotAbove;
using slopetask::SlopeRun;
using slopetask::setGrid;
using slopetask::setGroundOverLayer;
using slopetask::X;
using slopetask::Y;

std::filesystem::path folderFor(const std::string& name) { return slopetask::folderFor("kreise-" + name); }

void readBeispiel() { readTask(slopetask::beispielPath()); }

// The slope above a low wall (slopetask::shapeSlopeAboveLowWall) with its
// line loads switched on and the automatic search.
void makeSlopeAboveLowWall(float loadFactor) {
  readBeispiel();
  slopetask::shapeSlopeAboveLowWall(loadFactor);
  CalcOptions.lineLoadsOn = kYes;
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
    const SlopeRun r = slopetask::calculate(folderFor("zwei-reihen"), "zwei-reihen");
    EXPECT_EQ(r.exit, 0) << r.out << r.err;
    ASSERT_TRUE(r.joint) << r.out;
    EXPECT_NEAR(r.joint->safety, c.joint, 0.0006) << r.out;
    EXPECT_NEAR(std::stod(slopetask::field(r.line, 9)), c.joint, 0.0006) << r.line;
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
  const SlopeRun r = slopetask::calculate(folderFor("ohne-fugenkreis"), "ohne-fugenkreis");
  EXPECT_EQ(r.exit, 3) << r.out << r.err;
  ASSERT_TRUE(r.wall) << r.out;
  EXPECT_GT(std::stod(slopetask::field(r.line, 5)), 0.5) << r.line;
  EXPECT_EQ(slopetask::field(r.line, 9), std::string(10, ' ')) << r.line;
  for (int f : {1, 2, 3, 4, 7, 8}) EXPECT_NE(slopetask::field(r.line, f).find_first_not_of(' '), std::string::npos) << f;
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
    const std::filesystem::path folder = folderFor("hang");
    makeSlopeAboveLowWall(loads);
    const SlopeRun searched = slopetask::calculate(folder, "gesucht");
    EXPECT_EQ(searched.exit, 0) << searched.out << searched.err;
    makeSlopeAboveLowWall(loads);
    const float xt = X(1), yt = Y(1);
    setGrid(20, xt - 3.0f, yt + 7.0f, xt, yt + 11.0f);
    const SlopeRun grid = slopetask::calculate(folder, "raster");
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
  slopetask::shapeGroundFarBelowFoundation();
  if (HasFatalFailure()) return;
  CalcOptions.centreDefinition = kSlipCentresSearch;
  const SlopeRun r = slopetask::calculate(folderFor("tief"), "tief");
  ASSERT_TRUE(r.wall) << r.out << r.err;
  EXPECT_GT(r.wall->safety, 0.1) << r.out;
  EXPECT_EQ(r.out.find(" 0.000 "), std::string::npos) << r.out;
  EXPECT_GT(std::stod(slopetask::field(r.line, 5)), 0.1) << r.line;
}
