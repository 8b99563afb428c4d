#include "support/test_isolation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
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

class AsFound : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    records_ = saveAllRecordsForTest();
    for (size_t i = 0; i < kVariables.size(); ++i) {
      const char* value = std::getenv(kVariables[i]);
      variables_[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    std::error_code ec;
    folder_ = std::filesystem::current_path(ec);
    settings_.reset();
    const char* path = std::getenv("LOMAVERA_SETTINGS");
    if (path && std::filesystem::exists(path, ec)) settings_ = readFile(path);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    for (size_t i = 0; i < kVariables.size(); ++i) {
      if (variables_[i])
        setenv(kVariables[i], variables_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::current_path(folder_, ec);
    restoreAllRecordsForTest(records_);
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
};

}  // namespace

void leaveEachTestAsFound() { ::testing::UnitTest::GetInstance()->listeners().Append(new AsFound); }

}  // namespace testenv
