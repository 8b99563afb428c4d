// What the report writer's tests share: records at their start state, a task
// in the test's temporary folder, a machine data folder of each test's own
// (templates a test changes or removes are not left to the next), boxes
// recorded instead of shown, and the two report streams read back line by
// line.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "report/records/report_files.h"
#include "report/report_streams.h"
#include "support/test_env.h"

namespace reporttest {

// The lines of a written stream without their CR LF.
inline std::vector<std::string> lines(const std::string& path) {
  std::vector<std::string> out;
  const std::string bytes = testenv::readFile(path);
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// A body line without the paragraph words that keep the first lines of a
// block together (\keepn, or the reset that ends the keeping, between the
// paragraph end and the line's group).
inline std::string withoutBlockKeeping(std::string l) {
  const size_t start = l.rfind("\\par ", 0) == 0 ? 5 : 0;
  for (const char* words : {"\\keepn", "\\pard\\plain\\s15\\nowidctlpar\\widctlpar\\adjustright"}) {
    const std::string w(words);
    if (l.compare(start, w.size(), w) == 0 && l.compare(start + w.size(), 1, "{") == 0) l.erase(start, w.size());
  }
  return l;
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useOwnDataFolder();
    zeroAllRecordsForTest();
    ProductFiles.productCode = "LMVA";
    TaskPaths.taskPath = testenv::tempPath("aufgabe.lmv");
    ProgramControl.unitTable.outputMode = kOutputRecording;
    RegistryFolders.pendingValueKind = ' ';
    boxes.clear();
    if (!handlerSet_) {
      previous_ = gui::setBoxHandler([this](const gui::BoxRequest& r) {
        boxes.push_back(r);
        return gui::defaultAnswer(r);
      });
      handlerSet_ = true;
    }
  }
  void TearDown() override {
    abandonReportStreams();
    gui::setBoxHandler(previous_);
    setenv("LOMAVERA_DATA_DIR", previousDataFolder_.c_str(), 1);
  }

  // Opens the streams; the lines written after this call are what
  // reportLines() and viewerLines() give once the streams are closed.
  void open() { ASSERT_TRUE(openReportStreams()); }

  // Reads both streams back and closes them without the final "}" (the
  // report as written so far: the unfinished file beside the report, which
  // closing without finishing removes).
  void closeAndRead() {
    // Report lines are buffered: hand what the streams hold to the files first.
    if (ReportFiles.reportFile) std::fflush(ReportFiles.reportFile);
    if (ReportFiles.viewerFile) std::fflush(ReportFiles.viewerFile);
    const std::string partial(ReportFiles.partialPath.trimmed());
    report = lines(partial.empty() ? cp1252::toUtf8(TaskPaths.reportPath.trimmed()) : partial);
    abandonReportStreams();
    viewer = lines(cp1252::toUtf8(TaskPaths.viewerPath.trimmed()));
  }

  std::vector<gui::BoxRequest> boxes;
  std::vector<std::string> report, viewer;

 private:
  // An empty folder named after the test, as LOMAVERA_DATA_DIR until the
  // test ends.
  void useOwnDataFolder() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("data-") + info->test_suite_name() + "-" + info->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    const std::string folder = testenv::tempPath(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const char* previous = std::getenv("LOMAVERA_DATA_DIR");
    previousDataFolder_ = previous ? previous : "";
    setenv("LOMAVERA_DATA_DIR", folder.c_str(), 1);
  }

  std::string previousDataFolder_;
  gui::BoxHandler previous_;
  bool handlerSet_ = false;
};

}  // namespace reporttest
