// The load pages through the real program: the four tables filled cell by
// cell, read back after loading, taken back by undo; the per-row "ja" /
// "nein" toggles and what they switch; the list ends; the row buttons; and
// wall loads past the point-load table's 20 rows, which are never dropped.
// test-timeout: 240
#include <cstring>
#include <algorithm>
#include <string>

#include "kit/gui/controls.h"
#include "model/taskfile/task_file.h"
#include "views/input_views.h"
#include "wall_load_fixture.h"

namespace walltest {
namespace {

const CallbackWidgetIdsRecord& C() { return CallbackWidgetIds; }
LoadTablesRecord& T() { return LoadTables; }

std::string toggleText(int toggle) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(toggle, info);
  return info.text;
}

int attachedToggle(int table, int column, int row) {
  gui::CellAttribs a;
  gui::enqCellAttribs(table, column, row, a);
  return a.widget;
}

void showGroundLoads() { showPage(WidgetIds.loadsPage, WidgetIds.groundLoadsPage); }
void showWallLoads() { showPage(WidgetIds.loadsPage, WidgetIds.wallLoadsPage); }

TEST_F(WallLoadPages, FourTablesFilledReadAndUndone) {
  struct Case {
    const char* name;
    int table;
    int columns;
    const char* values[4];
    int* count;
    int* listSwitch;
  };
  const Case kCases[] = {
      {"line", C().lineLoadTable, 2, {"2,5", "10"}, &T().lineLoadCount, &CalcOptions.lineLoadsOn},
      {"surface", C().surfaceLoadTable, 4, {"1", "4", "5", "7,5"}, &T().surfaceLoadCount, &CalcOptions.surfaceLoadsOn},
      {"point", C().wallPointLoadTable, 4, {"0,3", "1,2", "4", "-6"}, &T().wallLoadCount, &CalcOptions.wallLoadsOn},
      {"wind", C().windLoadTable, 4, {"2", "0,5", "0,6", "0,4"}, &T().windLoadCount, &CalcOptions.windLoadsOn},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    showGroundLoads();
    showWallLoads();
    ASSERT_EQ(*c.count, 0);
    for (int k = 1; k <= c.columns; ++k) editCell(c.table, k, 1, c.values[k - 1]);
    EXPECT_EQ(*c.count, 1);
    EXPECT_EQ(*c.listSwitch, 1);
    EXPECT_EQ(MessageLog.inputModified, 1);
  }
  EXPECT_FLOAT_EQ(T().lineLoadX[1], 2.5f);
  EXPECT_FLOAT_EQ(T().lineLoadValue[1], 10.0f);
  EXPECT_FLOAT_EQ(T().surfaceLoadX(1, kLoadEnd), 4.0f);
  EXPECT_FLOAT_EQ(T().surfaceLoadValue(1, kLoadEnd), 7.5f);
  EXPECT_FLOAT_EQ(T().wallLoadY[1], 1.2f);
  EXPECT_FLOAT_EQ(T().wallLoadForce(1, kLoadV), -6.0f);
  EXPECT_FLOAT_EQ(T().windBottomY[1], 0.5f);
  EXPECT_FLOAT_EQ(T().windBottomPressure[1], 0.4f);
  EXPECT_EQ(T().lineLoadFlag[1], kPermanentLoad);
  EXPECT_EQ(toggleText(PageWidgetIds.lineLoadChoiceCells[1]), "nein");
  EXPECT_EQ(attachedToggle(C().lineLoadTable, 3, 1), PageWidgetIds.lineLoadChoiceCells[1]);
  EXPECT_EQ(attachedToggle(C().lineLoadTable, 3, 2), 0);

  // Loaded into the pages and read back: the same records, nothing recorded.
  const LoadTablesRecord before = LoadTables;
  loadLoadTablesIntoWidgets();
  UndoBuffer.entryCount = 0;
  MessageLog.inputModified = 0;
  readGroundLoadTables();
  readWallLoadTables();
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(std::memcmp(&before, &LoadTables, sizeof LoadTables), 0);

  // Each value edit is one undo step: a cell edited back to its old value.
  editCell(C().windLoadTable, 3, 1, "0,9");
  EXPECT_FLOAT_EQ(T().windTopPressure[1], 0.9f);
  undoLastChange();
  EXPECT_FLOAT_EQ(T().windTopPressure[1], 0.6f);
  EXPECT_FLOAT_EQ(cellValue(C().windLoadTable, 3, 1), 0.6f);
  editCell(C().lineLoadTable, 1, 1, "0");
  editCell(C().lineLoadTable, 2, 1, "0");
  EXPECT_EQ(T().lineLoadCount, 0);
  EXPECT_EQ(CalcOptions.lineLoadsOn, 2);
  EXPECT_EQ(attachedToggle(C().lineLoadTable, 3, 1), 0);
  undoLastChange();
  EXPECT_EQ(T().lineLoadCount, 1);
  EXPECT_EQ(CalcOptions.lineLoadsOn, 1);
  EXPECT_FLOAT_EQ(T().lineLoadValue[1], 10.0f);
}

// A list runs to its last row that holds a value: a row in the middle
// whose key values are 0 (a point load with only H and V, a wind load with
// only pressures, an emptied row) stays a load, and the rows below it stay
// in the task as the table shows them.
TEST_F(WallLoadPages, ListsRunToTheirLastRowWithAValue) {
  struct Case {
    const char* name;
    int table;
    const char* row1[4];
    const char* row2[4];  // the row in the middle
    int* count;
  };
  const Case kCases[] = {
      {"line: an emptied row", C().lineLoadTable, {"1", "5"}, {"0", "0"}, &T().lineLoadCount},
      {"surface: an emptied row", C().surfaceLoadTable, {"1", "2", "3", "4"}, {"0", "0", "0", "0"},
       &T().surfaceLoadCount},
      {"point: H and V count", C().wallPointLoadTable, {"1", "2", "3", "4"}, {"0", "0", "7", "8"}, &T().wallLoadCount},
      {"wind: pressures count", C().windLoadTable, {"3", "1", "1", "1"}, {"0", "0", "2", "2"}, &T().windLoadCount},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const int columns = c.table == C().lineLoadTable ? 2 : 4;
    for (int k = 1; k <= columns; ++k) {
      gui::setCellText(c.table, k, 1, c.row1[k - 1]);
      gui::setCellText(c.table, k, 2, c.row2[k - 1]);
      gui::setCellText(c.table, k, 3, c.row1[k - 1]);
    }
    readGroundLoadTables();
    readWallLoadTables();
    EXPECT_EQ(*c.count, 3);
    // Emptied from the bottom, the list ends above.
    for (int k = 1; k <= columns; ++k) {
      gui::setCellText(c.table, k, 2, "0");
      gui::setCellText(c.table, k, 3, "");
    }
    readGroundLoadTables();
    readWallLoadTables();
    EXPECT_EQ(*c.count, 1);
  }
  // A point load at x = 0, y = 0 in row 1 is a load while it has a force.
  gui::setCellText(C().wallPointLoadTable, 1, 1, "0");
  gui::setCellText(C().wallPointLoadTable, 2, 1, "0");
  readWallLoadTables();
  EXPECT_EQ(T().wallLoadCount, 1);
  EXPECT_EQ(CalcOptions.wallLoadsOn, 1);
  gui::setCellText(C().wallPointLoadTable, 3, 1, "0");
  gui::setCellText(C().wallPointLoadTable, 4, 1, "0");
  readWallLoadTables();
  EXPECT_EQ(T().wallLoadCount, 0);
  EXPECT_EQ(CalcOptions.wallLoadsOn, 2);
}

TEST_F(WallLoadPages, MarkTurnedJaSwitchesTheVariableLoadsOn) {
  struct Case {
    const char* name;
    int table, columns, toggleColumn;
    const int* toggles;
    int* flags;
  };
  const Case kCases[] = {
      {"line", C().lineLoadTable, 2, 3, PageWidgetIds.lineLoadChoiceCells.data(), T().lineLoadFlag.data()},
      {"surface", C().surfaceLoadTable, 4, 5, PageWidgetIds.surfaceLoadChoiceCells.data(),
       T().surfaceLoadFlag.data()},
      {"point", C().wallPointLoadTable, 4, 5, PageWidgetIds.wallLoadChoiceCells.data(), T().wallLoadFlag.data()},
  };
  showGroundLoads();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.table == C().wallPointLoadTable) showWallLoads();
    for (int k = 1; k <= c.columns; ++k) editCell(c.table, k, 1, "1");
    ASSERT_EQ(c.flags[0], kPermanentLoad);
    CalcOptions.variableLoadsOn = 2;
    gui::setToggleSwitch(C().variableLoadsToggle, 0);
    ProgramControl.currentView = 0;
    click(c.toggles[0]);
    EXPECT_EQ(ProgramControl.currentView, 0);  // a mark reads its page and draws nothing
    EXPECT_EQ(c.flags[0], kVariableLoad);
    EXPECT_EQ(toggleText(c.toggles[0]), "ja");
    EXPECT_EQ(CalcOptions.variableLoadsOn, 1);
    EXPECT_EQ(gui::enqToggleSwitch(C().variableLoadsToggle), 1);
    // Off again. (The option then follows the checks page's rule: with no
    // variable load left it is switched off there.)
    click(c.toggles[0]);
    EXPECT_EQ(c.flags[0], kPermanentLoad);
    EXPECT_EQ(toggleText(c.toggles[0]), "nein");
    // One undo: the mark is "ja" again.
    undoLastChange();
    EXPECT_EQ(c.flags[0], kVariableLoad);
    EXPECT_EQ(toggleText(c.toggles[0]), "ja");
    // Another: the mark and the option's toggle go back.
    undoLastChange();
    EXPECT_EQ(c.flags[0], kPermanentLoad);
    EXPECT_EQ(gui::enqToggleSwitch(C().variableLoadsToggle), 0);
  }
}

