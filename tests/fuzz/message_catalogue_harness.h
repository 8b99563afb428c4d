// The message catalogue "90/HskError.txt" from arbitrary bytes, shared by the
// fuzz target and the replay test of its corpus. The bytes replace the
// catalogue under the program root (a private copy); the last listed number,
// one more that the input's bytes pick and one that is not listed are looked
// up and raised with an integer and a real value, as the message service and
// the report writer use it. Each lookup and each message reads the catalogue
// anew, so a few per input keep the fuzzer fast; the input varies which
// entries are read. Entries must stay inside their limits.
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
    numbers.push_back(listed.back());
    if (size > 0) numbers.push_back(listed[data[size / 2] % listed.size()]);
  }
  numbers.push_back(10000);
  for (int n : numbers) {
    MessageEntry entry;
    readMessageCatalogueEntry(path, n, entry);
    require(entry.lines.size() <= static_cast<size_t>(kCatalogueMaxTextLines), "text lines");
    resetShownMessages(1);
    resetMessageLog();
    if (n == numbers.front()) reportMessageReal(n, 1.0e30f);
    reportMessageIntReal(n, 12345, -3.25f);
    require(ProgramControl.programState >= -1 && ProgramControl.programState <= 1, "state word");
  }
  resetShownMessages(0);
}

}  // namespace fuzzharness
