// Editing the soil layers through the program's real start-up and widgets:
// the ground-line, groundwater and polygon tables with the list end rule,
// the layer pages and the two layer tables of "Listen", inserting and
// deleting layers, copying a polygon, the XK list built and read back, and
// "GOK in Mauer generieren" on the sample tasks (screenshots of the layer
// view before and after). Each action is taken back with one undo step.
// test-timeout: 300
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "input/layers/ground_line_fit.h"
#include "input/layers/layer_editing.h"
#include "input/layers/layer_structure.h"
#include "input/layers/layer_tables.h"
#include "input/layers/layer_widgets.h"
#include "input/layers/xk_list.h"
#include "input/layers/xk_list_work.h"
#include "input/task_commands.h"
#include "input/task_widgets.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/windows.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "model/taskfile/task_file.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "views/input_views.h"
#include "views/system_view.h"
#include "input/started_program.h"

namespace {

struct Box {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8
};

std::vector<Box>& boxes() {
  static std::vector<Box> b;
  return b;
}

std::filesystem::path screenshotDir() {
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
  std::filesystem::create_directories(buildDir / "screenshots");
  return buildDir / "screenshots";
}

struct Pt {
  float x, y;
};
using Line = std::vector<Pt>;

Line boundary(int b) {
  Line l;
  for (int j = 1; j <= SoilLayers.boundaryPointCount[b]; ++j)
    l.push_back({SoilLayers.boundaryX(b, j), SoilLayers.boundaryY(b, j)});
  return l;
}

Line water() {
  Line l;
  for (int j = 1; j <= WaterLines.gwPointCount; ++j) l.push_back({WaterLines.gwX[j], WaterLines.gwY[j]});
  return l;
}

void setBoundary(int b, const Line& l) {
  SoilLayers.boundaryPointCount[b] = static_cast<int>(l.size());
  for (int j = 1; j <= kPolylinePoints; ++j) {
    const bool used = j <= static_cast<int>(l.size());
    SoilLayers.boundaryX(b, j) = used ? l[j - 1].x : 0.0f;
    SoilLayers.boundaryY(b, j) = used ? l[j - 1].y : 0.0f;
  }
}

void setWater(const Line& l) {
  WaterLines.gwPointCount = static_cast<int>(l.size());
  for (int j = 1; j <= kWaterPoints; ++j) {
    const bool used = j <= static_cast<int>(l.size());
    WaterLines.gwX[j] = used ? l[j - 1].x : 0.0f;
    WaterLines.gwY[j] = used ? l[j - 1].y : 0.0f;
  }
  CalcOptions.groundwaterOn = l.empty() ? 2 : 1;
}

::testing::AssertionResult sameLine(const Line& a, const Line& b) {
  if (a.size() != b.size())
    return ::testing::AssertionFailure() << a.size() << " points against " << b.size();
  for (size_t j = 0; j < a.size(); ++j)
    if (a[j].x != b[j].x || a[j].y != b[j].y)
      return ::testing::AssertionFailure() << "point " << j + 1 << ": (" << a[j].x << ", " << a[j].y << ") against ("
                                           << b[j].x << ", " << b[j].y << ")";
  return ::testing::AssertionSuccess();
}

class LayerEditing : public ::testing::Test {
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
    XkListWork = XkListWorkRecord{};
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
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

  // The layer input of the records into the widgets, as a task opens; no
  // undo entry and no change flag afterwards.
  static void showLayers() {
    showLayerInputInWidgets();
    UndoBuffer.entryCount = 0;
    MessageLog.inputModified = 0;
    boxes().clear();
  }

  // Three layers with different names, properties and polygons (layer 2 has
  // two points, layer 3 four).
  static void threeLayers() {
    setBoundary(0, {{0, 10}, {20, 10}});
    setBoundary(1, {{0, 8}, {10, 7.5f}, {20, 8}});
    setBoundary(2, {{0, 6}, {20, 5}});
    setBoundary(3, {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}});
    SoilLayers.layerCount = 3;
    const char* names[] = {"", "Sand", "Kies", "Ton"};
    for (int i = 1; i <= 3; ++i) {
      SoilLayers.layerName[i] = W(names[i]);
      for (int k = 1; k <= kSoilParameters; ++k) SoilLayers.parameters(i, k) = static_cast<float>(10 * i + k);
    }
    setWater({});
  }

  static QTableWidget* table(int id) { return qobject_cast<QTableWidget*>(gui::detail::widgetOf(id)); }

  static void runPending() {
    QApplication::processEvents();
    for (int guard = 0; guard < 50 && gui::pendingActions() > 0; ++guard) runMainLoopPass();
  }

