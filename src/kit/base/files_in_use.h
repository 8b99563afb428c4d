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
constexpr int kReplacedCapacity = 16;

// A file the run replaced under a noted name while another name still led
// to it (a hard link): its device and inode, and its size and time of last
// modification, which tell it from a new file given the same inode once it is gone.
struct ReplacedFile {
  dev_t device;
  ino_t inode;
  off_t size;
  long long modifiedSeconds;
  long long modifiedNanoseconds;
};

// The names noted so far; when all slots are taken the oldest note goes.
struct FilesInUseRecord {
  int count;  // slots used, at most kCapacity
  int next;   // the slot the next note takes once all are used
  char paths[kCapacity][kPathBytes];  // NUL-terminated
  int replacedCount;                  // at most kReplacedCapacity
  int replacedNext;                   // the slot the next one takes once all are used
  ReplacedFile replaced[kReplacedCapacity];
};
extern FilesInUseRecord FilesInUse;

// Notes the name `path` (as it was opened; a name too long is left out).
void notePath(const std::string& path);

// Notes the file that stands under `path` now, before the run replaces it
// (a report renamed over), when a second name leads to it too (more than
// one link): that name must take no line either, though the noted name
// leads to the new file afterwards. A file with one link is left out: it
// goes with the replacement, and its inode may be given to a new file.
void noteBeforeReplacing(const std::string& path);

// True when a noted name leads now (links followed) to the file `st` of an
// open file describes, or `st` is a file noted before it was replaced.
bool noted(const struct stat& st);

}  // namespace filesinuse
