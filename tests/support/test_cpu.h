// With LMV_TEST_CPU set (to anything but empty or 0), every test of a test
// process prints after it ends the CPU seconds it took: its own process's
// (user and system) and those of the programs it started and waited for (the
// program run through "-c", LibreOffice, the scripts), as
//   [ CPU      ] Suite.Name 12.34 s (this process 10.12 s, its programs 2.22 s)
// so that a shard's output in ctest's JUnit file tells which of its tests
// cost what on a loaded machine, where the waiting says little
// (docs/costs.md). Without the variable nothing is printed.
#pragma once

namespace testenv {

// Registers the counter with GoogleTest; call after InitGoogleTest.
void reportTestCpu();

}  // namespace testenv
