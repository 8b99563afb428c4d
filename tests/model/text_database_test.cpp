#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "model/texts/text_database.h"
#include "support/test_env.h"

namespace {

struct Boxes {
  std::vector<gui::BoxRequest> seen;
  gui::BoxHandler previous;
  Boxes() {
    previous = gui::setBoxHandler([this](const gui::BoxRequest& r) {
      seen.push_back(r);
      return gui::kAnswerOk;
    });
  }
  ~Boxes() { gui::setBoxHandler(previous); }
};

// Each test starts from a database not yet read and leaves the one in memory
// (with its count of damaged look-ups) as it found it.
class TextDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    before = TextDatabaseMemory;
    TextDatabaseMemory = TextDatabaseMemoryRecord{};
    zeroAllRecordsForTest();
    root = makeRoot("root", {"Systemskizze", std::string(80, ' '), std::string("Erddruck1") + std::string(71, '\0'),
                             std::string("A\0B", 3), W("Stützwand")});
    InstallFolders.progRoot = root;
  }
  void TearDown() override {
    TextDatabaseMemory = before;
    for (const std::string& made : roots) testenv::removeTestFolder(made);
  }
  // A text database of its own in a program root of the running test's own
  // (removed in TearDown): record n holds texts[n - 1] in its first 80 bytes,
  // the other 240 bytes are 'x'.
  std::string makeRoot(const std::string& name, const std::vector<std::string>& texts) {
    const std::string made = testenv::freshTestFolder(name);
    roots.push_back(made);
    std::filesystem::create_directories(made + "90");
    std::string bytes;
    for (const std::string& t : texts) {
      std::string rec = t;
      rec.resize(kTextRecordLength, ' ');
      rec.append(kTextRecordBytes - kTextRecordLength, 'x');
      bytes += rec;
    }
    testenv::writeFile(made + "90/hsktexte.rnd", bytes);
    return made;
  }
  TextDatabaseMemoryRecord before;
  std::string root;
  std::vector<std::string> roots;  // the program roots made by makeRoot
  Boxes boxes;
};

}  // namespace

TEST_F(TextDatabase, ReadsTheFirst80BytesOfRecordN) {
  FixedText<80> text;
  int length = -1;
  readTextRecord(1, text, length);
  EXPECT_EQ(length, 12);
  EXPECT_EQ(text, "Systemskizze");
  EXPECT_EQ(text.at(80), ' ');  // the other 240 bytes of the record are not read

  readTextRecord(5, text, length);
  EXPECT_EQ(text.trimmed(), W("Stützwand"));
  EXPECT_EQ(length, 9);
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(ProgramControl.programState, 0);
}

TEST_F(TextDatabase, UsedLengthIgnoresTrailingBlanksAndNuls) {
  FixedText<80> text;
  int length = -1;
  readTextRecord(2, text, length);  // 80 blanks
  EXPECT_EQ(length, 0);
  readTextRecord(3, text, length);  // a nine-letter word followed by NULs
  EXPECT_EQ(length, 9);
  readTextRecord(4, text, length);  // a NUL inside the text stays
  EXPECT_EQ(length, 3);
  EXPECT_EQ(text.c[1], '\0');
}

TEST_F(TextDatabase, RecordNumbersOutsideTheFileGiveABlankText) {
  for (int n : {0, -1, 6, 100000, 2147483647}) {
    FixedText<80> text;
    text = "vorher";
    int length = 7;
    readTextRecord(n, text, length);
    EXPECT_EQ(length, 0) << n;
    EXPECT_TRUE(text.isBlank()) << n;
  }
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(ProgramControl.programState, 0);
}

TEST_F(TextDatabase, ARecordCutShortByTheFileEndIsNotRead) {
  const std::string path = root + "90/hsktexte.rnd";
  std::string bytes = testenv::readFile(path);
  bytes += "Halb";  // record 6 with 4 bytes only
  testenv::writeFile(path, bytes);
  FixedText<80> text;
  int length = -1;
  readTextRecord(6, text, length);
  EXPECT_EQ(length, 0);
  EXPECT_TRUE(text.isBlank());
}

// A record that holds a control byte, or nothing but NULs, holds no text (a
// file overwritten with random bytes or zeros of the right size): it reads
// blank, and the look-up counts as one that met a damaged file, with the
// first such record kept. Text records around it read as before.
TEST_F(TextDatabase, ARecordWithoutTextIsDamage) {
  const std::string noText = makeRoot("no-text", {"Systemskizze", std::string("Erd\x01druck", 9),
                                                  std::string(80, '\0'), std::string("\x1f") + "Last", "Ende"});
  InstallFolders.progRoot = noText;
  FixedText<80> text;
  int length = -1;
  readTextRecord(1, text, length);
  EXPECT_FALSE(clearTextDatabaseFaults());
  for (int n : {2, 3, 4}) {
    text = "vorher";
    readTextRecord(n, text, length);
    EXPECT_EQ(length, 0) << n;
    EXPECT_TRUE(text.isBlank()) << n;
  }
  EXPECT_EQ(TextDatabaseMemory.damagedLookups, 3);
  EXPECT_EQ(TextDatabaseMemory.nonTextRecord, 2);
  EXPECT_TRUE(clearTextDatabaseFaults());
  EXPECT_EQ(textRecord(5), "Ende");
  EXPECT_FALSE(clearTextDatabaseFaults());
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(ProgramControl.programState, 0);
}

