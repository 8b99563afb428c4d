// Reads of the text database "90/hsktexte.rnd" from arbitrary bytes, shared
// by the fuzz target and the replay test of its corpus. The bytes replace the
// file under the program root (a private copy); the first records, the
// records just past the end and a few numbers taken from the bytes are read.
// Every read must give a used length of 0..80 and leave the state word alone,
// and a text it gives holds no control byte (a record that holds one is no
// text and reads blank).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_env.h"
#include "model/records/records.h"
#include "model/settings/program_root.h"
#include "model/texts/text_database.h"

namespace fuzzharness {

inline void runTextDatabaseOnce(const uint8_t* data, size_t size) {
  using fuzzenv::require;
  require(fuzzenv::writeBytes(programRootFile("90\\hsktexte.rnd"), data, size), "text database written");
  ProgramControl.programState = kStateOk;
  const int records = static_cast<int>(size / kTextRecordBytes);
  int numbers[] = {0, -1, 1, 2, records, records + 1, records + 2, 0x7fffffff, -0x7fffffff - 1, 0, 0};
  if (size >= 8) {
    std::memcpy(&numbers[9], data, 4);
    std::memcpy(&numbers[10], data + 4, 4);
  }
  auto readOne = [](int number) {
    FixedText<kTextRecordLength> text;
    int length = -7;
    readTextRecord(number, text, length);
    fuzzenv::require(length >= 0 && length <= kTextRecordLength, "used length");
    fuzzenv::require(ProgramControl.programState == kStateOk, "state word");
    for (int i = 1; i <= length; ++i) {
      const auto byte = static_cast<unsigned char>(text.at(i));
      fuzzenv::require(byte == 0 || byte >= 0x20, "control byte in a text");
    }
    (void)textRecord(number);
  };
  for (int n : numbers) readOne(n);
  for (int n = 3; n <= records && n <= 24; ++n) readOne(n);
}

}  // namespace fuzzharness
