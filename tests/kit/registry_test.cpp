#include "kit/settings/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/gui/application.h"
#include "kit/gui/boxes.h"
#include "support/test_env.h"
#include "support/test_folder.h"

namespace {

constexpr char kKey[] = "software\\Tornvik";

// Each test gets a settings file of its own in a folder of its own (a fresh
// name, so nothing cached from another test is seen); the folder is removed
// and the settings variable restored afterwards.
class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("LOMAVERA_SETTINGS");
    saved_ = old ? old : "";
    folder_ = testenv::freshTestFolder("registry");
    path_ = folder_ + "Tornvik.conf";
    setenv("LOMAVERA_SETTINGS", path_.c_str(), 1);
  }
  void TearDown() override {
    setenv("LOMAVERA_SETTINGS", saved_.c_str(), 1);
    testenv::removeTestFolder(folder_);
  }

  // Reads a value into a field of n characters first set to blanks.
  static std::string read(std::string_view name, int* result = nullptr, int n = 512,
                          std::string_view key = kKey) {
    std::string field(static_cast<size_t>(n), ' ');
    const int r = gfx::enqRegistryValue(0, key, name, field.data(), n);
    if (result) *result = r;
    return field.substr(0, static_cast<size_t>(getTrimmedLength(field.data(), n)));
  }

  std::string folder_;  // the test's own folder, removed at its end
  std::string path_;
  std::string saved_;
};

TEST_F(Registry, ValuesRoundTripAsWindows1252) {
  const std::string values[] = {
      W("C:\\Programme\\Prüfung\\"),  // umlaut and backslashes
      W("Jürgen Größ"),
      "  a b",                        // leading blanks stay, trailing ones are dropped
      "1,85",                         // a comma
      "\"quoted\" = x; [y]",
      W("Maß 5 € – ok"),
      "%20 and %FC",
  };
  int k = 0;
  for (const std::string& v : values) {
    const std::string name = "Wert" + std::to_string(++k);
    EXPECT_EQ(gfx::createRegistryValue(0, kKey, name, v + "   "), 0);
    int r = 0;
    EXPECT_EQ(read(name, &r), v);
    EXPECT_EQ(r, static_cast<int>(v.size()));
  }
  EXPECT_EQ(gfx::registryFilePath(), path_);
  // the file is UTF-8
  EXPECT_NE(testenv::readFile(path_).find("Jürgen Größ"), std::string::npos);
}

TEST_F(Registry, KeyAndValueNamesIgnoreCase) {
  ASSERT_EQ(gfx::createRegistryValue(0, "software\\Tornvik", "RtfOpen", "soffice --view"), 0);
  EXPECT_EQ(read("rtfOpen", nullptr, 512, "Software\\Tornvik"), "soffice --view");
  EXPECT_EQ(read("RTFOPEN", nullptr, 512, "SOFTWARE\\TORNVIK"), "soffice --view");
  // writing under the other spelling replaces the same value
  ASSERT_EQ(gfx::createRegistryValue(0, "Software\\Tornvik", "rtfOpen", "writer"), 0);
  EXPECT_EQ(read("RtfOpen"), "writer");
  // a name with an umlaut ignores case too
  ASSERT_EQ(gfx::createRegistryValue(0, kKey, W("Größe"), "1"), 0);
  EXPECT_EQ(read(W("GRÖßE")), "1");
}

TEST_F(Registry, MissingValueReturnsMinusOneAndLeavesTheField) {
  char field[8];
  std::memcpy(field, "keep-me!", 8);
  EXPECT_EQ(gfx::enqRegistryValue(0, kKey, "Farben", field, 8), -1);
  EXPECT_EQ(std::string(field, 8), "keep-me!");
  // an empty value exists: the field becomes blank and the length is 0
  ASSERT_EQ(gfx::createRegistryValue(0, kKey, "Leer", "   "), 0);
  EXPECT_EQ(gfx::enqRegistryValue(0, kKey, "Leer", field, 8), 0);
  EXPECT_EQ(std::string(field, 8), "        ");
}

TEST_F(Registry, LongValueIsCutToTheField) {
  ASSERT_EQ(gfx::createRegistryValue(0, kKey, "winsize", "        20        30       800       600"), 0);
  char field[12];
  EXPECT_EQ(gfx::enqRegistryValue(0, kKey, "winsize", field, 12), 12);
  EXPECT_EQ(std::string(field, 12), "        20  ");
  EXPECT_EQ(read("winsize", nullptr, 255), "        20        30       800       600");
}

