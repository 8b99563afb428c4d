// The files a run makes for itself and removes again (the report's viewer
// copy and pictures, the slip-circle scratch file, a report being written):
// a run ended by a signal (SIGTERM from a time limit, SIGINT, SIGHUP,
// SIGQUIT) removes them before it ends, so no picture or partial file stays
// behind in the data folder or beside the task. A run killed outright
// (SIGKILL) cannot remove anything: a file the run claimed stays locked
// (flock) while the run lives, so that a later run can tell the files of a
// run that no longer exists and remove them (removeStale).
#pragma once

#include <string>

namespace scratchfiles {

constexpr int kCapacity = 8;
constexpr int kPathBytes = 1024;

// The names held for removal, in the form the signal handler can use.
struct ScratchFilesRecord {
  char paths[kCapacity][kPathBytes];  // NUL-terminated; empty slots start with NUL
  int lockFiles[kCapacity];           // the claimed file held open and locked, + 1; 0 none
  int handlersInstalled;              // 1 once the signal handlers are in place
};

// A claimed file younger than this is never taken for the file of a run
// that ended: it may be between its creation and its lock.
constexpr int kStaleAfterSeconds = 10;
extern ScratchFilesRecord ScratchFiles;

// Holds `path` for removal on a signal (and installs the handlers on first
// use). False when the path is too long or all slots are taken.
bool hold(const std::string& path);

// Creates `path` (exclusively: false when it exists or cannot be made),
// holds it for removal on a signal and keeps it open with an exclusive
// lock for as long as the run holds it. A file system without locks still
// gets the file, unlocked (and removeStale leaves it alone).
bool claim(const std::string& path);

// Lets go of `path` (after the run removed or kept it itself); a claimed
// file's lock goes with it.
void release(const std::string& path);

// Removes the files of `folder` named prefix + eight hexadecimal digits +
// suffix whose run no longer exists: the owner file (ownerPrefix + the same
// digits + ownerSuffix; the file itself when both are empty) is missing, or
// is a regular file that nobody holds locked and that was last changed
// kStaleAfterSeconds or more ago. A file whose owner is locked, young, not
// a regular file or cannot be looked at is left alone; so is anything
// named otherwise. Returns the number of files removed.
int removeStale(const std::string& folder, const std::string& prefix, const std::string& suffix,
                const std::string& ownerPrefix = {}, const std::string& ownerSuffix = {});

}  // namespace scratchfiles
