// test-timeout: 300
// What a new user met in the window, each through the program's real
// start-up and its real events: the layer pages and the "veränd. Last"
// switches stay usable after the first task is opened; a greyed spare row of
// a load table takes no typing, so nothing unseen comes into the task; a
// task named on the command line relative to the working folder is kept with
// its absolute path in the recent-task list and the task folder.
#include "input/tasks/task_commands_fixture.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <cstring>
#include <vector>

#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "model/records/load_tables.h"
#include "model/records/partial_factors.h"
#include "model/records/settings_records.h"

namespace tasktest {
namespace {

TEST_F(TaskCommands, LayerPagesAndLoadSwitchesStayUsableAfterTheFirstOpen) {
  const std::string dir = folder("erste-aufgabe");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/aufgabe.lmv",
                fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/aufgabe.lmv");
  for (int i = 1; i <= kSoilLayerPageCount; ++i) {
    SCOPED_TRACE(i);
    QWidget* page = qt(WidgetIds.layerPages[i]);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isEnabled());
    auto* box = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
    if (box) {
      EXPECT_TRUE(box->isTabEnabled(box->indexOf(page)));
    }
  }
  // Every used row's switch is usable, and a click turns its load variable
  // or permanent.
  ASSERT_GE(LoadTables.wallLoadCount, 1);
  for (int r = 1; r <= std::min(LoadTables.wallLoadCount, kWallLoadChoiceRows); ++r) {
    SCOPED_TRACE(r);
    EXPECT_TRUE(qt(PageWidgetIds.wallLoadChoiceCells[r])->isEnabled());
  }
  for (int r = 1; r <= LoadTables.lineLoadCount; ++r) EXPECT_TRUE(qt(PageWidgetIds.lineLoadChoiceCells[r])->isEnabled());
  const int before = LoadTables.wallLoadFlag[1];
  auto* toggle = qobject_cast<QAbstractButton*>(qt(PageWidgetIds.wallLoadChoiceCells[1]));
  ASSERT_NE(toggle, nullptr);
  QTest::mouseClick(toggle, Qt::LeftButton, Qt::NoModifier, QPoint(8, toggle->height() / 2));
  drain();
  EXPECT_NE(LoadTables.wallLoadFlag[1], before);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(PageWidgetIds.wallLoadChoiceCells[1], info);
  EXPECT_EQ(info.text, LoadTables.wallLoadFlag[1] == kVariableLoad ? "ja" : "nein");

  // Opening the next task keeps them usable.
  openFromMenu(dir + "/aufgabe.lmv");
  for (int i = 1; i <= kSoilLayerPageCount; ++i) EXPECT_TRUE(qt(WidgetIds.layerPages[i])->isEnabled()) << i;
  EXPECT_TRUE(qt(PageWidgetIds.wallLoadChoiceCells[1])->isEnabled());
}

// A value typed with the keyboard into a grey spare row of the line-load
// table: the row takes no typing; after a row insertion above it, the task
// still has only the loads the table shows.
TEST_F(TaskCommands, GreySpareRowsOfALoadTableTakeNoTyping) {
  const std::string dir = folder("reserve");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir + "/aufgabe.lmv",
                fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/aufgabe.lmv");
  const int lineLoads = LoadTables.lineLoadCount;
  ASSERT_GE(lineLoads, 1);
  const int spare = lineLoads + 3;
  auto* table = qobject_cast<QTableWidget*>(qt(CallbackWidgetIds.lineLoadTable));
  ASSERT_NE(table, nullptr);
  table->setFocus();
  table->setCurrentCell(spare - 1, 1);
  QTest::keyClicks(table, "30");
  if (QWidget* editor = QApplication::focusWidget(); editor && editor != table) {
    QTest::keyClick(editor, Qt::Key_Return);
  }
  drain();
  float value = 0;
  std::string text;
  gui::enqCellSetting(CallbackWidgetIds.lineLoadTable, 2, spare, value, text);
  EXPECT_EQ(value, 0.0f);
  // A row inserted at the first row: every row moves down one.
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualItemRect(table->item(0, 0)).center());
  drain();
  QTest::mouseClick(qobject_cast<QAbstractButton*>(qt(CallbackWidgetIds.insertLineLoadButton)), Qt::LeftButton);
  drain();
  EXPECT_LE(LoadTables.lineLoadCount, lineLoads + 1);
  for (int r = 1; r <= LoadTables.lineLoadCount; ++r) EXPECT_NE(LoadTables.lineLoadValue[r], 30.0f) << r;
  post(CallbackWidgetIds.saveTaskIcon);
  openFromMenu(dir + "/aufgabe.lmv");
  for (int r = 1; r <= LoadTables.lineLoadCount; ++r) EXPECT_NE(LoadTables.lineLoadValue[r], 30.0f) << r;
}

