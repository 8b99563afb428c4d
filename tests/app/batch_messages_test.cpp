// What a batch run ("lomavera <task>-c" as a child process) says besides its
// results: the warnings and errors the calculation raised, a task path that
// is no regular file or has a name Windows-1252 cannot hold, a run whose results would not be numbers (foundation
// width 0 or NaN) and a run whose slip-circle scratch file cannot be made.
// A failure always ends with a non-zero exit status and its cause on
// standard error, and no "nan" or "inf" appears anywhere.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

struct BatchMessagesRun {
  int exitCode = -1;  // -1: crashed or did not end in time
  std::string out, err;
  double seconds = 0.0;
};

// Runs the program on `task` with the suffix "-c" in `folder` (the test's
// own); `dataDir` replaces the machine data folder when given.
BatchMessagesRun calculateBatchMessages(const std::string& folder, const std::string& task, const std::string& dataDir = {}) {
  QProcess p;
  p.setWorkingDirectory(QString::fromStdString(folder));
  if (!dataDir.empty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LOMAVERA_DATA_DIR", QString::fromStdString(dataDir));
    p.setProcessEnvironment(env);
  }
  const auto start = std::chrono::steady_clock::now();
  p.start(QString::fromUtf8(LMV_PROGRAM), QStringList{QString::fromStdString(task + "-c")});
  BatchMessagesRun r;
  if (!p.waitForFinished(240000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  r.err = p.readAllStandardError().toStdString();
  return r;
}

// A copy of an example in `folder` (ending in '/'): a run writes its report
// next to the task.
std::string example(const std::string& folder, const std::string& name) {
  const std::string copy = folder + name;
  std::filesystem::copy_file(testenv::sourceDir() + "examples/" + name, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

// The numbers of the "Warnung N" / "Fehler N" lines of the summary, in order
// (warnings negative, as the message log keeps them).
std::vector<int> listedMessages(const std::string& out) {
  std::vector<int> numbers;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Warnung ", 0) == 0) numbers.push_back(-std::stoi(line.substr(8)));
    if (line.rfind("Fehler ", 0) == 0) numbers.push_back(std::stoi(line.substr(7)));
  }
  return numbers;
}

bool holdsNonNumber(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* word : {"nan", "inf"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      // A word of its own, not part of "Informationen" or "Fundament".
      const bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      const bool after = at + 3 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 3]));
      if (before && after) return true;
    }
  }
  return false;
}

// The layered sample task with another foundation width, written into
// `folder` (ending in '/') through the program's own task-file routines.
std::string sampleWithFoundationWidth(const std::string& folder, float widthCm, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8(example(folder, "schichten-grundwasser-lasten.lmv"));
  readTaskFile();
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  WallElements.foundationWidth = widthCm;
  const std::string path = folder + name;
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  EXPECT_TRUE(writeTaskFile());
  return path;
}

}  // namespace

// Each sample task lists the warnings its calculation raised, once each, in
// the order they arose (the input check's first); the run still succeeds.
TEST(BatchMessages, SampleTasksListTheWarningsTheyRaised) {
  const testenv::TestFolder own("meldungen");
  struct Case {
    const char* task;
    std::vector<int> messages;
  };
  const Case cases[] = {
      // No 4626: the automatic search skips the circles of its own region
      // that leave a body without width silently.
      {"beispiel.lmv", {-22, -4624}},
      {"schichten-grundwasser-lasten.lmv", {-22, -4624, -21}},
  };
  for (const Case& c : cases) {
    const BatchMessagesRun r = calculateBatchMessages(own.path(), example(own.path(), c.task));
    ASSERT_EQ(r.exitCode, 0) << c.task << "\n" << r.out << r.err;
    EXPECT_EQ(listedMessages(r.out), c.messages) << c.task << "\n" << r.out;
    // Each line carries the catalogue text, not only the number.
    EXPECT_NE(r.out.find("Warnung 4624 Böschungsbruch: Ein Gleitkreis schneidet"), std::string::npos) << r.out;
  }
}

// A foundation of width 0 divides by 0, and a width that is not a number
// spreads into every result: neither run may pass as a success or print a
// non-number. Width 0 is refused by the input check (5508); a NaN width is
// refused by the task reader or caught by the check of finite results.
TEST(BatchMessages, ResultsThatAreNoNumbersEndTheRunWithTheirCause) {
  const testenv::TestFolder own("meldungen");
  const BatchMessagesRun zero = calculateBatchMessages(own.path(), sampleWithFoundationWidth(own.path(), 0.0f, "breite-null.lmv"));
  EXPECT_GT(zero.exitCode, 0) << zero.out << zero.err;
  EXPECT_FALSE(holdsNonNumber(zero.out + zero.err)) << zero.out << zero.err;
  EXPECT_NE(zero.err.find("Die Berechnung kann nicht gestartet werden"), std::string::npos) << zero.err;
  EXPECT_NE(zero.out.find("Fehler 5508"), std::string::npos) << zero.out;

  const BatchMessagesRun nan =
      calculateBatchMessages(own.path(), sampleWithFoundationWidth(own.path(), std::numeric_limits<float>::quiet_NaN(),
                                                      "breite-keine-zahl.lmv"));
  EXPECT_GT(nan.exitCode, 0) << nan.out << nan.err;
  EXPECT_FALSE(holdsNonNumber(nan.out + nan.err)) << nan.out << nan.err;
  EXPECT_FALSE(nan.err.empty());
}

