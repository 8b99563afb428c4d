// Replays the committed corpus of the recent-task-list fuzz target through
// the list's reader and writer, with the same checks.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/recent_tasks_harness.h"

TEST(RecentTasksCorpusReplay, EveryCorpusFileGivesAListThatReadsBackAsWritten) {
  int exits = 0;
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([&exits](int) { ++exits; });
  const auto files = fuzzharness::corpusFiles("recent_tasks");
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    fuzzharness::runRecentTasksOnce(fuzzharness::bytesOf(bytes), bytes.size());
  }
  EXPECT_GE(files.size(), 3u);
  EXPECT_EQ(exits, 0);
  gui::setBoxHandler({});
  gui::setExitHandler({});
}
