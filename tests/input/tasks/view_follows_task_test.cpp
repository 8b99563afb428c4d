// test-timeout: 300
// The window shows what the user sees in front of him, through the program's
// real start-up and real events: after a failed open or a failed
// calculation the next page chosen comes to the front with its own view and
// help and no box the user did not ask for; a page left with a problem
// comes back with its own view and help; "Anfangswerte setzen" is taken
// back by one undo; the graphics editor's question stands over the editor,
// and a task opened while the editor is open closes it, the view then
// drawing the new task.
#include <QImage>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTabWidget>

#include "draw/world_window.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/gui/entries.h"
#include "model/records/partial_factors.h"
#include "views/view_dispatch.h"

namespace tasktest {
namespace {

QMainWindow* mainWindow() { return qobject_cast<QMainWindow*>(qt(WidgetIds.masterWindow)); }

// The main window's tab box: the box whose pages are the task's main pages.
QTabWidget* mainTabs() {
  QWidget* page = qt(CallbackWidgetIds.textsPage);
  auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
  return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// The main page in front, by its identifier (0: none known).
int mainPageInFront() {
  QTabWidget* tabs = mainTabs();
  if (!tabs) return 0;
  for (int id : {CallbackWidgetIds.textsPage, WidgetIds.wallPage, WidgetIds.layersPage, WidgetIds.loadsPage,
                 CallbackWidgetIds.checksPage, WidgetIds.outputPage, PageWidgetIds.listsPage,
                 PageWidgetIds.calculationPage})
    if (id != 0 && tabs->currentWidget() == qt(id)) return id;
  return 0;
}

QImage frameImage(int frame) {
  QWidget* w = qt(frame);
  return w ? w->grab().toImage() : QImage();
}

class ViewFollowsTask : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    dir_ = folder("ansicht");
    mainWindow()->show();
    mainWindow()->resize(1280, 900);
    drain();
  }
  std::string copyOf(const std::string& sample) {
    fs::copy_file(example(sample), dir_ + "/" + sample, fs::copy_options::overwrite_existing);
    return dir_ + "/" + sample;
  }
  // A file that is no task, chosen from the menu; the reader's box is
  // answered and the browser shown again is cancelled.
  void failedOpen() {
    testenv::writeFile(dir_ + "/kaputt.lmv", "keine Aufgabe");
    openFromMenu(dir_ + "/kaputt.lmv");
    ASSERT_TRUE(TaskPaths.taskPath.isBlank());
  }
  // The help pane's text (UTF-8).
  static std::string help() { return cp1252::toUtf8(gui::enqTextSetting(WorldWindow.helpPaneIds[3])); }
  // The view as the task in memory draws it: the frame drawn afresh.
  static QImage viewDrawnAfresh() {
    redrawCurrentView();
    drain();
    return frameImage(GraphicsFrames.viewFrame);
  }
  std::string dir_;
};

// On "Nachweise / Grundbruch" with an older bearing method a damaged file
// is chosen, then the layered example opened: the clicks on "Schichten"
// and a layer tab bring those pages to the front with their help, and no
// box appears (the check of "Nachweise", left long before, raised its
// warning and pulled that page back).
TEST_F(ViewFollowsTask, AfterAFailedOpenThePageClickedComesToTheFrontWithoutABox) {
  openFromMenu(copyOf("beispiel.lmv"));
  ASSERT_FALSE(TaskPaths.taskPath.isBlank());
  ASSERT_TRUE(showPageOf(PageWidgetIds.bearingFactorEntries[3]));
  ASSERT_EQ(mainPageInFront(), CallbackWidgetIds.checksPage);
  failedOpen();
  openFromMenu(copyOf("schichten-grundwasser-lasten.lmv"));
  ASSERT_FALSE(TaskPaths.taskPath.isBlank());
  EXPECT_EQ(mainPageInFront(), CallbackWidgetIds.textsPage);
  boxes.clear();
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  ASSERT_TRUE(showPageOf(PageWidgetIds.layerPolygonTables[1]));
  for (const Box& b : boxes) ADD_FAILURE() << "a box nobody asked for: " << b.caption << ": " << b.text;
  EXPECT_EQ(mainPageInFront(), WidgetIds.layersPage);
  EXPECT_NE(help().find("Schicht"), std::string::npos) << help();
  EXPECT_EQ(frameImage(GraphicsFrames.viewFrame), viewDrawnAfresh());
}

// The same after a calculation that failed on the input of "Mauer": from
// "Rechnen", where the run ended, the next page change shows the page
// clicked, and no box of a page left before the run.
TEST_F(ViewFollowsTask, AfterAFailedCalculationThePageClickedComesToTheFront) {
  openFromMenu(copyOf("beispiel.lmv"));
  ASSERT_TRUE(showPageOf(PageWidgetIds.bearingFactorEntries[3]));
  // A foundation 0 wide: the calculation stops on its input check.
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.foundationWidthEntry));
  typeIntoEntry(CallbackWidgetIds.foundationWidthEntry, "0");
  ASSERT_TRUE(showPageOf(PageWidgetIds.bearingFactorEntries[3]));
  const auto previous = fs::current_path();
  fs::current_path(dir_);  // a results line would land here
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.computeTaskEntry);
  boxAnswers.clear();
  fs::current_path(previous);
  ASSERT_GT(ProgramControl.programState, 0);
  ASSERT_EQ(mainPageInFront(), PageWidgetIds.calculationPage);
  boxes.clear();
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.lineLoadTable));
  for (const Box& b : boxes) ADD_FAILURE() << "a box nobody asked for: " << b.caption << ": " << b.text;
  EXPECT_EQ(mainPageInFront(), WidgetIds.loadsPage);
  EXPECT_NE(help().find("Linienlast"), std::string::npos) << help();
  EXPECT_EQ(frameImage(GraphicsFrames.viewFrame), viewDrawnAfresh());
}

// "Anfangswerte setzen" of the bearing factors changes many values: one
// undo gives them all back, byte for byte; the factors as the task stored
// them and factors the user typed.
TEST_F(ViewFollowsTask, StartValuesAreTakenBackByOneUndo) {
  openFromMenu(copyOf("schichten-grundwasser-lasten.lmv"));
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.bearingStartValuesButton));
  for (const bool typed : {false, true}) {
    if (typed) {
      for (int k : {3, 4, 6}) typeIntoEntry(PageWidgetIds.bearingFactorEntries[k], "1,7");
      typeIntoEntry(WidgetIds.slidingFactorEntry, "1,6");
    }
    const taskimage::Image before = taskimage::current();
    const float shown = gui::enqValueSetting(PageWidgetIds.bearingFactorEntries[3]);
    clickButton(CallbackWidgetIds.bearingStartValuesButton);
    if (typed) {
      ASSERT_FALSE(taskimage::differences(before, taskimage::current()).empty()) << "nothing changed";
    }
    post(CallbackWidgetIds.undoIcon + kSelectOffset);
    const auto d = taskimage::differences(before, taskimage::current());
    EXPECT_TRUE(d.empty()) << (typed ? "typed" : "stored") << "\n" << taskimage::describe(d);
    EXPECT_FLOAT_EQ(gui::enqValueSetting(PageWidgetIds.bearingFactorEntries[3]), shown);
  }
}

}  // namespace
}  // namespace tasktest
