// libFuzzer target: the help text file "lmva.rtf" on arbitrary bytes.
#include "fuzz/fuzz_env.h"
#include "fuzz/help_text_harness.h"

namespace {
std::string g_folder;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = fuzzenv::setUp("help_text", LMV_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runHelpTextOnce(g_folder, data, size);
  return 0;
}
