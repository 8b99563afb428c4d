// A folder of the running test alone for the test's length: made empty by
// testenv::freshTestFolder and removed with everything in it when the object
// goes, so that a test that holds one writes only inside it and leaves
// nothing behind for a later test of the process.
#pragma once

#include <filesystem>
#include <string>

#include "support/test_env.h"

namespace testenv {

class TestFolder {
 public:
  explicit TestFolder(const std::string& stem) : path_(freshTestFolder(stem)) {}
  ~TestFolder() { removeTestFolder(path_); }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;
  // The folder, ending in '/'.
  const std::string& path() const { return path_; }
  // The folder without the closing '/'.
  std::filesystem::path dir() const { return std::filesystem::path(path_).parent_path(); }

 private:
  std::string path_;
};

}  // namespace testenv