  // Types into a cell as a user does; the table's callbacks then run.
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
    if (*text == '\0')
      QTest::keyClick(editor, Qt::Key_Delete);
    else
      QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    runPending();
  }

  // A click on a cell (its select callback).
  static void clickCell(int id, int column, int row) {
    QTableWidget* t = table(id);
    ASSERT_NE(t, nullptr);
    t->window()->show();
    t->scrollToItem(t->item(row - 1, column - 1));
    QApplication::processEvents();
    const QRect rect = t->visualItemRect(t->item(row - 1, column - 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    runPending();
  }

  // A click on a push button as a user does.
  static void clickButton(int id) {
    auto* button = qobject_cast<QPushButton*>(gui::detail::widgetOf(id));
    ASSERT_NE(button, nullptr);
    button->window()->show();
    QApplication::processEvents();
    button->click();
    runPending();
  }

  static float cellValue(int id, int column, int row) {
    float v = 0;
    std::string t;
    gui::enqCellSetting(id, column, row, v, t);
    return v;
  }
  static std::string cellText(int id, int column, int row) {
    float v = 0;
    std::string t;
    gui::enqCellSetting(id, column, row, v, t);
    return cp1252::toUtf8(t);
  }
  static std::string title(int layer) {
    gui::WidgetInfo info;
    gui::enqWidgetInfo(WidgetIds.layerPages[layer], info);
    return cp1252::toUtf8(info.text);
  }
  static std::string nameEntry(int layer) {
    return cp1252::toUtf8(gui::enqTextSetting(PageWidgetIds.layerNameEntries[layer]));
  }
  static float propertyEntry(int layer, int k) {
    return gui::enqValueSetting(PageWidgetIds.layerPropertyEntries(layer, k));
  }
  static int polygonTable(int layer) { return PageWidgetIds.layerPolygonTables[layer]; }
  // The points a point table shows: up to its last row with a value.
  static Line tableRows(int id) {
    Line l;
    int count = 0;
    for (int row = 1; row <= kPointTableRows; ++row)
      if (cellValue(id, 1, row) != 0.0f || cellValue(id, 2, row) != 0.0f) count = row;
    for (int row = 1; row <= count; ++row) l.push_back({cellValue(id, 1, row), cellValue(id, 2, row)});
    return l;
  }
  // True when rows `first` to 30 of a point table are empty.
  static bool emptyFrom(int id, int first) {
    for (int row = first; row <= kPointTableRows; ++row)
      if (!cellText(id, 1, row).empty() || !cellText(id, 2, row).empty()) return false;
    return true;
  }

  // One undo step: the newest group taken back newest first (widget
  // entries into their widgets, layer entries into the records), then the
  // layer input read again while undo runs.
  static void undoOnce() {
    UndoBufferRecord& u = UndoBuffer;
    ASSERT_GT(u.entryCount, 0);
    const int group = u.entryGroup[u.entryCount];
    for (int n = u.entryCount; n >= 1; --n) {
      if (n != u.entryCount || (group != 0 && u.entryGroup[n] != group)) break;
      const int kind = u.entryKind[n];
      if (kind > 10) {
        restoreLayerUndoEntry(u.entryWidget[n], kind, u.cellCode[n] % 10000, u.cellCode[n] / 10000, u.oldValue[n]);
        u.entryKind[n] = 0;
      } else {
        restoreUndoEntry(n);
      }
      u.entryCount = n - 1;
      if (group == 0) break;
    }
    u.undoRunning = 1;
    readLayerInputPages();
    fillLayerTables(0);
    rebuildXkList(0);
    u.undoRunning = 0;
  }

  static int groupsSince(int firstEntry) {
    int groups = 0, last = -1;
    for (int n = firstEntry; n <= UndoBuffer.entryCount; ++n) {
      if (UndoBuffer.entryGroup[n] != last) ++groups;
      last = UndoBuffer.entryGroup[n];
    }
    return groups;
  }

  gui::BoxHandler previousBox_;
};

// The master window at a readable size with its layout done.
QWidget* shownMasterWindow() {
  QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
  if (!window) return nullptr;
  window->show();
  window->resize(1280, 960);
  QApplication::processEvents();
  while (gui::pendingActions() > 0) runMainLoopPass();  // the layout after the resize
  return window;
}

void saveLayerView(const std::string& file) {
  QWidget* window = shownMasterWindow();
  ASSERT_NE(window, nullptr);
  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  // The first page of the layer tab box is "GOK, GW" with the ground-line table.
  if (auto* tabs = qobject_cast<QTabWidget*>(gui::detail::widgetOf(CallbackWidgetIds.layersTabBox)))
    tabs->setCurrentIndex(0);
  QApplication::processEvents();
  drawLayerView();
  QApplication::processEvents();
  const QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString((screenshotDir() / file).string())));
}

// The page "Listen" with the layer tables and the XK list.
void saveListsPage(const std::string& file) {
  QWidget* window = shownMasterWindow();
  ASSERT_NE(window, nullptr);
  gui::setWidgetStatus(PageWidgetIds.listsPage, 2);
  QApplication::processEvents();
  const QImage shot = window->grab().toImage();
  EXPECT_TRUE(shot.save(QString::fromStdString((screenshotDir() / file).string())));
}

// ---- point tables ----------------------------------------------------------------

TEST_F(LayerEditing, GroundAndWaterTablesEndAtTheirLastPoint) {
  setBoundary(0, {});  // no ground line: the table starts empty
  showLayers();
  const int gok = CallbackWidgetIds.groundLineTable;
  // Five cells filled without a reading; the sixth, typed into the first row
  // (the one an empty table takes typing in), reads them all.
  gui::setCellValue(gok, 1, 1, 0);
  gui::setCellValue(gok, 1, 2, 10);
  gui::setCellValue(gok, 2, 2, 5);
  gui::setCellValue(gok, 1, 3, 20);
  gui::setCellValue(gok, 2, 3, 4);
  typeIntoCell(gok, 2, 1, "5");
  EXPECT_TRUE(sameLine(boundary(0), {{0, 5}, {10, 5}, {20, 4}}));
  EXPECT_EQ(SoilLayers.groundLinePointCount, 3);
  EXPECT_EQ(MessageLog.inputModified, 1);

  // (3, 5), (0, 5), (20, 5): a point at x = 0 below row 1 ends nothing.
  gui::setCellValue(gok, 1, 1, 3);
  gui::setCellValue(gok, 1, 2, 0);
  typeIntoCell(gok, 2, 3, "5");
  EXPECT_TRUE(sameLine(boundary(0), {{3, 5}, {0, 5}, {20, 5}}));
  // A row of two zeros before the last point is a point; after it, none.
  typeIntoCell(gok, 2, 2, "0");
  EXPECT_TRUE(sameLine(boundary(0), {{3, 5}, {0, 0}, {20, 5}}));
  typeIntoCell(gok, 1, 3, "0");
  typeIntoCell(gok, 2, 3, "0");
  EXPECT_TRUE(sameLine(boundary(0), {{3, 5}}));
  EXPECT_TRUE(emptyFrom(gok, 2));

  // A lone point at x = 0 is a point as typed: the groundwater switch
  // follows the table.
  const int gw = CallbackWidgetIds.waterLineTable;
  typeIntoCell(gw, 2, 1, "3");
  EXPECT_TRUE(sameLine(water(), {{0, 3}}));
  EXPECT_EQ(CalcOptions.groundwaterOn, 1);
  typeIntoCell(gw, 1, 1, "4");
  EXPECT_TRUE(sameLine(water(), {{4, 3}}));
  EXPECT_EQ(CalcOptions.groundwaterOn, 1);
  typeIntoCell(gw, 1, 1, "");
  typeIntoCell(gw, 2, 1, "");
  EXPECT_EQ(WaterLines.gwPointCount, 0);
  EXPECT_EQ(CalcOptions.groundwaterOn, 2);
  // Undo of the last edit brings the groundwater line back with its switch.
  typeIntoCell(gw, 1, 1, "6");
  typeIntoCell(gw, 2, 1, "2");
  typeIntoCell(gw, 1, 1, "");
  EXPECT_TRUE(sameLine(water(), {{0, 2}}));
  EXPECT_EQ(cellText(gw, 1, 1), "0,00");
  const int before = UndoBuffer.entryCount;
  typeIntoCell(gw, 2, 1, "");
  EXPECT_EQ(CalcOptions.groundwaterOn, 2);
  EXPECT_EQ(groupsSince(before + 1), 1);
  undoOnce();
  EXPECT_TRUE(sameLine(water(), {{0, 2}}));
  EXPECT_EQ(CalcOptions.groundwaterOn, 1);
}

