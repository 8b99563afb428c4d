// test-timeout: 300
// The window shows what the user sees in front of him, through the program's
// real start-up and real events: after a failed open or a failed
// calculation the next page chosen comes to the front with its own view and
// help and no box the user did not ask for; "Anfangswerte setzen" is taken
// back by one undo; the graphics editor's question stands over the editor,
// and a task opened while the editor is open closes it, the view then
// drawing the new task; the trial runs behind error 1088 draw nothing.
#include <QImage>
#include <QTest>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTabWidget>

#include "bearing/bearing_driver.h"
#include "draw/frame_services.h"
#include "draw/world_window.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/entries.h"
#include "model/records/partial_factors.h"
#include "model/taskfile/task_file.h"
#include "report/ground_start_trials.h"
#include "report/input_check.h"
#include "views/view_dispatch.h"

namespace tasktest {
namespace {

QMainWindow* mainWindowViewFollowsTask() { return qobject_cast<QMainWindow*>(qt(WidgetIds.masterWindow)); }

// The main window's tab box: the box whose pages are the task's main pages.
QTabWidget* mainTabsViewFollowsTask() {
  QWidget* page = qt(CallbackWidgetIds.textsPage);
  auto* stack = page ? qobject_cast<QStackedWidget*>(page->parentWidget()) : nullptr;
  return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

// The main page in front, by its identifier (0: none known).
int mainPageInFront() {
  QTabWidget* tabs = mainTabsViewFollowsTask();
  if (!tabs) return 0;
  for (int id : {CallbackWidgetIds.textsPage, WidgetIds.wallPage, WidgetIds.layersPage, WidgetIds.loadsPage,
                 CallbackWidgetIds.checksPage, WidgetIds.outputPage, PageWidgetIds.listsPage,
                 PageWidgetIds.calculationPage})
    if (id != 0 && tabs->currentWidget() == qt(id)) return id;
  return 0;
}

QImage frameImageViewFollowsTask(int frame) {
  QWidget* w = qt(frame);
  return w ? w->grab().toImage() : QImage();
}

class ViewFollowsTask : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    dir_ = folder("ansicht");
    mainWindowViewFollowsTask()->show();
    mainWindowViewFollowsTask()->resize(1280, 900);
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
    return frameImageViewFollowsTask(GraphicsFrames.viewFrame);
  }
  std::string dir_;
};

// On "Nachweise / Grundbruch" with an older bearing method a damaged file
// is chosen, then the layered example opened: the clicks on "Schichten"
// and a layer tab bring those pages to the front with their help, and no
// box appears (the check of "Nachweise", left before the open, raised its
// warning again).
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
  EXPECT_EQ(frameImageViewFollowsTask(GraphicsFrames.viewFrame), viewDrawnAfresh());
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
  EXPECT_EQ(frameImageViewFollowsTask(GraphicsFrames.viewFrame), viewDrawnAfresh());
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

// "abbrechen" of the editor after a drag: the question stands over the
// editor (a box over the main window brought the main window up and hid
// the editor behind it, whose drawing then kept the main window's view
// from following the task); "Nein", which Escape and the close box answer
// too, leaves the editor open in front; a task opened next closes it, and
// the view draws the new task.
TEST_F(ViewFollowsTask, TheEditorsQuestionStandsOverItAndAnOpenClosesIt) {
  openFromMenu(copyOf("schichten-grundwasser-lasten.lmv"));
  dragLastGroundPoint();
  gui::BoxHandler recorder = gui::setBoxHandler(nullptr);  // the fixture's recorder
  std::vector<int> owners;
  gui::setBoxHandler([&](const gui::BoxRequest& r) {
    owners.push_back(r.owner);
    return recorder(r);
  });
  const taskimage::Image dragged = taskimage::current();
  boxes.clear();
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.editorCancelButton + kSelectOffset);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Änderungen löschen");
  ASSERT_EQ(owners.size(), 1u);
  EXPECT_EQ(owners[0], WidgetIds.graphicsEditorWindow);
  EXPECT_EQ(UiState.editorOpen, 1);
  EXPECT_TRUE(qt(WidgetIds.graphicsEditorWindow)->isVisible());
  EXPECT_TRUE(taskimage::differences(dragged, taskimage::current()).empty());
  // The close box asks the same, over the editor.
  boxAnswers = {gui::kAnswerNo};
  qt(WidgetIds.graphicsEditorWindow)->close();
  drain();
  ASSERT_EQ(owners.size(), 2u);
  EXPECT_EQ(owners[1], WidgetIds.graphicsEditorWindow);
  EXPECT_EQ(UiState.editorOpen, 1);
  gui::setBoxHandler(recorder);

