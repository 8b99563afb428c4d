// What a batch run writes, byte for byte: the summary on standard output, the
// report and the results line of "lomavera <task>-c", for both examples and
// for beispiel with a grid of 21 x 21 slip-circle centres (the task's own
// corners 4 / 12 and 10 / 18 m, every 0.3 m), each run as a child process in a folder of the
// test's own. A successful run writes nothing to standard error, also where
// the toolkit would have notes of its own (no runtime folder, a platform
// without window raising).
//
// The goldens (golden/summary-*.txt, shared with batch_calculation_test, golden/report-*.sha256 with the
// report's size and SHA-256, golden/lmvaerge-raster21.txt; the examples'
// results lines are batch_calculation_test's) are regenerated with
// LMV_UPDATE_GOLDEN=1, and only with the reason in the commit message. The
// grid run's least circles are checked by hand: their centres are nodes of
// the grid, and a grid circle of the whole wall passes through the corner of
// the foundation farthest from its centre (the foundation of beispiel is
// 1.0 m wide from x = 9.0 m, its base at 9.5 m and its top at 10.0 m), so
// the radius is the largest distance to the four corners.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/golden_files.h"
#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/task_fixture.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::freshFolder;
using programrun::ProgramRun;

constexpr float kGridLeft = 4.0f, kGridBottom = 12.0f, kGridRight = 10.0f, kGridTop = 18.0f;
constexpr int kGridCentres = 21;  // a side

using appgolden::expectGolden;
using appgolden::withoutFolder;

std::string sizeAndHash(const std::string& bytes) {
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Sha256);
  return std::to_string(bytes.size()) + " " + hash.toHex().toStdString() + "\n";
}

// The program on "<stem>.lmv-c" in `folder` as a user starts it there, with
// the toolkit's runtime folder unset (it would note that on standard error);
// the runtime folder the toolkit falls back to lies in the temporary folder,
// here `folder`/tmp.
ProgramRun calculateInFolder(const std::string& stem, const fs::path& folder) {
  programrun::RunOptions options;
  options.unset = {"XDG_RUNTIME_DIR"};
  fs::create_directories(folder / "tmp");
  options.env = {{"TMPDIR", (folder / "tmp").string()}};
  return programrun::runProgram(stem + ".lmv-c", folder, 240000, options);
}

// beispiel.lmv with the slope check on the grid of 21 x 21 centres, written
// to `path` as the program writes tasks.
bool writeGridTask(const std::string& path) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
  readTaskFile();
  if (ProgramControl.programState != kStateOk) return false;
  CalcOptions.slopeCheckOn = kYes;
  fixture::setCentreGrid(kGridCentres - 2, kGridLeft, kGridBottom, kGridRight, kGridTop);
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  return writeTaskFile();
}

struct BatchGoldenCircle {
  float eta = 0, x = 0, y = 0, radius = 0;
  bool found = false;
};

// The least circle on the summary line that starts with `start`:
// "... Sicherheit 2.310 (Mittelpunkt 9.01 / 12.08, Radius 2.76)".
BatchGoldenCircle summaryCircle(const std::string& out, const std::string& start) {
  std::istringstream in(out);
  BatchGoldenCircle c;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(start, 0) != 0) continue;
    c.found = std::sscanf(line.c_str() + start.size(), " Sicherheit %f (Mittelpunkt %f / %f, Radius %f)", &c.eta, &c.x,
                          &c.y, &c.radius) == 4;
  }
  return c;
}

// Whether v lies on a node of the grid axis from `low` with step `step`,
// within the summary's rounding to 0.01 m.
bool onGridNode(float v, float low, float step) {
  const float i = (v - low) / step;
  return std::fabs(i - std::round(i)) * step <= 0.0051f;
}

}  // namespace

TEST(BatchGolden, SummaryReportAndResultsLineStayByteForByte) {
  for (const char* stem : {"beispiel", "schichten-grundwasser-lasten", "raster21"}) {
    SCOPED_TRACE(stem);
    const fs::path folder = freshFolder(std::string("golden-") + stem);
    const std::string task = (folder / (std::string(stem) + ".lmv")).string();
    if (std::string(stem) == "raster21")
      ASSERT_TRUE(writeGridTask(task));
    else
      fs::copy_file(testenv::sourceDir() + "examples/" + stem + ".lmv", task);
    const ProgramRun r = calculateInFolder(stem, folder);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // Nothing but the program's own messages, and a successful run has none.
    EXPECT_EQ(r.err, "");

    // The task is named with its absolute path, in the summary and in the
    // report's head: the run's folder is written as "<Ordner>".
    expectGolden(std::string("summary-") + stem + ".txt", withoutFolder(r.out, folder));
    expectGolden(std::string("report-") + stem + ".sha256",
                 sizeAndHash(withoutFolder(testenv::readFile((folder / (std::string(stem) + ".rtf")).string()), folder)));
    if (std::string(stem) == "raster21") {
      expectGolden("lmvaerge-raster21.txt", testenv::readFile((folder / "lmvaerge.dat").string()));
    }
  }
}

// The grid run's least circles by hand: centres on grid nodes, the whole
// wall's radius the distance to the farthest corner of the foundation.
TEST(BatchGolden, GridRunFindsItsLeastCirclesOnTheGrid) {
  const fs::path folder = freshFolder("raster21-hand");
  ASSERT_TRUE(writeGridTask((folder / "raster21.lmv").string()));
  const ProgramRun r = calculateInFolder("raster21", folder);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const float stepX = (kGridRight - kGridLeft) / (kGridCentres - 1);
  const float stepY = (kGridTop - kGridBottom) / (kGridCentres - 1);
  for (const char* start : {"Böschungsbruch Gesamtmauer:", "Böschungsbruch Fuge Fundament:"}) {
    SCOPED_TRACE(start);
    const BatchGoldenCircle c = summaryCircle(r.out, start);
    ASSERT_TRUE(c.found) << r.out;
    EXPECT_TRUE(onGridNode(c.x, kGridLeft, stepX)) << c.x;
    EXPECT_TRUE(onGridNode(c.y, kGridBottom, stepY)) << c.y;
    EXPECT_GT(c.eta, 1.0f);
  }
  // The centre is printed to 0.01 m: the hand radius moves by up to 0.01 m.
  const BatchGoldenCircle wall = summaryCircle(r.out, "Böschungsbruch Gesamtmauer:");
  float farthest = 0.0f;
  for (const float cornerX : {9.0f, 10.0f})
    for (const float cornerY : {9.5f, 10.0f}) farthest = std::max(farthest, std::hypot(wall.x - cornerX, wall.y - cornerY));
  EXPECT_NEAR(wall.radius, farthest, 0.011f) << r.out;
}