TEST_F(LayerEditing, PolygonOnAPageBeyondTheLastLayerAddsTheLayersUpToIt) {
  threeLayers();
  showLayers();
  const int t = polygonTable(5);
  // Three cells filled without a reading; the fourth, typed into the first
  // row (the one that takes typing in an empty table), reads all four.
  gui::setCellValue(t, 1, 1, 0);
  gui::setCellValue(t, 1, 2, 20);
  gui::setCellValue(t, 2, 2, -3);
  typeIntoCell(t, 2, 1, "-2");
  EXPECT_EQ(SoilLayers.layerCount, 5);
  EXPECT_TRUE(sameLine(boundary(5), {{0, -2}, {20, -3}}));
  EXPECT_EQ(ProgramControl.currentSelection, 5);
  // The XK list shows the new boundary in the row of layer 5.
  EXPECT_EQ(cellValue(CallbackWidgetIds.xkListTable, 1, kXkFirstBoundaryRow + 4), -2.0f);
  // The four cells were read in one go: one undo takes them and the added
  // layers back.
  undoOnce();
  EXPECT_EQ(SoilLayers.layerCount, 3);
  EXPECT_EQ(SoilLayers.boundaryPointCount[5], 0);
  EXPECT_TRUE(tableRows(t).empty());
}

TEST_F(LayerEditing, PointButtonsOfAPolygonTableMoveTheRowsAndTheBoundaryFollows) {
  threeLayers();
  showLayers();
  const int t = polygonTable(3);
  clickCell(t, 1, 2);
  clickButton(PageWidgetIds.deleteLayerPointButtons[3]);
  EXPECT_TRUE(sameLine(boundary(3), {{0, 3}, {15, 2}, {20, 1}}));
  EXPECT_TRUE(emptyFrom(t, 4));
  // The XK list no longer has the column x = 5 (no other line has a point there).
  for (int c = 1; c <= XkListWork.columnCount; ++c) EXPECT_NE(cellValue(CallbackWidgetIds.xkListTable, c, kXkRowX), 5.0f);
  // No value of the list before the deletion is left to be read back as a point.
  for (int c = XkListWork.columnCount + 1; c <= kXkColumns; ++c)
    for (int r = 1; r <= kXkRows; ++r) ASSERT_EQ(cellText(CallbackWidgetIds.xkListTable, c, r), "") << c << ", " << r;
  const int entries = UndoBuffer.entryCount;
  clickCell(CallbackWidgetIds.xkListTable, 1, kXkFirstBoundaryRow + 2);
  EXPECT_TRUE(sameLine(boundary(3), {{0, 3}, {15, 2}, {20, 1}}));
  EXPECT_TRUE(sameLine(boundary(1), {{0, 8}, {10, 7.5f}, {20, 8}}));
  EXPECT_EQ(UndoBuffer.entryCount, entries);
  undoOnce();
  EXPECT_TRUE(sameLine(boundary(3), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));

  clickCell(t, 1, 3);
  clickButton(PageWidgetIds.insertLayerPointButtons[3]);
  EXPECT_EQ(SoilLayers.boundaryPointCount[3], 5);
  EXPECT_TRUE(sameLine(tableRows(t), boundary(3)));
}

// ---- inserting and deleting layers ------------------------------------------------------

TEST_F(LayerEditing, InsertBeforeLayerTwoOfThreeMovesPagesWithoutStaleRows) {
  threeLayers();
  showLayers();
  clickButton(PageWidgetIds.layerPageInsertButtons[2]);
  ASSERT_TRUE(boxes().empty());
  EXPECT_EQ(SoilLayers.layerCount, 4);
  EXPECT_TRUE(sameLine(boundary(2), {{0, 6}, {20, 5}}));
  EXPECT_TRUE(sameLine(boundary(3), {{0, 6}, {20, 5}}));
  EXPECT_TRUE(sameLine(boundary(4), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));
  // Pages 3 and 4 show the old layers 2 and 3; page 3's table had four rows.
  EXPECT_EQ(title(3), "Kies");
  EXPECT_EQ(title(4), "Ton");
  EXPECT_EQ(nameEntry(3), "Kies");
  EXPECT_FLOAT_EQ(propertyEntry(3, 7), 27.0f);
  EXPECT_FLOAT_EQ(propertyEntry(4, 1), 31.0f);
  EXPECT_TRUE(sameLine(tableRows(polygonTable(3)), {{0, 6}, {20, 5}}));
  EXPECT_TRUE(emptyFrom(polygonTable(3), 3));
  EXPECT_TRUE(sameLine(tableRows(polygonTable(4)), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));
  EXPECT_TRUE(emptyFrom(polygonTable(4), 5));
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 4), "Ton");
  EXPECT_FLOAT_EQ(cellValue(CallbackWidgetIds.layerPropertyTable, 2, 3), 22.0f);

  undoOnce();
  EXPECT_EQ(SoilLayers.layerCount, 3);
  EXPECT_TRUE(sameLine(boundary(3), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));
  EXPECT_EQ(SoilLayers.layerName[3].str(), "Ton");
  EXPECT_FLOAT_EQ(SoilLayers.parameters(3, 1), 31.0f);
  EXPECT_TRUE(sameLine(tableRows(polygonTable(3)), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));
  EXPECT_EQ(title(3), "Ton");
}

