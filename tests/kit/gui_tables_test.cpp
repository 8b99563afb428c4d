// Value and text tables of the GUI kit: cells, attributes, embedded toggles,
// the active cell, the marked block and the callbacks of user edits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/registry.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"

namespace {

class GuiTables : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::closeMenu();
    gui::flushCallbackQueue();
    master = gui::createMasterWindow(0, 0, 700, 500, "T");
  }
  void TearDown() override {
    gui::flushCallbackQueue();
    gui::closeMenu();
  }
  QTableWidget* qtable(int id) { return static_cast<QTableWidget*>(gui::detail::widgetOf(id)); }
  int master = 0;
};

TEST_F(GuiTables, HeadsRowNumbersAndCellSizes) {
  const int t = gui::createValueArray(master, 10, 60, 280, 190, 2, 30, 30, 25, "x (m)|y (m)", "*123", "Polygon");
  gui::WidgetInfo info;
  gui::enqWidgetInfo(t, info);
  EXPECT_EQ(info.kind, gui::kKindValueTable);
  QTableWidget* q = qtable(t);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->columnCount(), 2);
  EXPECT_EQ(q->rowCount(), 30);
  EXPECT_EQ(q->horizontalHeaderItem(1)->text(), "y (m)");
  EXPECT_EQ(q->verticalHeaderItem(29)->text(), "30");
  // The program's set-up: read (1, 1), change width and height, write back.
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 1, 1, a);
  a.width = 115;
  a.height = 22;
  gui::setCellAttribs(t, 1, 1, a);
  gui::setCellAttribs(t, 2, 2, a);
  EXPECT_EQ(q->columnWidth(0), 115);
  EXPECT_EQ(q->columnWidth(1), 115);
  EXPECT_EQ(q->rowHeight(1), 22);
  // (0, 0) sets every cell.
  a.height = 30;
  gui::setCellAttribs(t, 0, 0, a);
  EXPECT_EQ(q->rowHeight(29), 30);
  // A cell outside the table enquires as zeros and sets nothing.
  gui::enqCellAttribs(t, 3, 1, a);
  EXPECT_EQ(a.width, 0);
  EXPECT_EQ(a.background, 0);
  gui::setCellAttribs(t, 3, 31, a);
  EXPECT_EQ(gui::detail::find(t)->kind, gui::detail::Kind::ValueTable);
}

TEST_F(GuiTables, ValuesTextsDecimalsAndColours) {
  const int t = gui::createValueArray(master, 10, 10, 300, 200, 3, 5, 30, 25, "a|b|c", "*", "");
  const int text = gui::createTextArray(master, 10, 220, 300, 200, 1, 25, 30, 25, "Text", "*", "");
  gui::setCellValue(t, 1, 1, 1.5f);
  float v = -1;
  std::string s;
  ASSERT_TRUE(gui::enqCellSetting(t, 1, 1, v, s));
  EXPECT_FLOAT_EQ(v, 1.5f);
  EXPECT_EQ(s, "1,50");
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 1, 1, a);
  a.decimals = 1;
  a.background = 0xD3D3D3;
  a.textColour = 0x0000A0;
  gui::setCellAttribs(t, 1, 1, a);
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(s, "1,5");
  gui::CellAttribs back;
  gui::enqCellAttribs(t, 1, 1, back);
  EXPECT_EQ(back.decimals, 1);
  EXPECT_EQ(back.background, 0xD3D3D3);
  EXPECT_EQ(back.textColour, 0x0000A0);
  gui::clearArrayCell(t, 1, 1);
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(s, "");
  EXPECT_FALSE(gui::enqCellSetting(t, 4, 1, v, s));
  EXPECT_FALSE(gui::enqCellSetting(t, 1, 0, v, s));

  gui::setCellText(text, 1, 25, W("Geländeoberfläche"));
  gui::enqCellSetting(text, 1, 25, v, s);
  EXPECT_EQ(s, W("Geländeoberfläche"));
  EXPECT_EQ(v, 0.0f);
}