// A database larger than the pieces it is read in (64 KB): records that
// straddle a piece's end read whole (the text of record 820 begins 64 bytes
// before the fourth piece's end), a last record cut after its text still
// reads, and the memory keeps the texts only (80 bytes a record).
TEST_F(TextDatabase, ALargeDatabaseKeepsOnlyTheTextOfEveryRecord) {
  std::vector<std::string> texts;
  for (int n = 1; n <= 850; ++n) texts.push_back("Text " + std::to_string(n) + " Ende");
  const std::string big = makeRoot("big", texts);
  std::string bytes = testenv::readFile(big + "90/hsktexte.rnd");
  bytes += std::string("Letzter") + std::string(73, ' ') + "yyyy";  // record 851: its text and 4 bytes more
  testenv::writeFile(big + "90/hsktexte.rnd", bytes);
  InstallFolders.progRoot = big;
  FixedText<80> text;
  int length = -1;
  for (int n : {1, 205, 410, 819, 820, 850}) {
    readTextRecord(n, text, length);
    EXPECT_EQ(text.trimmed(), "Text " + std::to_string(n) + " Ende") << n;
  }
  readTextRecord(851, text, length);
  EXPECT_EQ(text.trimmed(), "Letzter");
  EXPECT_EQ(TextDatabaseMemory.texts.size(), 851u * kTextRecordLength);
  EXPECT_EQ(TextDatabaseMemory.fileBytes, bytes.size());
  // The size is no whole number of records: a damaged file, counted.
  EXPECT_TRUE(clearTextDatabaseFaults());
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(TextDatabase, MissingFileShowsTheBoxEveryTimeAndKeepsTheText) {
  InstallFolders.progRoot = testenv::tempPath("nowhere/");
  FixedText<80> text;
  text = "bleibt";
  int length = 6;
  for (int call = 1; call <= 2; ++call) {
    ProgramControl.programState = 0;
    readTextRecord(1, text, length);
    EXPECT_EQ(ProgramControl.programState, 1);
    EXPECT_EQ(text, "bleibt");
    EXPECT_EQ(length, 6);
    ASSERT_EQ(static_cast<int>(boxes.seen.size()), call);
    EXPECT_EQ(boxes.seen.back().kind, gui::BoxKind::Error);
    EXPECT_EQ(boxes.seen.back().caption, W("Fehler beim Öffnen der Datei"));
    EXPECT_EQ(boxes.seen.back().text, "Die Datei hsktexte.rnd konnte nicht gefunden werden.");
  }
}

TEST_F(TextDatabase, ProgramRootInTheWindowsFormIsMadeNative) {
  std::string windowsForm = root;
  for (char& c : windowsForm)
    if (c == '/') c = '\\';
  InstallFolders.progRoot = windowsForm;
  EXPECT_EQ(textRecord(1), "Systemskizze");
  // a root typed without its closing separator still names the folder
  InstallFolders.progRoot = root.substr(0, root.size() - 1);
  EXPECT_EQ(textRecord(1), "Systemskizze");
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(TextDatabase, ProgramRootWithGermanCharacters) {
  const std::string umlautRoot = makeRoot("Prüfung", {"gefunden"});  // UTF-8 on disk
  InstallFolders.progRoot = W(umlautRoot);                             // Windows-1252 in the record
  EXPECT_EQ(textRecord(1), "gefunden");
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(TextDatabase, BlankProgramRootUsesTheInstalledData) {
  const std::string installed = makeRoot("installed", {"installiert"});
  const char* before = std::getenv("LOMAVERA_PROGRAM_ROOT");
  const std::string saved = before ? before : "";
  setenv("LOMAVERA_PROGRAM_ROOT", installed.c_str(), 1);
  InstallFolders.progRoot.blank();
  EXPECT_EQ(textRecord(1), "installiert");
  setenv("LOMAVERA_PROGRAM_ROOT", saved.c_str(), 1);
}

// The database stays in memory: a file of the same size and time of change
// is not read again; a changed one is.
TEST_F(TextDatabase, TheFileIsReadOnceAndAgainWhenItChanges) {
  EXPECT_EQ(textRecord(1), "Systemskizze");
  const std::string path = root + "90/hsktexte.rnd";
  const auto time = std::filesystem::last_write_time(path);
  std::string bytes = testenv::readFile(path);
  bytes.replace(0, 12, "Querschnitt ");
  ASSERT_TRUE(testenv::writeFile(path, bytes));
  std::filesystem::last_write_time(path, time);
  EXPECT_EQ(textRecord(1), "Systemskizze");  // from memory
  std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
  EXPECT_EQ(textRecord(1), "Querschnitt");
  // another program root is another file
  const std::string other = makeRoot("other", {"Lastbild"});
  InstallFolders.progRoot = other;
  EXPECT_EQ(textRecord(1), "Lastbild");
  EXPECT_TRUE(boxes.seen.empty());
}
