// Opening data files: only regular files within a bound are read, a named
// pipe never blocks, links to the same file are recognised, and a record is
// appended whole or not at all.
#include "kit/base/data_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "kit/base/append_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

fs::path freshDataFileFolder(const std::string& name) {
  const fs::path f = testenv::tempPath(name);
  fs::remove_all(f);
  fs::create_directories(f);
  return f;
}

}  // namespace

TEST(DataFile, OnlyRegularFilesWithinTheBoundAreRead) {
  const fs::path dir = freshDataFileFolder("data-file-kinds");
  const std::string plain = (dir / "plain.txt").string();
  ASSERT_TRUE(testenv::writeFile(plain, "zeile\n"));
  const std::string pipe = (dir / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::string big = (dir / "big").string();
  ASSERT_TRUE(testenv::writeFile(big, "x"));
  fs::resize_file(big, 4096);

  using datafile::Check;
  struct Case {
    std::string path;
    Check expected;
  } cases[] = {
      {plain, Check::kRegular},
      {pipe, Check::kNotRegular},
      {dir.string(), Check::kNotRegular},
      {"/dev/zero", Check::kNotRegular},
      {(dir / "missing").string(), Check::kMissing},
      {big, Check::kTooLarge},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(datafile::inspect(c.path, 1000), c.expected);
    Check why = Check::kRegular;
    std::FILE* f = datafile::openRead(c.path, 1000, &why);
    EXPECT_EQ(f != nullptr, c.expected == Check::kRegular);
    EXPECT_EQ(why, c.expected);
    if (f) std::fclose(f);
    std::string bytes;
    EXPECT_EQ(datafile::readWhole(c.path, bytes, 1000), c.expected == Check::kRegular);
  }
  // Nothing waited on the pipe.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
  std::string bytes;
  ASSERT_TRUE(datafile::readWhole(plain, bytes));
  EXPECT_EQ(bytes, "zeile\n");
  EXPECT_FALSE(datafile::writableTarget(pipe));
  EXPECT_FALSE(datafile::writableTarget(dir.string()));
  EXPECT_TRUE(datafile::writableTarget(plain));
  EXPECT_TRUE(datafile::writableTarget((dir / "new").string()));
}

TEST(DataFile, SameFileSeesThroughLinks) {
  const fs::path dir = freshDataFileFolder("data-file-same");
  const fs::path task = dir / "a.lmv";
  ASSERT_TRUE(testenv::writeFile(task.string(), "task"));
  fs::create_symlink("a.lmv", dir / "a.rtf");
  fs::create_hard_link(task, dir / "b.rtf");
  ASSERT_TRUE(testenv::writeFile((dir / "c.rtf").string(), "task"));
  EXPECT_TRUE(datafile::sameFile((dir / "a.rtf").string(), task.string()));
  EXPECT_TRUE(datafile::sameFile((dir / "b.rtf").string(), task.string()));
  EXPECT_FALSE(datafile::sameFile((dir / "c.rtf").string(), task.string()));
  EXPECT_FALSE(datafile::sameFile((dir / "missing").string(), task.string()));
}

TEST(DataFile, ReplaceWholeRenamesOverTheTargetAndLeavesNoPartialFile) {
  const fs::path dir = freshDataFileFolder("data-file-replace");
  const std::string target = (dir / "lmvael.dat").string();
  ASSERT_TRUE(testenv::writeFile(target, "alt\n"));
  ASSERT_TRUE(datafile::replaceWhole(target, "neu\n"));
  EXPECT_EQ(testenv::readFile(target), "neu\n");
  EXPECT_FALSE(fs::exists(target + ".neu"));
  // A pipe under the name is not replaced.
  const std::string pipe = (dir / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_FALSE(datafile::replaceWhole(pipe, "neu\n"));
  EXPECT_TRUE(fs::is_fifo(pipe));
}

// A record that the file cannot take whole (here a file size limit standing
// in for a full disk) is cut off again; a pipe is refused without waiting; a
// last line without its line end gets one before the next record.
TEST(AppendFile, RecordGoesOutWholeOrNotAtAll) {
  const fs::path dir = freshDataFileFolder("append-file");
  const std::string file = (dir / "lmvaerge.dat").string();
  const std::string before(1000, 'a');
  ASSERT_TRUE(testenv::writeFile(file, before + "\n"));
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct rlimit tight = old;
  tight.rlim_cur = 1001 + 40;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const bool appended = appendfile::appendRecord(file, std::string(110, 'b') + "\n");
  ::setrlimit(RLIMIT_FSIZE, &old);
  EXPECT_FALSE(appended);
  EXPECT_EQ(testenv::readFile(file), before + "\n");

  ASSERT_TRUE(testenv::writeFile(file, "abgeschnitten"));
  ASSERT_TRUE(appendfile::appendRecord(file, "zeile\n"));
  EXPECT_EQ(testenv::readFile(file), "abgeschnitten\nzeile\n");

  const std::string pipe = (dir / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_FALSE(appendfile::appendRecord(pipe, "zeile\n"));
  EXPECT_FALSE(appendfile::appendRecord(dir.string(), "zeile\n"));
}
