// A sample task of examples/ read into the records as the program reads a
// task file, for the tests that start from a sample and change it. Shared by
// the tests of batch runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "kit/base/cp1252.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/test_env.h"

namespace exampletask {

// Reads examples/`stem`.lmv of the source tree (TaskPaths.taskPath names it
// afterwards); the test fails when the program state is not kStateOk after.
inline void readExample(const std::string& stem) {
  TaskPaths.taskPath = cp1252::fromUtf8(testenv::sourceDir() + "examples/" + stem + ".lmv");
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk) << stem;
}

// examples/`stem`.lmv changed by `change`, written as `name` into `folder`
// through the program's own task-file routines; the path written.
inline std::string changedExample(const std::filesystem::path& folder, const std::string& stem,
                                  const std::string& name, const std::function<void()>& change) {
  readExample(stem);
  change();
  const std::string path = (folder / name).string();
  TaskPaths.taskPath = cp1252::fromUtf8(path);
  EXPECT_TRUE(writeTaskFile()) << path;
  return path;
}

}  // namespace exampletask
