// The program's real start-up with the real input handlers, a small element
// catalogue of our own in the test's data folder, a known wall and loads
// loaded into the pages, and the ways a user changes them: typing into an
// entry, editing a table cell, picking a list entry, clicking a toggle or a
// button, each reaching the program as the kit's posted callbacks through
// the main loop. Undo takes back the newest group as the undo command does
// and reads the wall and load pages again.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "input/loads/load_table_loading.h"
#include "input/page_states/widget_states.h"
#include "input/loads/load_tables.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "input/tracking/undo_buffer.h"
#include "input/wall/catalogue_page.h"
#include "input/wall/element_rows.h"
#include "input/wall/wall_geometry_page.h"
#include "input/wall/wall_page_loading.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "shell/shell_window_fixture.h"
#include "support/test_env.h"
#include "model/outline/wall_outline.h"
#include "views/system_view.h"
#include "views/view_dispatch.h"
#include "input/started_program.h"

namespace walltest {

// A screen large enough for the main window's pages and drawing side by side.
inline const shelltest::ScreenOfSize kScreen(1400, 1000);

// Four element types: the widths 50 and 60 are the ones the tests change.
inline const char* kCatalogue =
    "  4\n"
    "Block A                              1.00  50.00 40.00  120.0  30.0\n"
    "Block B                              1.00  60.00 40.00  150.0  40.0\n"
    "Hohlblock 80/40                      1.00  80.00 40.00  430.0 130.0\n"
    "Vollblock 50/20                      2.00  50.00 20.00  110.0   0.0\n";

struct Box {
  std::string title, text;  // UTF-8
};

inline std::vector<Box>& boxes() {
  static std::vector<Box> b;
  return b;
}

inline std::filesystem::path screenshotDir() {
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(buildDir / "screenshots");
  return buildDir / "screenshots";
}

using startedprogram::drain;
using startedprogram::editCell;
using startedprogram::typeInto;

// Posts one callback value with a table's active cell, and runs it.
inline void post(int value, int row = 0, int column = 0) {
  gui::ActionState s;
  s.value = value;
  s.row = row;
  s.column = column;
  gui::postCallbackWithState(value, s);
  drain();
}

inline QWidget* qt(int id) { return gui::detail::widgetOf(id); }

// Brings a page and its inner page to the front, so its widgets take keys.
inline void showPage(int page, int innerPage) {
  gui::setWidgetStatus(page, 2);
  if (innerPage) gui::setWidgetStatus(innerPage, 2);
  QApplication::processEvents();
}

// Makes a cell the table's active one (a click on it), without editing.
inline void clickCell(int table, int column, int row) {
  gui::setActiveCell(table, column, row);
  post(table + 50000, row, column);
}

// Picks entry `index` (from 1) of a combo box as a user does.
inline void pick(int combo, int index) {
  auto* box = qobject_cast<QComboBox*>(qt(combo));
  ASSERT_NE(box, nullptr);
  box->setCurrentIndex(index - 1);
  QApplication::processEvents();
  box->activated(index - 1);
  drain();
}

// Clicks a button, or a toggle on its box.
inline void click(int id) {
  QWidget* w = qt(id);
  ASSERT_NE(w, nullptr);
  auto* b = qobject_cast<QAbstractButton*>(w);
  if (b && b->isCheckable())
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
  else
    QTest::mouseClick(w, Qt::LeftButton);
  drain();
}

inline float cellValue(int table, int column, int row) {
  float v = 0;
  std::string text;
  gui::enqCellSetting(table, column, row, v, text);
  return v;
}

inline std::string cellText(int table, int column, int row) {
  float v = 0;
  std::string text;
  gui::enqCellSetting(table, column, row, v, text);
  return cp1252::toUtf8(text);
}

// Undo of the newest group, newest entry first, then the wall and load
// pages read again with undoRunning set: what the undo command does with
// the pages this fixture loads.
inline void undoLastChange() {
  UndoBufferRecord& u = UndoBuffer;
  int group = -1;
  while (u.entryCount > 0) {
    const int n = u.entryCount;
    if (group != -1 && (u.entryGroup[n] != group || group == 0)) break;
    group = u.entryGroup[n];
    restoreUndoEntry(n);
    u.entryCount = n - 1;
    if (group == 0) break;
  }
  u.undoRunning = 1;
  readWallGeometryPage();
  readElementRowTable();
  readCatalogueTable();
  readGroundLoadTables();
  readWallLoadTables();
  buildWallOutline();
  u.undoRunning = 0;
  redrawCurrentView();
}

// The task's wall and loads into the pages and straight back, as loading a
// task does; then a fresh undo buffer and no modified flag.
inline void loadPages() {
  loadWallPagesIntoWidgets();
  loadLoadTablesIntoWidgets();
  readWallGeometryPage();
  readElementRowTable();
  readCatalogueTable();
  readGroundLoadTables();
  readWallLoadTables();
  buildWallOutline();
  updateInputWidgetStates(0);
  UndoBuffer.entryCount = 0;
  UndoBuffer.grouping = 0;
  MessageLog.inputModified = 0;
  ProgramControl.programState = kStateOk;
  boxes().clear();
}

// Three element rows of Block A on a wall of type 2.
inline void setKnownWall() {
  WallModel.wallType = kWallTypeLomavera;
  WallModel.inclinationFace = kInclinationBack;
  WallModel.selectedElement = 1;
  WallModel.elementSystemEdit = 2;
  WallElements.innerFriction = 0.6f;
  WallElements.outerFriction = 0.5f;
  WallModel.elementRowCount = 3;
  for (int i = 1; i <= 3; ++i) {
    const float values[6] = {1.0f, 50.0f, 40.0f, 120.0f, 30.0f, i == 1 ? 0.5f : 0.6f};
    for (int k = 1; k <= 6; ++k) WallElements.elementRows(i, k) = values[k - 1];
  }
  for (int i = 4; i <= kElementRowCapacity; ++i)
    for (int k = 1; k <= 6; ++k) WallElements.elementRows(i, k) = 0.0f;
}

class WallLoadPages : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    ASSERT_TRUE(testenv::writeFile(elementCataloguePath(), kCatalogue));
    boxes().clear();
    previousBox_ = gui::setBoxHandler([](const gui::BoxRequest& r) {
      boxes().push_back({cp1252::toUtf8(r.caption), cp1252::toUtf8(r.text)});
      return gui::kAnswerOk;
    });
    startedprogram::clearStartUpRecords();
    ProgramControl.programState = kStateOk;
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    drain();
    ASSERT_EQ(WallModel.catalogueCount, 4);
    setKnownWall();
    loadPages();
  }
  void TearDown() override {
    startedprogram::release(previousBox_);
  }

  gui::BoxHandler previousBox_;
};

}  // namespace walltest
