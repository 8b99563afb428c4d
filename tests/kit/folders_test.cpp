/*
 * Checks the folder helpers while EnvVar changes environment variables for one scope.
 * machineDataDir takes a nonempty LOMAVERA_DATA_DIR, or else XDG_DATA_HOME plus Tornvik. It
 * creates the folder and ends its result with exactly one separator. installedProgramRoot takes
 * LOMAVERA_PROGRAM_ROOT, or else share/lomavera beside the executable's folder, with no "..".
 * nativePath turns each backslash into a slash.
 */
#include "kit/settings/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope of a test and restores it.
class EnvVar {
 public:
  // The constructor keeps whether the variable existed and its old value. The destructor then
  // either restores that value or unsets the variable.
  EnvVar(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~EnvVar() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  // Only the caller's pointer is kept, so the name must outlive the guard; string literals do.
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(Folders, DataDirFromTheEnvironmentIsCreated) {
  const testenv::TestFolder own("data");
  const std::string dir = own.path() + "a/b/Tornvik";
  ASSERT_FALSE(fs::exists(dir));
  EnvVar env("LOMAVERA_DATA_DIR", dir);
  EXPECT_EQ(folders::machineDataDir(), dir + "/");
  EXPECT_TRUE(fs::is_directory(dir));
  // a separator at the end is not doubled
  EnvVar env2("LOMAVERA_DATA_DIR", dir + "/");
  EXPECT_EQ(folders::machineDataDir(), dir + "/");
}

TEST(Folders, DataDirFallsBackToXdgDataHome) {
  // An empty value makes machineDataDir skip the override and fall back to XDG_DATA_HOME.
  EnvVar env("LOMAVERA_DATA_DIR", "");
  const testenv::TestFolder own("xdg-data");
  EnvVar xdg("XDG_DATA_HOME", own.path() + "xdg-data");
  EXPECT_EQ(folders::machineDataDir(), own.path() + "xdg-data/Tornvik/");
  EXPECT_TRUE(fs::is_directory(own.path() + "xdg-data/Tornvik"));
}

TEST(Folders, ProgramRootOverrideAndDefault) {
  {
    EnvVar env("LOMAVERA_PROGRAM_ROOT", "/opt/lomavera/share");
    EXPECT_EQ(folders::installedProgramRoot(), "/opt/lomavera/share/");
  }
  EnvVar env("LOMAVERA_PROGRAM_ROOT", "");
  const std::string exe = folders::executableDir();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.back(), folders::kSeparator);
  // the folder of the running test program
  EXPECT_TRUE(fs::exists(fs::path(exe) / fs::read_symlink("/proc/self/exe").filename()));
  // share/lomavera beside the executable's bin/ folder, without "..", with the separator
  const std::string root = folders::installedProgramRoot();
  // weakly_canonical resolves the ".." even though the share folder may not exist.
  EXPECT_EQ(root, (fs::weakly_canonical(fs::path(exe) / ".." / "share" / "lomavera")).string() + "/");
  EXPECT_EQ(root.find(".."), std::string::npos);
}

TEST(Folders, NativePathTurnsBackslashesIntoSeparators) {
  struct Case {
    const char* in;
    const char* out;
  } const cases[] = {
      {"90\\hsktexte.rnd", "90/hsktexte.rnd"},
      {"90\\HskError.txt", "90/HskError.txt"},
      {"a\\\\b\\", "a//b/"},
      {"plain.lmv", "plain.lmv"},
      {"", ""},
      {"/already/native", "/already/native"},
  };
  for (const auto& c : cases) EXPECT_EQ(folders::nativePath(c.in), c.out) << c.in;
}

}  // namespace
