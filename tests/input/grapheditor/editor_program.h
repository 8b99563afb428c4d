// The program started with a sample task as a user starts it, for the tests
// of the graphics editor, the clipboard and the display settings: boxes are
// written down and answered by the test, callbacks run through the main
// loop, and helpers post the editor frame's mouse events at world points.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <string>

#include "draw/world_window.h"
#include "input/grapheditor/editor_records.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/test_env.h"
#include "views/system_view.h"
#include "input/started_program.h"

namespace editor_test {

struct Box {
  std::string caption, text;
};
// One list for every test in the process, since it is a function-local static; start empties it
// after startup, so a test sees only the boxes its own steps raise, and tests clear it themselves
// between steps.
inline std::vector<Box>& boxes() {
  static std::vector<Box> b;
  return b;
}
// The answer the handler in start gives to every yes/no box until a test sets another; start sets
// it back to yes once the program has started.
inline int& nextAnswer() {
  static int a = gui::kAnswerYes;
  return a;
}

inline std::filesystem::path screenshotDir() {
  // The screenshots go two directory levels above LMV_DATA_DIR; create_directories makes no change
  // when the folder already exists.
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(buildDir / "screenshots");
  return buildDir / "screenshots";
}

inline void runPending() {
  QApplication::processEvents();
  // Events are processed first so that widget callbacks can post their actions; the passes then
  // run until none are pending, stopping after 100 so that actions which keep posting new ones
  // cannot hang a test.
  for (int guard = 0; guard < 100 && gui::pendingActions() > 0; ++guard) runMainLoopPass();
}

class EditorProgram : public ::testing::Test {
 protected:
  void start(const char* sample) {
    ASSERT_TRUE(installProgram());
    // The handler is installed before startup so that boxes raised while loading are answered too;
    // only yes/no boxes take nextAnswer, and every other box gets the kit's default answer.
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest& r) {
      boxes().push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text)});
      if (r.buttons == gui::kButtonsYesNo) return nextAnswer();
      return gui::defaultAnswer(r);
    });
    startedprogram::clearStartUpRecords();
    // The undo buffer and point picking start empty, so checks such as an entry count of 0 after a
    // click hold in every test.
    UndoBuffer = UndoBufferRecord{};
    PointPicking = PointPickingRecord{};
    ProgramControl.programState = kStateOk;
    std::string path;
    if (sample) {
      // The sample is copied into the temp directory, so a test that changes or saves the task
      // leaves the example untouched; with a null sample the program starts with an empty path.
      const std::filesystem::path copy = std::filesystem::path(testenv::tempDir()) / sample;
      std::filesystem::copy_file(testenv::sourceDir() + "examples/" + sample, copy,
                                 std::filesystem::copy_options::overwrite_existing);
      path = copy.string();
    }
    startUpMainProgram(path);
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    runPending();
    // Boxes from startup are dropped, and the answer is reset because startup may have used it.
    boxes().clear();
    nextAnswer() = gui::kAnswerYes;
    gui::detail::widgetOf(WidgetIds.masterWindow)->show();
    QApplication::processEvents();
    // The layout sizes the editor after the screen; the offscreen screen is
    // small, so the window is given a user's size, as a user drags it.
    QWidget* editor = gui::detail::widgetOf(WidgetIds.graphicsEditorWindow);
    ASSERT_NE(editor, nullptr);
    gui::drawWindow(WidgetIds.graphicsEditorWindow);
    QApplication::processEvents();
    editor->resize(990, 682);
    QApplication::processEvents();
    runPending();
    // Once it has been sized, the editor is closed again so that each test opens it through
    // openEditor, as the toolbar icon does.
    gui::removeWindow(WidgetIds.graphicsEditorWindow);
    QApplication::processEvents();
    UiState.editorOpen = 0;
  }
  void TearDown() override {
    // Puts back the box handler that was in place before start, and resets the zoom and the window
    // lock that zoom and pan steps leave set.
    startedprogram::release(previousBox_);
    UiState.editorOpen = 0;
    WindowSettings.worldWindowLocked = 0;
    ViewScale.zoomFactor = 1.0f;
  }

  static void select(int widget) {
    // Posting the widget id plus kSelectOffset is the selecting action, while plain posts the bare
    // id; both wait until everything pending has run.
    gui::postAction(widget + kSelectOffset);
    runPending();
  }
  static void plain(int widget) {
    gui::postAction(widget);
    runPending();
  }

  // Opens the editor on `view` (and selection) from the toolbar icon.
  static void openEditor(int view, int selection = 0) {
    ProgramControl.currentView = view;
    ProgramControl.currentSelection = selection;
    select(CallbackWidgetIds.graphicsEditorIcon);
    ASSERT_EQ(UiState.editorOpen, 1);
  }

  static int pixelX(float x) {
    int px = 0, py = 0;
    // Maps only x to a pixel column; the y pixel from this call is dropped, so pixelY makes its
    // own call.
    worldToPointer(x, 0.0f, px, py);
    return px;
  }
  static int pixelY(float y) {
    int px = 0, py = 0;
    worldToPointer(0.0f, y, px, py);
    return py;
  }

  static void frameEvent(int offset, int event, int px, int py) {
    gui::ActionState s;
    const int frame = GraphicsFrames.editorFrame;
    // The offset chooses the action: kSelectOffset for a press, kMoveOffset for a move and 0 for a
    // release, as press, move and release pass it; the button is always 1.
    s.value = frame + offset;
    s.widget = frame;
    s.event = event;
    s.x = px;
    s.y = py;
    s.button = 1;
    gui::postCallbackWithState(frame + offset, s);
    runPending();
  }
  static void press(float x, float y) { frameEvent(kSelectOffset, gui::kMousePress, pixelX(x), pixelY(y)); }
  static void move(float x, float y) { frameEvent(kMoveOffset, gui::kMouseMove, pixelX(x), pixelY(y)); }
  static void release(float x, float y) { frameEvent(0, gui::kMouseRelease, pixelX(x), pixelY(y)); }
  // A press on (x0, y0), a pause longer than a click, a release on (x1, y1).
  static void drag(float x0, float y0, float x1, float y1) {
    press(x0, y0);
    QTest::qWait(420);
    move(x1, y1);
    release(x1, y1);
  }
  static void click(float x, float y) {
    // With no pause between press and release, the editor takes this as a click that selects a
    // point without moving it.
    press(x, y);
    release(x, y);
  }

  static float cell(int table, int column, int row) {
    float v = 0;
    std::string t;
    // Returns the cell's number; the cell's text is read and then dropped.
    gui::enqCellSetting(table, column, row, v, t);
    return v;
  }

  static void screenshot(int window, const char* name) {
    QWidget* w = gui::detail::widgetOf(window);
    ASSERT_NE(w, nullptr);
    // The window is shown and events are processed before the grab, so the image holds the
    // laid-out widgets.
    w->show();
    QApplication::processEvents();
    QImage image = w->grab().toImage();
    ASSERT_FALSE(image.isNull());
    image.save(QString::fromStdString((screenshotDir() / name).string()));
  }

  // Holds the handler that setBoxHandler returned in start, for TearDown to put back.
  gui::BoxHandler previousBox_;
};

}  // namespace editor_test
