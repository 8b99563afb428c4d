// test-timeout: 300
// What stays on the screen of the main window after a dialog or a click,
// through the program's real start-up and real events: a dialog's help goes
// with the dialog (by its buttons or its close box) and the page's help comes
// back; the graphics editor and the other secondary windows stay above the
// main window while they are open.
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"

#include <QWindow>

#include "draw/world_window.h"

namespace tasktest {
namespace {

std::string pane() { return gui::enqTextSetting(WorldWindow.helpPaneIds[3]); }

class ScreenAfterDialogs : public TaskCommands {
 protected:
  void openCopyOf(const std::string& sample) {
    dir_ = folder("dialoge");
    fs::copy_file(example(sample), dir_ + "/" + sample, fs::copy_options::overwrite_existing);
    openFromMenu(dir_ + "/" + sample);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/" + sample);
    QWidget* window = qt(WidgetIds.masterWindow);
    window->show();
    window->resize(1280, 900);
    drain();
  }
  std::string dir_;
};

// The help of "Aufruf der RTF-Dateien" and of the parallel shift stays only
// while its dialog is open: "beenden", "OK" (a shift by nothing, on a page
// whose view the shift does not take to another page) and the close box
// bring back the help of the page in front; a page entered while the dialog
// was open keeps its own help when the dialog goes.
TEST_F(ScreenAfterDialogs, TheHelpOfADialogGoesWithTheDialog) {
  openCopyOf("beispiel.lmv");
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  gui::setWidgetStatus(c.textsPage, 2);
  drain();
  ASSERT_TRUE(showPageOf(c.generalTextTable));
  const std::string pageHelp = pane();
  ASSERT_NE(pageHelp.find_first_not_of(' '), std::string::npos);

  post(c.rtfCommandEntry);
  ASSERT_TRUE(qt(WidgetIds.rtfCommandWindow)->isVisible());
  ASSERT_NE(pane(), pageHelp) << "the dialog shows no help of its own";
  post(c.rtfCloseButton + kSelectOffset);
  ASSERT_FALSE(qt(WidgetIds.rtfCommandWindow)->isVisible());
  EXPECT_EQ(pane(), pageHelp) << "the help of \"Aufruf der RTF-Dateien\" stayed";

  // "OK" of the parallel shift, after a value typed into it.
  post(c.parallelShiftEntry);
  ASSERT_TRUE(qt(c.parallelShiftWindow)->isVisible());
  typeInto(c.parallelShiftX0Entry, "0");
  ASSERT_NE(pane(), pageHelp) << "the shift's value shows no help of its own";
  post(c.parallelShiftOkButton + kSelectOffset);
  ASSERT_FALSE(qt(c.parallelShiftWindow)->isVisible());
  EXPECT_EQ(pane(), pageHelp) << "the help of \"Parallelverschieben\" stayed after its OK";

  // Its close box.
  post(c.parallelShiftEntry);
  typeInto(c.parallelShiftY0Entry, "0");
  ASSERT_NE(pane(), pageHelp);
  qt(c.parallelShiftWindow)->close();
  drain();
  ASSERT_FALSE(qt(c.parallelShiftWindow)->isVisible());
  EXPECT_EQ(pane(), pageHelp) << "the help stayed after the close box";

  // Another page entered while the dialog is open: its help stays.
  post(c.rtfCommandEntry);
  ASSERT_TRUE(showPageOf(c.groundLineTable));
  const std::string layerHelp = pane();
  ASSERT_NE(layerHelp, pageHelp);
  post(c.rtfCloseButton + kSelectOffset);
  EXPECT_EQ(pane(), layerHelp);
}

// Every secondary window is a dialog of the main window for the window
// system (a transient of it), so that a click into the main window does not
// put it behind: the graphics editor while it is open, and the small
// dialogs it and the menus open.
TEST_F(ScreenAfterDialogs, TheEditorAndTheDialogsStayAboveTheMainWindow) {
  openCopyOf("beispiel.lmv");
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  post(CallbackWidgetIds.graphicsEditorIcon + kSelectOffset);
  ASSERT_EQ(UiState.editorOpen, 1);
  QWidget* main = qt(WidgetIds.masterWindow);
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  for (int id : {WidgetIds.graphicsEditorWindow, c.parallelShiftWindow, c.gridStepWindow, c.fontWindow,
                 WidgetIds.rtfCommandWindow, WidgetIds.viewerWindow, WidgetIds.recentWindow}) {
    QWidget* w = qt(id);
    ASSERT_NE(w, nullptr) << id;
    gui::drawWindow(id);
    drain();
    ASSERT_NE(w->windowHandle(), nullptr) << id;
    EXPECT_EQ(w->windowType(), Qt::Dialog) << id << " " << w->windowTitle().toStdString();
    EXPECT_EQ(w->windowHandle()->transientParent(), main->windowHandle()) << id;
    // It keeps the buttons of a window: the editor may fill the screen.
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint) << id;
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint) << id;
    if (id != WidgetIds.graphicsEditorWindow) gui::removeWindow(id);
  }
  // A click into the main window: the editor stays open and on show.
  main->activateWindow();
  QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, QPoint(20, main->height() / 2));
  drain();
  EXPECT_TRUE(qt(WidgetIds.graphicsEditorWindow)->isVisible());
  post(CallbackWidgetIds.editorOkButton + kSelectOffset);
}

