// libFuzzer target: the element catalogue "lmvael.dat" on arbitrary bytes.
#include "fuzz/element_catalogue_harness.h"
#include "fuzz/fuzz_env.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::setUp("element_catalogue", LMV_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runElementCatalogueOnce(data, size);
  return 0;
}