TEST_F(LayerEditing, InsertWithTwentyLayersIsRefusedAlsoFromTheListsPage) {
  for (int i = 1; i <= kLayerCapacity; ++i) {
    setBoundary(i, {{0, 10.0f - i * 0.5f}, {20, 10.0f - i * 0.5f}});
    SoilLayers.layerName[i] = "S";
  }
  setBoundary(0, {{0, 10}, {20, 10}});
  SoilLayers.layerCount = kLayerCapacity;
  showLayers();
  clickButton(PageWidgetIds.layerPageInsertButtons[4]);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Fehler beim Schicht einfügen");
  EXPECT_EQ(boxes()[0].text, "Die maximale Anzahl der Schichten wird bereits verwendet.");
  EXPECT_EQ(SoilLayers.layerCount, kLayerCapacity);
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  boxes().clear();
  clickCell(CallbackWidgetIds.layerNameTable, 1, 3);
  EXPECT_EQ(ProgramControl.currentSelection, 3);
  clickButton(CallbackWidgetIds.insertLayerButton);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "Die maximale Anzahl der Schichten wird bereits verwendet.");
  EXPECT_EQ(SoilLayers.layerCount, kLayerCapacity);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
}

TEST_F(LayerEditing, DeletingTheOnlyLayerAndOneUndoBringsItBack) {
  setBoundary(0, {{0, 10}, {20, 10}});
  setBoundary(1, {{0, 4}, {8, 3.5f}, {20, 4}});
  SoilLayers.layerName[1] = W("Schluff");
  for (int k = 1; k <= kSoilParameters; ++k) SoilLayers.parameters(1, k) = static_cast<float>(k + 0.25);
  SoilLayers.layerCount = 1;
  showLayers();
  ASSERT_EQ(title(1), "Schluff");

  clickButton(PageWidgetIds.layerPageDeleteButtons[1]);
  ASSERT_TRUE(boxes().empty());
  EXPECT_EQ(SoilLayers.layerCount, 0);
  EXPECT_EQ(SoilLayers.boundaryPointCount[1], 0);
  EXPECT_EQ(title(1), " 1");
  EXPECT_EQ(nameEntry(1), "");
  for (int k = 1; k <= kSoilParameters; ++k) EXPECT_EQ(propertyEntry(1, k), 0.0f);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(cellValue(polygonTable(1), 1, row), 0.0f);
    EXPECT_EQ(cellValue(polygonTable(1), 2, row), 0.0f);
  }
  // The structural entries close the group: 15 among the widgets, 14 and 13 last.
  const int n = UndoBuffer.entryCount;
  ASSERT_GE(n, 3);
  EXPECT_EQ(UndoBuffer.entryKind[n], kUndoLayerCount);
  EXPECT_EQ(UndoBuffer.oldValue[n], 1.0f);
  EXPECT_EQ(UndoBuffer.entryKind[n - 1], kUndoLastBoundary);
  EXPECT_EQ(UndoBuffer.oldValue[n - 1], 3.0f);
  EXPECT_EQ(groupsSince(1), 1);

  undoOnce();
  EXPECT_EQ(SoilLayers.layerCount, 1);
  EXPECT_TRUE(sameLine(boundary(1), {{0, 4}, {8, 3.5f}, {20, 4}}));
  EXPECT_EQ(SoilLayers.layerName[1].str(), "Schluff");
  EXPECT_FLOAT_EQ(SoilLayers.parameters(1, 7), 7.25f);
  EXPECT_EQ(title(1), "Schluff");
  EXPECT_EQ(nameEntry(1), "Schluff");
  EXPECT_FLOAT_EQ(propertyEntry(1, 4), 4.25f);
  EXPECT_EQ(UndoBuffer.entryCount, 0);
}

TEST_F(LayerEditing, DeletingTheLastLayerOnlyEmptiesIt) {
  threeLayers();
  showLayers();
  clickButton(PageWidgetIds.layerPageDeleteButtons[3]);
  EXPECT_EQ(SoilLayers.layerCount, 2);
  EXPECT_TRUE(sameLine(boundary(1), {{0, 8}, {10, 7.5f}, {20, 8}}));
  EXPECT_TRUE(sameLine(boundary(2), {{0, 6}, {20, 5}}));
  EXPECT_EQ(SoilLayers.boundaryPointCount[3], 0);
  EXPECT_EQ(title(2), "Kies");
  EXPECT_EQ(title(3), " 3");
  // The layer tables no longer show the deleted layer.
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 3), "");
  EXPECT_EQ(cellText(CallbackWidgetIds.layerPropertyTable, 1, 3), "");
}

TEST_F(LayerEditing, DeleteInTheMiddleMovesTheLayersUpAndUndoes) {
  threeLayers();
  showLayers();
  clickButton(PageWidgetIds.layerPageDeleteButtons[1]);
  EXPECT_EQ(SoilLayers.layerCount, 2);
  EXPECT_EQ(title(1), "Kies");
  EXPECT_EQ(title(2), "Ton");
  EXPECT_TRUE(sameLine(tableRows(polygonTable(1)), {{0, 6}, {20, 5}}));
  EXPECT_TRUE(sameLine(tableRows(polygonTable(2)), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));
  undoOnce();
  EXPECT_EQ(SoilLayers.layerCount, 3);
  EXPECT_EQ(title(1), "Sand");
  EXPECT_EQ(title(3), "Ton");
  EXPECT_TRUE(sameLine(boundary(1), {{0, 8}, {10, 7.5f}, {20, 8}}));
  EXPECT_TRUE(sameLine(boundary(3), {{0, 3}, {5, 2.5f}, {15, 2}, {20, 1}}));
  EXPECT_TRUE(sameLine(tableRows(polygonTable(2)), {{0, 6}, {20, 5}}));
}

