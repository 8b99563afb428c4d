// Each test of a test process keeps its own time limit, also when ctest runs
// many tests in one process (a shard of a test program): a test that runs
// longer than $LMV_TEST_TIMEOUT seconds ends the process with status 124,
// its name and the limit on standard error, so that ctest names it as it
// named a test that ran out of its own time. Without the variable no limit
// is kept (a test program started by hand). The sharding variables
// (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX) are taken away once GoogleTest has
// chosen the shard's tests, so that a test that starts its own program again
// (a child process of the same test program) runs the test it names.
#pragma once

namespace testenv {

// Registers the clock with GoogleTest; call after InitGoogleTest.
void keepTestTimeLimits();

}  // namespace testenv
