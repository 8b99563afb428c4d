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

TEST(TaskOpenBatch, MissingTaskEndsNonZeroWithoutABrowser) {
  const fs::path folder = freshFolder("fehlt");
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
