// The least slip circle through the element-row joints of the layered sample
// task, found by the automatic centre search and by a grid of 11 x 11
// centres over the task's own grid corners. Both take the joint circles
// alike (slope/circle_rules.h): the search finds no circle safer than the
// grid's. Neither takes a circle that leaves the wall's air side a whole
// row below its joint: the grid once reported such a circle (0.468 about
// (8.80, 12.60), radius 1.94) where the search found 0.905. It passes
// through the end point of its joint on one face of the wall but leaves the
// opposite face more than a row height lower down, so it cuts through the
// precast elements instead of running along the joint. A small circle that
// runs along the joint is taken however small: the least radius of two row
// widths that once left such circles out (and made grids without a circle
// through a joint end on error 5551) is gone; the search's circle is now one
// of 1.13 m while the joints of rows 2 to 4 had no normal force (their
// circles counted no friction of the wall above, 0.445); with every joint's
// force it is one of 3.91 m (1.709); since the search begins with graded
// grids about each joint's row and walks from their best local minima, one
// of 3.61 m (1.707) about (9.21, 14.69); 1.706 since the first
// earth-pressure pass walks the wall back on its own steps whatever loads
// part it (the sample's thrust 0.5 % smaller); 1.699 since overlapping
// surface loads go into the run whole (the grid's 1.702); 1.700 since a
// load's range ends where the wedges' exit passes it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

struct JointCircle {
  float eta = 0.0f, x = 0.0f, y = 0.0f, r = 0.0f;
};

const char* const kSample = "examples/schichten-grundwasser-lasten.lmv";

void readJointCircleSample() {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + kSample);
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
}

// The joint circle of the batch summary of a run on `task` in `folder`.
JointCircle jointCircle(const std::string& folder, const std::string& task) {
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(folder));
  p.start(QString::fromUtf8(LMV_PROGRAM), QStringList{QString::fromStdString(task + "-c")});
  EXPECT_TRUE(p.waitForFinished(240000));
  const std::string out = p.readAllStandardOutput().toStdString();
  const std::string start = "Böschungsbruch Fuge";
  std::istringstream in(out);
  JointCircle c;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) != 0) continue;
    const size_t s = line.find("Sicherheit "), m = line.find("Mittelpunkt "), r = line.find("Radius ");
    if (s == std::string::npos || m == std::string::npos || r == std::string::npos) break;
    c.eta = std::stof(line.substr(s + 11));
    c.x = std::stof(line.substr(m + 12));
    c.y = std::stof(line.substr(line.find('/', m) + 1));
    c.r = std::stof(line.substr(r + 7));
  }
  EXPECT_GT(c.r, 0.0f) << out;
  return c;
}

struct JointCut {
  float jointY = 0.0f;  // level of the joint whose front point the circle passes
  float farY = 0.0f;    // level where the circle leaves the opposite face
};

// Where the circle runs through the wall of the outline that readTaskFile
// built: the outline point it passes (within the printed rounding) and the
// height of its lower arc at the vertical edge of the far face that it meets.
JointCut cutOf(const JointCircle& c) {
  JointCut cut;
  const int n = WallModel.outlineCount;
  float bestMiss = 1e9f, xP = 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float miss = std::fabs(std::hypot(GroundPoints.outlineX[i] - c.x, GroundPoints.outlineY[i] - c.y) - c.r);
    if (miss < bestMiss) {
      bestMiss = miss;
      xP = GroundPoints.outlineX[i];
      cut.jointY = GroundPoints.outlineY[i];
    }
  }
  EXPECT_LT(bestMiss, 0.01f);
  for (int i = 1; i < n; ++i) {
    const float x = GroundPoints.outlineX[i];
    if (x != GroundPoints.outlineX[i + 1] || std::fabs(x - xP) < 0.5f || std::fabs(x - c.x) >= c.r) continue;
    const float lo = std::fmin(GroundPoints.outlineY[i], GroundPoints.outlineY[i + 1]);
    const float hi = std::fmax(GroundPoints.outlineY[i], GroundPoints.outlineY[i + 1]);
    const float y = c.y - std::sqrt(c.r * c.r - (x - c.x) * (x - c.x));
    if (lo <= y && y <= hi) cut.farY = y;
  }
  return cut;
}

}  // namespace

TEST(JointCircleSearch, GridAndSearchTakeTheCirclesAlongTheJoint) {
  readJointCircleSample();
  const float rowHeight = WallElements.elementRows(2, kRowHeight) / 100.0f;
  ASSERT_EQ(CalcOptions.centreDefinition, 2);  // the sample searches automatically

  // A copy in the test's own folder: the run writes its report next to it.
  const testenv::TestFolder own("fugenkreis");
  const std::string copy = own.path() + "schichten.lmv";
  std::filesystem::copy_file(testenv::sourceDir() + kSample, copy, std::filesystem::copy_options::overwrite_existing);
  const JointCircle searched = jointCircle(own.path(), copy);
  // (1.713 at 9.21 / 14.69, r 3.61, before the joint's earth pressure
  // reached its trial wedge: the joint's forces changed; 1.741 at 10.41 /
  // 13.55, r 1.96, before the search closed about its best valleys with
  // steps of a few millimetres.)
  EXPECT_NEAR(searched.eta, 1.739f, 0.0005f);
  EXPECT_NEAR(searched.x, 10.41f, 0.005f);
  EXPECT_NEAR(searched.y, 13.56f, 0.005f);
  EXPECT_NEAR(searched.r, 1.97f, 0.005f);

  // The same task with a grid of 11 x 11 centres over its own corners.
  CalcOptions.centreDefinition = 1;
  CalcParameters.gridDivisionsX = 9;
  CalcParameters.gridDivisionsY = 9;
  const std::string grid = own.path() + "raster.lmv";
  TaskPaths.taskPath = cp1252::fromUtf8(grid);
  ASSERT_TRUE(writeTaskFile());
  const JointCircle gridded = jointCircle(own.path(), grid);
  EXPECT_NEAR(gridded.eta, 1.751f, 0.0005f);  // 1.715 before
  EXPECT_NEAR(gridded.x, 9.40f, 0.005f);
  EXPECT_NEAR(gridded.y, 14.40f, 0.005f);
  EXPECT_NEAR(gridded.r, 3.29f, 0.005f);
  EXPECT_LE(searched.eta, gridded.eta);

  // Both run along their joint: they leave the opposite face less than a
  // row height below it (the printed centre and radius, to their rounding).
  readJointCircleSample();
  for (const JointCircle& c : {searched, gridded}) {
    const JointCut along = cutOf(c);
    EXPECT_LT(along.jointY - along.farY, rowHeight + 0.01f) << c.x << " / " << c.y << " r " << c.r;
  }

  // The circle the grid once reported runs through the element rows, more
  // than a row lower at the opposite face than at its joint.
  const JointCut through = cutOf({0.468f, 8.80f, 12.60f, 1.94f});
  EXPECT_GT(through.jointY - through.farY, rowHeight);
}
