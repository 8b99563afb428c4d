// Replays the committed corpus of the task-file fuzz target as the program
// opens a task: read, outline and the system view drawn, with the reader's
// checks. Crash inputs of mended faults are part of the corpus; the sanitized
// build catches undefined behaviour in the drawing as well.
#include <gtest/gtest.h>

#include "fuzz/corpus_files.h"
#include "fuzz/task_file_drawing.h"
#include "fuzz/task_file_harness.h"
#include "kit/gui/boxes.h"
#include "model/hooks/task_ui_hooks.h"
#include "support/zero_records.h"
#include "support/test_env.h"

TEST(TaskFileCorpusReplay, EveryCorpusFileOpensAndDraws) {
  setenv("LOMAVERA_PROGRAM_ROOT", LMV_DATA_DIR, 1);
  int exits = 0;
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([&exits](int) { ++exits; });
  const auto files = fuzzharness::corpusFiles("task_file");
  int drawn = 0;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    zeroAllRecordsForTest();
    fuzzharness::prepareDrawing();
    fuzzharness::runOnce(fuzzharness::bytesOf(bytes), bytes.size(), testenv::tempPath("replay.lmv"));
    if (ProgramControl.programState == kStateOk && !gfx::recording().primitives.empty()) ++drawn;
  }
  EXPECT_GE(files.size(), 6u);
  EXPECT_GE(drawn, 6);  // the sample tasks at least are drawn
  EXPECT_EQ(exits, 0);
  taskUiHooks = TaskUiHooks{};
  gui::setBoxHandler({});
  gui::setExitHandler({});
}
