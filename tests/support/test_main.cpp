// main() of every test executable: Qt offscreen (also while ctest lists the
// tests), private settings, data and home folders inside one temporary folder
// that goes when the process ends, boxes that never wait, a time limit for
// each test (support/test_clock.h), on request each test's CPU seconds
// (support/test_cpu.h), the records, settings and folders put
// back after each test (support/test_isolation.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "kit/gui/boxes.h"
#include "support/test_clock.h"
#include "support/test_cpu.h"
#include "support/test_env.h"
#include "support/test_isolation.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testenv::pointHomeIntoTempDir();
  // A test that ends the process early still leaves no folder behind.
  std::atexit(testenv::removeTempDir);
  setenv("LOMAVERA_SETTINGS", testenv::tempPath("Tornvik.conf").c_str(), 1);
  std::filesystem::create_directories(testenv::tempPath("data"));
  setenv("LOMAVERA_DATA_DIR", testenv::tempPath("data").c_str(), 1);
  setenv("LOMAVERA_PROGRAM_ROOT", testenv::dataDir().c_str(), 0);
  gui::setBatchMode(true);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  testenv::keepTestTimeLimits();
  testenv::reportTestCpu();
  testenv::leaveEachTestAsFound();
  const int rc = RUN_ALL_TESTS();
  testenv::removeTempDir();
  return rc;
}
