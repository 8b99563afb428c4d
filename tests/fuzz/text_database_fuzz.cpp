// libFuzzer target: the text database "90/hsktexte.rnd" on arbitrary bytes.
#include "fuzz/fuzz_env.h"
#include "fuzz/text_database_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string dir = fuzzenv::setUp("text_database", LMV_DATA_DIR);
  fuzzenv::privateProgramRoot(dir, LMV_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runTextDatabaseOnce(data, size);
  return 0;
}