TEST_F(Registry, HandEditedFileWithUnquotedCommaAndOwnSpelling) {
  ASSERT_TRUE(testenv::writeFile(path_,
                                 "; edited by hand\n"
                                 "[Software]\n"
                                 "Tornvik\\Sicherheit=1,85\n"
                                 "Tornvik\\Liste=a,b,c\n"
                                 "Tornvik\\FontSize= 9\n"
                                 "Tornvik\\progRoot=C:\\\\Lomavera\\\\\n"));
  EXPECT_EQ(read("Sicherheit"), "1,85");
  EXPECT_EQ(read("liste"), "a,b,c");
  EXPECT_EQ(read("FontSize"), "9");
  EXPECT_EQ(read("progRoot"), "C:\\Lomavera\\");
  // a later write under the program's spelling wins over the hand-made entry
  ASSERT_EQ(gfx::createRegistryValue(0, kKey, "Sicherheit", "2,0"), 0);
  EXPECT_EQ(read("SICHERHEIT"), "2,0");
  EXPECT_EQ(read("progRoot"), "C:\\Lomavera\\");
}

TEST_F(Registry, GarbageFileGivesMissingValuesAndNoCrash) {
  std::string junk = "\x01\x02[[[=\n=\n\xff\xfe garbage \x00 more\n[Software\nTornvik\\RtfOpen\n";
  for (int b = 0; b < 256; ++b) junk += static_cast<char>(b);
  ASSERT_TRUE(testenv::writeFile(path_, junk));
  char field[16];
  std::memset(field, ' ', sizeof field);
  const int r = gfx::enqRegistryValue(0, kKey, "RtfOpen", field, 16);
  EXPECT_TRUE(r == -1 || r >= 0);
  EXPECT_EQ(getTrimmedLength(field, 16), r > 0 ? r : 0);
  EXPECT_EQ(read("FontSize"), "");
  // the file can still be written and read afterwards
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "FontSize", " 9"), 0);
  EXPECT_EQ(read("FontSize"), " 9");
}

TEST_F(Registry, OneBadLineKeepsTheOtherValuesAndWritesSucceed) {
  ASSERT_TRUE(testenv::writeFile(path_, "[software]\ntornvik\\a=1\nno equals sign here\ntornvik\\b=2\n"));
  // the write works, and says so (the parse error of the old file is no write failure)
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "C", "3"), 0);
  EXPECT_EQ(read("A"), "1");
  EXPECT_EQ(read("B"), "2");
  EXPECT_EQ(read("C"), "3");
}

TEST_F(Registry, UnwritableSettingsFileIsReported) {
  // the tests run as root, so permissions stop nothing: a folder that is a file does
  const std::string plain = folder_ + "not-a-folder";
  ASSERT_TRUE(testenv::writeFile(plain, "x"));
  setenv("LOMAVERA_SETTINGS", (plain + "/Tornvik.conf").c_str(), 1);
  EXPECT_NE(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
  int r = 0;
  EXPECT_EQ(read("Farben", &r), "");
  EXPECT_EQ(r, -1);
  // a settings path that is a folder cannot be written either
  setenv("LOMAVERA_SETTINGS", folder_.c_str(), 1);
  EXPECT_NE(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
}

TEST_F(Registry, DefaultPathFollowsXdgConfigHome) {
  setenv("LOMAVERA_SETTINGS", "", 1);
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = oldXdg ? oldXdg : "";
  const testenv::TestFolder own("xdg");
  setenv("XDG_CONFIG_HOME", (own.path() + "xdg").c_str(), 1);
  EXPECT_EQ(gfx::registryFilePath(), own.path() + "xdg/Tornvik/Tornvik.conf");
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "0"), 0);
  EXPECT_EQ(read("Farben"), "0");
  if (oldXdg) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else unsetenv("XDG_CONFIG_HOME");
}

// The file as a hand-edited one with a comment: QSettings drops comments when
// it writes, so a comment still there proves the file was not rewritten.
constexpr char kHandFile[] = "; kept while nothing is written\n[software]\ntornvik\\farben=1\ntornvik\\rtfopen=swriter\n";

