// test-timeout: 300
// Faults a new user met on a walk through the window, through the program's
// real start-up and real mouse and key events: a report preset taken back
// whole by one Ctrl+Z, a task name typed without ".lmv" opened as the save
// roads name it, a soil value beyond the check's range refused on the layer
// page at entry, and the viewer of input and results emptied when its task
// is saved under a new name or a new task is made.
#include <QApplication>
#include <QTest>
#include <string>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/gui/menus.h"
#include "kit/gui/entries.h"
#include "kit/gui/trees.h"
#include "draw/world_window.h"
#include "kit/graphics/recording.h"
#include "model/records/load_tables.h"
#include "model/records/output_options.h"

namespace tasktest {
namespace {

class UserWalkFaults : public TaskCommands {
 protected:
  void openExample(const std::string& name) {
    dir_ = folder("rundgang");
    path_ = dir_ + "/" + name;
    fs::copy_file(example(name), path_, fs::copy_options::overwrite_existing);
    openFromMenu(path_);
    ASSERT_EQ(TaskPaths.taskPath.str(), path_);
  }
  // Ctrl+Z as a user presses it in the widget that has the focus.
  static void pressUndo() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) w = qt(WidgetIds.masterWindow);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    drain();
  }
  // "Aufgabe berechnen" from the menu in the task's folder (the results
  // line lands there).
  void computeFromMenu() {
    const auto previous = fs::current_path();
    fs::current_path(dir_);
    post(CallbackWidgetIds.computeTaskEntry);
    fs::current_path(previous);
  }
  std::string dir_, path_;
};

// "Kurzausdruck" and "Langausdruck", each followed by one Ctrl+Z: the task
// as before, the switch that no widget shows (3) among it. Before, it kept
// the preset's word after the Ctrl+Z.
TEST_F(UserWalkFaults, OneCtrlZTakesAPresetBackWhole) {
  openExample("beispiel.lmv");
  for (const int button : {CallbackWidgetIds.shortPrintButton, CallbackWidgetIds.longPrintButton}) {
    SCOPED_TRACE(button == CallbackWidgetIds.shortPrintButton ? "Kurzausdruck" : "Langausdruck");
    const taskimage::Image before = taskimage::current();
    const int hidden = OutputOptions.reportSwitch[kSwitchPresetOnly];
    ASSERT_TRUE(showPageOf(button));
    clickButton(button);
    ASSERT_FALSE(taskimage::differences(before, taskimage::current()).empty()) << "the preset changed nothing";
    pressUndo();
    EXPECT_EQ(OutputOptions.reportSwitch[kSwitchPresetOnly], hidden);
    const auto d = taskimage::differences(before, taskimage::current());
    EXPECT_TRUE(d.empty()) << taskimage::describe(d);
  }
}

// "Aufgabe modifizieren" with the name typed without ".lmv" opens the task
// of that name with ".lmv", as the save roads add it; the browser is given
// the suffix to add. A file of the name as typed is opened as it is.
// Before, the name came back without the suffix and the task was not found.
TEST_F(UserWalkFaults, OpenAddsTheTaskSuffixAsTheSaveRoadsDo) {
  const std::string dir = folder("ohne-endung");
  fs::copy_file(example("beispiel.lmv"), dir + "/wand1.lmv", fs::copy_options::overwrite_existing);
  boxes.clear();
  choices.push_back({dir, "wand1"});
  post(CallbackWidgetIds.openTaskEntry);
  ASSERT_FALSE(browsers.empty());
  EXPECT_EQ(browsers.back().suffix, "lmv");
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  EXPECT_EQ(TaskPaths.taskPath.str(), dir + "/wand1.lmv");
  EXPECT_GT(WallModel.elementRowCount, 0);
}

// Phi 95 typed on the page of layer 1 is refused at entry: the entry shows
// the old value, the task keeps it, and the status line says why, as the
// other pages do; 35 is taken. The table of "Listen" refuses them too.
// Before, 95 was taken on either and only the calculation refused the task
// (5578).
TEST_F(UserWalkFaults, ASoilValueBeyondItsRangeIsRefusedAtEntry) {
  openExample("beispiel.lmv");
  const int phi = PageWidgetIds.layerPropertyEntries(1, kSoilPhi);
  ASSERT_TRUE(showPageOf(phi));
  const float old = SoilLayers.parameters(1, kSoilPhi);
  struct Case {
    int k;
    const char* typed;
  };
  const Case refused[] = {{kSoilPhi, "95"}, {kSoilDela, "61"}, {kSoilDel0, "90"}, {kSoilGam, "150"},
                          {kSoilGamb, "101"}, {kSoilC, "20000"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.typed);
    const int entry = PageWidgetIds.layerPropertyEntries(1, c.k);
    const float before = SoilLayers.parameters(1, c.k);
    gui::clearStatusNotice(WidgetIds.statusBar);
    typeIntoEntry(entry, c.typed);
    EXPECT_EQ(SoilLayers.parameters(1, c.k), before);
    EXPECT_EQ(gui::enqValueSetting(entry), before);
    const std::string notice = cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar));
    EXPECT_NE(notice.find("nicht übernommen"), std::string::npos) << notice;
    EXPECT_NE(notice.find(c.typed), std::string::npos) << notice;
  }
  typeIntoEntry(phi, "35");
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), 35.0f);
  EXPECT_NE(old, 35.0f);

  // The table of "Listen" refuses the same values as the layer page.
  const int table = CallbackWidgetIds.layerPropertyTable;
  ASSERT_TRUE(showPageOf(table));
  for (const Case& c : refused) {
    SCOPED_TRACE(std::string("Listen ") + c.typed);
    const float before = SoilLayers.parameters(1, c.k);
    gui::clearStatusNotice(WidgetIds.statusBar);
    typeIntoTableCell(table, 1, c.k, c.typed);
    EXPECT_EQ(SoilLayers.parameters(1, c.k), before);
    EXPECT_EQ(cellValueOf(table, c.k, 1), before);
    const std::string notice = cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar));
    EXPECT_NE(notice.find("nicht übernommen"), std::string::npos) << notice;
  }
  typeIntoTableCell(table, 1, kSoilPhi, "37,5");
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), 37.5f);
  EXPECT_EQ(gui::enqValueSetting(phi), 37.5f);
}

