// "lomavera <task>-c" as a user starts it, in a folder of the test's own:
// the task is opened as given and computed; its file keeps its bytes and its
// time (unchanged input is not saved) and one results line is appended. A
// task that does not exist ends the program with a non-zero status and a
// message on standard error, without waiting for a file browser.
// "lomavera <task>-C" calculates the same way and keeps the program running.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

using programrun::freshFolder;
using programrun::ProgramRun;
using programrun::runProgram;

TEST(TaskOpenBatch, ComputedTaskKeepsItsBytesAndTimeAndAppendsItsLine) {
  const fs::path folder = freshFolder("mit Blank ä");
  const fs::path task = folder / "beispiel.lmv";
  fs::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", task);
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(5);
  fs::last_write_time(task, old);
  const std::string before = testenv::readFile(task.string());
  const ProgramRun r = runProgram(task.string() + "-c", folder, 240000);
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(testenv::readFile(task.string()), before);
  EXPECT_EQ(fs::last_write_time(task), old);
  const std::string lines = testenv::readFile((folder / "lmvaerge.dat").string());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
}

// A task file that stores an element row count of 0 gets its rows from the
// selected element when it is read, as the format means it. The sample with
// its rows emptied (the count 0 and no row records; its element and wall
// height kept), written through the program's task-file routines, computes
// the sample's own results line through "-c". (A round before read it
// without rows and refused it: exit 1, error 5520.)
TEST(TaskOpenBatch, TheSampleWithItsRowsEmptiedComputesTheSampleLine) {
  const fs::path folder = freshFolder("ohne-reihen");
  auto writeSample = [&folder](const std::string& name, bool emptied) {
    TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/beispiel.lmv");
    readTaskFile();
    EXPECT_EQ(ProgramControl.programState, kStateOk);
    const int rows = WallModel.elementRowCount;
    if (emptied) WallModel.elementRowCount = 0;  // the outline and wall height stay as read
    const std::string path = (folder / name).string();
    TaskPaths.taskPath = cp1252::fromUtf8(path);
    EXPECT_TRUE(writeTaskFile());
    return rows;
  };
  const int rows = writeSample("beispiel.lmv", false);
  ASSERT_GE(rows, 1);
  writeSample("ohne-reihen.lmv", true);
  // The file lacks exactly the row records: 6 reals framed by two lengths.
  const std::string whole = testenv::readFile((folder / "beispiel.lmv").string());
  const std::string emptied = testenv::readFile((folder / "ohne-reihen.lmv").string());
  ASSERT_EQ(emptied.size() + static_cast<size_t>(rows) * (6 * 4 + 8), whole.size());

  std::string lines[2];
  const char* names[2] = {"beispiel.lmv", "ohne-reihen.lmv"};
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(names[k]);
    const fs::path results = folder / "lmvaerge.dat";
    fs::remove(results);
    const ProgramRun r = runProgram((folder / names[k]).string() + "-c", folder, 240000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    lines[k] = testenv::readFile(results.string());
    EXPECT_EQ(lines[k].size(), 111u) << lines[k];
  }
  EXPECT_EQ(lines[1], lines[0]);
  EXPECT_EQ(lines[0], testenv::readFile(testenv::sourceDir() + "tests/app/golden/lmvaerge-beispiel.txt"));
}

TEST(TaskOpenBatch, MissingTaskEndsNonZeroWithoutABrowser) {
  const fs::path folder = freshFolder("fehlt-geoeffnet");
  const ProgramRun r = runProgram((folder / "gibt-es-nicht.lmv").string() + "-c", folder, 60000);
  ASSERT_TRUE(r.finished) << "the program waited";
  EXPECT_NE(r.exitCode, 0);
  EXPECT_FALSE(r.err.empty());
  EXPECT_FALSE(fs::exists(folder / "lmvaerge.dat"));
}

// "-C": the summary and the results line as with "-c", then the program
// goes on running (with a display, its window stays open for a person to
// go on working); a script ends it itself.
TEST(TaskOpenBatch, CapitalCCalculatesAndKeepsTheProgramRunning) {
  const fs::path folder = freshFolder("gross-C");
  const fs::path task = folder / "beispiel.lmv";
  fs::copy_file(testenv::sourceDir() + "examples/beispiel.lmv", task);
  QProcess p;
  programrun::startProgram(p, task.string() + "-C", folder);
  ASSERT_TRUE(p.waitForStarted(60000));
  std::string out;
  QElapsedTimer clock;
  clock.start();
  while (out.find("Bericht: ") == std::string::npos && p.state() == QProcess::Running && clock.elapsed() < 240000) {
    p.waitForReadyRead(1000);
    out += p.readAllStandardOutput().toStdString();
  }
  EXPECT_NE(out.find("Bericht: " + (folder / "beispiel.rtf").string()), std::string::npos) << out;
  // Longer than the pause "-c" makes on a screen before it ends.
  EXPECT_FALSE(p.waitForFinished(4000)) << "the program ended, status " << p.exitCode();
  EXPECT_EQ(p.state(), QProcess::Running);
  p.kill();
  p.waitForFinished();
  const std::string lines = testenv::readFile((folder / "lmvaerge.dat").string());
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
}

}  // namespace