TEST_F(Registry, AnUnchangedValueIsNotWrittenAgain) {
  ASSERT_TRUE(testenv::writeFile(path_, kHandFile));
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "RtfOpen", "swriter   "), 0);  // trailing blanks are no change
  EXPECT_EQ(testenv::readFile(path_), kHandFile);
  // a changed value is written
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "0"), 0);
  EXPECT_EQ(testenv::readFile(path_).find("; kept"), std::string::npos);
  EXPECT_EQ(read("Farben"), "0");
  EXPECT_EQ(read("RtfOpen"), "swriter");
}

TEST_F(Registry, AGroupOfWritesWritesTheFileOnceAtItsEnd) {
  ASSERT_TRUE(testenv::writeFile(path_, kHandFile));
  // a group that changes nothing leaves the file alone
  gfx::beginRegistryWrites();
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
  EXPECT_EQ(gfx::endRegistryWrites(), 0);
  EXPECT_EQ(testenv::readFile(path_), kHandFile);
  // changed values wait for the end of the outermost group; reads see them
  gfx::beginRegistryWrites();
  gfx::beginRegistryWrites();
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "0"), 0);
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "FontSize", " 9"), 0);
  EXPECT_EQ(read("FontSize"), " 9");
  EXPECT_EQ(gfx::endRegistryWrites(), 0);
  EXPECT_EQ(testenv::readFile(path_), kHandFile);
  EXPECT_EQ(gfx::endRegistryWrites(), 0);
  EXPECT_EQ(testenv::readFile(path_).find("; kept"), std::string::npos);
  EXPECT_EQ(read("Farben"), "0");
  EXPECT_EQ(read("FontSize"), " 9");
  EXPECT_EQ(read("RtfOpen"), "swriter");
  // an end without a begin does nothing
  EXPECT_EQ(gfx::endRegistryWrites(), 0);
}

// Loading all settings at once (each opened task does) reads the file once:
// what another program writes meanwhile is seen after the group, and the
// group itself writes nothing.
TEST_F(Registry, AGroupOfReadsReadsTheFileOnceAndWritesNothing) {
  ASSERT_TRUE(testenv::writeFile(path_, kHandFile));
  constexpr char kChanged[] = "[software]\ntornvik\\farben=0\n";
  gfx::beginRegistryReads();
  EXPECT_EQ(read("Farben"), "1");
  ASSERT_TRUE(testenv::writeFile(path_, kChanged));
  EXPECT_EQ(read("Farben"), "1");
  EXPECT_EQ(read("RTFOPEN"), "swriter");
  int missing = 0;
  EXPECT_EQ(read("FontSize", &missing), "");
  EXPECT_EQ(missing, -1);
  gfx::endRegistryReads();
  EXPECT_EQ(testenv::readFile(path_), kChanged);
  EXPECT_EQ(read("Farben"), "0");
  EXPECT_EQ(read("RtfOpen"), "");
  // an end without a begin does nothing
  gfx::endRegistryReads();
  EXPECT_EQ(read("Farben"), "0");
}

TEST_F(Registry, AGroupThatCannotBeWrittenSaysSoAtItsEnd) {
  const std::string plain = folder_ + "group-not-a-folder";
  ASSERT_TRUE(testenv::writeFile(plain, "x"));
  setenv("LOMAVERA_SETTINGS", (plain + "/Tornvik.conf").c_str(), 1);
  gfx::beginRegistryWrites();
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
  EXPECT_NE(gfx::endRegistryWrites(), 0);
}

TEST_F(Registry, WithTheWritesOffNothingReachesTheFile) {
  gfx::setRegistryWritesOff(true);
  EXPECT_TRUE(gfx::registryWritesOff());
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
  gfx::beginRegistryWrites();
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "FontSize", " 9"), 0);
  EXPECT_EQ(gfx::endRegistryWrites(), 0);
  gfx::setRegistryWritesOff(false);
  EXPECT_FALSE(std::filesystem::exists(path_));
  EXPECT_EQ(read("Farben"), "");
}

// The program started for a batch calculation ("-c") turns the writes off.
TEST_F(Registry, ABatchApplicationWritesNoSettings) {
  const bool batch = gui::batchMode();
  gui::setBatchMode(true);
  int argc = 1;
  char name[] = "lomavera";
  char* argv[] = {name, nullptr};
  gui::startApplication(argc, argv);
  EXPECT_TRUE(gfx::registryWritesOff());
  EXPECT_EQ(gfx::createRegistryValue(0, kKey, "Farben", "1"), 0);
  EXPECT_FALSE(std::filesystem::exists(path_));
  gfx::setRegistryWritesOff(false);
  gui::setBatchMode(batch);
}

}  // namespace
