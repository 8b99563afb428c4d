// Reading and writing the task files of the moved-task relations through the
// program's own reader and writer (tests/app/shifted_*_relations_test.cpp).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"

namespace movedtask {

// The task file `task` into the records; a refused file fails the test.
inline void readTask(const std::filesystem::path& task) {
  TaskPaths.taskPath = cp1252::fromUtf8(task.string());
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk) << task;
}

// The records written as `folder`/`name`.lmv.
inline void writeTask(const std::filesystem::path& folder, const std::string& name) {
  TaskPaths.taskPath = cp1252::fromUtf8((folder / (name + ".lmv")).string());
  ASSERT_TRUE(writeTaskFile()) << name;
}

}  // namespace movedtask