TEST_F(GuiTables, EmbeddedTogglesComeAndGo) {
  const int t = gui::createValueArray(master, 10, 10, 400, 200, 3, 20, 30, 25, "x|q|veränd. Last", "*", "");
  const int toggle = gui::createToggleButton(master, 0, 0, 60, 20, "nein", 0, "");
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 3, 1, a);
  a.widget = toggle;
  gui::setCellAttribs(t, 3, 1, a);
  QTableWidget* q = qtable(t);
  ASSERT_NE(q->cellWidget(0, 2), nullptr);
  EXPECT_TRUE(q->cellWidget(0, 2)->isAncestorOf(gui::detail::widgetOf(toggle)));
  gui::enqCellAttribs(t, 3, 1, a);
  EXPECT_EQ(a.widget, toggle);
  // Setting the same widget again (the program re-attaches after row moves).
  gui::setCellAttribs(t, 3, 1, a);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 0);
  // Detached: the toggle lives on.
  a.widget = 0;
  gui::setCellAttribs(t, 3, 1, a);
  EXPECT_EQ(q->cellWidget(0, 2), nullptr);
  QApplication::processEvents();
  ASSERT_NE(gui::detail::widgetOf(toggle), nullptr);
  gui::setToggleSwitch(toggle, 1);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 1);
  // And into another row.
  a.widget = toggle;
  gui::setCellAttribs(t, 3, 2, a);
  EXPECT_NE(q->cellWidget(1, 2), nullptr);
}

TEST_F(GuiTables, UserEditsReportSelectAndChangeWithTheActiveCell) {
  const int t = gui::createValueArray(master, 10, 10, 300, 200, 2, 10, 30, 25, "x|y", "*", "");
  gui::defineSelectCallback(t, t + 50000);
  gui::defineChangeCallback(t, t + 200000);
  gui::defineKeyCallback(9, 900009);
  gui::drawWindow(master);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::detail::widgetOf(master)));
  // The program's writes and moves report nothing.
  gui::setCellValue(t, 1, 1, 2.0f);
  gui::setActiveCell(t, 2, 3);
  QApplication::processEvents();
  while (gui::pendingActions() > 0) {
    ADD_FAILURE() << "unexpected " << gui::action() << " event " << gui::enqActionState().event;
  }
  int c = 0, r = 0;
  gui::enqActiveCell(t, c, r);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(r, 3);

  QTableWidget* q = qtable(t);
  // The user clicks cell (1, 2).
  gui::setCellText(t, 1, 2, "");
  const QRect rect = q->visualItemRect(q->item(1, 0));
  QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, rect.center());
  ASSERT_EQ(gui::pendingActions(), 1);
  EXPECT_EQ(gui::action(), t + 50000);
  EXPECT_EQ(gui::enqActionState().column, 1);
  EXPECT_EQ(gui::enqActionState().row, 2);
  // The user types a value into it (as the cell editor commits it).
  q->item(1, 0)->setText("3,25");
  EXPECT_EQ(gui::action(), t + 200000);
  float v = 0;
  std::string s;
  gui::enqCellSetting(t, 1, 2, v, s);
  EXPECT_FLOAT_EQ(v, 3.25f);
  EXPECT_EQ(s, "3,25");
  // Not a number: refused, no change reported.
  q->item(1, 0)->setText("abc");
  EXPECT_EQ(gui::pendingActions(), 0);
  gui::enqCellSetting(t, 1, 2, v, s);
  EXPECT_EQ(s, "3,25");
  // Tab in the table: the key callback carries the active cell.
  QTest::keyClick(q, Qt::Key_Tab);
  EXPECT_EQ(gui::action(), 900009);
  EXPECT_EQ(gui::enqActionState().widget, t);
  EXPECT_EQ(gui::enqActionState().row, 2);
  gui::flushCallbackQueue();
  gui::defineKeyCallback(9, 0);
}

// Keys typed on a cell that takes no typing (a grey spare row) go nowhere:
// the table does not jump to a cell whose text starts with them and then
// edit that cell with the next key.
TEST_F(GuiTables, KeysOnACellThatTakesNoTypingChangeNoOtherCell) {
  const int t = gui::createValueArray(master, 10, 10, 300, 200, 2, 6, 30, 25, "x|y", "*", "");
  gui::defineChangeCallback(t, t + 200000);
  gui::drawWindow(master);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::detail::widgetOf(master)));
  gui::setCellValue(t, 1, 1, 11.0f);
  gui::setCellValue(t, 1, 2, 9.0f);
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 1, 5, a);
  a.editable = 0;
  gui::setCellAttribs(t, 1, 5, a);
  QTableWidget* q = qtable(t);
  q->setFocus();
  q->setCurrentCell(4, 0);
  gui::flushCallbackQueue();
  QTest::keyClicks(q, "19,5");
  QTest::keyClick(q, Qt::Key_Return);
  if (QWidget* focus = QApplication::focusWidget(); focus && focus != q) QTest::keyClick(focus, Qt::Key_Return);
  q->setFocus();
  q->setCurrentCell(2, 1);  // moving on ends any editing
  QApplication::processEvents();
  float v = 0;
  std::string s;
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(v, 11.0f);
  gui::enqCellSetting(t, 1, 2, v, s);
  EXPECT_EQ(v, 9.0f);
  EXPECT_EQ(q->currentRow(), 2);
  for (; gui::pendingActions() > 0;) EXPECT_NE(gui::action(), t + 200000) << "a cell changed";
  gui::flushCallbackQueue();
}

