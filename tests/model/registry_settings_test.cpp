/*
 * Tests loading and saving program settings kept under one key in a settings file.
 * loadSettingsFromRegistry fills the global records with folders, font, RTF commands, font size
 * and screen size, and fits an existing main window onto the screen. saveSettingsToRegistry writes
 * the values back, and it writes the window placement only when a main window exists and "wintype"
 * is not "1". The fixture zeroes the records, deletes the settings file and catches message boxes
 * before each test, so every test starts from an empty store. Further tests cover the byte repair
 * of mangled text, toggling the colour scheme, and taking RTF commands from text entries.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/records/records.h"
#include "support/zero_records.h"
#include "model/settings/program_root.h"
#include "model/settings/registry_settings.h"
#include "support/test_env.h"

namespace {

// Before main: the offscreen screen of this process is 1920 x 1200 pixels,
// larger than the screens the settings name in "ScreenRes" below (the main
// window is fitted onto the real screen last).
struct ScreenOf1920x1200 {
  // This is a namespace-scope object, so it runs before main and the Qt offscreen platform reads
  // this screen file when the GUI starts; the last argument of 1 overwrites any value already in
  // the environment.
  ScreenOf1920x1200() {
    const std::string path = testenv::tempPath("offscreen-screen.json");
    testenv::writeFile(path, "{\"screens\": [{\"name\": \"Bildschirm\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                             "\"height\": 1200, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
  }
} const kScreen;

// MaximisedWindowSavesNoPlacement writes "wintype" through a key spelled with a capital S, and
// saving still finds it, so key names are matched without regard to case.
constexpr std::string_view kKey = "software\\Tornvik";

void setValue(std::string_view name, std::string_view value) {
  // A failing ASSERT here returns only from this helper; the calling test carries on.
  ASSERT_EQ(gfx::createRegistryValue(0, kKey, name, value), 0);
}

// The value as stored, or "<missing>".
std::string value(std::string_view name) {
  char buf[512];
  // A negative result marks a missing value; otherwise n is taken as the number of bytes written.
  const int n = gfx::enqRegistryValue(0, kKey, name, buf, 512);
  if (n < 0) return "<missing>";
  return std::string(buf, static_cast<size_t>(n));
}

// The real screen size as the settings take it when "ScreenRes" is unusable.
void expectedScreen(int& width, int& height) {
  // The tests compare the settings' results against these numbers, so an unusable screen size must
  // turn into 1280 x 1024 here as it does in the settings code.
  gui::enqScreenSize(width, height);
  if (width < 100 || height < 100) {
    width = 1280;
    height = 1024;
  }
}

class RegistrySettings : public ::testing::Test {
 protected:
  void SetUp() override {
    zeroAllRecordsForTest();
    std::filesystem::remove(gfx::registryFilePath());
    // Every box is recorded and answered OK at once, so no box blocks a test and tests can check
    // what was shown.
    previousBoxes = gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes.push_back(r);
      return gui::kAnswerOk;
    });
  }
  void TearDown() override {
    // Restores the previous handler and undoes what makeMainWindow set up, so neither a window nor
    // the handler reaches the next test.
    gui::setBoxHandler(previousBoxes);
    gui::closeMenu();
    gui::setWindowsOnScreen(-1);
  }
  // A main window of the given size (the settings fit and save it), taken as
  // shown on a screen: offscreen the placement is never saved.
  void makeMainWindow(int x, int y, int width, int height) {
    // This has to run before the window is created; the placement is saved only for a window taken
    // as shown.
    gui::setWindowsOnScreen(1);
    gui::initializeMenu();
    ASSERT_EQ(gui::createMasterWindow(x, y, width, height, "Lomavera"), gui::kMasterWindow);
  }
  std::vector<gui::BoxRequest> boxes;
  gui::BoxHandler previousBoxes;
};

}  // namespace

TEST_F(RegistrySettings, FoldersFontAndCommandsAreRead) {
  setValue("progRoot", "C:\\Programme\\Tornvik\\");
  setValue("helpRoot", "c:\\hilfe");
  setValue("dataRoot", "c:\\daten\\");
  setValue("wordRoot", "c:\\word\\");
  setValue("FontFace", "Arial");
  setValue("LmvaRoot", W("c:\\Aufträge\\"));
  setValue("rtfOpen", "swriter");  // the names are case-insensitive
  setValue("RtfPrnt", "swriter -p");
  // reportLine lies in the same record as the folders; setting it before loading shows that
  // loading leaves fields that are not settings alone.
  InstallFolders.reportLine = "Arbeitszeile";
  loadSettingsFromRegistry();
  EXPECT_EQ(InstallFolders.progRoot, "C:\\Programme\\Tornvik\\");
  EXPECT_EQ(InstallFolders.helpRoot, "c:\\hilfe");
  EXPECT_EQ(InstallFolders.dataRoot, "c:\\daten\\");
  EXPECT_EQ(InstallFolders.wordRoot, "c:\\word\\");
  EXPECT_EQ(InstallFolders.reportLine, "Arbeitszeile");  // not a setting
  EXPECT_EQ(WidgetFont.fontFace, "Arial");
  EXPECT_EQ(RegistryFolders.lastTaskFolder, W("c:\\Aufträge\\"));
  EXPECT_EQ(RegistryFolders.rtfOpenCommand, "swriter");
  EXPECT_EQ(RegistryFolders.rtfPrintCommand, "swriter -p");
  // The root is given with forward slashes, e.g. "C:\Programme\..." comes back as
  // "C:/Programme/...".
  EXPECT_EQ(programRootFolder(), "C:/Programme/Tornvik/");
}

TEST_F(RegistrySettings, MissingValuesLeaveBlankFields) {
  InstallFolders.helpRoot = "alt";
  RegistryFolders.rtfOpenCommand = "alt";
  loadSettingsFromRegistry();
  EXPECT_TRUE(InstallFolders.helpRoot.isBlank());
  // A missing value fills the field with blanks up to its last byte, here c[511] of a 512-byte
  // field.
  EXPECT_EQ(InstallFolders.helpRoot.c[511], ' ');  // blank, not NUL
  EXPECT_TRUE(RegistryFolders.rtfOpenCommand.isBlank());
  EXPECT_TRUE(InstallFolders.progRoot.isBlank());
  // The size starts at 0 from the zeroed records and becomes 8, the same as the case {nullptr, 0,
  // 8} below.
  EXPECT_EQ(UiState.widgetFontSize, 8);
  EXPECT_EQ(programRootFolder(), folders::installedProgramRoot());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RegistrySettings, FontSizeCases) {
  struct Case {
    const char* stored;  // nullptr: missing
    int before, after;
  } cases[] = {
      {"9", 12, 9},   {" 9", 12, 9},  {"12", 9, 12},   {"100", 12, 12}, {"100", 0, 8}, {"40", 12, 8},
      {nullptr, 0, 8}, {nullptr, 14, 14}, {"3", 12, 8}, {"4", 12, 4},  {"32", 12, 32}, {"33", 12, 8},
      {"ab", 12, 12}, {"-5", 12, 8},  {"9x", 12, 12},  {"", 12, 12},
  };
  for (const Case& c : cases) {
    // The file is removed on every pass, so a value stored by one case cannot feed the next.
    std::filesystem::remove(gfx::registryFilePath());
    if (c.stored) setValue("FontSize", c.stored);
    UiState.widgetFontSize = c.before;
    loadSettingsFromRegistry();
    EXPECT_EQ(UiState.widgetFontSize, c.after) << (c.stored ? c.stored : "missing") << " from " << c.before;
  }
}

TEST_F(RegistrySettings, ScreenResCases) {
  int realW = 0, realH = 0;
  expectedScreen(realW, realH);
  struct Case {
    const char* stored;
    // A zero here means the result must equal the real screen from expectedScreen.
    int width, height;  // 0: the real screen
  } cases[] = {
      {" 1280 X 1024", 1280, 1024},
      {"1280 X 1024", 280, 1024},       // the width's first digit is lost
      {" 1920 X 1080", 1920, 1080},
      {" 1 9 2 0 X 1 0 8 0", 1920, 1080},  // blanks inside count as nothing
      {nullptr, 0, 0},
      {" 1280 x 1024", 0, 0},           // no "X"
      {" 1280 1024", 0, 0},
      {"X 1024", 0, 0},                 // no width
      {" 1280 X", 0, 0},                // no height
      {" abc X 1024", 0, 0},            // not a number
      {" 99999999999 X 1024", 0, 0},    // beyond an integer
      {" 50 X 40", 0, 0},               // too small to hold a window
      {" -1280 X 1024", 0, 0},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(gfx::registryFilePath());
    if (c.stored) setValue("ScreenRes", c.stored);
    loadSettingsFromRegistry();
    EXPECT_EQ(WindowSettings.screenWidth, c.width ? c.width : realW) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(WindowSettings.screenHeight, c.height ? c.height : realH) << (c.stored ? c.stored : "missing");
  }
}

TEST_F(RegistrySettings, WithoutAMainWindowNothingIsFitted) {
  // The stored screen is smaller than the device size set below, yet nothing changes, because
  // there is no main window to fit.
  setValue("ScreenRes", " 1024 X 768");
  ProgramControl.deviceWidth = 1600;
  ProgramControl.deviceHeight = 1200;
  WindowSettings.mainWindowX = 5;
  WindowSettings.mainWindowY = 7;
  loadSettingsFromRegistry();
  EXPECT_EQ(ProgramControl.deviceWidth, 1600);
  EXPECT_EQ(ProgramControl.deviceHeight, 1200);
  EXPECT_EQ(WindowSettings.mainWindowX, 5);
  EXPECT_EQ(WindowSettings.mainWindowY, 7);
}

TEST_F(RegistrySettings, MainWindowIsFittedIntoTheScreen) {
  struct Case {
    int width, height, x, y;                   // window and position before
    int fitWidth, fitHeight, fitX, fitY;       // after, on a 1024 x 768 screen
  } cases[] = {
      {1000, 600, 33, 20, 1024, 600, 1, 60},   // too wide: full width at x 1; y at least 60
      {900, 600, 33, 200, 900, 600, 33, 200},  // fits: width and x kept
      {974, 687, 33, 200, 974, 687, 33, 200},  // W + 50 = 1024 and H = SH - 81 still fit
      {975, 688, 33, 200, 1024, 688, 1, 60},   // one pixel more does not
      {900, 700, 33, 90, 900, 688, 33, 60},    // too high: SH - 80 at y 60
  };
  for (const Case& c : cases) {
    std::filesystem::remove(gfx::registryFilePath());
    setValue("ScreenRes", " 1024 X 768");
    makeMainWindow(10, 10, c.width, c.height);
    WindowSettings.mainWindowX = c.x;
    WindowSettings.mainWindowY = c.y;
    loadSettingsFromRegistry();
    EXPECT_EQ(ProgramControl.deviceWidth, c.fitWidth) << c.width << "x" << c.height;
    EXPECT_EQ(ProgramControl.deviceHeight, c.fitHeight) << c.width << "x" << c.height;
    EXPECT_EQ(WindowSettings.mainWindowX, c.fitX) << c.width << "x" << c.height;
    EXPECT_EQ(WindowSettings.mainWindowY, c.fitY) << c.width << "x" << c.height;
    // Checks that the fitted numbers were applied to the window itself, not only to the records.
    const gui::WidgetProp p = gui::enqWidgetProp(gui::kMasterWindow);
    EXPECT_EQ(p.width, c.fitWidth);
    EXPECT_EQ(p.height, c.fitHeight);
    EXPECT_EQ(p.x, c.fitX);
    EXPECT_EQ(p.y, c.fitY);
    // Each case builds a new window, so the one from this pass is closed first.
    gui::closeMenu();
  }
}

// "ScreenRes" naming a larger screen than the real one: the window the
// stored size leaves is cut to the real screen and lies wholly on it; saving
// keeps x and y at least 15 and 100 only as far as the window stays on it.
TEST_F(RegistrySettings, TheWholeMainWindowStaysOnTheRealScreen) {
  setValue("ScreenRes", " 2560 X 1440");
  makeMainWindow(10, 10, 2000, 1300);
  WindowSettings.mainWindowX = 300;
  WindowSettings.mainWindowY = 200;
  loadSettingsFromRegistry();
  gui::WidgetProp p = gui::enqWidgetProp(gui::kMasterWindow);
  EXPECT_EQ(p.width, 1920);
  EXPECT_EQ(p.height, 1200);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(WindowSettings.mainWindowX, 0);
  EXPECT_EQ(WindowSettings.mainWindowY, 0);
  EXPECT_EQ(ProgramControl.deviceWidth, 1920);
  EXPECT_EQ(ProgramControl.deviceHeight, 1200);
  // "0" marks the window as not maximised, so saving writes "winsize".
  setValue("wintype", "0");
  gui::WidgetProp lower;
  lower.height = 1150;
  gui::setWidgetProp(gui::kMasterWindow, lower);
  saveSettingsToRegistry();
  // Four fields, each right-aligned in ten characters. With height 1150 on a 1200 screen, y cannot
  // reach 100 (100 + 1150 > 1200), so it becomes 1200 - 1150 = 50; with width 1920, x cannot reach
  // 15 and stays 0.
  EXPECT_EQ(value("winsize"), "         0        50      1920      1150");
  p = gui::enqWidgetProp(gui::kMasterWindow);
  EXPECT_EQ(p.y + p.height, 1200);
}

TEST_F(RegistrySettings, MissingScreenResFitsIntoTheRealScreen) {
  int realW = 0, realH = 0;
  expectedScreen(realW, realH);
  makeMainWindow(10, 10, realW + 100, realH + 100);
  loadSettingsFromRegistry();
  EXPECT_EQ(ProgramControl.deviceWidth, realW);
  // The same 80-pixel margin as in the 1024 x 768 table; the window is 100 larger than the screen
  // in each direction, so both dimensions are cut.
  EXPECT_EQ(ProgramControl.deviceHeight, realH - 80);
  EXPECT_GT(ProgramControl.deviceHeight, 0);
}

TEST_F(RegistrySettings, SaveWritesEveryValue) {
  InstallFolders.progRoot = "c:\\prog\\";
  InstallFolders.helpRoot = "c:\\hilfe";
  // A blank field is saved as an empty string, not as a run of blanks.
  InstallFolders.dataRoot.blank();
  InstallFolders.wordRoot = "c:\\word\\";
  UiState.widgetFontSize = 9;
  WidgetFont.fontFace = "Arial";
  RegistryFolders.lastTaskFolder = W("c:\\Aufträge\\");
  RegistryFolders.rtfOpenCommand = "swriter";
  RegistryFolders.rtfPrintCommand = "swriter -p";
  saveSettingsToRegistry();
  EXPECT_EQ(value("progRoot"), "c:\\prog\\");
  EXPECT_EQ(value("helpRoot"), "c:\\hilfe");
  EXPECT_EQ(value("dataRoot"), "");
  EXPECT_EQ(value("wordRoot"), "c:\\word\\");
  // A size below 10 is written with one leading blank, two characters in all.
  EXPECT_EQ(value("FontSize"), " 9");
  EXPECT_EQ(value("FontFace"), "Arial");
  EXPECT_EQ(value("LmvaRoot"), W("c:\\Aufträge\\"));
  EXPECT_EQ(value("RtfOpen"), "swriter");
  EXPECT_EQ(value("RtfPrnt"), "swriter -p");
  EXPECT_EQ(value("winsize"), "<missing>");  // no main window: no placement
}

// Saving is one write of the file at most: none when nothing changed (a task
// read again), one when a value did.
TEST_F(RegistrySettings, SaveWritesTheFileOnlyWhenAValueChanged) {
  InstallFolders.progRoot = "c:\\prog\\";
  UiState.widgetFontSize = 9;
  RegistryFolders.rtfOpenCommand = "swriter";
  saveSettingsToRegistry();
  const std::string path = gfx::registryFilePath();
  // a comment survives only while the file is not rewritten
  const std::string written = "; by hand\n" + testenv::readFile(path);
  ASSERT_TRUE(testenv::writeFile(path, written));
  saveSettingsToRegistry();
  EXPECT_EQ(testenv::readFile(path), written);
  RegistryFolders.rtfOpenCommand = "soffice";
  saveSettingsToRegistry();
  EXPECT_EQ(testenv::readFile(path).find("; by hand"), std::string::npos);
  // After the rewrite, the changed value and the unchanged ones are both present.
  EXPECT_EQ(value("RtfOpen"), "soffice");
  EXPECT_EQ(value("progRoot"), "c:\\prog\\");
}

TEST_F(RegistrySettings, WithTheWritesOffSavingLeavesNoFile) {
  RegistryFolders.rtfOpenCommand = "swriter";
  gfx::setRegistryWritesOff(true);
  saveSettingsToRegistry();
  // Writes are turned back on before the check, so later tests can save again.
  gfx::setRegistryWritesOff(false);
  EXPECT_FALSE(std::filesystem::exists(gfx::registryFilePath()));
}

TEST_F(RegistrySettings, BlankProgramRootIsWrittenBackBlank) {
  loadSettingsFromRegistry();
  // The program root still resolves to a folder when the field is blank, but saving writes the
  // field, not that folder.
  EXPECT_FALSE(programRootFolder().empty());
  saveSettingsToRegistry();
  EXPECT_EQ(value("progRoot"), "");
  loadSettingsFromRegistry();
  EXPECT_TRUE(InstallFolders.progRoot.isBlank());
}

TEST_F(RegistrySettings, WindowPlacementIsSavedAtLeastAt15And100) {
  makeMainWindow(3, 20, 900, 600);
  saveSettingsToRegistry();
  // A window at (3, 20) is saved at (15, 100), and the width and height are kept.
  EXPECT_EQ(value("winsize"), "        15       100       900       600");
  const gui::WidgetProp p = gui::enqWidgetProp(gui::kMasterWindow);  // and applied to the window
  EXPECT_EQ(p.x, 15);
  EXPECT_EQ(p.y, 100);
  EXPECT_EQ(p.width, 900);
  EXPECT_EQ(p.height, 600);
}

TEST_F(RegistrySettings, MaximisedWindowSavesNoPlacement) {
  makeMainWindow(3, 20, 900, 600);
  // Stored with a capital S on the key; see kKey.
  ASSERT_EQ(gfx::createRegistryValue(0, "Software\\Tornvik", "wintype", "1"), 0);
  saveSettingsToRegistry();
  EXPECT_EQ(value("winsize"), "<missing>");
  setValue("wintype", "0");
  saveSettingsToRegistry();
  EXPECT_EQ(value("winsize"), "        15       100       900       600");
}

TEST_F(RegistrySettings, RepairOemMangledTextTable) {
  // Each byte of the first array must come out as the byte at the same position in the second; the
  // trailing 'a' and '/' show that other bytes are left as they are.
  const unsigned char mangled[] = {245, 247, 179, 205, 63, 175, 166, 190, 223, 221, 'a', '/'};
  const unsigned char repaired[] = {228, 246, 252, 214, 220, 223, 176, 243, 225, 237, 'a', '/'};
  char text[sizeof mangled];
  std::memcpy(text, mangled, sizeof mangled);
  repairOemMangledText(text, static_cast<int>(sizeof text));
  EXPECT_EQ(std::memcmp(text, repaired, sizeof text), 0);

  // each byte once: 175 becomes ß and stays ß, a ß found becomes á
  char once[] = {static_cast<char>(175), static_cast<char>(223)};
  repairOemMangledText(once, 2);
  EXPECT_EQ(static_cast<unsigned char>(once[0]), 223);
  EXPECT_EQ(static_cast<unsigned char>(once[1]), 225);
}

TEST_F(RegistrySettings, RepairOemMangledTextTouchesOnlyTheGivenLength) {
  FixedText<20> path;
  // Six bytes; a length of 5 reaches only the first "\xf5", so the sixth stays as it was.
  path = std::string("c:\\M\xf5") + "\xf5";
  repairOemMangledText(path.c, 5);
  EXPECT_EQ(path, W("c:\\Mä") + "\xf5");
  FixedText<20> same;
  same = "a?b";
  // Zero and negative lengths must leave the text unchanged.
  repairOemMangledText(same.c, 0);
  EXPECT_EQ(same, "a?b");
  repairOemMangledText(same.c, -3);
  EXPECT_EQ(same, "a?b");
}

TEST_F(RegistrySettings, ToggleColourSchemeWithAWritableKey) {
  setValue("Farben", "1");
  WindowSettings.colourScheme = 1;
  toggleColourScheme();
  EXPECT_EQ(WindowSettings.colourScheme, 0);
  EXPECT_EQ(value("Farben"), "0");
  // Only the first toggle is checked for a box; the box handler from SetUp answered it.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, gui::BoxKind::Message);
  EXPECT_EQ(boxes[0].caption, "Farbschema");
  EXPECT_EQ(boxes[0].text,
            W("Wenn das Programm \"als Administrator\" gestartet wurde, gilt die Einstellung auch weiterhin, sonst "
              "nur während dieses Programmaufrufes."));
  EXPECT_EQ(boxes[0].icon, 3);
  EXPECT_EQ(boxes[0].buttons, 0);

  toggleColourScheme();
  EXPECT_EQ(WindowSettings.colourScheme, 1);
  EXPECT_EQ(value("Farben"), "1");

  // Removing the file drops "Farben", and the scheme still goes from 0 to 1 and is stored.
  std::filesystem::remove(gfx::registryFilePath());  // a missing value counts as not "1"
  WindowSettings.colourScheme = 0;
  toggleColourScheme();
  EXPECT_EQ(WindowSettings.colourScheme, 1);
  EXPECT_EQ(value("Farben"), "1");
}

TEST_F(RegistrySettings, ToggleColourSchemeWithAKeyThatCannotBeWritten) {
  // a settings file inside a "folder" that is a plain file cannot be written
  const std::string blocker = testenv::tempPath("blocker");
  testenv::writeFile(blocker, "not a folder");
  const std::string saved = std::getenv("LOMAVERA_SETTINGS");
  // The settings path now lies below a plain file, so every write to the store fails.
  setenv("LOMAVERA_SETTINGS", (blocker + "/Tornvik.conf").c_str(), 1);
  WindowSettings.colourScheme = 0;
  toggleColourScheme();
  EXPECT_EQ(WindowSettings.colourScheme, 1);
  toggleColourScheme();
  EXPECT_EQ(WindowSettings.colourScheme, 0);
  // Like 0, the value 7 toggles to 1, so the flip in memory does not depend on the store being
  // written.
  WindowSettings.colourScheme = 7;
  toggleColourScheme();
  EXPECT_EQ(WindowSettings.colourScheme, 1);
  EXPECT_EQ(testenv::readFile(blocker), "not a folder");
  // With the real path back in place, lookups read the normal file, where the failed writes left
  // no value.
  setenv("LOMAVERA_SETTINGS", saved.c_str(), 1);
  EXPECT_EQ(value("Farben"), "<missing>");
}

TEST_F(RegistrySettings, RtfCommandsAreTakenFromTheirEntries) {
  makeMainWindow(10, 10, 900, 600);
  // Each entry is created with the command as its initial text; the save functions read that text
  // back through the entry's identifier.
  const int open = gui::createTextEntry(gui::kMasterWindow, 10, 10, 200, 25, "soffice --writer", 512, 0, "");
  const int print = gui::createTextEntry(gui::kMasterWindow, 10, 40, 200, 25, "soffice -p", 512, 0, "");
  saveRtfOpenProgram(open);
  saveRtfPrintProgram(print);
  EXPECT_EQ(RegistryFolders.rtfOpenCommand, "soffice --writer");
  EXPECT_EQ(RegistryFolders.rtfPrintCommand, "soffice -p");
  EXPECT_EQ(value("RtfOpen"), "soffice --writer");
  EXPECT_EQ(value("RtfPrnt"), "soffice -p");
  // an identifier that names no entry stores a blank command
  saveRtfOpenProgram(99999);
  EXPECT_TRUE(RegistryFolders.rtfOpenCommand.isBlank());
  // The value is looked up in lower case and still found.
  EXPECT_EQ(value("rtfOpen"), "");
}

TEST_F(RegistrySettings, GarbageSettingsFileGivesDefinedValues) {
  std::string garbage = "[software\\tornvik\x01]\n=\n\xff\xfe progroot\nFontSize=\"\n[[[\nScreenRes==X=X\n";
  // A fixed formula fills in the bytes, so every run reads the same garbage.
  for (int i = 0; i < 2000; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  testenv::writeFile(gfx::registryFilePath(), garbage);
  UiState.widgetFontSize = 12;
  loadSettingsFromRegistry();
  // Whatever the file holds, loading must leave the font size in 4..32 and the screen at least 100
  // in each dimension.
  EXPECT_GE(UiState.widgetFontSize, 4);
  EXPECT_LE(UiState.widgetFontSize, 32);
  EXPECT_GE(WindowSettings.screenWidth, 100);
  EXPECT_GE(WindowSettings.screenHeight, 100);
  saveSettingsToRegistry();  // and it can be written over
  // The size saved follows the same two-character form as in SaveWritesEveryValue.
  EXPECT_EQ(value("FontSize"), std::string(UiState.widgetFontSize < 10 ? " " : "") +
                                   std::to_string(UiState.widgetFontSize));
}

TEST_F(RegistrySettings, OverlongValuesAreCut) {
  setValue("progRoot", std::string(600, 'p'));
  setValue("FontFace", std::string(100, 'f'));
  setValue("ScreenRes", " " + std::string(600, '9') + " X 1024");
  loadSettingsFromRegistry();
  // Values are cut to their field lengths: 512 for the folder and 80 for the font face.
  EXPECT_EQ(InstallFolders.progRoot.trimmedLength(), 512);
  EXPECT_EQ(WidgetFont.fontFace.trimmedLength(), 80);
  EXPECT_GE(WindowSettings.screenWidth, 100);  // no "X" within 512 characters: the real screen
}