TEST_F(LayerEditing, DeleteFromTheListsPageActsOnTheClickedRow) {
  threeLayers();
  showLayers();
  clickCell(CallbackWidgetIds.layerPropertyTable, 3, 2);
  EXPECT_EQ(ProgramControl.currentSelection, 2);
  clickButton(CallbackWidgetIds.deleteLayerButton);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(SoilLayers.layerCount, 2);
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 2), "Ton");
  EXPECT_FLOAT_EQ(cellValue(CallbackWidgetIds.layerPropertyTable, 1, 2), 31.0f);
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 3), "");
  EXPECT_EQ(cellText(CallbackWidgetIds.layerPropertyTable, 1, 3), "");
  EXPECT_EQ(title(2), "Ton");
}

// A name typed on the page of a layer not made yet is no part of the task
// (it has three layers, "Listen" shows three), and the page keeps it: the
// first point on the page makes the layer with that name.
TEST_F(LayerEditing, ANameTypedOnAPageWithoutPolygonWaitsForItsLayer) {
  threeLayers();
  showLayers();
  const int entry = PageWidgetIds.layerNameEntries[4];
  gui::setTextSetting(entry, "Fels");
  gui::postCallbackWithState(entry, gui::ActionState{});
  runPending();
  EXPECT_EQ(SoilLayers.layerCount, 3);
  EXPECT_EQ(nameEntry(4), "Fels");
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 4), "");
  typeIntoCell(polygonTable(4), 1, 1, "2");
  EXPECT_EQ(SoilLayers.layerCount, 4);
  EXPECT_EQ(SoilLayers.layerName[4].trimmed(), "Fels");
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 4), "Fels");
  EXPECT_EQ(title(4), "Fels");
}

TEST_F(LayerEditing, APressAboveTheLayerCountIsRefused) {
  threeLayers();
  showLayers();
  for (int button : {PageWidgetIds.layerPageDeleteButtons[5], PageWidgetIds.layerPageInsertButtons[4]}) {
    boxes().clear();
    clickButton(button);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Es muss zuerst ein Element angeklickt werden,||das einer Schicht zugeordnet werden kann");
    EXPECT_EQ(SoilLayers.layerCount, 3);
    EXPECT_EQ(UndoBuffer.entryCount, 0);
  }
}

TEST_F(LayerEditing, BlankNamesShowTheLayerNumberAsTitle) {
  for (int i = 1; i <= 12; ++i) {
    setBoundary(i, {{0, 10.0f - i * 0.5f}, {20, 10.0f - i * 0.5f}});
    SoilLayers.layerName[i] = "Lage";
  }
  setBoundary(0, {{0, 10}, {20, 10}});
  SoilLayers.layerCount = 12;
  showLayers();
  ASSERT_EQ(title(7), "Lage");
  // Blanked on the page, in the name table, and after a delete.
  QTest::keyClick(gui::detail::widgetOf(PageWidgetIds.layerNameEntries[7]), Qt::Key_A, Qt::ControlModifier);
  gui::setTextSetting(PageWidgetIds.layerNameEntries[7], "");
  gui::postCallbackWithState(PageWidgetIds.layerNameEntries[7], gui::ActionState{});
  runPending();
  EXPECT_EQ(title(7), " 7");
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 7), "");
  EXPECT_EQ(ProgramControl.currentSelection, -1);
  typeIntoCell(CallbackWidgetIds.layerNameTable, 1, 12, " ");
  EXPECT_EQ(title(12), "12");
  EXPECT_EQ(nameEntry(12), "");
  undoOnce();
  EXPECT_EQ(title(12), "Lage");
  EXPECT_EQ(nameEntry(12), "Lage");
}

TEST_F(LayerEditing, EsEditedInThePropertyTableReachesThePage) {
  threeLayers();
  showLayers();
  typeIntoCell(CallbackWidgetIds.layerPropertyTable, 7, 2, "45000");
  EXPECT_FLOAT_EQ(SoilLayers.parameters(2, kSoilEs), 45000.0f);
  EXPECT_FLOAT_EQ(propertyEntry(2, 7), 45000.0f);
  EXPECT_EQ(ProgramControl.currentSelection, 2);
  undoOnce();
  EXPECT_FLOAT_EQ(SoilLayers.parameters(2, kSoilEs), 27.0f);
  EXPECT_FLOAT_EQ(propertyEntry(2, 7), 27.0f);
  EXPECT_FLOAT_EQ(cellValue(CallbackWidgetIds.layerPropertyTable, 7, 2), 27.0f);
}

TEST_F(LayerEditing, TheGroundwaterRowOfTheXkListDrawsTheWaterViewAndChoosesNoLayer) {
  threeLayers();
  setWater({{0, 7}, {20, 6}});
  showLayers();
  clickCell(CallbackWidgetIds.xkListTable, 1, kXkRowWater);
  EXPECT_EQ(ProgramControl.currentView, kGroundwaterView);
  EXPECT_EQ(ProgramControl.currentSelection, -1);
  clickButton(CallbackWidgetIds.deleteLayerButton);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Fehler beim Schicht löschen");
  EXPECT_EQ(SoilLayers.layerCount, 3);
  // The row of layer 2 chooses layer 2 for the "Listen" buttons.
  boxes().clear();
  clickCell(CallbackWidgetIds.xkListTable, 1, kXkFirstBoundaryRow + 1);
  EXPECT_EQ(ProgramControl.currentSelection, 2);
  EXPECT_EQ(ProgramControl.currentView, kLayerView);
  clickButton(CallbackWidgetIds.insertLayerButton);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(SoilLayers.layerCount, 4);
  EXPECT_EQ(cellText(CallbackWidgetIds.layerNameTable, 1, 3), "Kies");
}