TEST_F(WallLoadPages, EmptyingBothWallListsOmitsTheWallForceSection) {
  showWallLoads();
  OutputOptions.reportSwitch[6] = kPrint;
  gui::setToggleSwitch(C().wallForceDataToggle, 1);
  for (int k = 1; k <= 2; ++k) editCell(C().wallPointLoadTable, k, 1, "1");
  for (int k = 1; k <= 2; ++k) editCell(C().windLoadTable, k, 1, "1");
  editCell(C().wallPointLoadTable, 1, 1, "0");
  editCell(C().wallPointLoadTable, 2, 1, "0");
  EXPECT_EQ(CalcOptions.wallLoadsOn, 2);
  EXPECT_EQ(OutputOptions.reportSwitch[6], kPrint);  // the wind list still has a load
  editCell(C().windLoadTable, 1, 1, "0");
  editCell(C().windLoadTable, 2, 1, "0");
  EXPECT_EQ(CalcOptions.windLoadsOn, 2);
  EXPECT_EQ(OutputOptions.reportSwitch[6], kOmit);
  EXPECT_EQ(gui::enqToggleSwitch(C().wallForceDataToggle), 0);
  // Filling a list again does not switch the section back on.
  editCell(C().windLoadTable, 1, 1, "2");
  EXPECT_EQ(CalcOptions.windLoadsOn, 1);
  EXPECT_EQ(OutputOptions.reportSwitch[6], kOmit);
  EXPECT_EQ(gui::enqToggleSwitch(C().wallForceDataToggle), 0);
}

