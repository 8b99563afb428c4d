// The files a run reads, and the task and report it works on, by name: a
// file the run appends to (the batch results file) must be none of them,
// whatever link or second name leads to it. The names are judged when the
// append is made (device and inode of what each name leads to then), so a
// file removed since, whose inode number the system gives to a new file, is
// never mistaken for one of them.
#pragma once

#include <sys/stat.h>

#include <string>

namespace filesinuse {

constexpr int kCapacity = 64;
constexpr int kPathBytes = 1024;

// The names noted so far; when all slots are taken the oldest note goes.
struct FilesInUseRecord {
  int count;  // slots used, at most kCapacity
  int next;   // the slot the next note takes once all are used
  char paths[kCapacity][kPathBytes];  // NUL-terminated
};
extern FilesInUseRecord FilesInUse;

// Notes the name `path` (as it was opened; a name too long is left out).
void notePath(const std::string& path);

// True when a noted name leads now (links followed) to the file `st` of an
// open file describes.
bool noted(const struct stat& st);

}  // namespace filesinuse