TEST_F(TaskCommands, ATaskNamedRelativeOnTheCommandLineIsKeptWithItsAbsolutePath) {
  const std::string dir = folder("arbeitsordner");
  fs::create_directories(dir + "/aufgaben");
  fs::copy_file(example("beispiel.lmv"), dir + "/aufgaben/wand.lmv", fs::copy_options::overwrite_existing);
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  MainLoopState.commandLineArgument = "aufgaben/wand.lmv";
  handleCommandLine();
  drain();
  fs::current_path(before);
  const std::string absolute = fs::path(dir + "/aufgaben/wand.lmv").lexically_normal().string();
  EXPECT_EQ(TaskPaths.taskPath.str(), absolute);
  ASSERT_GE(WindowSettings.recentCount, 1);
  EXPECT_EQ(RecentTaskPaths.paths[1].str(), absolute);
  EXPECT_EQ(RegistryFolders.lastTaskFolder.trimmed(), fs::path(absolute).parent_path().string());
  // From another folder the recent entry still opens the task.
  post(CallbackWidgetIds.newTaskEntry);  // browser cancelled: nothing changes
  EXPECT_TRUE(fs::exists(RecentTaskPaths.paths[1].str()));
}

}  // namespace
}  // namespace tasktest

namespace tasktest {
namespace {

// The reason of a refusal, as the notice across the status bar shows it.
std::string statusLine() { return cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar)); }

// Entries that are refused say why in the status line; coordinates beyond
// 10 km are refused with a box, and the view keeps its scale.
TEST_F(TaskCommands, ValuesOutOfAnySenseAreRefusedWithTheReason) {
  const std::string dir = folder("unsinn");
  fs::copy_file(example("beispiel.lmv"), dir + "/beispiel.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/beispiel.lmv");
  const float width = WallElements.foundationWidth;
  struct Case {
    const char* typed;
    const char* reason;
  };
  const Case cases[] = {{"abc", "\"abc\" ist keine Zahl"},
                        {"-5", "-5 liegt nicht zwischen 0,00 und 10000,00"},
                        {"1e30", "1e30 liegt nicht zwischen 0,00 und 10000,00"},
                        {"1e40", "\"1e40\" ist keine Zahl"}};
  // The notice is the reason between its opening and its closing words.
  const auto whole = [](const std::string& reason) {
    return "Eingabe nicht übernommen: " + reason + "; der vorige Wert gilt.";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    gui::clearStatusNotice(WidgetIds.statusBar);
    typeInto(CallbackWidgetIds.foundationWidthEntry, c.typed);
    EXPECT_FLOAT_EQ(WallElements.foundationWidth, width);
    EXPECT_FLOAT_EQ(gui::enqValueSetting(CallbackWidgetIds.foundationWidthEntry), width);
    EXPECT_NE(statusLine().find(c.reason), std::string::npos) << statusLine();
    EXPECT_EQ(statusLine(), whole(c.reason));
  }
  // Letters in a value table's cell.
  gui::clearStatusNotice(WidgetIds.statusBar);
  const float y2 = SoilLayers.groundLineY[2];
  editCell(CallbackWidgetIds.groundLineTable, 2, 2, "zehn");
  EXPECT_FLOAT_EQ(SoilLayers.groundLineY[2], y2);
  EXPECT_NE(statusLine().find("\"zehn\" ist keine Zahl"), std::string::npos) << statusLine();

  // A coordinate beyond 10 km, in the ground line and as a load's place.
  boxes.clear();
  editCell(CallbackWidgetIds.groundLineTable, 2, 2, "99999999");
  EXPECT_FLOAT_EQ(SoilLayers.groundLineY[2], y2);
  float shown = 0;
  std::string text;
  gui::enqCellSetting(CallbackWidgetIds.groundLineTable, 2, 2, shown, text);
  EXPECT_FLOAT_EQ(shown, y2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Eingabefehler");
  EXPECT_NE(boxes[0].text.find("10000 m"), std::string::npos) << boxes[0].text;
  EXPECT_NE(statusLine().find("10000 m"), std::string::npos) << statusLine();
  editCell(CallbackWidgetIds.lineLoadTable, 1, 1, "-20000");
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_GT(LoadTables.lineLoadX[1], -10000.0f);
  // Within the bound a value is taken.
  editCell(CallbackWidgetIds.groundLineTable, 2, 2, "9999");
  EXPECT_FLOAT_EQ(SoilLayers.groundLineY[2], 9999.0f);
  EXPECT_EQ(boxes.size(), 2u);
}

}  // namespace
}  // namespace tasktest