TEST_F(WallLoadPages, WallLoadsBeyondTheTableAreKept) {
  // 25 wall loads, as a task file may hold.
  T().wallLoadCount = 25;
  for (int i = 1; i <= 25; ++i) {
    T().wallLoadX[i] = 0.25f * static_cast<float>(i);
    T().wallLoadY[i] = 0.5f + static_cast<float>(i);
    T().wallLoadForce(i, kLoadH) = static_cast<float>(i);
    T().wallLoadForce(i, kLoadV) = -static_cast<float>(i);
    T().wallLoadFlag[i] = i % 2 == 0 ? kVariableLoad : kPermanentLoad;
  }
  LoadTablesRecord task = LoadTables;
  task.wallLoadRowsShown = 20;  // the table shows the first 20
  loadPages();
  EXPECT_EQ(T().wallLoadCount, 25);
  EXPECT_EQ(std::memcmp(&task, &LoadTables, sizeof LoadTables), 0);
  EXPECT_EQ(cellText(C().wallPointLoadTable, 1, 21), "");  // the table has 20 rows
  EXPECT_FLOAT_EQ(cellValue(C().wallPointLoadTable, 3, 20), 20.0f);
  EXPECT_EQ(toggleText(PageWidgetIds.wallLoadChoiceCells[20]), "ja");

  // A row deleted: the loads behind the table follow the remaining rows.
  showWallLoads();
  gui::setActiveCell(C().wallPointLoadTable, 1, 5);
  click(C().deletePointLoadButton);
  ASSERT_EQ(T().wallLoadCount, 24);
  EXPECT_FLOAT_EQ(T().wallLoadForce(5, kLoadH), 6.0f);
  EXPECT_FLOAT_EQ(T().wallLoadForce(19, kLoadH), 20.0f);
  EXPECT_FLOAT_EQ(T().wallLoadForce(20, kLoadH), 21.0f);
  EXPECT_FLOAT_EQ(T().wallLoadForce(24, kLoadH), 25.0f);
  EXPECT_EQ(T().wallLoadFlag[24], kPermanentLoad);
  // Read again: nothing moves.
  readWallLoadTables();
  EXPECT_EQ(T().wallLoadCount, 24);
  EXPECT_FLOAT_EQ(T().wallLoadForce(20, kLoadH), 21.0f);

  // Undo: all 25 as the task had them.
  undoLastChange();
  EXPECT_EQ(T().wallLoadCount, 25);
  EXPECT_EQ(std::memcmp(&task, &LoadTables, sizeof LoadTables), 0);

  // A task file keeps them too: written and read again.
  TaskPaths.taskPath = testenv::tempPath("fuenfundzwanzig.lmv");
  ASSERT_TRUE(writeTaskFile());
  T().wallLoadCount = 0;
  readTaskFile();
  EXPECT_EQ(T().wallLoadCount, 25);
  EXPECT_FLOAT_EQ(T().wallLoadForce(25, kLoadV), -25.0f);
}

