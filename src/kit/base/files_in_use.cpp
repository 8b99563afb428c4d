#include "kit/base/files_in_use.h"

#include <cstring>

namespace filesinuse {

FilesInUseRecord FilesInUse;

void notePath(const std::string& path) {
  FilesInUseRecord& r = FilesInUse;
  if (path.empty() || path.size() >= static_cast<size_t>(kPathBytes)) return;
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

bool noted(const struct stat& st) {
  const FilesInUseRecord& r = FilesInUse;
  for (int i = 0; i < r.count && i < kCapacity; ++i) {
    struct stat now {};
    if (::stat(r.paths[i], &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) return true;
  }
  return false;
}

}  // namespace filesinuse
