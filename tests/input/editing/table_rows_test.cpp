// Row and line editing of the input tables on the real widgets of the
// started program: delete and insert with the per-row load toggles, the full
// tables' messages, the general text's lines, the undo group of each
// operation, and the row shading (with a screenshot of a shaded table).
// test-timeout: 120
#include <QImage>

#include "input/editing/editing_fixture.h"
#include "draw/world_window.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/rows/text_lines.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/controls.h"

namespace {

using editing_test::boxes;
using editing_test::EditingProgram;

// Fixture for the row and line editing tests; each test starts with an empty undo list and a
// cleared modified flag, so the entry counts, groups and flag it reads afterwards come only from
// its own operation.
class TableRows : public EditingProgram {
 protected:
  void SetUp() override {
    EditingProgram::SetUp();
    UndoBuffer.entryCount = 0;
    MessageLog.inputModified = 0;
  }

  // Puts the values of one row into a table (from 1).
  static void putRow(int t, int row, std::initializer_list<float> values) {
    // Values go to consecutive columns from column 1, so {2, 0.5} fills columns 1 and 2 of the
    // row; columns past the list keep what they held.
    int c = 1;
    for (float v : values) gui::setCellValue(t, c++, row, v);
  }

  // Takes back the entries of the newest group, newest first.
  static int replayNewestGroup() {
    // The newest entry decides the group; the loop walks down from it while the group matches and
    // stops at entry 1 or at the first entry of another group, restoring newest first so
    // overlapping cells end with their oldest value.
    const int group = UndoBuffer.entryGroup[UndoBuffer.entryCount];
    int restored = 0;
    for (int n = UndoBuffer.entryCount; n >= 1 && UndoBuffer.entryGroup[n] == group; --n) {
      restoreUndoEntry(n);
      ++restored;
    }
    return restored;
  }

  // Reads the toggle's label through its widget info, where the tests keep the shown "ja" or
  // "nein".
  static std::string toggleText(int toggle) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(toggle, info);
    return info.text;
  }
};

