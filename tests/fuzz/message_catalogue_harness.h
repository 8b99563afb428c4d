// The message catalogue "90/HskError.txt" from arbitrary bytes, shared by the
// fuzz target and the replay test of its corpus. The bytes replace the
// catalogue under the program root (a private copy); every listed number (up
// to 64) is looked up and raised with an integer and a real value, as the
// message service and the report writer use it, and a few numbers that are
// not listed are raised too. Entries must stay inside their limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_env.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/settings/program_root.h"

namespace fuzzharness {

inline void runMessageCatalogueOnce(const uint8_t* data, size_t size) {
  using fuzzenv::require;
  const std::string path = programRootFile("90\\HskError.txt");
  require(fuzzenv::writeBytes(path, data, size), "catalogue written");
  std::vector<int> numbers = listCatalogueNumbers(path);
  if (numbers.size() > 64) numbers.resize(64);
  for (int n : {0, -1, 1080, 9999, 10000}) numbers.push_back(n);
  for (int n : numbers) {
    MessageEntry entry;
    readMessageCatalogueEntry(path, n, entry);
    require(entry.lines.size() <= static_cast<size_t>(kCatalogueMaxTextLines), "text lines");
    resetShownMessages(1);
    resetMessageLog();
    reportMessageIntReal(n, 12345, -3.25f);
    reportMessageReal(n, 1.0e30f);
    require(ProgramControl.programState >= -1 && ProgramControl.programState <= 1, "state word");
  }
  resetShownMessages(0);
}

}  // namespace fuzzharness
