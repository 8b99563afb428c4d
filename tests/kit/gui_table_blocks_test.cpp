// Tables: one callback per user gesture (activation, selection, a finished
// edit), and blocks of cells copied out as texts and back in, with the
// values exact and the list boxes in cells kept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/registry.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"

namespace {

class TableBlocks : public ::testing::Test {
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
  // The callback values queued, in order; the queue is empty afterwards.
  std::vector<int> drain() {
    QApplication::processEvents();
    std::vector<int> values;
    while (gui::pendingActions() > 0) values.push_back(gui::action());
    return values;
  }
  int master = 0;
};

TEST_F(TableBlocks, EachGesturePostsOneCallback) {
  const int t = gui::createValueArray(master, 10, 10, 400, 250, 3, 8, 30, 25, "a|b|c", "*", "");
  const int plain = t, select = t + 50000, change = t + 200000;
  gui::defineCallback(t, plain);
  gui::defineSelectCallback(t, select);
  gui::defineChangeCallback(t, change);
  gui::drawWindow(master);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::detail::widgetOf(master)));
  QTableWidget* q = qtable(t);
  q->setFocus();
  gui::setActiveCell(t, 2, 3);
  drain();

  // Return on a cell not being edited: activation.
  QTest::keyClick(q, Qt::Key_Return);
  EXPECT_EQ(drain(), std::vector<int>{plain});
  EXPECT_EQ(gui::enqActionState().column, 2);
  EXPECT_EQ(gui::enqActionState().row, 3);
  EXPECT_EQ(gui::enqActionState().event, gui::kEventPlain);

  // A click on another cell: selection.
  gui::clearArrayCell(t, 1, 4);
  const QRect cell = q->visualItemRect(q->item(3, 0));
  QTest::mouseClick(q->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(drain(), std::vector<int>{select});

  // A double-click on it: the press selects, the double-click activates.
  QTest::mouseDClick(q->viewport(), Qt::LeftButton, {}, cell.center());
  std::vector<int> values = drain();
  EXPECT_EQ(std::count(values.begin(), values.end(), plain), 1);
  EXPECT_EQ(gui::enqActionState().row, 4);

  // A finished edit: the editor opened by the double-click takes the text and
  // Return commits it: one change, no activation.
  QLineEdit* editor = q->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "7,5");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(drain(), std::vector<int>{change});
  float v = 0;
  std::string s;
  gui::enqCellSetting(t, 1, 4, v, s);
  EXPECT_FLOAT_EQ(v, 7.5f);
}

TEST_F(TableBlocks, BlockGoesOutAndBackInWithListCellsKept) {
  const int t = gui::createValueArray(master, 10, 10, 500, 300, 4, 8, 30, 25, "x|y|Last|z", "*", "");
  gui::defineChangeCallback(t, t + 200000);
  gui::CellAttribs a;
  gui::enqCellAttribs(t, 1, 1, a);
  a.decimals = 2;
  gui::setCellAttribs(t, 0, 0, a);
  // Column 3 holds "ja"/"nein" lists in rows 1 to 4.
  int lists[5] = {};
  for (int r = 1; r <= 4; ++r) {
    lists[r] = gui::createComboBox(master, 0, 0, 60, 22, "");
    gui::setListEntry(lists[r], 1, 1, "ja");
    gui::setListEntry(lists[r], 1, 2, "nein");
    gui::CellAttribs la = a;
    la.widget = lists[r];
    gui::setCellAttribs(t, 3, r, la);
  }
  gui::setCellValue(t, 1, 1, 1.23456f);
  gui::setCellValue(t, 2, 1, -0.5f);
  gui::setCellText(t, 3, 1, "ja");
  gui::setCellValue(t, 1, 2, 1e-7f);
  gui::setCellValue(t, 2, 2, 250000.0f);
  drain();

  // Out: 3 x 2 cells row by row, values exact (not rounded to 2 decimals).
  const std::vector<std::string> block = gui::enqTextArray(t, 1, 1, 3, 2);
  ASSERT_EQ(block.size(), 6u);
  EXPECT_EQ(block[0], "1,23456");
  EXPECT_EQ(block[1], "-0,5");
  EXPECT_EQ(block[2], "ja");
  EXPECT_EQ(block[3], "1e-07");
  EXPECT_EQ(block[4], "250000");
  EXPECT_EQ(block[5], "");  // an empty cell

  // Back in at (1, 3): the same values, nothing reported, lists still attached.
  gui::setCellValue(t, 3, 4, 9.0f);
  gui::setTextArray(t, 1, 3, 3, 2, block);
  EXPECT_EQ(drain(), std::vector<int>{});
  const std::vector<std::string> back{"1,23456", "-0,5", "", "1e-07", "250000", "9"};
  EXPECT_EQ(gui::enqTextArray(t, 1, 3, 3, 2), back);
  float v = 0;
  std::string s;
  gui::enqCellSetting(t, 1, 3, v, s);
  EXPECT_FLOAT_EQ(v, 1.23456f);
  EXPECT_EQ(s, "1,23");  // shown with the cell's decimals
  for (int r = 1; r <= 4; ++r) {
    gui::CellAttribs got;
    gui::enqCellAttribs(t, 3, r, got);
    EXPECT_EQ(got.widget, lists[r]) << r;
    EXPECT_NE(qtable(t)->cellWidget(r - 1, 2), nullptr) << r;
  }
  // "ja" is no number: the value cell (3, 3) kept its value; blanks are no number either.
  gui::setTextArray(t, 2, 5, 2, 1, {"  3,5  ", "   "});
  gui::enqCellSetting(t, 2, 5, v, s);
  EXPECT_FLOAT_EQ(v, 3.5f);
}

TEST_F(TableBlocks, TextTablesAndBlocksReachingBeyondTheTable) {
  const int t = gui::createTextArray(master, 10, 10, 300, 200, 2, 3, 30, 25, "a|b", "*", "");
  gui::setTextArray(t, 2, 2, 2, 2, {cp1252::fromUtf8("Größe   "), "ohne Platz", "x", "y"});
  const std::vector<std::string> out = gui::enqTextArray(t, 1, 2, 3, 3);
  const std::vector<std::string> expected{"", cp1252::fromUtf8("Größe"), "", "", "x", "", "", "", ""};
  EXPECT_EQ(out, expected);
  EXPECT_EQ(gui::enqTextArray(99999, 1, 1, 2, 1), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(gui::enqTextArray(t, 1, 1, 0, 5).empty());
  gui::setTextArray(t, 1, 1, 2, 2, {"nur eins"});  // texts missing at the end: passed over
  EXPECT_EQ(gui::enqTextArray(t, 1, 1, 2, 1), (std::vector<std::string>{"nur eins", ""}));
}

}  // namespace
