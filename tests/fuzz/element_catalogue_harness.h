// One read of the element catalogue "lmvael.dat" from arbitrary bytes, shared
// by the fuzz target and the replay test of its corpus. Whatever the bytes,
// the reader must end with the state word 0 or 1, a catalogue count inside
// the catalogue's capacity and numbers in every entry it read.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_env.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/records/records.h"

namespace fuzzharness {

inline void runElementCatalogueOnce(const uint8_t* data, size_t size) {
  using fuzzenv::require;
  require(fuzzenv::writeBytes(elementCataloguePath(), data, size), "catalogue written");
  ProgramControl.programState = kStateOk;
  readElementCatalogue();
  require(ProgramControl.programState == kStateOk || ProgramControl.programState == kStateError, "state word");
  const int n = WallModel.catalogueCount;
  require(n >= 0 && n <= kCatalogueCapacity, "catalogue count");
  for (int i = 1; i <= n; ++i) {
    const ElementCatalogueRecord& c = ElementCatalogue;
    require(std::isfinite(c.elementCount[i]) && std::isfinite(c.elementWidth[i]) &&
                std::isfinite(c.elementHeight[i]) && std::isfinite(c.elementWeight[i]) &&
                std::isfinite(c.elementVoidVolume[i]),
            "catalogue value not a number");
  }
}

}  // namespace fuzzharness