TEST_F(TableRows, DeletingRowTwoOfFiveLineLoadsKeepsTheTogglesInStep) {
  const int t = CallbackWidgetIds.lineLoadTable;
  int* toggles = PageWidgetIds.lineLoadChoiceCells.data();
  for (int r = 1; r <= kLineLoadChoiceRows; ++r)  // as the load page builds them, when it has not
    if (toggles[r - 1] == 0) toggles[r - 1] = gui::createToggleButton(t, 0, 0, 30, 25, " ", 0, "");
  // Alternating states make a shift by one visible: after row 2 goes, the states of rows 3 to 5
  // (on, off, on) must appear in rows 2 to 4.
  const bool on[] = {true, false, true, false, true};
  for (int r = 1; r <= 5; ++r) {
    putRow(t, r, {static_cast<float>(r), 10.0f * r});
    gui::setToggleSwitch(toggles[r - 1], on[r - 1] ? 1 : 0);
    gui::WidgetInfo info;  // the load page shows each row's choice
    gui::enqWidgetInfo(toggles[r - 1], info);
    info.text = on[r - 1] ? "ja" : "nein";
    gui::setWidgetInfo(toggles[r - 1], info);
    gui::CellAttribs a;
    // Column 3 of each row carries that row's toggle as its cell widget, which ties each toggle to
    // its row.
    gui::enqCellAttribs(t, 3, r, a);
    a.widget = toggles[r - 1];
    gui::setCellAttribs(t, 3, r, a);
  }
  int count = 5;
  // Active row 2 selects the row to delete; count is passed by reference and drops from 5 to 4.
  gui::setActiveCell(t, 1, 2);
  deleteTableRow(t, 20, count, 3, toggles, 3);

  EXPECT_EQ(count, 4);
  const float x[] = {1, 3, 4, 5};
  // Rows 1, 3, 4 and 5 survive, so their states on, on, off, on land in rows 1 to 4.
  const int wantOn[] = {1, 1, 0, 1};
  const char* wantText[] = {"ja", "ja", "nein", "ja"};
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cellValue(t, 1, r), x[r - 1]);
    EXPECT_EQ(cellValue(t, 2, r), 10.0f * x[r - 1]);
    EXPECT_EQ(gui::enqToggleSwitch(toggles[r - 1]), wantOn[r - 1]);
    EXPECT_EQ(toggleText(toggles[r - 1]), wantText[r - 1]);
  }
  EXPECT_EQ(cellText(t, 1, 5), "");
  EXPECT_EQ(cellText(t, 2, 5), "");
  EXPECT_EQ(gui::enqToggleSwitch(toggles[4]), 0);  // the vacated row's toggle is off
  EXPECT_EQ(toggleText(toggles[4]), "nein");
  // One deletion sets the modified flag once, however many cells it moved.
  EXPECT_EQ(MessageLog.inputModified, 1);
  int activeColumn = 0, activeRow = 0;
  gui::enqActiveCell(t, activeColumn, activeRow);
  // The active cell stays on row 2, which now holds the former row 3.
  EXPECT_EQ(activeRow, 2);

  // One group; undoing it brings rows 2 to 5 back.
  ASSERT_GT(UndoBuffer.entryCount, 0);
  // SetUp emptied the list, so entry 1 comes from this deletion and gives the group every entry
  // must share.
  const int group = UndoBuffer.entryGroup[1];
  EXPECT_GT(group, 0);
  for (int n = 1; n <= UndoBuffer.entryCount; ++n) EXPECT_EQ(UndoBuffer.entryGroup[n], group);
  // Replaying the newest group must take back every entry, which holds only if all of them carry
  // that one group.
  EXPECT_EQ(replayNewestGroup(), UndoBuffer.entryCount);
  for (int r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cellValue(t, 1, r), static_cast<float>(r));
    EXPECT_EQ(cellValue(t, 2, r), 10.0f * r);
    EXPECT_EQ(gui::enqToggleSwitch(toggles[r - 1]), on[r - 1] ? 1 : 0);
    EXPECT_EQ(toggleText(toggles[r - 1]), on[r - 1] ? "ja" : "nein");
  }
}

TEST_F(TableRows, InsertingBeforeRowThreeOfAFourPointGroundLine) {
  const int t = CallbackWidgetIds.groundLineTable;
  const float y[] = {0.0f, 0.5f, 1.0f, 1.25f};
  for (int r = 1; r <= 4; ++r) putRow(t, r, {2.0f * r, y[r - 1]});
  int count = 4;
  // Active row 3: the new row goes before it as a copy of it, so x reads 2, 4, 6, 6, 8.
  gui::setActiveCell(t, 2, 3);
  insertTableRow(t, 30, count, 2, nullptr, 0);
  EXPECT_EQ(count, 5);
  const float wantX[] = {2, 4, 6, 6, 8};
  const float wantY[] = {0.0f, 0.5f, 1.0f, 1.0f, 1.25f};
  for (int r = 1; r <= 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(cellValue(t, 1, r), wantX[r - 1]);
    EXPECT_EQ(cellValue(t, 2, r), wantY[r - 1]);
  }
  // An insertion below the limit shows no message box.
  EXPECT_TRUE(boxes().empty());
  // Rows 4 and 5 changed: one group with their four cells.
  EXPECT_EQ(UndoBuffer.entryCount, 4);
  EXPECT_EQ(replayNewestGroup(), 4);
  EXPECT_EQ(cellValue(t, 1, 4), 8.0f);
  EXPECT_EQ(cellText(t, 1, 5), "0,00");  // the pre-image of the new last row is 0
}