  boxAnswers = {gui::kAnswerNo};  // the changed task is not saved
  openFromMenu(copyOf("beispiel.lmv"));
  ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/beispiel.lmv");
  EXPECT_EQ(UiState.editorOpen, 0);
  EXPECT_FALSE(qt(WidgetIds.graphicsEditorWindow)->isVisible());
  EXPECT_EQ(WindowSettings.worldWindowLocked, 0);
  const QImage shown = frameImageViewFollowsTask(GraphicsFrames.viewFrame);
  EXPECT_EQ(shown, viewDrawnAfresh());
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  EXPECT_EQ(frameImageViewFollowsTask(GraphicsFrames.viewFrame), viewDrawnAfresh());
}

// A ground line too short in front for the failure body: the run is refused
// with error 1088 and the x the line must reach, found by running the checks
// again on lines begun further left. Those trial runs draw nothing on the
// screen: the calculation page keeps the pictures of the task as typed (it
// showed the last trial's complete body on a line from x = 4.40 and its
// utilisation, though the line typed begins at 8.50).
TEST_F(ViewFollowsTask, TheTrialsForTheNamedGroundStartDrawNothingOnTheScreen) {
  const std::string path = copyOf("beispiel.lmv");
  TaskPaths.taskPath = path.c_str();
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  SoilLayers.groundLineX[1] = 8.5f;
  for (int b = 0; b <= SoilLayers.layerCount; ++b) SoilLayers.boundaryX(b, 1) = 8.5f;
  CalcOptions.bearingMethod = 4;
  ASSERT_TRUE(writeTaskFile());
  openFromMenu(path);
  ASSERT_EQ(TaskPaths.taskPath.str(), path);

  const auto previous = fs::current_path();
  fs::current_path(dir_);  // a results line would land here
  post(CallbackWidgetIds.computeTaskEntry);
  fs::current_path(previous);
  ASSERT_GT(ProgramControl.programState, 0);
  bool named = false;
  for (int i = 1; i <= std::min(MessageLog.messageCount, kMessageCapacity); ++i)
    named = named || MessageLog.messageNumbers[i] == kMsgGroundTooShortForBody;
  ASSERT_TRUE(named) << "error 1088 not raised";

  // The trials once more, as the run makes them after the input check, on a
  // cleared calculation page: it stays as it was. (Without the failed run's
  // estimate of the body's reach they start further left; where they end is
  // not the point here.)
  ProgramControl.programState = kStateOk;
  MessageLog.messageCount = 0;
  checkInputData(kCheckWholeTask, 0);
  ASSERT_LE(ProgramControl.programState, kStateOk);  // warnings at most
  activateGraphicsFrame(GraphicsFrames.calcFrame, 0);
  drain();
  const QImage cleared = frameImageViewFollowsTask(GraphicsFrames.calcFrame);
  float x = 0.0f;
  ASSERT_TRUE(findGroundStartByTrials(0, x));
  drain();
  EXPECT_LT(x, 8.5f);
  EXPECT_FALSE(gfx::screenOff());
  EXPECT_TRUE(frameImageViewFollowsTask(GraphicsFrames.calcFrame) == cleared) << "a trial drew on the calculation page";
}

}  // namespace
}  // namespace tasktest
