#include "kit/base/scratch_files.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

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

void release(const std::string& path) {
  Blocked blocked;
  for (auto& slot : ScratchFiles.paths)
    if (slot[0] != '\0' && path == slot) slot[0] = '\0';
}

}  // namespace scratchfiles