// After a calculation the viewer holds the report and its contents tree;
// "Aufgabe speichern unter" and "Aufgabe neu" empty both (the report was
// the old file's). Before, the tree and the text still showed the old task.
TEST_F(UserWalkFaults, SaveAsAndNewTaskEmptyTheViewer) {
  openExample("beispiel.lmv");
  const int tree = WidgetIds.viewerTree;
  for (const char* road : {"speichern unter", "neu"}) {
    SCOPED_TRACE(road);
    boxAnswers = {gui::kAnswerNo};
    computeFromMenu();
    ASSERT_GT(gui::enqTreeEntryCount(tree), 0) << "the calculation filled no contents tree";
    ASSERT_GT(gui::enqTextSetting(WidgetIds.viewerText).size(), 100u);
    boxAnswers.clear();
    if (std::string(road) == "neu") {
      boxAnswers = {gui::kAnswerNo};  // no copy of the open task
      choices.push_back({dir_, "neu"});
      post(CallbackWidgetIds.newTaskEntry);
      ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/neu.lmv");
    } else {
      choices.push_back({dir_, "anders"});
      post(CallbackWidgetIds.saveTaskAsEntry);
      ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/anders.lmv");
    }
    EXPECT_EQ(gui::enqTreeEntryCount(tree), 0);
    EXPECT_LT(gui::enqTextSetting(WidgetIds.viewerText).size(), 10u);
  }
}

// The groundwater line deleted point by point ("Pkt. löschen" on its first
// row, its line highlighted): the last deletion draws the view again,
// without the line and without a number in the selection colour. Before,
// the view was left as it was, the red point number of the last point on it.
TEST_F(UserWalkFaults, NoPointNumberStaysAfterTheGroundwaterLineIsDeleted) {
  openExample("schichten-grundwasser-lasten.lmv");
  const int table = CallbackWidgetIds.waterLineTable;
  ASSERT_GE(WaterLines.gwPointCount, 2);
  ASSERT_TRUE(showPageOf(table));
  constexpr int kSelectionColour = 12;
  const int selected = drawingColourEntry(kSelectionColour);
  while (WaterLines.gwPointCount > 1) {
    selectRow(table, 1);
    clickButton(CallbackWidgetIds.deleteWaterPointButton);
  }
  selectRow(table, 1);
  gfx::startRecording();
  gfx::clearRecording();
  clickButton(CallbackWidgetIds.deleteWaterPointButton);
  const gfx::Recording drawn = gfx::recording();
  gfx::stopRecording();
  ASSERT_EQ(WaterLines.gwPointCount, 0);
  EXPECT_FALSE(drawn.primitives.empty()) << "the view was not drawn again";
  int highlighted = 0;
  for (const auto& p : drawn.primitives)
    if (p.kind == gfx::PrimKind::Text && p.colour == selected) ++highlighted;
  EXPECT_EQ(highlighted, 0);
}

// "Einfügen" on a grey row below a list pastes nothing and says why in the
// status line, as a key typed there does. Before, nothing happened without
// a word.
TEST_F(UserWalkFaults, PasteOnAGreyRowBelowAListSaysWhy) {
  openExample("schichten-grundwasser-lasten.lmv");
  struct Case {
    const char* name;
    int table;
    const int* count;
  };
  const Case cases[] = {
      {"Geländelinie", CallbackWidgetIds.groundLineTable, &SoilLayers.groundLinePointCount},
      {"Grundwasser", CallbackWidgetIds.waterLineTable, &WaterLines.gwPointCount},
      {"Linienlasten", CallbackWidgetIds.lineLoadTable, &LoadTables.lineLoadCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(showPageOf(c.table));
    const taskimage::Image before = taskimage::current();
    clickCell(tableWidget(c.table), 1, 1);
    post(CallbackWidgetIds.copyEntry);
    const int grey = *c.count + 2;
    clickCell(tableWidget(c.table), grey, 1);
    gui::clearStatusNotice(WidgetIds.statusBar);
    post(CallbackWidgetIds.pasteEntry);
    const std::string notice = cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar));
    EXPECT_NE(notice.find("graue Zeile " + std::to_string(grey)), std::string::npos) << notice;
    EXPECT_EQ(cellTextOf(c.table, 1, grey), "");
    const auto d = taskimage::differences(before, taskimage::current());
    EXPECT_TRUE(d.empty()) << taskimage::describe(d);
  }
}

}  // namespace
}  // namespace tasktest
