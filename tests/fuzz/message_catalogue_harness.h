// The message catalogue "90/HskError.txt" from arbitrary bytes, shared by the
// fuzz target and the replay test of its corpus. The bytes replace the
// catalogue under the program root (a private copy); the first and the last
// listed number and up to four more that the input's bytes pick are looked up
// and raised with an integer and a real value, as the message service and the
// report writer use it, and two numbers that are not listed are raised too.
// Each lookup reads the catalogue anew, so a handful per input keeps the
// fuzzer fast; the input varies which entries are read. Entries must stay
// inside their limits.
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
  const std::vector<int> listed = listCatalogueNumbers(path);
  std::vector<int> numbers;
  if (!listed.empty()) {
    numbers.push_back(listed.front());
    numbers.push_back(listed.back());
    for (size_t k = 1; k <= 4 && k < size; ++k) numbers.push_back(listed[data[size * k / 5] % listed.size()]);
  }
  for (int n : {-1, 10000}) numbers.push_back(n);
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
