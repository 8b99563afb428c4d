// test-timeout: 300
// The window starts whatever the element catalogue "lmvael.dat" holds, read
// as it is meant to be read: line 1 gives the count, the counted entries are
// read, what follows is not. Through the program's real start-up: the
// element list of the wall page holds what was read, the line under the
// catalogue table says it, one box tells what was left out (a notice) or
// why nothing was read (a file that cannot be read: an error box and an
// empty list), and opening a task shows no second box. The file stays byte
// for byte as it was, also when a value is typed into the catalogue table.
// A task with an element the list does not hold keeps it and computes.
// (A round before refused every such catalogue and the program did not
// start; a count of 0 or a line appended without raising the count locked
// the user out.) Screenshots of the catalogue page in
// <build>/test-output/katalog_<case>.png.
#include <string>
#include <vector>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"
#include "kit/gui/controls.h"

namespace tasktest {
namespace {

class CatalogueStartUp : public TaskCommands {
 protected:
  // The program started anew, with the catalogue as the data folder holds it.
  void startAgain() {
    gui::flushCallbackQueue();
    gui::closeMenu();
    startedprogram::clearStartUpRecords();
    UiState = UiStateRecord{};
    ProgramControl.programState = kStateOk;
    boxes.clear();
    startUpMainProgram("");
    drain();
  }
};

std::string shippedCatalogue() { return bytes(testenv::dataDir() + "/lmvael.dat"); }

std::string entry(const std::string& name) {
  std::string n = name;
  n.resize(35, ' ');
  return n + "  1.00  50.00 40.00  800.0  60.0\n";
}

TEST_F(CatalogueStartUp, TheWindowStartsWithEveryCatalogueAndSaysWhatItRead) {
  const std::string shipped = shippedCatalogue();
  ASSERT_EQ(shipped.substr(0, 4), "  8\n");
  const std::string entries = shipped.substr(4);
  std::string hundredTwenty = "120\n";
  for (int i = 1; i <= 120; ++i) hundredTwenty += entry("E" + std::to_string(i));
  struct Case {
    const char* name;
    std::string bytes;
    int listed;               // entries in the element list
    const char* box;          // caption of the one box; nullptr: none
    std::vector<const char*> says;  // in the box (and in the page's line: the first)
    const char* line;         // in the line under the catalogue table
  } cases[] = {
      {"geliefert", shipped, 8, nullptr, {}, "lmvael.dat: 8 Elemente gelesen."},
      {"zeile-angehaengt", shipped + entry("Eigenes Element"), 8, "Hinweis zum Elementkatalog",
       {"Zeile 10 nach den 8 gelesenen Elementen ist nicht gelesen", "nicht verändert"},
       "lmvael.dat: 8 Elemente gelesen, Zeile 10 nicht; wird nicht gespeichert."},
      {"anzahl-0", "  0\n" + entries, 0, "Hinweis zum Elementkatalog",
       {"Zeile 1 nennt die Anzahl 0, die Elementliste ist leer", "Zeilen 2 bis 9 sind nicht gelesen"},
       "lmvael.dat: 0 Elemente gelesen (Zeile 1: 0), Zeilen 2 bis 9 nicht; wird nicht gespeichert."},
      {"anzahl-101", "101\n" + entries, 8, "Hinweis zum Elementkatalog",
       {"Zeile 1 nennt die Anzahl 101, die Datei enthält aber nur 8 Elemente"},
       "lmvael.dat: 8 Elemente gelesen (Zeile 1: 101); wird nicht gespeichert."},
      {"anzahl-120", hundredTwenty, 100, "Hinweis zum Elementkatalog",
       {"fasst höchstens 100 Elemente, gelesen sind die ersten 100", "Zeilen 102 bis 121"},
       "lmvael.dat: 100 Elemente gelesen (Zeile 1: 120), Zeilen 102 bis 121 nicht; wird nicht gespeichert."},
      {"dezimalkomma", "  2\n" + entry("A") + "B                                    1,00  50.00 40.00  800.0  60.0\n", 0,
       "Fehler in Datei", {"kann in Zeile 3 nicht gelesen werden", "Die Elementliste bleibt leer"},
       "lmvael.dat nicht gelesen (Zeile 3), Elementliste leer; wird nicht gespeichert."},
      {"anzahl-keine-zahl", "zwei\n" + entries, 0, "Fehler in Datei",
       {"kann in Zeile 1 nicht gelesen werden: die Anzahl der Elemente \"zwei\" ist keine Zahl"},
       "lmvael.dat nicht gelesen (Zeile 1), Elementliste leer; wird nicht gespeichert."},
  };
  const std::string dir = folder("katalog-start");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), c.bytes));
    startAgain();
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    EXPECT_EQ(MainLoopState.exitCode, 0);
    EXPECT_EQ(gui::enqListCount(CallbackWidgetIds.elementSystemCombo), c.listed);
    EXPECT_EQ(WallModel.catalogueCount, c.listed);
    const std::string line = cp1252::toUtf8(gui::enqTextSetting(PageWidgetIds.catalogueReadingLabel));
    EXPECT_EQ(line, c.line);
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].caption, c.box);
      EXPECT_NE(boxes[0].text.find(cp1252::toUtf8(elementCataloguePath())), std::string::npos) << boxes[0].text;
      for (const char* part : c.says) EXPECT_NE(boxes[0].text.find(part), std::string::npos) << boxes[0].text;
    }

    // A task opened reads the catalogue again: no second box; the task
    // keeps its element, which the list may not hold.
    const std::string task = dir + "/" + c.name + ".lmv";
    fs::copy_file(example("beispiel.lmv"), task, fs::copy_options::overwrite_existing);
    boxes.clear();
    openFromMenu(task);
    ASSERT_EQ(TaskPaths.taskPath.str(), task);
    EXPECT_TRUE(boxes.empty()) << boxes.front().caption << ": " << boxes.front().text;
    EXPECT_EQ(WallModel.selectedElement, 1);
    EXPECT_GE(WallModel.elementRowCount, 1);
    // The catalogue page (editing on) with the line under its table.
    ASSERT_TRUE(showPageOf(CallbackWidgetIds.editElementSystemsToggle));
    if (!showPageOf(CallbackWidgetIds.catalogueTable)) clickButton(CallbackWidgetIds.editElementSystemsToggle);
    ASSERT_TRUE(showPageOf(CallbackWidgetIds.catalogueTable));
    EXPECT_TRUE(qt(PageWidgetIds.catalogueReadingLabel)->isVisible());
    shelltest::saveScreenshot(WidgetIds.masterWindow, std::string("katalog_") + c.name);
    // A value typed into the catalogue is written only into a file read as
    // a whole; any other stays as the user left it, and the box says why.
    if (c.listed > 0 && c.box != nullptr) {
      editCell(CallbackWidgetIds.catalogueTable, 3, 1, "65");
      ASSERT_FALSE(boxes.empty());
      EXPECT_EQ(boxes.back().caption, "Fehler in Datei");
      EXPECT_NE(boxes.back().text.find(c.says[0]), std::string::npos) << boxes.back().text;
    }
    EXPECT_EQ(bytes(elementCataloguePath()), c.bytes) << "the catalogue was rewritten";
  }
}

