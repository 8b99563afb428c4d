// test-timeout: 300
// A row begun by typing into the first empty row of a table, through the
// program's real start-up and real key events: an element row takes the
// selected element's values where nothing was typed, so that it is a whole
// row; every typed row or point is taken back by Ctrl+Z, the task byte for
// byte as before.
#include <QApplication>
#include <QTest>
#include <string>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/task_image.h"
#include "input/tasks/user_actions.h"
#include "model/records/editing_state.h"
#include "model/records/load_tables.h"

namespace tasktest {
namespace {

class TypedFirstRows : public TaskCommands {
 protected:
  void openExample(const std::string& name) {
    const std::string dir = folder("erste-zeile");
    fs::copy_file(example(name), dir + "/" + name, fs::copy_options::overwrite_existing);
    openFromMenu(dir + "/" + name);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/" + name);
  }
  // Ctrl+Z as a user presses it in the widget that has the focus.
  static void pressUndo() {
    QWidget* w = QApplication::focusWidget();
    if (w == nullptr) w = qt(WidgetIds.masterWindow);
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    drain();
  }
  static void expectTask(const taskimage::Image& image) {
    const auto d = taskimage::differences(image, taskimage::current());
    EXPECT_TRUE(d.empty()) << taskimage::describe(d);
  }
};

// 1 typed into "El.Anz." of the first empty row and 30 into its "Höhe": the
// row holds the selected element's width, weight, voids and the inner
// friction coefficient, the page turn raises no box, and two Ctrl+Z give
// the task back. Before, the row held 0 in every other column without a
// word, the page turn raised a box for each of them (which took the Ctrl+Z
// presses), and a calculation refused the task.
TEST_F(TypedFirstRows, AnElementRowBegunByTypingIsWholeAndUndone) {
  openExample("schichten-grundwasser-lasten.lmv");
  const int elements = CallbackWidgetIds.elementRowTable;
  const int rows = WallModel.elementRowCount;
  const int e = WallModel.selectedElement;
  ASSERT_GE(e, 1);
  const taskimage::Image before = taskimage::current();
  ASSERT_TRUE(showPageOf(elements));
  typeIntoTableCell(elements, rows + 1, kRowElementCount, "1");
  typeIntoTableCell(elements, rows + 1, kRowHeight, "30");
  ASSERT_EQ(WallModel.elementRowCount, rows + 1);
  const int r = rows + 1;
  EXPECT_EQ(WallElements.elementRows(r, kRowElementCount), 1.0f);
  EXPECT_EQ(WallElements.elementRows(r, kRowWidth), ElementCatalogue.elementWidth[e]);
  EXPECT_EQ(WallElements.elementRows(r, kRowHeight), 30.0f);
  EXPECT_EQ(WallElements.elementRows(r, kRowWeight), ElementCatalogue.elementWeight[e]);
  EXPECT_EQ(WallElements.elementRows(r, kRowVoidVolume), ElementCatalogue.elementVoidVolume[e]);
  EXPECT_EQ(WallElements.elementRows(r, kRowFriction), WallElements.innerFriction);
  // The table shows what the row holds.
  for (int k = 1; k <= kElementRowValues; ++k)
    EXPECT_EQ(cellValueOf(elements, k, r), WallElements.elementRows(r, k)) << k;
  boxes.clear();
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.elementRowCountEntry));
  EXPECT_TRUE(boxes.empty()) << boxes.front().text;
  pressUndo();
  pressUndo();
  EXPECT_EQ(WallModel.elementRowCount, rows);
  expectTask(before);
}

// A value out of range typed into the first empty row is refused with its
// box and begins no row.
TEST_F(TypedFirstRows, AnOutOfRangeValueBeginsNoRow) {
  openExample("beispiel.lmv");
  const int elements = CallbackWidgetIds.elementRowTable;
  const int rows = WallModel.elementRowCount;
  const taskimage::Image before = taskimage::current();
  ASSERT_TRUE(showPageOf(elements));
  boxes.clear();
  typeIntoTableCell(elements, rows + 1, kRowWidth, "-5");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Eingabefehler");
  EXPECT_EQ(WallModel.elementRowCount, rows);
  for (int k = 1; k <= kElementRowValues; ++k) EXPECT_EQ(cellValueOf(elements, k, rows + 1), 0.0f) << k;
  expectTask(before);
}

// A 0 typed into any column of the first empty row begins no row: it is
// refused with its box as other values out of range are, and the cell
// shows nothing. Before, the cell showed 0,00 and nothing was entered,
// without a word.
TEST_F(TypedFirstRows, AZeroTypedBelowTheListIsRefusedWithItsBox) {
  openExample("beispiel.lmv");
  const int elements = CallbackWidgetIds.elementRowTable;
  const int rows = WallModel.elementRowCount;
  const taskimage::Image before = taskimage::current();
  ASSERT_TRUE(showPageOf(elements));
  for (int k = 1; k <= kElementRowValues; ++k) {
    SCOPED_TRACE(k);
    boxes.clear();
    typeIntoTableCell(elements, rows + 1, k, "0");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Eingabefehler");
    EXPECT_NE(boxes[0].text.find("Elementreihe " + std::to_string(rows + 1)), std::string::npos) << boxes[0].text;
    EXPECT_EQ(WallModel.elementRowCount, rows);
    EXPECT_EQ(cellTextOf(elements, k, rows + 1), "");
    expectTask(before);
  }
}

// The first empty row of every other table of the layered example: a value
// typed there begins a row or point, and one Ctrl+Z takes it back.
TEST_F(TypedFirstRows, CtrlZTakesBackAValueTypedIntoTheFirstEmptyRowOfEveryTable) {
  openExample("schichten-grundwasser-lasten.lmv");
  struct Case {
    const char* name;
    int table;
    int count;
    int column;
    const char* typed;
  };
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const Case cases[] = {
      {"GOK x", c.groundLineTable, SoilLayers.groundLinePointCount, 1, "16"},
      {"GW x", c.waterLineTable, WaterLines.gwPointCount, 1, "16"},
      {"Schicht 1 x", PageWidgetIds.layerPolygonTables[1], SoilLayers.boundaryPointCount[1], 1, "16"},
      {"Koten", c.wallInclinationTable, WallModel.inclinationSectionCount, 1, "12"},
      {"Linienlasten", c.lineLoadTable, LoadTables.lineLoadCount, 1, "12"},
      {"Flaechenlasten", c.surfaceLoadTable, LoadTables.surfaceLoadCount, 1, "12"},
      {"Einzellasten", c.wallPointLoadTable, LoadTables.wallLoadCount, 3, "5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const taskimage::Image before = taskimage::current();
    ASSERT_TRUE(showPageOf(k.table));
    typeIntoTableCell(k.table, k.count + 1, k.column, k.typed);
    EXPECT_FALSE(taskimage::differences(before, taskimage::current()).empty()) << "the typing changed nothing";
    pressUndo();
    expectTask(before);
  }
}

}  // namespace
}  // namespace tasktest
