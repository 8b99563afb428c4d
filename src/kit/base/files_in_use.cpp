#include "kit/base/files_in_use.h"

namespace filesinuse {

FilesInUseRecord FilesInUse;

namespace {

void note(const struct stat& st) {
  if (!S_ISREG(st.st_mode) || noted(st)) return;
  FilesInUseRecord& r = FilesInUse;
  int slot = r.count;
  if (r.count < kCapacity) {
    ++r.count;
  } else {
    slot = r.next;
    r.next = (r.next + 1) % kCapacity;
  }
  r.device[slot] = static_cast<unsigned long long>(st.st_dev);
  r.inode[slot] = static_cast<unsigned long long>(st.st_ino);
}

}  // namespace

void noteOpen(int fd) {
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0) note(st);
}

void notePath(const std::string& path) {
  struct stat st {};
  if (!path.empty() && ::stat(path.c_str(), &st) == 0) note(st);
}

bool noted(const struct stat& st) {
  const FilesInUseRecord& r = FilesInUse;
  for (int i = 0; i < r.count && i < kCapacity; ++i)
    if (r.device[i] == static_cast<unsigned long long>(st.st_dev) &&
        r.inode[i] == static_cast<unsigned long long>(st.st_ino))
      return true;
  return false;
}

}  // namespace filesinuse
