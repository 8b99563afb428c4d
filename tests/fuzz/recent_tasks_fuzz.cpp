// libFuzzer target: the recent-task list "LMVAfile.txt" on arbitrary bytes.
#include "fuzz/fuzz_env.h"
#include "fuzz/recent_tasks_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzenv::setUp("recent_tasks", LMV_DATA_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzharness::runRecentTasksOnce(data, size);
  return 0;
}
