// Replays the committed corpus of the text-database fuzz target through the
// record reader, with the same checks, on a private copy of the program root.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/text_database_harness.h"
#include "support/test_folder.h"
#include "support/zero_records.h"

TEST(TextDatabaseCorpusReplay, EveryCorpusFileGivesRecordsWithinTheirLength) {
  const testenv::TestFolder own("korpus");
  fuzzenv::privateProgramRoot(own.path(), LMV_DATA_DIR);
  int exits = 0;
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([&exits](int) { ++exits; });
  const auto files = fuzzharness::corpusFiles("text_database");
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    zeroAllRecordsForTest();
    fuzzharness::runTextDatabaseOnce(fuzzharness::bytesOf(bytes), bytes.size());
  }
  EXPECT_GE(files.size(), 3u);
  EXPECT_EQ(exits, 0);
  gui::setBoxHandler({});
  gui::setExitHandler({});
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
}
