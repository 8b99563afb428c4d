// The files a run makes for itself and removes again (the report's viewer
// copy and pictures, the slip-circle scratch file, a report being written):
// a run ended by a signal (SIGTERM from a time limit, SIGINT, SIGHUP,
// SIGQUIT) removes them before it ends, so no picture or partial file stays
// behind in the data folder or beside the task. A run killed outright
// (SIGKILL) cannot remove anything.
#pragma once

#include <string>

namespace scratchfiles {

constexpr int kCapacity = 8;
constexpr int kPathBytes = 1024;

// The names held for removal, in the form the signal handler can use.
struct ScratchFilesRecord {
  char paths[kCapacity][kPathBytes];  // NUL-terminated; empty slots start with NUL
  int handlersInstalled;              // 1 once the signal handlers are in place
};
extern ScratchFilesRecord ScratchFiles;

// Holds `path` for removal on a signal (and installs the handlers on first
// use). False when the path is too long or all slots are taken.
bool hold(const std::string& path);

// Lets go of `path` (after the run removed or kept it itself).
void release(const std::string& path);

}  // namespace scratchfiles
