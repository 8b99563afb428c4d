// test-timeout: 120
// Two program instances writing reports at the same time share the machine
// data folder but never a file: each has its own viewer copy and pictures,
// and removes them when it ends. The parent test starts this executable twice
// in child mode (LMV_REPORT_CHILD_DIR names the shared data folder).
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "report/report_head.h"
#include "report/report_pictures.h"
#include "report/report_test_env.h"
#include "report/report_writer.h"

namespace {

using reporttest::ReportTest;

class ReportChild : public ReportTest {};

// Child mode (disabled, so that only the parent starts it): one report with this child's marker; its viewer copy must hold
// only that marker after both children wrote theirs.
TEST_F(ReportChild, DISABLED_WritesOneReport) {
  const char* shared = std::getenv("LMV_REPORT_CHILD_DIR");
  if (!shared) GTEST_SKIP() << "runs only as a child of ReportInstances";
  const std::string marker = std::getenv("LMV_REPORT_CHILD_MARK");
  setenv("LOMAVERA_DATA_DIR", shared, 1);
  TaskPaths.taskPath = testenv::tempPath(marker + ".lmv");
  ASSERT_TRUE(openReportStreams());
  ASSERT_TRUE(writeReportHead("Version 8.26.08, 5.11.2026", marker));
  for (int i = 0; i < 200; ++i) {
    writeBodyLine(marker.c_str(), static_cast<int>(marker.size()));
    if (i == 100) std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  testenv::writeFile(largePicturePath(), marker);
  testenv::writeFile(smallPicturePath(), marker);
  closeReportStreams();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::string viewer = testenv::readFile(viewerCopyPath());
  EXPECT_NE(viewer.find(marker), std::string::npos);
  EXPECT_EQ(viewer.find(marker == "eins" ? "zwei" : "eins"), std::string::npos);
  EXPECT_EQ(testenv::readFile(largePicturePath()), marker);
  EXPECT_EQ(testenv::readFile(smallPicturePath()), marker);
  std::printf("viewer=%s\n", viewerCopyPath().c_str());
}

TEST(ReportInstances, TwoInstancesWriteReportsAtOnceWithoutSharingAFile) {
  namespace fs = std::filesystem;
  const std::string shared = testenv::tempPath("shared-data");
  fs::create_directories(shared);
  for (const char* name : kReportTemplateNames)
    fs::copy_file(testenv::dataDir() + "templates/" + name, shared + "/" + name);

  QProcess children[2];
  const char* marks[2] = {"eins", "zwei"};
  for (int i = 0; i < 2; ++i) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LMV_REPORT_CHILD_DIR", QString::fromStdString(shared));
    env.insert("LMV_REPORT_CHILD_MARK", marks[i]);
    children[i].setProcessEnvironment(env);
    children[i].setProcessChannelMode(QProcess::MergedChannels);
    children[i].start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", "--gtest_filter=ReportChild.DISABLED_WritesOneReport"});
  }
  std::string viewers[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(children[i].waitForFinished(60000));
    const std::string out = children[i].readAll().toStdString();
    EXPECT_EQ(children[i].exitCode(), 0) << out;
    const size_t at = out.find("viewer=");
    ASSERT_NE(at, std::string::npos) << out;
    viewers[i] = out.substr(at + 7, out.find('\n', at) - at - 7);
  }
  EXPECT_NE(viewers[0], viewers[1]);
  // Each instance removed its own files at its end; the templates stay.
  for (const auto& f : fs::directory_iterator(shared)) {
    const std::string name = f.path().filename().string();
    EXPECT_TRUE(name.rfind("tvk", 0) == 0) << name << " was left behind";
  }
}

}  // namespace
