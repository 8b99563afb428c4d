// libFuzzer target: the bearing-capacity factor files of the two table
// methods on arbitrary bytes (see factor_tables_harness.h for the layout).
#include "fuzz/factor_tables_harness.h"
#include "fuzz/fuzz_env.h"

namespace {
fuzzharness::FactorFiles g_files;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string dir = fuzzenv::setUp("factor_tables", LMV_DATA_DIR);
  fuzzenv::privateProgramRoot(dir, LMV_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runFactorTablesOnce(data, size, g_files);
  return 0;
}