TEST_F(TableRows, NothingActiveDeletesRowOneAndBeyondTheCountNothing) {
  const int t = CallbackWidgetIds.waterLineTable;
  for (int r = 1; r <= 3; ++r) putRow(t, r, {static_cast<float>(r), 1.0f});
  // With no current cell the deletion falls back to row 1, so rows 2 and 3 move up and cell (1, 1)
  // then holds 2.
  table(t)->setCurrentCell(-1, -1);  // no active cell
  int count = 3;
  deleteTableRow(t, 30, count, 2, nullptr, 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(cellValue(t, 1, 1), 2.0f);

  UndoBuffer.entryCount = 0;
  MessageLog.inputModified = 0;
  // Row 7 lies beyond the count of 2: the deletion does nothing, records no entry and leaves the
  // flag clear.
  gui::setActiveCell(t, 1, 7);
  deleteTableRow(t, 30, count, 2, nullptr, 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(cellValue(t, 1, 2), 3.0f);
}

TEST_F(TableRows, FullTablesRefuseWithTheirRowLimitInThreeCharacters) {
  struct Case {
    int table;
    int limit;
    int columns;
    const char* text;
  };
  // The row number is formatted in three characters: 30 gets a leading blank after "Zeile", while
  // 100 fills all three and joins the word.
  const Case kCases[] = {
      {CallbackWidgetIds.groundLineTable, 30, 2,
       "Die Zeile 30 wird verwendet, daher kann keine weitere eingefügt werden"},
      {CallbackWidgetIds.elementRowTable, 100, 6,
       "Die Zeile100 wird verwendet, daher kann keine weitere eingefügt werden"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.limit);
    boxes().clear();
    UndoBuffer.entryCount = 0;
    MessageLog.inputModified = 0;
    gui::setCellValue(c.table, 1, 3, 4.0f);
    gui::setActiveCell(c.table, 1, 3);
    // A count already at the limit makes the insertion refuse before any row moves.
    int count = c.limit;
    insertTableRow(c.table, c.limit, count, c.columns, nullptr, 0);
    EXPECT_EQ(count, c.limit);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].caption, "Eingabefehler");
    EXPECT_EQ(boxes()[0].text, c.text);
    EXPECT_EQ(UndoBuffer.entryCount, 0);
    EXPECT_EQ(MessageLog.inputModified, 0);
    // Row 3's value is unchanged, so the refusal touched no cell.
    EXPECT_EQ(cellValue(c.table, 1, 3), 4.0f);
  }
}

TEST_F(TableRows, TextLinesMoveWithLineTwentyFiveEmptyAndStayWhenItIsFull) {
  const int t = CallbackWidgetIds.generalTextTable;
  GeneralTextLines& lines = TaskTexts.generalLines;
  for (int j = 1; j <= 24; ++j) gui::setCellText(t, 1, j, "Zeile " + std::to_string(j));
  gui::setCellText(t, 1, 25, "");
  gui::setActiveCell(t, 1, 1);
  insertTextLine(t, lines);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(lines[1].isBlank());
  EXPECT_EQ(cellText(t, 1, 1), "");
  for (int j = 2; j <= 25; ++j) {
    EXPECT_EQ(lines[j].str(), "Zeile " + std::to_string(j - 1));
    EXPECT_EQ(cellText(t, 1, j), "Zeile " + std::to_string(j - 1));
  }
  EXPECT_EQ(UndoBuffer.entryCount, 25);  // every line changed, one group
  EXPECT_EQ(UndoBuffer.entryGroup[1], UndoBuffer.entryGroup[25]);
  EXPECT_EQ(MessageLog.inputModified, 1);

  // Line 25 holds text now: nothing moves.
  UndoBuffer.entryCount = 0;
  gui::setActiveCell(t, 1, 5);
  insertTextLine(t, lines);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Eingabefehler");
  EXPECT_EQ(boxes()[0].text, "Die Zeile 25 ist nicht leer, daher kann keine Zeile eingefügt werden");
  EXPECT_EQ(cellText(t, 1, 5), "Zeile 4");
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  // Deleting line 1 moves everything up again and blanks line 25; undo of
  // the group puts the lines back.
  gui::setActiveCell(t, 1, 1);
  deleteTextLine(t, lines);
  for (int j = 1; j <= 24; ++j) EXPECT_EQ(lines[j].str(), "Zeile " + std::to_string(j));
  EXPECT_TRUE(lines[25].isBlank());
  EXPECT_EQ(cellText(t, 1, 25), "");
  EXPECT_EQ(replayNewestGroup(), 25);
  EXPECT_EQ(cellText(t, 1, 1), "");
  EXPECT_EQ(cellText(t, 1, 25), "Zeile 24");
}

