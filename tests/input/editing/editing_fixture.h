// The program started as a user starts it (real windows, real input pages,
// the input handlers installed), for the tests of the input editing core:
// boxes are written down instead of shown, and helpers reach the kit's Qt
// widgets to type, click and look at them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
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
#include "views/system_view.h"
#include "input/started_program.h"

namespace editing_test {

struct Box {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8
};

inline std::vector<Box>& boxes() {
  static std::vector<Box> b;
  return b;
}

// Screenshots go into the build folder's "screenshots".
inline std::filesystem::path screenshotDir() {
#ifdef LMV_DATA_DIR
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
#else
  const std::filesystem::path buildDir = std::filesystem::current_path();
#endif
  std::filesystem::create_directories(buildDir / "screenshots");
  return buildDir / "screenshots";
}

class EditingProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    boxes().clear();
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest& r) {
      boxes().push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text)});
      return gui::defaultAnswer(r);
    });
    startedprogram::clearStartUpRecords();
    UndoBuffer = UndoBufferRecord{};
    ProgramControl.programState = kStateOk;  // a fault of the test before is no failed start-up
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    // The two postings of start-up: the command line and the layout.
    while (gui::pendingActions() > 0) runMainLoopPass();
    startedprogram::enableTaskWidgets();
    QApplication::processEvents();
    boxes().clear();
  }
  void TearDown() override {
    startedprogram::release(previousBox_);
    UndoBuffer.undoRunning = 0;
    UndoBuffer.recordingSuspended = 0;
  }

  static QTableWidget* table(int id) { return qobject_cast<QTableWidget*>(gui::detail::widgetOf(id)); }
  static QTabWidget* tabBox(int id) { return qobject_cast<QTabWidget*>(gui::detail::widgetOf(id)); }

  // Runs every queued callback through the main loop.
  static void runPending() {
    QApplication::processEvents();
    for (int guard = 0; guard < 50 && gui::pendingActions() > 0; ++guard) runMainLoopPass();
  }

  // Clicks the tab of `page` in tab box `box` as a user does, and runs the
  // callback it posts.
  static void clickTab(int box, int page) {
    QTabWidget* tabs = tabBox(box);
    ASSERT_NE(tabs, nullptr);
    const int index = tabs->indexOf(gui::detail::widgetOf(page));
    ASSERT_GE(index, 0);
    tabs->window()->show();
    QApplication::processEvents();
    const QRect rect = tabs->tabBar()->tabRect(index);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier, rect.center());
    runPending();
  }

  static bool tabVisible(int box, int page) {
    QTabWidget* tabs = tabBox(box);
    return tabs && tabs->isTabVisible(tabs->indexOf(gui::detail::widgetOf(page)));
  }

  static std::string cellText(int id, int column, int row) {
    float v = 0;
    std::string t;
    gui::enqCellSetting(id, column, row, v, t);
    return cp1252::toUtf8(t);
  }
  static float cellValue(int id, int column, int row) {
    float v = 0;
    std::string t;
    gui::enqCellSetting(id, column, row, v, t);
    return v;
  }

  // Types `text` into a cell as a user does: moves there, starts editing,
  // types and presses Return.
  static void typeIntoCell(int id, int column, int row, const char* text) {
    QTableWidget* t = table(id);
    ASSERT_NE(t, nullptr);
    t->window()->show();
    t->setCurrentCell(row - 1, column - 1);
    t->editItem(t->item(row - 1, column - 1));
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    gui::flushCallbackQueue();
  }

  gui::BoxHandler previousBox_;
};

}  // namespace editing_test
