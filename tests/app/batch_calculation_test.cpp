// The program started as a user starts it in a batch: "lomavera <task>-c" as a
// child process in a folder of the test's own (settings and data folders of
// the test process). A complete run leaves exactly one results line in
// "lmvaerge.dat" of that folder; its summary prints the whole wall's and the
// foundation joint's slip circles apart, and the line carries the same two.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

struct ProgramRun {
  int exitCode = -1;
  std::string out, err;
};

// Runs the program on `task` with the suffix "-c" in `folder`.
ProgramRun calculate(const std::string& task, const std::filesystem::path& folder) {
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(folder.string()));
  p.start(QString::fromUtf8(LMV_PROGRAM), QStringList{QString::fromStdString(task + "-c")});
  ProgramRun r;
  if (!p.waitForFinished(240000)) return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

std::filesystem::path freshFolder(const std::string& name) {
  const std::filesystem::path f = testenv::tempPath(name);
  std::filesystem::remove_all(f);
  std::filesystem::create_directories(f);
  return f;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The summary line that starts with `start`; empty when there is none.
std::string summaryLine(const std::string& out, const std::string& start) {
  for (const std::string& l : lines(out))
    if (l.rfind(start, 0) == 0) return l;
  return {};
}

}  // namespace

TEST(BatchCalculation, ExampleTaskLeavesOneResultsLine) {
  const std::filesystem::path folder = freshFolder("beispiel");
  const ProgramRun r = calculate(testenv::sourceDir() + "examples/beispiel.lmv", folder);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string file = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(file.size(), 111u) << file;
  EXPECT_EQ(file.back(), '\n');
  EXPECT_EQ(file.find('\n'), 110u);
  // Field 1, the mean base pressure, is a number in its seven columns.
  EXPECT_EQ(file.substr(7, 3), "   ");
  EXPECT_NE(file.substr(0, 7).find('.'), std::string::npos);
  // Nothing else is left in the folder.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1);
}

// The layered sample: the whole wall's least slip circle (1.338) and the
// least circle through the joint on the foundation are two results; the
// summary and the results line (fields 5 and 9) show both, the same figures.
TEST(BatchCalculation, LayeredSampleShowsWholeWallAndJointCirclesApart) {
  const std::filesystem::path folder = freshFolder("schichten");
  const ProgramRun r = calculate(testenv::sourceDir() + "tests/data/samples/schichten-grundwasser-lasten.lmv", folder);
  ASSERT_GE(r.exitCode, 0) << r.err;
  const std::string wallStart = "Böschungsbruch Gesamtmauer: Sicherheit ";
  const std::string jointStart = "Böschungsbruch Fuge Fundament: Sicherheit ";
  const std::string wall = summaryLine(r.out, wallStart);
  const std::string joint = summaryLine(r.out, jointStart);
  ASSERT_FALSE(wall.empty()) << r.out;
  ASSERT_FALSE(joint.empty()) << r.out;
  const std::string wallValue = wall.substr(wallStart.size(), 5);
  const std::string jointValue = joint.substr(jointStart.size(), 5);
  EXPECT_EQ(wallValue, "1.338") << wall;
  EXPECT_NE(jointValue, wallValue) << joint;
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::string file = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(file.size(), 111u) << file;
  EXPECT_EQ(file.substr(40, 10), "  " + wallValue + "   ");
  EXPECT_EQ(file.substr(80, 10), "  " + jointValue + "   ");
}

// Two runs in one folder give two lines in run order; a task that cannot be
// read leaves none.
TEST(BatchCalculation, RunsAppendAndFailuresLeaveNoLine) {
  const std::filesystem::path folder = freshFolder("zwei");
  const std::string task = testenv::sourceDir() + "examples/beispiel.lmv";
  ASSERT_EQ(calculate(task, folder).exitCode, 0);
  const std::string first = testenv::readFile((folder / "lmvaerge.dat").string());
  ASSERT_EQ(calculate(task, folder).exitCode, 0);
  EXPECT_EQ(testenv::readFile((folder / "lmvaerge.dat").string()), first + first);

  const std::filesystem::path empty = freshFolder("fehlt");
  const ProgramRun r = calculate((empty / "keine-aufgabe.lmv").string(), empty);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(empty / "lmvaerge.dat"));
}