// A named pipe as the task file would block the reader until someone writes
// into it: it is refused at once with the message of a file that cannot be
// read, as is a folder.
TEST(BatchMessages, TaskThatIsNoRegularFileIsRefusedAtOnce) {
  const testenv::TestFolder own("meldungen");
  const std::string pipe = own.path() + "aufgabe-pipe.lmv";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = own.path() + "aufgabe-ordner.lmv";
  std::filesystem::create_directories(folder);
  for (const std::string& task : {pipe, folder}) {
    const BatchMessagesRun r = calculateBatchMessages(own.path(), task);
    EXPECT_GT(r.exitCode, 0) << task << "\n" << r.out << r.err;
    EXPECT_LT(r.seconds, 60.0) << task;
    // Not "nicht vorhanden": the run says what stands under the name.
    EXPECT_NE(r.err.find(cp1252::toUtf8(W(" ist keine gewöhnliche Datei, sondern "))), std::string::npos) << task << "\n" << r.err;
    EXPECT_EQ(r.out.find("Aufgabe: "), std::string::npos) << task << "\n" << r.out;
  }
}

// A task path is kept in Windows-1252: a name with a character that code
// lacks is refused with that reason (not as a missing file); umlauts and the
// euro sign are in the code and the task is computed.
TEST(BatchMessages, TaskNameOutsideWindows1252IsRefusedWithItsReason) {
  const testenv::TestFolder own("meldungen");
  const std::string sample = example(own.path(), "beispiel.lmv");
  const std::string foreign = own.path() + "st\xce\xa9tzwand.lmv";                 // a Greek capital omega
  const std::string western = own.path() + "st\xc3\xbctzwand \xe2\x82\xac.lmv";  // u-umlaut, euro sign
  std::filesystem::copy_file(sample, foreign);
  std::filesystem::copy_file(sample, western);
  const BatchMessagesRun refused = calculateBatchMessages(own.path(), foreign);
  EXPECT_GT(refused.exitCode, 0) << refused.out << refused.err;
  EXPECT_NE(refused.err.find("Windows-1252"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.err.find("nicht vorhanden"), std::string::npos) << refused.err;
  const BatchMessagesRun computed = calculateBatchMessages(own.path(), western);
  EXPECT_EQ(computed.exitCode, 0) << computed.out << computed.err;
  EXPECT_NE(computed.out.find("Aufgabe: "), std::string::npos) << computed.out;
}

// Without a scratch file the run ends before its phases with message 4630
// and the box of a failed calculation; no result is printed and the run
// does not pass as a success.
TEST(BatchMessages, MissingScratchFileEndsTheRunBeforeItsPhases) {
  // A data folder with the program's files in which nothing can be created:
  // no write permission, and the run held to it (a run started by root
  // without the capabilities that pass over permission bits).
  namespace fs = std::filesystem;
  const testenv::TestFolder own("meldungen");
  const fs::path locked = own.path() + "daten-gesperrt";
  programrun::RunOptions options;
  options.permissionBitsBind = true;
  options.env.push_back({"LOMAVERA_DATA_DIR", locked.string()});
  const std::string refusal = programrun::setupRefusal(options);
  if (!refusal.empty()) GTEST_SKIP() << refusal;
  ASSERT_EQ(calculateBatchMessages(own.path(), example(own.path(), "beispiel.lmv")).exitCode, 0);
  const std::string lines = testenv::readFile(own.path() + "lmvaerge.dat");
  fs::copy(testenv::tempPath("data"), locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  const programrun::ProgramRun r =
      programrun::runProgram(example(own.path(), "beispiel.lmv") + "-c", own.dir(), 240000, options);
  fs::permissions(locked, fs::perms::owner_all, fs::perm_options::replace);
  ASSERT_TRUE(r.finished);
  ASSERT_NE(r.exitCode, programrun::kSetupRefused);
  EXPECT_GT(r.exitCode, 0) << r.out << r.err;
  EXPECT_NE(r.err.find("In der Berechnung traten Fehler auf."), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("Grundbruch ("), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Böschungsbruch Gesamtmauer"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Fehler 4630"), std::string::npos) << r.out;
  EXPECT_EQ(testenv::readFile(own.path() + "lmvaerge.dat"), lines);
}
