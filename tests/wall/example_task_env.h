// Reading one of the example tasks of the source tree into the records for a
// wall-check test: the task file read, then messages shown and recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace walltest {

// Reads tests/data/samples/<name>; a failed read fails the calling test.
inline void readExampleTask(const std::string& name) {
  TaskPaths.taskPath = testenv::sourceDir() + "tests/data/samples/" + name;
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  ShownMessages.displayOn = 1;
  ProgramControl.unitTable.outputMode = kOutputRecording;
}

}  // namespace walltest
