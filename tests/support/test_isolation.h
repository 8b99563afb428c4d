// The tests of one test program run in one process (ctest runs a program in
// a few shards), so each test must leave what the next one reads as it found
// it. Around every test this puts back what a test most often changes: the
// records of model/records/records.h, the settings file (LOMAVERA_SETTINGS),
// the files of the machine data folder (LOMAVERA_DATA_DIR: the element
// catalogue, the templates, the recent-task list), the environment variables
// that name the program's folders and the current folder. A test that changes other state (a subsystem's records, a cache
// of the kit) restores it itself, in its fixture.
#pragma once

namespace testenv {

// Registers the guard with GoogleTest; call after InitGoogleTest.
void leaveEachTestAsFound();

}  // namespace testenv