// The point numbers drawn while `action` runs: texts of digits alone (the
// numbers a highlighted line carries; no view labels a scale or a layer so).
template <class Action>
std::vector<std::string> pointNumbersDrawn(Action action) {
  std::vector<std::string> numbers;
  for (const std::string& t : drawnTexts(action))
    if (!t.empty() && t.find_first_not_of("0123456789 ") == std::string::npos) numbers.push_back(t);
  return numbers;
}

// A click into the groundwater table and then the page "Listen": the line
// the list's own active row names is highlighted there, no row another
// table made active; a line highlighted on one page (a layer boundary
// clicked in the list, which numbers the groundwater line's points in the
// other views) is drawn so on no other page, in no task opened afterwards
// and in none of the calculation's pictures: each draws the numbers it
// draws without any highlight (the wall's reference point, the ground line
// of its own page), no more.
TEST_F(ScreenAfterDialogs, AHighlightBelongsToThePageItWasMadeOn) {
  openCopyOf("schichten-grundwasser-lasten.lmv");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir_ + "/zweite.lmv", fs::copy_options::overwrite_existing);
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const std::vector<int> pages = {c.foundationWidthEntry, c.groundLineTable, c.loadsTabBox, c.generalTextTable};
  // Without a highlight.
  std::vector<std::vector<std::string>> plain;
  for (int widget : pages) {
    ASSERT_TRUE(showPageOf(c.checksTabBox));
    plain.push_back(pointNumbersDrawn([&] { ASSERT_TRUE(showPageOf(widget)); }));
  }
  const auto plainRun = pointNumbersDrawn([&] { post(c.computeTaskIcon); });
  const auto plainOpen = pointNumbersDrawn([&] { openFromMenu(dir_ + "/zweite.lmv"); });
  ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/zweite.lmv");

  ASSERT_TRUE(showPageOf(c.waterLineTable));
  clickCell(tableWidget(c.waterLineTable), 1, 1);
  ASSERT_EQ(ProgramControl.activeRow, 1);
  EXPECT_TRUE(pointNumbersDrawn([&] { ASSERT_TRUE(showPageOf(c.xkListTable)); }).empty())
      << "\"Listen\" took the row of the groundwater table";
  EXPECT_EQ(pointNumbersDrawn([&] { ASSERT_TRUE(showPageOf(c.generalTextTable)); }), plain.back());

  // The first layer boundary clicked in the list: its points are numbered
  // there; no other page, task or picture keeps it.
  auto highlight = [&] {
    ASSERT_TRUE(showPageOf(c.xkListTable));
    EXPECT_FALSE(pointNumbersDrawn([&] { clickCell(tableWidget(c.xkListTable), 4, 1); }).empty())
        << "the boundary clicked is not highlighted";
  };
  for (size_t k = 0; k < pages.size(); ++k) {
    highlight();
    EXPECT_EQ(pointNumbersDrawn([&] { ASSERT_TRUE(showPageOf(pages[k])); }), plain[k]) << k;
  }
  highlight();
  EXPECT_EQ(pointNumbersDrawn([&] { post(c.computeTaskIcon); }), plainRun) << "the calculation's pictures";
  highlight();
  EXPECT_EQ(pointNumbersDrawn([&] { openFromMenu(dir_ + "/zweite.lmv"); }), plainOpen) << "the task opened";
}

}  // namespace
}  // namespace tasktest