// ---- copying a polygon -----------------------------------------------------------

TEST_F(LayerEditing, CopyingAFivePointPolygonOverTenAndItsUndo) {
  threeLayers();
  Line five, ten;
  for (int j = 0; j < 5; ++j) five.push_back({j * 5.0f, 6.0f - j * 0.1f});
  for (int j = 0; j < 10; ++j) ten.push_back({j * 2.0f, 3.0f - j * 0.05f});
  setBoundary(2, five);
  setBoundary(3, ten);
  showLayers();
  clickButton(PageWidgetIds.copyLayerPolygonButtons[3]);
  EXPECT_TRUE(sameLine(boundary(3), five));
  EXPECT_TRUE(sameLine(tableRows(polygonTable(3)), five));
  EXPECT_TRUE(emptyFrom(polygonTable(3), 6));
  EXPECT_EQ(groupsSince(1), 1);
  bool kind17 = false;
  for (int n = 1; n <= UndoBuffer.entryCount; ++n)
    if (UndoBuffer.entryKind[n] == kUndoBoundaryCount) {
      kind17 = true;
      EXPECT_EQ(UndoBuffer.cellCode[n] / 10000, 3);
      EXPECT_EQ(UndoBuffer.oldValue[n], 10.0f);
    }
  EXPECT_TRUE(kind17);
  undoOnce();
  EXPECT_TRUE(sameLine(boundary(3), ten));
  EXPECT_TRUE(sameLine(tableRows(polygonTable(3)), ten));

  // Page 1 copies the ground line.
  clickButton(PageWidgetIds.copyLayerPolygonButtons[1]);
  EXPECT_TRUE(sameLine(boundary(1), {{0, 10}, {20, 10}}));
}

// ---- the XK list -------------------------------------------------------------------

TEST_F(LayerEditing, XkListColumnsFlagsAndTypingIntoAnEmptyCell) {
  setBoundary(0, {{0, 10}, {10, 10}, {20, 9}});
  setBoundary(1, {{0, 5}, {15, 4}, {20, 5}});
  SoilLayers.layerCount = 1;
  setWater({});
  showLayers();
  const int xk = CallbackWidgetIds.xkListTable;
  ASSERT_EQ(XkListWork.columnCount, 4);
  const float xs[] = {0, 10, 15, 20};
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(cellValue(xk, c, kXkRowX), xs[c - 1]);
  EXPECT_EQ(cellText(xk, 5, kXkRowX), "");
  for (int c : {1, 2, 4}) EXPECT_NE(cellText(xk, c, kXkRowGround), "");
  EXPECT_EQ(cellText(xk, 3, kXkRowGround), "");
  for (int c : {1, 3, 4}) EXPECT_NE(cellText(xk, c, kXkFirstBoundaryRow), "");
  EXPECT_EQ(cellText(xk, 2, kXkFirstBoundaryRow), "");
  EXPECT_EQ(cellText(xk, 1, kXkRowWater), "");

  typeIntoCell(xk, 3, kXkRowGround, "9,5");
  EXPECT_TRUE(sameLine(boundary(0), {{0, 10}, {10, 10}, {15, 9.5f}, {20, 9}}));
  EXPECT_TRUE(sameLine(tableRows(CallbackWidgetIds.groundLineTable), boundary(0)));
  EXPECT_EQ(WaterLines.gwPointCount, 0);  // an empty row leaves no groundwater
  EXPECT_EQ(CalcOptions.groundwaterOn, 2);
  undoOnce();
  EXPECT_TRUE(sameLine(boundary(0), {{0, 10}, {10, 10}, {20, 9}}));

  // Clearing a flagged cell keeps the point with y = 0; an unflagged one adds none.
  typeIntoCell(xk, 2, kXkRowGround, "");
  EXPECT_TRUE(sameLine(boundary(0), {{0, 10}, {10, 0}, {20, 9}}));
  typeIntoCell(xk, 2, kXkFirstBoundaryRow, "");
  EXPECT_TRUE(sameLine(boundary(1), {{0, 5}, {15, 4}, {20, 5}}));
}

TEST_F(LayerEditing, XkListValuesDifferingInTheLastBitGetColumnsOfTheirOwn) {
  const float x = 10.0f;
  const float next = std::nextafter(x, 20.0f);
  setBoundary(0, {{0, 10}, {x, 10}, {20, 10}});
  setBoundary(1, {{0, 5}, {next, 5}, {20, 5}});
  SoilLayers.layerCount = 1;
  showLayers();
  EXPECT_EQ(XkListWork.columnCount, 4);
}

TEST_F(LayerEditing, SampleTasksXkListReadBackUnchangedWithoutUndoEntry) {
  for (const char* name : {"beispiel.lmv", "schichten-grundwasser-lasten.lmv"}) {
    SCOPED_TRACE(name);
    TaskPaths.taskPath = testenv::sourceDir() + "examples/" + name;
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, 0);
    showLayers();
    std::vector<Line> before;
    for (int b = 0; b <= SoilLayers.layerCount; ++b) before.push_back(boundary(b));
    const Line waterBefore = water();
    const int columns = XkListWork.columnCount;
    ASSERT_GT(columns, 1);
    // A click into the list reads it back.
    clickCell(CallbackWidgetIds.xkListTable, 2, kXkRowGround);
    EXPECT_EQ(ProgramControl.currentSelection, 0);
    EXPECT_EQ(UndoBuffer.entryCount, 0);
    EXPECT_EQ(MessageLog.inputModified, 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(XkListWork.columnCount, columns);
    for (int b = 0; b <= SoilLayers.layerCount; ++b) EXPECT_TRUE(sameLine(boundary(b), before[b])) << "boundary " << b;
    EXPECT_TRUE(sameLine(water(), waterBefore));
    if (std::string(name) == "schichten-grundwasser-lasten.lmv") saveListsPage("layeredit_lists_schichten.png");
  }
}

