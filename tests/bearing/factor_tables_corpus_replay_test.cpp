// Replays the committed corpus of the factor-table fuzz target through both
// table readers, with the same checks, on a private copy of the program root.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/factor_tables_harness.h"
#include "support/zero_records.h"

TEST(FactorTablesCorpusReplay, EveryCorpusFileKeepsTheReadersInsideTheTables) {
  fuzzenv::privateProgramRoot(testenv::tempDir(), LMV_DATA_DIR);
  int exits = 0;
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([&exits](int) { ++exits; });
  fuzzharness::FactorFiles factorFiles;
  const auto files = fuzzharness::corpusFiles("factor_tables");
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    zeroAllRecordsForTest();
    fuzzharness::runFactorTablesOnce(fuzzharness::bytesOf(bytes), bytes.size(), factorFiles);
  }
  EXPECT_GE(files.size(), 3u);
  EXPECT_EQ(exits, 0);
  gui::setBoxHandler({});
  gui::setExitHandler({});
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
}
