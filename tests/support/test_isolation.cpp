/*
 * Puts each test's surroundings back as they were at its start: at the start the listener saves
 * the program's records, twelve environment variables, the working folder, the settings file and
 * every file of the data folder; at the end it restores them. Variables are restored first, so the
 * settings and data paths read afterwards are the ones saved, not ones a test changed.
 */
#include "support/test_isolation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/test_env.h"
#include "support/saved_records.h"

namespace testenv {
namespace {

// The variables that name the program's folders, the home and the locale.
constexpr std::array<const char*, 12> kVariables{
    "LOMAVERA_SETTINGS", "LOMAVERA_DATA_DIR", "LOMAVERA_PROGRAM_ROOT", "HOME",  "XDG_CONFIG_HOME", "XDG_DATA_HOME",
    "XDG_CACHE_HOME",    "XDG_RUNTIME_DIR",   "TMPDIR",                "LC_ALL", "LANG",            "TZ"};

namespace fs = std::filesystem;

// The files below a folder (the machine data folder: the element catalogue,
// the templates, the recent-task list), path and bytes.
std::map<fs::path, std::string> filesBelow(const char* folder) {
  std::map<fs::path, std::string> files;
  std::error_code ec;
  if (!folder || !fs::is_directory(folder, ec)) return files;
  // Any iteration error ends the walk silently, keeping what was read so far.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && !it->is_symlink(ec)) files[it->path()] = readFile(it->path().string());
  return files;
}

// The folder holds these files again: the others go, changed ones are
// written back.
void putBack(const char* folder, const std::map<fs::path, std::string>& files) {
  std::error_code ec;
  if (!folder) return;
  std::vector<fs::path> extra;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (!it->is_directory(ec) && files.find(it->path()) == files.end()) extra.push_back(it->path());
  for (const fs::path& p : extra) fs::remove(p, ec);
  for (const auto& [path, bytes] : files) {
    // Unchanged files are not rewritten.
    if (fs::is_regular_file(path, ec) && !fs::is_symlink(path, ec) && readFile(path.string()) == bytes) continue;
    // remove_all clears the path when the test turned a file into a folder or link.
    fs::remove_all(path, ec);
    fs::create_directories(path.parent_path(), ec);
    writeFile(path.string(), bytes);
  }
}

class AsFound : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    records_ = saveAllRecordsForTest();
    for (size_t i = 0; i < kVariables.size(); ++i) {
      const char* value = std::getenv(kVariables[i]);
      // An unset variable is kept apart from an empty one, so the end can unset it again.
      variables_[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::error_code ec;
    folder_ = std::filesystem::current_path(ec);
    settings_.reset();
    const char* path = std::getenv("LOMAVERA_SETTINGS");
    // No value here means no settings file at the start, and the file is removed at the end.
    if (path && std::filesystem::exists(path, ec)) settings_ = readFile(path);
    data_ = filesBelow(std::getenv("LOMAVERA_DATA_DIR"));
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (size_t i = 0; i < kVariables.size(); ++i) {
      if (variables_[i])
        setenv(kVariables[i], variables_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
    std::error_code ec;
    // The working folder is restored only if reading it at the start worked.
    if (!folder_.empty()) std::filesystem::current_path(folder_, ec);
    restoreAllRecordsForTest(records_);
    putBack(std::getenv("LOMAVERA_DATA_DIR"), data_);
    const char* path = std::getenv("LOMAVERA_SETTINGS");
    if (!path) return;
    if (settings_)
      writeFile(path, *settings_);
    else
      std::filesystem::remove(path, ec);
  }

 private:
  std::vector<unsigned char> records_;
  std::array<std::optional<std::string>, kVariables.size()> variables_;
  std::filesystem::path folder_;
  std::optional<std::string> settings_;
  std::map<fs::path, std::string> data_;
};

}  // namespace

// GoogleTest's listener list takes ownership of the listener.
void leaveEachTestAsFound() { ::testing::UnitTest::GetInstance()->listeners().Append(new AsFound); }

}  // namespace testenv