TEST_F(LayerEditing, NinetyNineFullColumnsReadAsNinetyNine) {
  // Every line runs from x = 0 to x = 29.5 (the list gives each line both
  // ends); 30 + 28 + 28 + 13 distinct x.
  Line ground, first, second, wet;
  for (int j = 0; j <= 28; ++j) ground.push_back({j * 1.0f, 10});
  ground.push_back({29.5f, 10});
  first.push_back({0, 5});
  second.push_back({0, 2});
  wet.push_back({0, 8});
  for (int j = 0; j < 28; ++j) {
    first.push_back({j * 1.0f + 0.25f, 5});
    second.push_back({j * 1.0f + 0.5f, 2});
  }
  for (int j = 0; j < 13; ++j) wet.push_back({j * 1.0f + 0.75f, 8});
  first.push_back({29.5f, 5});
  second.push_back({29.5f, 2});
  wet.push_back({29.5f, 8});
  setBoundary(0, ground);
  setBoundary(1, first);
  setBoundary(2, second);
  SoilLayers.layerCount = 2;
  setWater(wet);
  showLayers();
  ASSERT_EQ(XkListWork.columnCount, 99);
  ASSERT_EQ(XkListWork.incomplete, 0);
  readXkList();
  EXPECT_EQ(UndoBuffer.entryCount, 0);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(sameLine(water(), wet));
  EXPECT_EQ(SoilLayers.boundaryPointCount[0], 30);

  // One x more: the list is incomplete and not read back.
  wet.insert(wet.end() - 1, {28.75f, 8});
  setWater(wet);
  showLayerInputInWidgets();
  EXPECT_EQ(XkListWork.incomplete, 1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "XK-Liste");
  boxes().clear();
  typeIntoCell(CallbackWidgetIds.xkListTable, 2, kXkRowGround, "11");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_TRUE(sameLine(boundary(0), ground));
  EXPECT_EQ(cellValue(CallbackWidgetIds.xkListTable, 2, kXkRowGround), 0.0f);  // the list shows the lines again
}

TEST_F(LayerEditing, AGroundwaterLineAtOrBelowZeroIsRemovedWithItsBox) {
  threeLayers();
  setWater({{0, 4}, {20, 3}});
  showLayers();
  const int xk = CallbackWidgetIds.xkListTable;
  typeIntoCell(xk, 1, kXkRowWater, "0");
  EXPECT_EQ(CalcOptions.groundwaterOn, 1);
  typeIntoCell(xk, XkListWork.columnCount, kXkRowWater, "-0,5");
  EXPECT_EQ(WaterLines.gwPointCount, 0);
  EXPECT_EQ(CalcOptions.groundwaterOn, 2);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Grundwasserlinie");
  EXPECT_TRUE(tableRows(CallbackWidgetIds.waterLineTable).empty());
  undoOnce();
  EXPECT_EQ(CalcOptions.groundwaterOn, 1);
  EXPECT_TRUE(sameLine(water(), {{0, 0}, {20, 3}}));
}

// ---- GOK in Mauer generieren -----------------------------------------------------------

TEST_F(LayerEditing, StraightBoundaryPointsAreDroppedWithinAMillimetre) {
  setBoundary(1, {{0, 1}, {5, 1.0005f}, {10, 1}});
  dropStraightBoundaryPoints(1);
  EXPECT_TRUE(sameLine(boundary(1), {{0, 1}, {10, 1}}));
  setBoundary(1, {{0, 1}, {5, 1.002f}, {10, 1}});
  dropStraightBoundaryPoints(1);
  EXPECT_EQ(SoilLayers.boundaryPointCount[1], 3);
}

TEST_F(LayerEditing, FitOnTheSampleTasksThreadsTheGroundLineThroughTheWall) {
  const struct {
    const char* task;
    const char* stem;
  } kTasks[] = {{"beispiel.lmv", "layeredit_fit_beispiel"},
                {"schichten-grundwasser-lasten.lmv", "layeredit_fit_schichten"}};
  for (const auto& t : kTasks) {
    SCOPED_TRACE(t.task);
    TaskPaths.taskPath = testenv::sourceDir() + "examples/" + t.task;
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, 0);
    showLayers();
    const Line before = boundary(0);
    saveLayerView(std::string(t.stem) + "_before.png");
    clickButton(CallbackWidgetIds.fitGroundLineButton);
    EXPECT_TRUE(boxes().empty()) << (boxes().empty() ? "" : boxes()[0].text);
    saveLayerView(std::string(t.stem) + "_after.png");
    const Line after = boundary(0);
    // The new line runs from the first ground point to the last, passes the
    // top of the earth-side face and keeps its points in the table.
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after.front().x, before.front().x);
    EXPECT_EQ(after.back().x, before.back().x);
    bool passesTop = false;
    for (const Pt& p : after) passesTop = passesTop || (p.x == GroundPoints.outlineX[1] && p.y == GroundPoints.outlineY[1]);
    EXPECT_TRUE(passesTop);
    for (size_t j = 1; j < after.size(); ++j) EXPECT_LT(after[j - 1].x, after[j].x) << "point " << j;
    EXPECT_TRUE(sameLine(tableRows(CallbackWidgetIds.groundLineTable), after));
    EXPECT_EQ(SoilLayers.groundLinePointCount, static_cast<int>(after.size()));
    EXPECT_EQ(groupsSince(1), 1);
    undoOnce();
    EXPECT_TRUE(sameLine(boundary(0), before));
  }
}

