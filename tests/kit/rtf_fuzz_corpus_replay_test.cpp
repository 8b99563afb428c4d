// Replays the RTF reader's fuzz corpus (seeds and every input a fuzz run
// found worth keeping) through the reader, with the fuzz target's checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fuzz/rtf_reader_harness.h"
#include "support/test_env.h"

TEST(RtfFuzzCorpusReplay, EveryCorpusFileReadsWithinTheLimits) {
  const std::filesystem::path dir = testenv::sourceDir() + "tests/fuzz/corpus/rtf_reader";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = testenv::readFile(entry.path().string());
    rtffuzz::runOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  EXPECT_GE(files, 10);
}
