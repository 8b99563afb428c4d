/*
 * Hands out one temporary folder per process tree: the first process makes it with mkdtemp and
 * publishes it in LMV_TEST_TEMP_DIR, so later child processes reuse it, and only the maker removes
 * it. Paths, per-test folders and the redirected home all lie inside it; the rest are small file
 * and environment helpers.
 */
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testenv {

namespace {

// A test process started by a test process (a death test runs its statement
// in a fresh copy of the executable) shares the folder of its parent, which
// removes it; the child may die before it could clean up.
constexpr const char* kInheritedDir = "LMV_TEST_TEMP_DIR";

// Set only where mkdtemp made the folder in this process, so an inheriting child never deletes its
// parent's folder.
bool g_ownsTempDir = false;

}  // namespace

const std::string& tempDir() {
  // The lambda runs once per process; later calls return the same string.
  static const std::string dir = [] {
    const char* inherited = std::getenv(kInheritedDir);
    std::error_code ec;
    // A stale or empty inherited value falls through to making a new folder.
    if (inherited && *inherited && std::filesystem::is_directory(inherited, ec)) return std::string(inherited) + "/";
    std::string templ = (std::filesystem::temp_directory_path() / "lmvtest-XXXXXX").string();
    char* made = mkdtemp(templ.data());
    // The /tmp/ fallback is not owned, so removeTempDir leaves it alone.
    if (!made) return std::string("/tmp/");
    g_ownsTempDir = true;
    setenv(kInheritedDir, made, 1);
    return std::string(made) + "/";
  }();
  return dir;
}

void removeTempDir() {
  if (!g_ownsTempDir) return;
  std::error_code ec;
  std::filesystem::remove_all(tempDir(), ec);
  g_ownsTempDir = false;
}

void pointHomeIntoTempDir() {
  const std::string home = tempPath("home");
  const std::string runtime = tempPath("runtime");
  std::filesystem::create_directories(home + "/.config");
  std::filesystem::create_directories(home + "/.local/share");
  std::filesystem::create_directories(home + "/.cache");
  std::filesystem::create_directories(runtime);
  // The XDG runtime folder must be accessible to its owner alone, hence mode 0700 replacing
  // whatever was there.
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

std::string tempPath(const std::string& name) { return tempDir() + name; }

std::string freshTestFolder(const std::string& stem) {
  std::string name = stem;
  if (const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("-") + info->test_suite_name() + "." + info->name();
  }
  // Parameterized names hold slashes; "Inst/Suite.Case/2" becomes "Inst_Suite.Case_2", one folder
  // instead of nested ones.
  for (char& c : name)
    if (c == '/' || c == '\\') c = '_';
  const std::string folder = tempPath(name) + "/";
  std::error_code ec;
  // Leftovers from an earlier run of the same test are cleared first; errors are ignored.
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

void removeTestFolder(const std::string& folder) {
  std::error_code ec;
  if (!folder.empty()) std::filesystem::remove_all(folder, ec);
}

std::string sourceDir() {
#ifdef LMV_SOURCE_DIR
  return std::string(LMV_SOURCE_DIR) + "/";
#else
  return "./";
#endif
}

std::string dataDir() {
#ifdef LMV_DATA_DIR
  return std::string(LMV_DATA_DIR) + "/";
#else
  return "./";
#endif
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file and an empty one both give an empty string.
  if (!in) return {};
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

bool updatingGoldens() {
  const char* v = std::getenv("LMV_UPDATE_GOLDEN");
  // Any other non-empty value, such as "1" or "no", turns updating on.
  return v && *v && std::string(v) != "0";
}

}  // namespace testenv
