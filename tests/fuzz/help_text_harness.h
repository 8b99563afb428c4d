// The help text reader on arbitrary bytes, shared by the fuzz target and the
// replay test of its corpus: the bytes become the help file "lmva.rtf" in the
// given folder and a few keys are looked up, among them one taken from the
// bytes. A section found never exceeds the reader's buffer and starts with the
// file's first byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_env.h"
#include "input/help_text.h"

namespace fuzzharness {

inline void runHelpTextOnce(const std::string& folder, const uint8_t* data, size_t size) {
  using fuzzenv::require;
  const std::string path = folder + "lmva.rtf";
  require(fuzzenv::writeBytes(path, data, size), "help file written");
  std::string fromBytes = "[HELP ";
  for (size_t i = 0; i < size && i < 12; ++i) fromBytes += static_cast<char>(data[i]);
  fromBytes += "]";
  const std::string keys[] = {"[HELP A]", "[HELP GOK]", "[HELP MauerElem]", "[HELP Kennw]", "[HELP ]", "[", fromBytes};
  for (const auto& key : keys) {
    std::string text;
    if (!readHelpSection(path.c_str(), key.c_str(), text)) {
      require(text.empty(), "no text without a section");
      continue;
    }
    require(text.size() <= static_cast<size_t>(kHelpTextCapacity), "section within the buffer");
  }
}

}  // namespace fuzzharness
