// libFuzzer target: the message catalogue "90/HskError.txt" on arbitrary
// bytes, read by the lookup and by the message service.
#include "fuzz/fuzz_env.h"
#include "fuzz/message_catalogue_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string dir = fuzzenv::setUp("message_catalogue", LMV_DATA_DIR);
  fuzzenv::privateProgramRoot(dir, LMV_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runMessageCatalogueOnce(data, size);
  return 0;
}