TEST_F(WallLoadPages, RowButtonsKeepTheMarksInStep) {
  showGroundLoads();
  const int table = C().lineLoadTable;
  const int* toggles = PageWidgetIds.lineLoadChoiceCells.data();
  // Empty list: the buttons only read the page.
  gui::setActiveCell(table, 1, 1);
  click(C().insertLineLoadButton);
  EXPECT_EQ(T().lineLoadCount, 0);
  EXPECT_EQ(cellText(table, 1, 1), "");

  const char* xs[3] = {"1", "2", "3"};
  for (int r = 1; r <= 3; ++r) {
    editCell(table, 1, r, xs[r - 1]);
    editCell(table, 2, r, "10");
  }
  click(toggles[0]);
  click(toggles[2]);
  ASSERT_EQ(T().lineLoadFlag[1], kVariableLoad);
  ASSERT_EQ(T().lineLoadFlag[2], kPermanentLoad);
  ASSERT_EQ(T().lineLoadFlag[3], kVariableLoad);

  gui::setActiveCell(table, 1, 2);
  click(C().deleteLineLoadButton);
  ASSERT_EQ(T().lineLoadCount, 2);
  EXPECT_FLOAT_EQ(T().lineLoadX[2], 3.0f);
  EXPECT_EQ(T().lineLoadFlag[2], kVariableLoad);
  EXPECT_EQ(toggleText(toggles[1]), "ja");
  EXPECT_EQ(attachedToggle(table, 3, 3), 0);
  undoLastChange();
  ASSERT_EQ(T().lineLoadCount, 3);
  EXPECT_FLOAT_EQ(T().lineLoadX[2], 2.0f);
  EXPECT_EQ(T().lineLoadFlag[2], kPermanentLoad);
  EXPECT_EQ(T().lineLoadFlag[3], kVariableLoad);
  EXPECT_EQ(attachedToggle(table, 3, 3), toggles[2]);
}

TEST_F(WallLoadPages, ClickedRowIsSelectedInTheLoadView) {
  showGroundLoads();
  for (int r = 1; r <= 4; ++r) {
    gui::setCellValue(C().lineLoadTable, 1, r, static_cast<float>(r));
    gui::setCellValue(C().lineLoadTable, 2, r, 5.0f);
  }
  for (int r = 1; r <= 3; ++r)
    for (int k = 1; k <= 4; ++k) gui::setCellValue(C().surfaceLoadTable, k, r, static_cast<float>(r + k));
  readGroundLoadTables();
  clickCell(C().surfaceLoadTable, 1, 3);
  EXPECT_EQ(ProgramControl.currentSelection, 7);
  EXPECT_EQ(ProgramControl.currentView, kGroundLoadsView);
  clickCell(C().lineLoadTable, 2, 2);
  EXPECT_EQ(ProgramControl.currentSelection, 2);
}

// Reads a sample task of the examples folder as the program does.
void readSampleTask(const char* name) {
  TaskPaths.taskPath = testenv::sourceDir() + "examples/" + name;
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
}