// With a catalogue whose count is 0 the element list is empty, and the
// sample task, whose element is number 1, computes from the menu as it does
// with the shipped catalogue: the list's empty selection does not take the
// task's element away (it did: the page reading set it to 0, and the run
// stopped with errors 5500 to 5503).
TEST_F(CatalogueStartUp, ATaskComputesWithAnEmptyElementList) {
  ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), "  0\n"));
  startAgain();
  ASSERT_EQ(MainLoopState.stopRequested, 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(gui::enqListCount(CallbackWidgetIds.elementSystemCombo), 0);
  const std::string dir = folder("katalog-leer");
  fs::copy_file(example("beispiel.lmv"), dir + "/beispiel.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/beispiel.lmv");
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/beispiel.lmv");
  const auto previous = fs::current_path();
  fs::current_path(dir);
  post(CallbackWidgetIds.computeTaskEntry);
  fs::current_path(previous);
  EXPECT_NE(ProgramControl.programState, kStateError);
  EXPECT_EQ(WallModel.selectedElement, 1);
  EXPECT_EQ(MessageLog.resultsWritten, 1);
  EXPECT_TRUE(fs::exists(dir + "/beispiel.rtf"));
  EXPECT_EQ(summaryOfLastRun().find("Fehler"), std::string::npos) << summaryOfLastRun();
  EXPECT_EQ(bytes(elementCataloguePath()), "  0\n");
}

}  // namespace
}  // namespace tasktest
