// The results file never takes a line that would land in a file the run
// reads or works on: appendRecord refuses a file a noted name leads to, by
// any link or second name, and judges the names when it appends.
#include "kit/base/files_in_use.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/base/append_file.h"
#include "kit/base/data_file.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace {

fs::path freshFilesInUseFolder(const std::string& name) {
  const fs::path dir = testenv::tempPath(name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

TEST(FilesInUse, AppendingRefusesAFileTheRunReadsUnderAnyName) {
  const fs::path dir = freshFilesInUseFolder("files-in-use");
  const std::string task = (dir / "aufgabe.lmv").string();
  ASSERT_TRUE(testenv::writeFile(task, "Aufgabe"));
  const std::string read = (dir / "gelesen.dat").string();
  ASSERT_TRUE(testenv::writeFile(read, "Daten"));
  std::string bytes;
  ASSERT_TRUE(datafile::readWhole(read, bytes));  // a reader notes its file
  filesinuse::notePath(task);
  fs::create_symlink("aufgabe.lmv", dir / "link-aufgabe");
  fs::create_hard_link(task, dir / "zweiter-name");
  fs::create_symlink("gelesen.dat", dir / "link-gelesen");
  for (const char* name : {"aufgabe.lmv", "link-aufgabe", "zweiter-name", "link-gelesen", "gelesen.dat"}) {
    appendfile::Refusal why = appendfile::Refusal::kNone;
    EXPECT_FALSE(appendfile::appendRecord((dir / name).string(), "zeile\n", &why)) << name;
    EXPECT_EQ(why, appendfile::Refusal::kInUse) << name;
  }
  EXPECT_EQ(testenv::readFile(task), "Aufgabe");
  EXPECT_EQ(testenv::readFile(read), "Daten");

  // Another file takes the task's name: the old file under its second name
  // is no longer the task, and takes the line.
  fs::remove(task);
  ASSERT_TRUE(testenv::writeFile(task, "neue Aufgabe"));
  appendfile::Refusal why = appendfile::Refusal::kInUse;
  EXPECT_TRUE(appendfile::appendRecord((dir / "zweiter-name").string(), "zeile\n", &why));
  EXPECT_EQ(why, appendfile::Refusal::kNone);
  EXPECT_EQ(testenv::readFile((dir / "zweiter-name").string()), "Aufgabe\nzeile\n");
  // A file of its own is appended to; a folder is refused as a failure.
  EXPECT_TRUE(appendfile::appendRecord((dir / "lmvaerge.dat").string(), "zeile\n", &why));
  EXPECT_FALSE(appendfile::appendRecord(dir.string(), "zeile\n", &why));
  EXPECT_EQ(why, appendfile::Refusal::kFailed);
}

// The record keeps its capacity: the oldest name goes when all slots are
// taken, and a name noted twice takes one slot.
TEST(FilesInUse, TheOldestNameGoesWhenAllSlotsAreTaken) {
  const fs::path dir = freshFilesInUseFolder("files-in-use-full");
  filesinuse::FilesInUse = {};
  for (int i = 0; i <= filesinuse::kCapacity; ++i) {
    const std::string path = (dir / ("f" + std::to_string(i))).string();
    ASSERT_TRUE(testenv::writeFile(path, "x"));
    filesinuse::notePath(path);
    filesinuse::notePath(path);
  }
  EXPECT_EQ(filesinuse::FilesInUse.count, filesinuse::kCapacity);
  EXPECT_TRUE(appendfile::appendRecord((dir / "f0").string(), "zeile\n"));
  EXPECT_FALSE(appendfile::appendRecord((dir / "f1").string(), "zeile\n"));
  EXPECT_FALSE(appendfile::appendRecord((dir / ("f" + std::to_string(filesinuse::kCapacity))).string(), "zeile\n"));
}

// A file replaced under a noted name (a report renamed over) while a second
// name still leads to it: that name is refused although the noted name now
// leads to the new file. Once the old file is gone, a new file there is not
// mistaken for it, whatever inode it is given; a file with one link is not
// remembered at all. A protected file (no write bit) is refused as such.
TEST(FilesInUse, AFileReplacedWhileASecondNameLeadsToItIsRefused) {
  filesinuse::FilesInUse = {};
  const fs::path dir = freshFilesInUseFolder("files-replaced");
  const std::string report = (dir / "bericht.rtf").string();
  const std::string second = (dir / "lmvaerge.dat").string();
  ASSERT_TRUE(testenv::writeFile(report, "voriger Bericht"));
  fs::create_hard_link(report, second);
  filesinuse::notePath(report);
  filesinuse::noteBeforeReplacing(report);
  ASSERT_TRUE(testenv::writeFile((dir / "neu").string(), "neuer Bericht"));
  fs::rename(dir / "neu", report);
  appendfile::Refusal why = appendfile::Refusal::kNone;
  EXPECT_FALSE(appendfile::appendRecord(second, "zeile\n", &why));
  EXPECT_EQ(why, appendfile::Refusal::kInUse);
  EXPECT_EQ(testenv::readFile(second), "voriger Bericht");
  // The old report gone, new files under the second name take the line.
  for (int k = 0; k < 20; ++k) {
    fs::remove(second);
    ASSERT_TRUE(testenv::writeFile(second, "neue Datei " + std::to_string(k)));
    EXPECT_TRUE(appendfile::appendRecord(second, "zeile\n", &why)) << k;
  }
  // A file with a single link is not remembered when it is replaced.
  const int before = filesinuse::FilesInUse.replacedCount;
  filesinuse::noteBeforeReplacing(second);
  EXPECT_EQ(filesinuse::FilesInUse.replacedCount, before);
  fs::permissions(second, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  EXPECT_FALSE(appendfile::appendRecord(second, "zeile\n", &why));
  EXPECT_EQ(why, appendfile::Refusal::kProtected);
}
