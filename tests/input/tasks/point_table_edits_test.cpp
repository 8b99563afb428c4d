// test-timeout: 300
// The point tables (ground line, groundwater line, layer polygons) edited as
// a user does on the sample task with groundwater and loads, through the
// program's real start-up and real mouse and key events: "Pkt. davor einf."
// on any row keeps every point and adds one point of its own, the line's
// switch stays as it was, and the saved task holds the same line; a grey
// spare row takes no typing, and no spare row shows a value.
#include "input/tasks/task_commands_fixture.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <cmath>
#include <cstring>
#include <vector>

#include "input/layers/xk_list_work.h"
#include "kit/gui/tables.h"
#include "model/records/records.h"

namespace tasktest {
namespace {

struct PointTableEditsPt {
  float x, y;
};
using Line = std::vector<PointTableEditsPt>;

// The three kinds of point table: where its line lives and its buttons.
enum class Kind { Ground, Water, Layer };

struct PointTable {
  Kind kind;
  int layer;  // the layer page of a polygon table
  const char* name;
};

int tableOf(const PointTable& t) {
  switch (t.kind) {
    case Kind::Ground: return CallbackWidgetIds.groundLineTable;
    case Kind::Water: return CallbackWidgetIds.waterLineTable;
    case Kind::Layer: return PageWidgetIds.layerPolygonTables[t.layer];
  }
  return 0;
}

int insertButtonOf(const PointTable& t) {
  switch (t.kind) {
    case Kind::Ground: return CallbackWidgetIds.insertGroundPointButton;
    case Kind::Water: return CallbackWidgetIds.insertWaterPointButton;
    case Kind::Layer: return PageWidgetIds.insertLayerPointButtons[t.layer];
  }
  return 0;
}

int deleteButtonOf(const PointTable& t) {
  switch (t.kind) {
    case Kind::Ground: return CallbackWidgetIds.deleteGroundPointButton;
    case Kind::Water: return CallbackWidgetIds.deleteWaterPointButton;
    case Kind::Layer: return PageWidgetIds.deleteLayerPointButtons[t.layer];
  }
  return 0;
}

// The line a table edits, as the task records hold it.
Line lineOf(const PointTable& t) {
  Line l;
  if (t.kind == Kind::Water) {
    for (int j = 1; j <= WaterLines.gwPointCount; ++j) l.push_back({WaterLines.gwX[j], WaterLines.gwY[j]});
    return l;
  }
  const int b = t.kind == Kind::Ground ? 0 : t.layer;
  for (int j = 1; j <= SoilLayers.boundaryPointCount[b]; ++j)
    l.push_back({SoilLayers.boundaryX(b, j), SoilLayers.boundaryY(b, j)});
  return l;
}

::testing::AssertionResult sameLinePointTableEdits(const Line& a, const Line& b) {
  if (a.size() != b.size()) return ::testing::AssertionFailure() << a.size() << " points against " << b.size();
  for (size_t j = 0; j < a.size(); ++j)
    if (a[j].x != b[j].x || a[j].y != b[j].y)
      return ::testing::AssertionFailure() << "point " << j + 1 << ": (" << a[j].x << ", " << a[j].y << ") against ("
                                           << b[j].x << ", " << b[j].y << ")";
  return ::testing::AssertionSuccess();
}

QTableWidget* widgetTable(int id) { return qobject_cast<QTableWidget*>(qt(id)); }

// The page of a point table brought to the front, as a user's clicks on the
// tabs do.
void showPointTablePage(const PointTable& t) {
  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  drain();
  QWidget* table = qt(tableOf(t));
  for (QWidget* w = table; w; w = w->parentWidget()) {
    auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
    if (tabs && tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
  }
  QWidget* window = qt(WidgetIds.masterWindow);
  window->show();
  window->resize(1400, 1000);
  drain();
}

void clickPointTableCell(int id, int column, int row) {
  QTableWidget* t = widgetTable(id);
  ASSERT_NE(t, nullptr);
  t->scrollToItem(t->item(row - 1, column - 1));
  QApplication::processEvents();
  QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                    t->visualItemRect(t->item(row - 1, column - 1)).center());
  drain();
}

void clickPointTableButton(int id) {
  auto* button = qobject_cast<QAbstractButton*>(qt(id));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  drain();
}

std::string cellText(int id, int column, int row) {
  float v = 0;
  std::string text;
  gui::enqCellSetting(id, column, row, v, text);
  return text;
}

float cellValuePointTableEdits(int id, int column, int row) {
  float v = 0;
  std::string text;
  gui::enqCellSetting(id, column, row, v, text);
  return v;
}

// Keys typed into a cell: the cell made current with a click, the text
// typed and Return pressed in whatever took the keys.
void typePointTableKeys(int id, int column, int row, const char* keys) {
  QTableWidget* t = widgetTable(id);
  ASSERT_NE(t, nullptr);
  t->setFocus();
  t->scrollToItem(t->item(row - 1, column - 1));
  t->setCurrentCell(row - 1, column - 1);
  QApplication::processEvents();
  QTest::keyClicks(t, keys);
  if (QWidget* editor = QApplication::focusWidget(); editor && editor != t) QTest::keyClick(editor, Qt::Key_Return);
  drain();
}

std::vector<PointTable> tablesOfTheSample() {
  return {{Kind::Ground, 0, "GOK"}, {Kind::Water, 0, "GW"}, {Kind::Layer, 1, "Schicht 1"},
          {Kind::Layer, 2, "Schicht 2"}};
}

class PointTableEdits : public TaskCommands {
 protected:
  void SetUp() override {
    TaskCommands::SetUp();
    dir_ = folder("punkte");
    path_ = dir_ + "/aufgabe.lmv";
    fs::copy_file(example("schichten-grundwasser-lasten.lmv"), path_, fs::copy_options::overwrite_existing);
    openFromMenu(path_);
    ASSERT_EQ(TaskPaths.taskPath.str(), path_);
    ASSERT_EQ(CalcOptions.groundwaterOn, kYes);
    ASSERT_GE(WaterLines.gwPointCount, 2);
  }
  std::string dir_, path_;
};

// "Pkt. davor einf." on the first row, a middle row and the last row of each
// table: every point stays, in its order, and one new point comes in at the
// row: halfway between its neighbours, or 1 m before the first point at
// its height. No switch of the
// task changes, and the saved task reads back with the same line.
TEST_F(PointTableEdits, InsertingAPointKeepsEveryPointAndEverySwitch) {
  for (const PointTable& t : tablesOfTheSample()) {
    const Line original = lineOf(t);
    ASSERT_GE(original.size(), 2u) << t.name;
    const int n = static_cast<int>(original.size());
    for (int row : {1, 2, n}) {
      SCOPED_TRACE(std::string(t.name) + ", Zeile " + std::to_string(row));
      openFromMenu(path_);
      const Line before = lineOf(t);
      ASSERT_TRUE(sameLinePointTableEdits(before, original));
      const CalcOptionsRecord options = CalcOptions;
      showPointTablePage(t);
      clickPointTableCell(tableOf(t), 1, row);
      clickPointTableButton(insertButtonOf(t));
      const Line after = lineOf(t);
      ASSERT_EQ(after.size(), before.size() + 1);
      for (int j = 0; j < row - 1; ++j) EXPECT_TRUE(sameLinePointTableEdits({after[j]}, {before[j]})) << j + 1;
      for (int j = row - 1; j < n; ++j) EXPECT_TRUE(sameLinePointTableEdits({after[j + 1]}, {before[j]})) << j + 1;
      const PointTableEditsPt added = after[row - 1];
      if (row == 1) {
        EXPECT_FLOAT_EQ(added.x, before[0].x - 1.0f);
        EXPECT_FLOAT_EQ(added.y, before[0].y);
      } else {
        EXPECT_NEAR(added.x, (before[row - 2].x + before[row - 1].x) / 2, 0.005f);
        EXPECT_NEAR(added.y, (before[row - 2].y + before[row - 1].y) / 2, 0.005f);
      }
      // The table shows what the line holds, and nothing below it.
      for (int r = 1; r <= static_cast<int>(after.size()); ++r) {
        EXPECT_FLOAT_EQ(cellValuePointTableEdits(tableOf(t), 1, r), after[r - 1].x) << r;
        EXPECT_FLOAT_EQ(cellValuePointTableEdits(tableOf(t), 2, r), after[r - 1].y) << r;
      }
      for (int r = static_cast<int>(after.size()) + 1; r <= 30; ++r)
        EXPECT_EQ(cellText(tableOf(t), 1, r) + cellText(tableOf(t), 2, r), "") << r;
      EXPECT_EQ(std::memcmp(&options, &CalcOptions, sizeof options), 0);
      // "Listen" shows the groundwater line with all its points.
      if (t.kind == Kind::Water) {
        int shown = 0;
        for (int c = 1; c <= XkListWork.columnCount; ++c)
          if (XkListWork.pointFlags(kXkRowWater, c) == 1) ++shown;
        EXPECT_EQ(shown, static_cast<int>(after.size()));
      }
      post(CallbackWidgetIds.saveTaskIcon);
      openFromMenu(path_);
      EXPECT_TRUE(sameLinePointTableEdits(lineOf(t), after));
      EXPECT_EQ(CalcOptions.groundwaterOn, kYes);
      // Back to the sample for the next case.
      fs::copy_file(example("schichten-grundwasser-lasten.lmv"), path_, fs::copy_options::overwrite_existing);
    }
  }
}

// One undo takes an insertion back whole.
TEST_F(PointTableEdits, OneUndoTakesTheInsertionBack) {
  const PointTable t{Kind::Water, 0, "GW"};
  const Line before = lineOf(t);
  showPointTablePage(t);
  clickPointTableCell(tableOf(t), 1, 1);
  clickPointTableButton(insertButtonOf(t));
  ASSERT_EQ(lineOf(t).size(), before.size() + 1);
  post(CallbackWidgetIds.undoEntry);
  EXPECT_TRUE(sameLinePointTableEdits(lineOf(t), before));
  EXPECT_EQ(CalcOptions.groundwaterOn, kYes);
  for (int r = static_cast<int>(before.size()) + 1; r <= 30; ++r)
    EXPECT_EQ(cellText(tableOf(t), 1, r) + cellText(tableOf(t), 2, r), "") << r;
}

// A point at x = 0 below the first row is a point like any other: the rows
// after it stay in the line.
TEST_F(PointTableEdits, APointAtXZeroInsideTheListCutsNothing) {
  const PointTable t{Kind::Ground, 0, "GOK"};
  const Line before = lineOf(t);
  ASSERT_GE(before.size(), 3u);
  showPointTablePage(t);
  editCell(tableOf(t), 1, 2, "0");
  const Line after = lineOf(t);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[1].x, 0.0f);
  for (size_t j = 2; j < before.size(); ++j) EXPECT_TRUE(sameLinePointTableEdits({after[j]}, {before[j]})) << j + 1;
}

// A ground point inserted left of the edge at x = 0 puts a column x = 0
// inside the "Listen" list; a value typed there afterwards changes that
// value only, and every line keeps its points.
TEST_F(PointTableEdits, TheListKeepsAColumnAtXZeroInside) {
  const PointTable ground{Kind::Ground, 0, "GOK"};
  showPointTablePage(ground);
  clickPointTableCell(tableOf(ground), 1, 1);
  clickPointTableButton(insertButtonOf(ground));
  ASSERT_LT(lineOf(ground)[0].x, 0.0f);
  std::vector<Line> lines;
  for (const PointTable& t : tablesOfTheSample()) lines.push_back(lineOf(t));
  const int xk = CallbackWidgetIds.xkListTable;
  ASSERT_EQ(cellValuePointTableEdits(xk, 2, kXkRowX), 0.0f);
  const float y = cellValuePointTableEdits(xk, 1, kXkRowGround);
  gui::setWidgetStatus(PageWidgetIds.listsPage, 2);
  drain();
  editCell(xk, 1, kXkRowGround, "12,5");
  lines[0][0].y = 12.5f;
  ASSERT_NE(y, 12.5f);
  const std::vector<PointTable> tables = tablesOfTheSample();
  for (size_t k = 0; k < tables.size(); ++k) EXPECT_TRUE(sameLinePointTableEdits(lineOf(tables[k]), lines[k])) << tables[k].name;
}

// Keys typed into a grey spare row of each table do not reach the cell; an
// insertion afterwards brings no point the user could not see.
TEST_F(PointTableEdits, GreySpareRowsTakeNoTyping) {
  for (const PointTable& t : tablesOfTheSample()) {
    SCOPED_TRACE(t.name);
    showPointTablePage(t);
    const Line before = lineOf(t);
    const int spare = static_cast<int>(before.size()) + 2;
    typePointTableKeys(tableOf(t), 1, spare, "20");
    EXPECT_EQ(cellText(tableOf(t), 1, spare), "");
    EXPECT_TRUE(sameLinePointTableEdits(lineOf(t), before));
    QTableWidgetItem* item = widgetTable(tableOf(t))->item(spare - 1, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->flags() & Qt::ItemIsEditable);
    // The first free row takes a value.
    QTableWidgetItem* free = widgetTable(tableOf(t))->item(spare - 2, 0);
    EXPECT_TRUE(free->flags() & Qt::ItemIsEditable);
    clickPointTableCell(tableOf(t), 1, 2);
    clickPointTableButton(insertButtonOf(t));
    const Line after = lineOf(t);
    EXPECT_EQ(after.size(), before.size() + 1);
    for (const PointTableEditsPt& p : after) EXPECT_NE(p.x, 20.0f);
    clickPointTableCell(tableOf(t), 1, 2);
    clickPointTableButton(deleteButtonOf(t));
    EXPECT_TRUE(sameLinePointTableEdits(lineOf(t), before));
  }
}

// After a value typed into the first free row is taken back with undo, and
// after a point is deleted, every row below the line's last point is empty.
TEST_F(PointTableEdits, ASpareRowShowsNothing) {
  const PointTable t{Kind::Water, 0, "GW"};
  showPointTablePage(t);
  const Line before = lineOf(t);
  const int n = static_cast<int>(before.size());
  editCell(tableOf(t), 1, n + 1, "25");
  EXPECT_EQ(lineOf(t).size(), before.size() + 1);
  post(CallbackWidgetIds.undoEntry);
  EXPECT_TRUE(sameLinePointTableEdits(lineOf(t), before));
  for (int r = n + 1; r <= 30; ++r) EXPECT_EQ(cellText(tableOf(t), 1, r) + cellText(tableOf(t), 2, r), "") << r;
  clickPointTableCell(tableOf(t), 1, n);
  clickPointTableButton(deleteButtonOf(t));
  EXPECT_EQ(lineOf(t).size(), before.size() - 1);
  for (int r = n; r <= 30; ++r) EXPECT_EQ(cellText(tableOf(t), 1, r) + cellText(tableOf(t), 2, r), "") << r;
}

// x typed into the first free row, Tab to its y cell and y typed there: the
// new point is (x, y) as typed. The reading after the x cell wrote the y
// cell's 0 into the editor the Tab had already opened, and the typing was
// appended to "0,00" (9 became 0,009, 12.4 a refused "0,0012.4").
TEST_F(PointTableEdits, TheYTypedAfterTabIsTheNewPointsY) {
  struct Case {
    PointTable table;
    const char* x;
    const char* y;
    float wantX, wantY;
  };
  const Case cases[] = {{{Kind::Water, 0, "GW"}, "25", "9", 25.0f, 9.0f},
                        {{Kind::Ground, 0, "GOK"}, "20", "12.4", 20.0f, 12.4f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.table.name);
    openFromMenu(path_);
    showPointTablePage(k.table);
    const Line before = lineOf(k.table);
    const int row = static_cast<int>(before.size()) + 1;
    QTableWidget* t = widgetTable(tableOf(k.table));
    ASSERT_NE(t, nullptr);
    t->setFocus();
    t->scrollToItem(t->item(row - 1, 0));
    t->setCurrentCell(row - 1, 0);
    QApplication::processEvents();
    // The first key opens the cell's editor, the rest go to the editor.
    QTest::keyClick(t, k.x[0]);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, t);
    QTest::keyClicks(editor, k.x + 1);
    QTest::keyClick(editor, Qt::Key_Tab);
    drain();
    QWidget* yEditor = QApplication::focusWidget();
    ASSERT_NE(yEditor, nullptr);
    ASSERT_NE(yEditor, t);
    QTest::keyClicks(yEditor, k.y);
    QTest::keyClick(yEditor, Qt::Key_Return);
    drain();
    const Line after = lineOf(k.table);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(sameLinePointTableEdits({after.back()}, {{k.wantX, k.wantY}}));
    EXPECT_FLOAT_EQ(cellValuePointTableEdits(tableOf(k.table), 2, row), k.wantY);
  }
}

