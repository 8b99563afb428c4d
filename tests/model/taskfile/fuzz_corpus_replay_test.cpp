// Replays the fuzz target's committed corpus (seeds and every input a fuzz run
// found worth keeping) through the task-file reader, with the same checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/task_file_harness.h"
#include "kit/gui/boxes.h"
#include "model/catalogue/element_catalogue_file.h"
#include "support/zero_records.h"
#include "support/test_env.h"

TEST(FuzzCorpusReplay, EveryCorpusFileReadsWithoutBreakingTheRecords) {
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  int exits = 0;
  gui::setExitHandler([&exits](int) { ++exits; });
  const std::filesystem::path dir = testenv::sourceDir() + "tests/fuzz/corpus/task_file";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = testenv::readFile(entry.path().string());
    zeroAllRecordsForTest();
    fuzzharness::runOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), testenv::tempPath("replay.lmv"));
    ++files;
  }
  EXPECT_GE(files, 6);
  EXPECT_EQ(exits, 0);
  gui::setBoxHandler({});
  gui::setExitHandler({});
}
