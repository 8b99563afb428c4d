// The committed corpus of a fuzz target (tests/fuzz/corpus/<target>/): the
// seeds and every input a fuzz run found worth keeping, crash inputs of
// mended faults among them. The replay tests run each through the target's
// harness.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/test_env.h"

namespace fuzzharness {

// (file name, bytes) of every file of the target's corpus, by name.
inline std::vector<std::pair<std::string, std::string>> corpusFiles(const std::string& target) {
  std::vector<std::pair<std::string, std::string>> out;
  const std::filesystem::path dir = testenv::sourceDir() + "tests/fuzz/corpus/" + target;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.is_regular_file())
      out.emplace_back(entry.path().filename().string(), testenv::readFile(entry.path().string()));
  std::sort(out.begin(), out.end());
  return out;
}

inline const uint8_t* bytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

}  // namespace fuzzharness