// Rows 1 to count + 1 of a table take typing, every row below is grey and
// takes none.
::testing::AssertionResult shadedFor(int table, int count) {
  QTableWidget* t = widgetTable(table);
  for (int r = 1; r <= 30; ++r) {
    const bool editable = t->item(r - 1, 0)->flags() & Qt::ItemIsEditable;
    if (editable != (r <= count + 1))
      return ::testing::AssertionFailure() << "row " << r << (editable ? " takes" : " refuses") << " typing with "
                                           << count << " points";
  }
  return ::testing::AssertionSuccess();
}

// The groundwater table is shaded after each of its edits: an insertion on
// its first row frees the next row, a deletion greys the row it vacated.
TEST_F(PointTableEdits, TheGroundwaterTableIsShadedAfterEachEdit) {
  const PointTable t{Kind::Water, 0, "GW"};
  showPointTablePage(t);
  ASSERT_TRUE(shadedFor(tableOf(t), WaterLines.gwPointCount));
  clickPointTableCell(tableOf(t), 1, 1);
  clickPointTableButton(insertButtonOf(t));
  EXPECT_TRUE(shadedFor(tableOf(t), WaterLines.gwPointCount));
  while (WaterLines.gwPointCount > 1) {
    SCOPED_TRACE(WaterLines.gwPointCount);
    clickPointTableCell(tableOf(t), 1, WaterLines.gwPointCount);
    clickPointTableButton(deleteButtonOf(t));
    EXPECT_TRUE(shadedFor(tableOf(t), WaterLines.gwPointCount));
  }
}

}  // namespace
}  // namespace tasktest