TEST_F(TableRows, TheGroundLineButtonInsertsBeforeTheCellTheUserClicked) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int t = c.groundLineTable;
  for (int r = 1; r <= 4; ++r) putRow(t, r, {2.0f * r, 0.5f * r});
  SoilLayers.groundLinePointCount = 4;
  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  gui::setWidgetStatus(WorldWindow.helpPaneIds[1], 2);
  QTableWidget* q = table(t);
  ASSERT_NE(q, nullptr);
  // The window has to be shown and its events processed before visualRect gives real geometry for
  // the click to land on.
  q->window()->show();
  QApplication::processEvents();
  // The user clicks cell (1, 3), then the button below the table.
  const QRect cell = q->visualRect(q->model()->index(2, 0));
  QTest::mouseClick(q->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  runPending();
  // Copies the clicked cell into ProgramControl, where the button's handler finds the row to
  // insert before.
  trackActiveCell();
  EXPECT_EQ(ProgramControl.activeRow, 3);
  EXPECT_EQ(ProgramControl.activeColumn, 1);
  EXPECT_EQ(ProgramControl.activeWidget, t);
  QWidget* button = gui::detail::widgetOf(c.insertGroundPointButton);
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  runPending();
  EXPECT_EQ(SoilLayers.groundLinePointCount, 5);
  // The new point lies halfway between the points before and after it.
  const float wantX[] = {2, 4, 5, 6, 8};
  // Row 3 lies between (4, 1) and (6, 1.5): x = (4 + 6) / 2 = 5, y = (1 + 1.5) / 2 = 1.25; the
  // points after it move down one row.
  const float wantY[] = {0.5f, 1, 1.25f, 1.5f, 2};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(cellValue(t, 1, r), wantX[r - 1]) << r;
    EXPECT_EQ(cellValue(t, 2, r), wantY[r - 1]) << r;
  }
  // Recording must be resumed once the button's operation is over, or later edits would leave no
  // entries.
  EXPECT_EQ(UndoBuffer.recordingSuspended, 0);
  EXPECT_EQ(MessageLog.inputModified, 1);
  // The Tab key leaves the active cell as the last table action left it.
  gui::postCallbackWithState(kKeyValueBase + kKeyTab, gui::ActionState{});
  runMainLoopPass();
  EXPECT_EQ(ProgramControl.activeRow, 3);
}

TEST_F(TableRows, TheTextButtonInsertsALineBeforeTheActiveLine) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int t = c.generalTextTable;
  for (int j = 1; j <= 3; ++j) gui::setCellText(t, 1, j, "Zeile " + std::to_string(j));
  gui::setWidgetStatus(c.textsPage, 2);
  gui::setActiveCell(t, 1, 2);
  QWidget* button = gui::detail::widgetOf(c.insertTextLineButton);
  ASSERT_NE(button, nullptr);
  button->window()->show();
  QApplication::processEvents();
  QTest::mouseClick(button, Qt::LeftButton);
  runPending();
  EXPECT_EQ(cellText(t, 1, 1), "Zeile 1");
  EXPECT_EQ(cellText(t, 1, 2), "");
  EXPECT_EQ(cellText(t, 1, 3), "Zeile 2");
  EXPECT_EQ(cellText(t, 1, 4), "Zeile 3");
  EXPECT_EQ(TaskTexts.generalLines[4].str(), "Zeile 3");
}

