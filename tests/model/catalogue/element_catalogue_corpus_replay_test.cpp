// Replays the committed corpus of the element-catalogue fuzz target through
// the catalogue reader, with the same checks.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/element_catalogue_harness.h"
#include "support/zero_records.h"

TEST(ElementCatalogueCorpusReplay, EveryCorpusFileReadsWithinTheCatalogue) {
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
  int exits = 0;
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([&exits](int) { ++exits; });
  const auto files = fuzzharness::corpusFiles("element_catalogue");
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    zeroAllRecordsForTest();
    fuzzharness::runElementCatalogueOnce(fuzzharness::bytesOf(bytes), bytes.size());
  }
  EXPECT_GE(files.size(), 3u);
  EXPECT_EQ(exits, 0);
  gui::setBoxHandler({});
  gui::setExitHandler({});
}