// The loads in use are the same, bit for bit (rows past a list's end are
// not part of the task: a reading may overwrite the first of them).
void expectSameLoads(const LoadTablesRecord& a, const LoadTablesRecord& b) {
  ASSERT_EQ(a.lineLoadCount, b.lineLoadCount);
  ASSERT_EQ(a.surfaceLoadCount, b.surfaceLoadCount);
  ASSERT_EQ(a.wallLoadCount, b.wallLoadCount);
  ASSERT_EQ(a.windLoadCount, b.windLoadCount);
  EXPECT_EQ(a.wallLoadRowsShown, b.wallLoadRowsShown);
  for (int i = 1; i <= a.lineLoadCount; ++i) {
    EXPECT_EQ(a.lineLoadX[i], b.lineLoadX[i]) << i;
    EXPECT_EQ(a.lineLoadValue[i], b.lineLoadValue[i]) << i;
    EXPECT_EQ(a.lineLoadFlag[i], b.lineLoadFlag[i]) << i;
  }
  for (int i = 1; i <= a.surfaceLoadCount; ++i)
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(a.surfaceLoadX(i, k), b.surfaceLoadX(i, k)) << i;
      EXPECT_EQ(a.surfaceLoadValue(i, k), b.surfaceLoadValue(i, k)) << i;
      EXPECT_EQ(a.surfaceLoadFlag[i], b.surfaceLoadFlag[i]) << i;
    }
  for (int i = 1; i <= a.wallLoadCount; ++i) {
    EXPECT_EQ(a.wallLoadX[i], b.wallLoadX[i]) << i;
    EXPECT_EQ(a.wallLoadY[i], b.wallLoadY[i]) << i;
    EXPECT_EQ(a.wallLoadForce(i, kLoadH), b.wallLoadForce(i, kLoadH)) << i;
    EXPECT_EQ(a.wallLoadForce(i, kLoadV), b.wallLoadForce(i, kLoadV)) << i;
    EXPECT_EQ(a.wallLoadFlag[i], b.wallLoadFlag[i]) << i;
  }
  for (int i = 1; i <= a.windLoadCount; ++i) {
    EXPECT_EQ(a.windTopY[i], b.windTopY[i]) << i;
    EXPECT_EQ(a.windBottomY[i], b.windBottomY[i]) << i;
    EXPECT_EQ(a.windTopPressure[i], b.windTopPressure[i]) << i;
    EXPECT_EQ(a.windBottomPressure[i], b.windBottomPressure[i]) << i;
  }
}

TEST_F(WallLoadPages, SampleTasksComeBackFromThePagesUnchanged) {
  for (const char* sample : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(sample);
    readSampleTask(sample);
    LoadTablesRecord loads = LoadTables;
    loads.wallLoadRowsShown = std::min(loads.wallLoadCount, 20);
    const WallElementsRecord wall = WallElements;
    const WallModelRecord model = WallModel;
    const CalcOptionsRecord options = CalcOptions;
    loadPages();  // clears the undo buffer and the modified flag first ...
    loadWallPagesIntoWidgets();
    loadLoadTablesIntoWidgets();
    readWallGeometryPage();  // ... so this reading back must find nothing changed
    readElementRowTable();
    readCatalogueTable();
    readGroundLoadTables();
    readWallLoadTables();
    EXPECT_EQ(UndoBuffer.entryCount, 0);
    EXPECT_EQ(MessageLog.inputModified, 0);
    expectSameLoads(loads, LoadTables);
    EXPECT_EQ(std::memcmp(&wall, &WallElements, sizeof WallElements), 0);
    EXPECT_EQ(model.elementRowCount, WallModel.elementRowCount);
    EXPECT_EQ(model.inclinationSectionCount, WallModel.inclinationSectionCount);
    EXPECT_EQ(model.doubleElementRows, WallModel.doubleElementRows);
    EXPECT_EQ(model.wallType, WallModel.wallType);
    EXPECT_EQ(options.lineLoadsOn, CalcOptions.lineLoadsOn);
    EXPECT_EQ(options.surfaceLoadsOn, CalcOptions.surfaceLoadsOn);
    EXPECT_EQ(options.wallLoadsOn, CalcOptions.wallLoadsOn);
    EXPECT_EQ(options.windLoadsOn, CalcOptions.windLoadsOn);
  }
}

TEST_F(WallLoadPages, ScreenshotOfTheLoadPages) {
  QWidget* window = qt(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
  window->show();
  readSampleTask("schichten-grundwasser-lasten.lmv");
  loadPages();
  showGroundLoads();
  ASSERT_GE(T().lineLoadCount + T().surfaceLoadCount, 1);
  clickCell(T().lineLoadCount >= 1 ? C().lineLoadTable : C().surfaceLoadTable, 1, 1);
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().toImage().save(
      QString::fromStdString((screenshotDir() / "load_pages_ground.png").string())));
  showWallLoads();
  clickCell(C().wallPointLoadTable, 1, 1);
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().toImage().save(
      QString::fromStdString((screenshotDir() / "load_pages_wall.png").string())));
}

}  // namespace
}  // namespace walltest
