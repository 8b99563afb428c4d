// The bearing-capacity factor files from arbitrary bytes, shared by the fuzz
// target and the replay test of its corpus. Byte 0 picks the file that the
// rest replaces under the program root (a private copy): 0 the table of
// method 1, 1 the index of method 3, 2 records of method 3. Bytes 1 to 4 give
// the base, ground and load inclination (0 to 40 degrees in half degrees) and
// the friction angle (15 to 40 degrees). Records of method 3 are laid over the
// shipped file from the record that bytes 5 and 6 name (below 4500); with bit 7 of byte 0
// set the file ends after them. The other two files are the shipped ones.
// Both readers must end with the state word 0 or 1, counts inside their
// ranges, and no read outside the tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "bearing/factor_tables.h"
#include "bearing/records/bearing_records.h"
#include "fuzz/fuzz_env.h"
#include "model/records/records.h"
#include "model/settings/program_root.h"

namespace fuzzharness {

struct FactorFiles {
  static constexpr const char* names[3] = {"90\\oenorm.bwt", "90\\trbwt.seq", "90\\trbwt.rnd"};
  std::string shipped[3];
  bool loaded = false;
  int replaced = -1;
};

inline void runFactorTablesOnce(const uint8_t* data, size_t size, FactorFiles& files) {
  using fuzzenv::require;
  constexpr size_t kHead = 7;
  constexpr size_t kPreglRecord = 48;
  if (!files.loaded) {
    for (int i = 0; i < 3; ++i) files.shipped[i] = fuzzenv::readBytes(programRootFile(files.names[i]));
    files.loaded = true;
  }
  if (size < kHead) return;
  const int which = (data[0] & 0x7f) % 3;
  if (files.replaced >= 0 && files.replaced != which) {
    const std::string& s = files.shipped[files.replaced];
    require(fuzzenv::writeBytes(programRootFile(files.names[files.replaced]),
                                reinterpret_cast<const uint8_t*>(s.data()), s.size()),
            "factor file restored");
  }
  std::string bytes(reinterpret_cast<const char*>(data + kHead), size - kHead);
  if (which == 2) {
    const size_t at = ((static_cast<size_t>(data[5]) | static_cast<size_t>(data[6]) << 8) % 4500) * kPreglRecord;
    std::string file = files.shipped[2];
    if (file.size() < at + bytes.size()) file.resize(at + bytes.size(), '\0');
    file.replace(at, bytes.size(), bytes);
    if (data[0] & 0x80) file.resize(at + bytes.size());
    bytes = file;
  }
  require(fuzzenv::writeBytes(programRootFile(files.names[which]), reinterpret_cast<const uint8_t*>(bytes.data()),
                              bytes.size()),
          "factor file written");
  files.replaced = which;

  GeometryConstants.pi = 3.14159274f;
  ProgramControl.programState = kStateOk;
  readBearingFactorTable();
  require(BearingFactorTable.count >= 0 && BearingFactorTable.count <= kFactorTableCapacity, "table count");
  require(ProgramControl.programState == kStateOk || ProgramControl.programState == kStateError, "state word");

  auto radians = [](float degrees) { return degrees / 180.0f * GeometryConstants.pi; };
  BearingWork.alpha = radians(0.5f * static_cast<float>(data[1] % 81));
  BearingWork.beta = radians(0.5f * static_cast<float>(data[2] % 81));
  BearingWork.delta = radians(0.5f * static_cast<float>(data[3] % 81));
  BearingWork.phi = radians(15.0f + 0.5f * static_cast<float>(data[4] % 51));
  ProgramControl.programState = kStateOk;
  int baseCount = 0, groundCount = 0, loadCount = 0;
  readPreglFactorTables(baseCount, groundCount, loadCount);
  require(baseCount >= 1 && baseCount <= 2 && groundCount >= 1 && groundCount <= 2 && loadCount >= 1 &&
              loadCount <= 2,
          "class counts");
  require(ProgramControl.programState == kStateOk || ProgramControl.programState == kStateError, "state word");
}

}  // namespace fuzzharness