// A value table's text cell (a name column) keeps what the user types and
// reports the change; the attribute survives a later attribute write that
// enquires first, as the row shading does.
TEST_F(GuiTables, TextCellOfAValueTableKeepsTypedText) {
  const int t = gui::createValueArray(master, 10, 10, 300, 200, 2, 5, 30, 25, "Name|B", "*", "");
  gui::defineChangeCallback(t, t + 200000);
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 1, 2, a);
  EXPECT_EQ(a.textCell, 0);
  a.textCell = 1;
  gui::setCellAttribs(t, 1, 2, a);
  gui::enqCellAttribs(t, 1, 2, a);
  a.background = 0xEEEEEE;
  gui::setCellAttribs(t, 1, 2, a);
  gui::enqCellAttribs(t, 1, 2, a);
  EXPECT_EQ(a.textCell, 1);

  QTableWidget* q = qtable(t);
  q->setItem(1, 0, new QTableWidgetItem);
  gui::setCellAttribs(t, 1, 2, a);
  q->item(1, 0)->setText("Block 60/40");
  EXPECT_EQ(gui::action(), t + 200000);
  float v = -1;
  std::string s;
  gui::enqCellSetting(t, 1, 2, v, s);
  EXPECT_EQ(s, "Block 60/40");
  EXPECT_EQ(v, 0.0f);
  // The other cells of the column stay value cells: a text is refused there.
  gui::setCellValue(t, 1, 1, 5.0f);
  q->item(0, 0)->setText("abc");
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(s, "5,00");
  gui::flushCallbackQueue();
}

// A text table shows a value rounded to its decimals but gives back the
// value set while the cell still shows it; a typed text counts as typed.
TEST_F(GuiTables, TextTableGivesBackTheValueSet) {
  const int t = gui::createTextArray(master, 10, 10, 300, 200, 2, 5, 30, 25, "a|b", "*", "");
  gui::setCellValue(t, 1, 1, 1.2345f);
  float v = 0;
  std::string s;
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(s, "1,23");
  EXPECT_EQ(v, 1.2345f);
  qtable(t)->item(0, 0)->setText("1,5");
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(v, 1.5f);
  gui::setCellText(t, 2, 1, "0,25");
  gui::enqCellSetting(t, 2, 1, v, s);
  EXPECT_EQ(v, 0.25f);
  gui::clearArrayCell(t, 1, 1);
  gui::enqCellSetting(t, 1, 1, v, s);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(s, "");
  gui::flushCallbackQueue();
}

TEST_F(GuiTables, MarkedBlock) {
  const int t = gui::createValueArray(master, 10, 10, 300, 200, 3, 10, 30, 25, "a|b|c", "*", "");
  int c0, r0, nc, nr;
  gui::enqArrayCells(t, c0, r0, nc, nr);  // nothing marked: the active cell
  EXPECT_EQ(c0, 1);
  EXPECT_EQ(r0, 1);
  EXPECT_EQ(nc, 1);
  EXPECT_EQ(nr, 1);
  QTableWidget* q = qtable(t);
  q->setRangeSelected(QTableWidgetSelectionRange(2, 1, 4, 2), true);
  gui::enqArrayCells(t, c0, r0, nc, nr);
  EXPECT_EQ(c0, 2);
  EXPECT_EQ(r0, 3);
  EXPECT_EQ(nc, 2);
  EXPECT_EQ(nr, 3);
}

