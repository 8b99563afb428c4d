// Replays the committed corpus of the help-text fuzz target through the help
// text reader, with the same checks.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/help_text_harness.h"

TEST(HelpTextCorpusReplay, EveryCorpusFileGivesSectionsWithinTheBuffer) {
  int exits = 0;
  gui::setExitHandler([&exits](int) { ++exits; });
  const auto files = fuzzharness::corpusFiles("help_text");
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    fuzzharness::runHelpTextOnce(testenv::tempDir(), fuzzharness::bytesOf(bytes), bytes.size());
  }
  EXPECT_GE(files.size(), 3u);
  EXPECT_EQ(exits, 0);
  gui::setExitHandler({});
}
