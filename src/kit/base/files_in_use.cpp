/*
 * Keeps one global record of the names a run uses and of the hard-linked files it replaced, so
 * that an open file can be checked against both. notePath and noteBeforeReplacing each fill a
 * fixed ring that overwrites its oldest slot once full. noted compares a stat result first with
 * the saved identities, then with what each noted name leads to at the moment of the call.
 */
#include "kit/base/files_in_use.h"

#include <cstring>

namespace filesinuse {

FilesInUseRecord FilesInUse;

void notePath(const std::string& path) {
  FilesInUseRecord& r = FilesInUse;
  // A name of kPathBytes bytes or more would leave no room for its NUL, so it is dropped rather
  // than cut short.
  if (path.empty() || path.size() >= static_cast<size_t>(kPathBytes)) return;
  // A name already noted is not stored twice, so duplicates take no slot.
  for (int i = 0; i < r.count && i < kCapacity; ++i)
    if (path == r.paths[i]) return;
  int slot = r.count;
  if (r.count < kCapacity) {
    ++r.count;
  } else {
    slot = r.next;
    r.next = (r.next + 1) % kCapacity;
  }
  std::memcpy(r.paths[slot], path.c_str(), path.size() + 1);
}

void noteBeforeReplacing(const std::string& path) {
  FilesInUseRecord& r = FilesInUse;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2) return;
  int slot = r.replacedCount;
  if (r.replacedCount < kReplacedCapacity) {
    ++r.replacedCount;
  } else {
    slot = r.replacedNext;
    r.replacedNext = (r.replacedNext + 1) % kReplacedCapacity;
  }
  // The size and both parts of the modification time are kept with device and inode, so a later
  // file given the same inode does not match unless all five agree.
  r.replaced[slot] = {st.st_dev, st.st_ino, st.st_size, static_cast<long long>(st.st_mtim.tv_sec),
                      static_cast<long long>(st.st_mtim.tv_nsec)};
}

bool noted(const struct stat& st) {
  const FilesInUseRecord& r = FilesInUse;
  for (int i = 0; i < r.replacedCount && i < kReplacedCapacity; ++i) {
    const ReplacedFile& f = r.replaced[i];
    if (f.device == st.st_dev && f.inode == st.st_ino && f.size == st.st_size &&
        f.modifiedSeconds == static_cast<long long>(st.st_mtim.tv_sec) &&
        f.modifiedNanoseconds == static_cast<long long>(st.st_mtim.tv_nsec))
      return true;
  }
  for (int i = 0; i < r.count && i < kCapacity; ++i) {
    struct stat now {};
    // Each name is looked up again at this moment: a name that now fails stat or leads to another
    // file no longer matches.
    if (::stat(r.paths[i], &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) return true;
  }
  return false;
}

}  // namespace filesinuse
