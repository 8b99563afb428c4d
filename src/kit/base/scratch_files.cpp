#include "kit/base/scratch_files.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace scratchfiles {

ScratchFilesRecord ScratchFiles;

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Only unlink, signal and raise: all of them may be called in a handler.
void removeAndEnd(int signal) {
  for (auto& path : ScratchFiles.paths)
    if (path[0] != '\0') ::unlink(path);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void installHandlers() {
  if (ScratchFiles.handlersInstalled == 1) return;
  ScratchFiles.handlersInstalled = 1;
  for (int s : kSignals) {
    struct sigaction now {}, before {};
    // A signal the caller chose to ignore stays ignored.
    if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    now.sa_handler = &removeAndEnd;
    sigemptyset(&now.sa_mask);
    for (int other : kSignals) sigaddset(&now.sa_mask, other);
    ::sigaction(s, &now, nullptr);
  }
}

// Slots are changed with the signals held back, so that a handler never
// sees half a name.
struct Blocked {
  sigset_t before;
  Blocked() {
    sigset_t all;
    sigemptyset(&all);
    for (int s : kSignals) sigaddset(&all, s);
    ::sigprocmask(SIG_BLOCK, &all, &before);
  }
  ~Blocked() { ::sigprocmask(SIG_SETMASK, &before, nullptr); }
};

}  // namespace

bool hold(const std::string& path) {
  if (path.empty() || path.size() >= static_cast<size_t>(kPathBytes)) return false;
  installHandlers();
  Blocked blocked;
  for (auto& slot : ScratchFiles.paths)
    if (slot[0] != '\0' && path == slot) return true;
  for (auto& slot : ScratchFiles.paths) {
    if (slot[0] != '\0') continue;
    std::memcpy(slot, path.c_str(), path.size() + 1);
    return true;
  }
  return false;
}

bool claim(const std::string& path) {
  if (path.empty() || path.size() >= static_cast<size_t>(kPathBytes)) return false;
  // The ending signals wait until the new file is held for removal: a run
  // ended between creating the file and holding it would leave it behind.
  installHandlers();
  Blocked blocked;
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // Without lock support the file stays unlocked; removeStale then never
  // takes it for a file of an ended run.
  (void)::flock(fd, LOCK_EX | LOCK_NB);
  if (!hold(path)) {
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  for (int i = 0; i < kCapacity; ++i)
    if (path == ScratchFiles.paths[i]) ScratchFiles.lockFiles[i] = fd + 1;
  return true;
}

void release(const std::string& path) {
  Blocked blocked;
  for (int i = 0; i < kCapacity; ++i) {
    char* slot = ScratchFiles.paths[i];
    if (slot[0] == '\0' || path != slot) continue;
    slot[0] = '\0';
    if (ScratchFiles.lockFiles[i] > 0) ::close(ScratchFiles.lockFiles[i] - 1);
    ScratchFiles.lockFiles[i] = 0;
  }
}

namespace {

bool hexToken(std::string_view token) {
  if (token.size() != 8) return false;
  for (char c : token)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

// The eight digits of `name` between prefix and suffix; empty when the name
// is not of that form.
std::string tokenOf(const std::string& name, const std::string& prefix, const std::string& suffix) {
  if (name.size() != prefix.size() + 8 + suffix.size()) return {};
  if (name.compare(0, prefix.size(), prefix) != 0) return {};
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return {};
  const std::string token = name.substr(prefix.size(), 8);
  return hexToken(token) ? token : std::string();
}

// Removes `victim` when its owner file belongs to no live run; the owner's
// lock is held while the name goes, so that no run takes it in between.
bool removeIfOwnerEnded(const std::string& victim, const std::string& owner) {
  int fd = -1;
  do {
    fd = ::open(owner.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // No owner at all: the pictures of a run whose viewer copy went.
    return errno == ENOENT && victim != owner && ::unlink(victim.c_str()) == 0;
  }
  struct stat st {}, now {};
  const bool ended = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                     std::time(nullptr) - st.st_mtime >= kStaleAfterSeconds &&
                     ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                     // The name still leads to the file that was judged.
                     ::stat(owner.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
  const bool removed = ended && ::unlink(victim.c_str()) == 0;
  ::close(fd);
  return removed;
}

}  // namespace

int removeStale(const std::string& folder, const std::string& prefix, const std::string& suffix,
                const std::string& ownerPrefix, const std::string& ownerSuffix) {
  namespace fs = std::filesystem;
  const bool self = ownerPrefix.empty() && ownerSuffix.empty();
  int removed = 0;
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::string token = tokenOf(name, prefix, suffix);
    if (token.empty()) continue;
    const std::string victim = (fs::path(folder) / name).string();
    const std::string owner = self ? victim : (fs::path(folder) / (ownerPrefix + token + ownerSuffix)).string();
    if (removeIfOwnerEnded(victim, owner)) ++removed;
  }
  return removed;
}

}  // namespace scratchfiles
