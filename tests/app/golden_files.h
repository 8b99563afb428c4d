// The golden files of the batch runs (tests/app/golden/): where one lies,
// the comparison that writes it anew when LMV_UPDATE_GOLDEN asks for it
// (testenv::updatingGoldens), and a run's text made independent of the
// folder it ran in. Shared by the tests of tests/app that pin outputs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_env.h"

namespace appgolden {

// The golden file `name` of tests/app/golden/.
inline std::string goldenPath(const std::string& name) { return testenv::sourceDir() + "tests/app/golden/" + name; }

// Compares `bytes` with the golden file `name` (or writes it first when
// regenerating); a difference names the file.
inline void expectGolden(const std::string& name, const std::string& bytes) {
  if (testenv::updatingGoldens()) {
    ASSERT_TRUE(testenv::writeFile(goldenPath(name), bytes)) << name;
  }
  EXPECT_EQ(bytes, testenv::readFile(goldenPath(name))) << name << ": regenerate with LMV_UPDATE_GOLDEN=1 when intended";
}

// `text` with every mention of the run's folder written as "<Ordner>".
inline std::string withoutFolder(std::string text, const std::filesystem::path& folder) {
  const std::string name = folder.string();
  for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
    text.replace(at, name.size(), "<Ordner>");
  return text;
}

}  // namespace appgolden