// Background and text colour of every cell of a row.
void expectRow(int t, int row, int columns, bool white) {
  for (int c = 1; c <= columns; ++c) {
    gui::CellAttribs a;
    gui::enqCellAttribs(t, c, row, a);
    EXPECT_EQ(a.background, white ? kRowWhite : kRowGrey) << "column " << c << " row " << row;
    EXPECT_EQ(a.textColour, white ? kTextBlack : kRowGrey) << "column " << c << " row " << row;
  }
}

TEST_F(TableRows, ShadingOfTheLayerListsWithoutLayers) {
  SoilLayers.layerCount = 0;
  // With no layers every row of both layer tables is grey, while the first three rows of the list
  // table stay white.
  refreshInputTableRows(1);
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  for (int r = 1; r <= 20; ++r) {
    expectRow(c.layerNameTable, r, 1, false);
    expectRow(c.layerPropertyTable, r, 7, false);
  }
  for (int r = 1; r <= 23; ++r) expectRow(c.xkListTable, r, 99, r <= 3);
}

TEST_F(TableRows, ShadingOfAThreePointGroundwaterLine) {
  const int t = CallbackWidgetIds.waterLineTable;
  WaterLines.gwPointCount = 3;
  ProgramControl.currentSelection = 0;
  // Three points give white rows 1 to 4: the filled rows and the first free row, where the next
  // point can be typed.
  refreshInputTableRows(4);
  for (int r = 1; r <= 30; ++r) expectRow(t, r, 2, r <= 4);

  // The selection word no longer narrows the shading: every row takes its
  // colours, and whether it takes typing, again.
  setCellGrey(t, 1, 1);
  setCellWhite(t, 1, 4 + 5);
  ProgramControl.currentSelection = 4;
  refreshInputTableRows(4);
  for (int r = 1; r <= 30; ++r) expectRow(t, r, 2, r <= 4);
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 1, 4, a);
  // Shading also sets whether a cell takes typing: white row 4 does, grey row 5 does not.
  EXPECT_EQ(a.editable, 1);
  gui::enqCellAttribs(t, 1, 5, a);
  EXPECT_EQ(a.editable, 0);

  // Kinds outside 0 to 9 change nothing.
  setCellGrey(t, 1, 1);
  // Refreshes with kinds 10 to 20 leave the deliberately grey cell in row 1 as it was.
  for (int kind = 10; kind <= 20; ++kind) refreshInputTableRows(kind);
  gui::enqCellAttribs(t, 1, 1, a);
  EXPECT_EQ(a.background, kRowGrey);
}

TEST_F(TableRows, ScreenshotOfAShadedLineLoadTable) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  for (int r = 1; r <= 3; ++r) putRow(c.lineLoadTable, r, {1.5f * r, 5.0f * r});
  LoadTables.lineLoadCount = 3;
  ProgramControl.currentSelection = 0;
  // Three filled rows of a 20-row table with three columns; rows 1 to 4 end white and the rest
  // grey.
  shadeTableRows(c.lineLoadTable, 20, 3, 3, 0);
  gui::setWidgetStatus(WidgetIds.loadsPage, 2);
  gui::setWidgetStatus(WidgetIds.groundLoadsPage, 2);
  QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
  window->show();
  QApplication::processEvents();
  // The window is rendered into an image, which must not be null before it is saved.
  const QImage shot = window->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(QString::fromStdString((editing_test::screenshotDir() / "editing_shaded_rows.png").string())));
  // The first free row is white, the next one grey.
  expectRow(c.lineLoadTable, 4, 3, true);
  expectRow(c.lineLoadTable, 5, 3, false);
}

}  // namespace
