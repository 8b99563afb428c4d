/*
 * Works out where the program's files live from environment variables with home-folder fallbacks,
 * and returns each folder ending in the separator. The machine data folder is created on every
 * call; the installed root is resolved once per run unless overridden.
 */
#include "kit/settings/folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace folders {
namespace {
std::string withSeparator(std::string p) {
  // An empty path comes back as the separator alone.
  if (p.empty() || p.back() != kSeparator) p += kSeparator;
  return p;
}
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}
}  // namespace

std::string machineDataDir() {
  std::string dir = env("LOMAVERA_DATA_DIR");
  if (dir.empty()) {
    std::string base = env("XDG_DATA_HOME");
    if (base.empty()) {
      const std::string home = env("HOME");
      base = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    dir = base + "/Tornvik";
  }
  std::error_code ec;
  // A failure to create the folder is ignored; the path is still returned.
  std::filesystem::create_directories(dir, ec);
  return withSeparator(dir);
}

std::string executableDir() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without /proc/self/exe, the current folder stands in.
  if (ec) return withSeparator(std::filesystem::current_path(ec).string());
  return withSeparator(exe.parent_path().string());
}

std::string installedProgramRoot() {
  const std::string over = env("LOMAVERA_PROGRAM_ROOT");
  // The override is read on each call, so it is never cached.
  if (!over.empty()) return withSeparator(over);
  // The executable does not move while it runs: its data folder is found once.
  static const std::string installed = [] {
    std::error_code ec;
    const auto root = std::filesystem::weakly_canonical(
        std::filesystem::path(executableDir()) / ".." / "share" / "lomavera", ec);
    // Unresolvable paths keep the unnormalised "../share/lomavera" form.
    return withSeparator(ec ? executableDir() + "../share/lomavera" : root.string());
  }();
  return installed;
}

std::string nativePath(std::string path) {
  for (char& ch : path)
    if (ch == '\\') ch = kSeparator;
  return path;
}

}  // namespace folders
