// The files a run reads, and the task and report it works on, by device and
// inode: a file the run appends to (the batch results file) must be none of
// them, whatever name or link leads to it.
#pragma once

#include <sys/stat.h>

#include <string>

namespace filesinuse {

constexpr int kCapacity = 64;

// The files noted so far; when all slots are taken the oldest note goes.
struct FilesInUseRecord {
  int count;  // slots used, at most kCapacity
  int next;   // the slot the next note takes once all are used
  unsigned long long device[kCapacity];
  unsigned long long inode[kCapacity];
};
extern FilesInUseRecord FilesInUse;

// Notes the file open as `fd` (a regular file; anything else is left out).
void noteOpen(int fd);

// Notes the file under `path` as it stands now (links followed); nothing
// when there is none.
void notePath(const std::string& path);

// True when `st` (of an open file) is a file noted before.
bool noted(const struct stat& st);

}  // namespace filesinuse