// A wall worked by hand: foundation from x = 8 to 10 (base at y = 10, top at
// 10.5), element row 1 with its front at x = 8.5 up to y = 11, row 2 at
// x = 8.8 up to y = 12, the earth side at x = 10.
//   outline 1 (10, 12), 2 (10, 11), F = 3 (10, 10), L = 4 (8, 10),
//   5 (8, 10.5), 6 (8.5, 10.5), 7 (8.5, 11), 8 (8.8, 11), 9 (8.8, 12).
void setHandWall(int sections) {
  fixture::setOutline("(10 12, 10 11, 10 10, 8 10, 8 10.5, 8.5 10.5, 8.5 11, 8.8 11, 8.8 12)", 3, 4);
  WallElements.referenceX = 10.0f;
  WallElements.elementOffset = 50.0f;    // cm
  WallElements.foundationHeight = 50.0f; // cm
  WallElements.elementRows(1, kRowWidth) = 60.0f;
  WallElements.elementRows(2, kRowWidth) = 40.0f;
  WallModel.inclinationSectionCount = sections;
  WallElements.sectionElevation[1] = 10.5f;
  WallElements.sectionAngle[1] = 10.0f;
  WallElements.sectionElevation[2] = 11.5f;
  WallElements.sectionAngle[2] = 0.0f;
}

TEST_F(LayerEditing, FitAgainstAWallWorkedByHand) {
  // Ground in front at 10.8 lies on the front face of row 1 (segment 6-7):
  // P = ((8.5 + 8.5) / 2 + 60 / 200, 10.8) = (8.8, 10.8); the line goes on
  // to the top of the earth side (10, 12) and the ground behind.
  setBoundary(0, {{0, 10.8f}, {7, 10.8f}, {12, 12}, {20, 12}});
  setBoundary(1, {{0, 1}, {5, 1.0005f}, {10, 1}});
  SoilLayers.layerCount = 1;
  showLayers();
  setHandWall(1);
  fitGroundLinesToWall();
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(sameLine(boundary(0), {{0, 10.8f}, {7, 10.8f}, {8.8f, 10.8f}, {10, 12}, {12, 12}, {20, 12}}));
  EXPECT_TRUE(sameLine(tableRows(CallbackWidgetIds.groundLineTable), boundary(0)));
  // The boundary loses its point within a millimetre of the straight line.
  EXPECT_TRUE(sameLine(boundary(1), {{0, 1}, {10, 1}}));
  EXPECT_TRUE(sameLine(tableRows(polygonTable(1)), {{0, 1}, {10, 1}}));
  EXPECT_TRUE(emptyFrom(polygonTable(1), 3));

  // A second section at 11.5 where the wall flattens (10 to 0 degrees): the
  // back face holds 11.5 on segment 1-2 (x 10), the front face on segment 8-9
  // (x 8.8): the point (9.4, 11.5).
  setBoundary(0, {{0, 10.8f}, {7, 10.8f}, {12, 12}, {20, 12}});
  showLayers();
  setHandWall(2);
  fitGroundLinesToWall();
  const Line expected = {{0, 10.8f}, {7, 10.8f}, {8.8f, 10.8f}, {9.4f, 11.5f}, {10, 12}, {12, 12}, {20, 12}};
  const Line got = boundary(0);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t j = 0; j < got.size(); ++j) {
    EXPECT_NEAR(got[j].x, expected[j].x, 1e-5) << "point " << j + 1;
    EXPECT_NEAR(got[j].y, expected[j].y, 1e-5) << "point " << j + 1;
  }

  // Ground in front below the foundation top (10.2 < 10.5): P above the
  // foundation, x = 10 - 50/100 - 60/400 = 9.35, y = 10 + 50/100 = 10.5.
  setBoundary(0, {{0, 10.2f}, {7, 10.2f}, {12, 12}, {20, 12}});
  showLayers();
  setHandWall(1);
  fitGroundLinesToWall();
  EXPECT_TRUE(sameLine(boundary(0), {{0, 10.2f}, {7, 10.2f}, {9.35f, 10.5f}, {10, 12}, {12, 12}, {20, 12}}));
}

TEST_F(LayerEditing, FitIsRefusedWithoutGroundOnBothSidesOrWithoutAnEntryPoint) {
  TaskPaths.taskPath = testenv::sourceDir() + "examples/beispiel.lmv";
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, 0);
  const float top = GroundPoints.outlineX[1];
  // Ground points only behind the wall.
  setBoundary(0, {{top + 1, 10}, {top + 5, 10}});
  showLayers();
  clickButton(CallbackWidgetIds.fitGroundLineButton);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Fehler bei GOK-Punkten");
  EXPECT_EQ(boxes()[0].text,
            "Es muss zumindest links vor der Mauer und rechts nach der Mauer ein GOK-Punkt vorhanden sein.");
  EXPECT_TRUE(sameLine(boundary(0), {{top + 1, 10}, {top + 5, 10}}));
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  // The ground in front above every front-face segment: no entry point.
  float highest = -1e9f;
  for (int k = 1; k <= WallModel.outlineCount; ++k) highest = std::max(highest, GroundPoints.outlineY[k]);
  const float front = GroundPoints.outlineX[WallModel.lastWallPoint];
  const Line high = {{front - 5, highest + 2}, {front - 1, highest + 2}, {top + 5, highest}};
  setBoundary(0, high);
  showLayers();
  clickButton(CallbackWidgetIds.fitGroundLineButton);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "GOK in Mauer generieren");
  EXPECT_TRUE(sameLine(boundary(0), high));
  EXPECT_EQ(UndoBuffer.entryCount, 0);

  // A line that would pass 30 points.
  Line many;
  for (int j = 0; j < 15; ++j) many.push_back({front - 30 + j, 0.5f});
  for (int j = 0; j < 15; ++j) many.push_back({top + 1 + j, 2});
  setBoundary(0, many);
  showLayers();
  clickButton(CallbackWidgetIds.fitGroundLineButton);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "GOK in Mauer generieren");
  EXPECT_NE(boxes()[0].text.find("30 Punkte"), std::string::npos);
  EXPECT_TRUE(sameLine(boundary(0), many));
}

}  // namespace
