// Start-up shared by the fuzz targets: a private folder per process for the
// settings file, the machine data folder and the scratch files; boxes
// answered without waiting; an attempt to end the program counted as a
// finding. A target that feeds one of the program's own data files gets a
// private copy of the program root in which it can replace that file.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/gui/boxes.h"

namespace fuzzenv {

// Aborts (a finding for the fuzzer, a failure for a replay test) when a
// reader left behind what it must never leave.
inline void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "reader invariant broken: %s\n", what);
    std::abort();
  }
}

// The process's folder, ending in '/'; settings and machine data inside it,
// the program root at `programRoot` (the build tree's data folder).
inline std::string setUp(const std::string& target, const std::string& programRoot) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("lmvfuzz-" + target + "-" + std::to_string(::getpid()));
  fs::create_directories(dir / "data");
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("LOMAVERA_SETTINGS", (dir / "Tornvik.conf").c_str(), 1);
  setenv("LOMAVERA_DATA_DIR", (dir / "data").c_str(), 1);
  setenv("LOMAVERA_PROGRAM_ROOT", programRoot.c_str(), 1);
  gui::setBatchMode(true);
  gui::setBoxHandler([](const gui::BoxRequest& r) { return gui::defaultAnswer(r); });
  gui::setExitHandler([](int) { std::abort(); });  // no reader may end the program
  static std::string kept;
  kept = dir.string();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(kept, ec);
  });
  return dir.string() + "/";
}

// Copies the program root `from` to <dir>root/ and makes the copy the program
// root; returns it, ending in '/'.
inline std::string privateProgramRoot(const std::string& dir, const std::string& from) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(dir) / "root";
  fs::create_directories(root);
  fs::copy(from, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  setenv("LOMAVERA_PROGRAM_ROOT", root.c_str(), 1);
  return root.string() + "/";
}

inline std::string readBytes(const std::string& path) {
  std::string out;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

inline bool writeBytes(const std::string& path, const uint8_t* data, size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace fuzzenv
