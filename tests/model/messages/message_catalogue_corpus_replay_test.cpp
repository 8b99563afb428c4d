// Replays the committed corpus of the message-catalogue fuzz target through
// the catalogue lookup and the message service, with the same checks, on a
// private copy of the program root.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/message_catalogue_harness.h"
#include "support/test_folder.h"
#include "support/zero_records.h"

TEST(MessageCatalogueCorpusReplay, EveryCorpusFileGivesEntriesWithinTheirLimits) {
  const testenv::TestFolder own("korpus");
  fuzzenv::privateProgramRoot(own.path(), LMV_DATA_DIR);
  int exits = 0;
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([&exits](int) { ++exits; });
  const auto files = fuzzharness::corpusFiles("message_catalogue");
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    zeroAllRecordsForTest();
    fuzzharness::runMessageCatalogueOnce(fuzzharness::bytesOf(bytes), bytes.size());
  }
  EXPECT_GE(files.size(), 3u);
  EXPECT_EQ(exits, 0);
  gui::setBoxHandler({});
  gui::setExitHandler({});
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
}