// A table scrolled to its end, on the screen and hidden: shown from the top
// with (1, 1) active, and no callback posted.
TEST_F(GuiTables, ShowFromTopScrollsBackShownOrHidden) {
  const int t = gui::createValueArray(master, 10, 10, 200, 120, 2, 30, 30, 25, "x|y", "*", "");
  gui::defineSelectCallback(t, t + 50000);
  gui::drawWindow(master);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::detail::widgetOf(master)));
  QTableWidget* q = qtable(t);
  for (const bool hidden : {false, true}) {
    q->setVisible(true);
    gui::setActiveCell(t, 2, 30);
    QApplication::processEvents();
    ASSERT_GT(q->verticalScrollBar()->value(), 0);
    q->setVisible(!hidden);
    gui::showTableFromTop(t);
    QApplication::processEvents();
    EXPECT_EQ(gui::pendingActions(), 0) << hidden;
    gui::flushCallbackQueue();
    EXPECT_EQ(q->verticalScrollBar()->value(), 0) << hidden;
    int c = 0, r = 0;
    gui::enqActiveCell(t, c, r);
    EXPECT_EQ(c, 1) << hidden;
    EXPECT_EQ(r, 1) << hidden;
    q->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(q->rowAt(0), 0) << hidden;
  }
}

}  // namespace

// A handle on a table's cells does what the routines that name the table
// do, for a toolkit and a plain table of either kind; a handle of an
// identifier that names no table (none, a label, an erased table) does
// nothing and finds no cell, as those routines do.
TEST_F(GuiTables, CellsHandleDoesWhatTheRoutinesDo) {
  for (const bool plain : {false, true}) {
    gui::setPlainWidgets(plain);
    for (const bool values : {true, false}) {
      SCOPED_TRACE(std::string(plain ? "plain" : "toolkit") + (values ? " value table" : " text table"));
      const int t = values ? gui::createValueArray(master, 10, 60, 280, 190, 2, 5, 30, 25, "a|b", "*123", "")
                           : gui::createTextArray(master, 10, 60, 280, 190, 2, 5, 30, 25, "a|b", "*123", "");
      const gui::TableCells cells(t);
      ASSERT_TRUE(cells.exists());
      cells.setCellValue(1, 1, 2.345f);
      cells.setCellText(2, 1, "Kies");
      gui::setCellValue(t, 1, 2, 7.5f);
      cells.setCellColours(1, 2, 0xC0C0C0, 0x0000FF);
      gui::CellAttribs a;
      cells.enqCellAttribs(1, 2, a);
      EXPECT_EQ(a.background, 0xC0C0C0);
      EXPECT_EQ(a.textColour, 0x0000FF);
      a.decimals = 3;
      cells.setCellAttribs(1, 2, a);
      gui::CellAttribs b;
      gui::enqCellAttribs(t, 1, 2, b);
      EXPECT_EQ(b.decimals, 3);
      for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 2; ++column) {
          float byHandle = -1, byRoutine = -2;
          std::string textByHandle, textByRoutine;
          EXPECT_TRUE(cells.enqCellSetting(column, row, byHandle, textByHandle));
          EXPECT_TRUE(gui::enqCellSetting(t, column, row, byRoutine, textByRoutine));
          EXPECT_EQ(byHandle, byRoutine) << column << "/" << row;
          EXPECT_EQ(textByHandle, textByRoutine) << column << "/" << row;
        }
      float v = 0;
      std::string text;
      ASSERT_TRUE(cells.enqCellSetting(1, 1, v, text));
      EXPECT_EQ(v, 2.345f);
      cells.clearArrayCell(1, 1);
      EXPECT_TRUE(gui::enqCellSetting(t, 1, 1, v, text));
      EXPECT_EQ(text, "");
      EXPECT_EQ(v, 0.0f);
      // Outside the table: nothing found, nothing written.
      EXPECT_FALSE(cells.enqCellSetting(3, 1, v, text));
      cells.setCellValue(1, 6, 1.0f);
      EXPECT_FALSE(gui::enqCellSetting(t, 1, 6, v, text));
    }
    const int erased = gui::createValueArray(master, 10, 60, 280, 190, 2, 5, 30, 25, "a|b", "*123", "");
    gui::eraseWidget(erased);
    for (const int id : {0, erased, gui::createLabel(master, 0, 0, 50, 20, "y"), 99999}) {
      SCOPED_TRACE(id);
      const gui::TableCells none(id);
      EXPECT_FALSE(none.exists());
      none.setCellValue(1, 1, 1.0f);
      none.clearArrayCell(1, 1);
      float v = 5;
      std::string text = "z";
      EXPECT_FALSE(none.enqCellSetting(1, 1, v, text));
      EXPECT_EQ(v, 0.0f);
      EXPECT_EQ(text, "");
      gui::CellAttribs a;
      none.enqCellAttribs(1, 1, a);
      EXPECT_EQ(a.decimals, 0);
    }
  }
  gui::setPlainWidgets(false);
}
