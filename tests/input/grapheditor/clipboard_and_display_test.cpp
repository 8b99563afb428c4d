// test-timeout: 600
// The clipboard of table cells through the "Bearbeiten" menu entries, and the
// display settings dialogs through their buttons: the program started with a
// sample task, cells clicked and marked in the real tables, callbacks run
// through the main loop, boxes written down.
#include <QTableWidget>
#include <QTableWidgetSelectionRange>

#include "input/clipboard/cell_clipboard.h"
#include "input/display/display_dialogs.h"
#include "input/grapheditor/editor_program.h"

namespace {

using namespace editor_test;

class CellClipboard : public EditorProgram {
 protected:
  static QTableWidget* qtable(int id) { return qobject_cast<QTableWidget*>(gui::detail::widgetOf(id)); }

  // Clicks cell (column, row) as a user does and marks the block from there.
  static void markBlock(int table, int column, int row, int columns, int rows) {
    QTableWidget* t = qtable(table);
    ASSERT_NE(t, nullptr);
    t->window()->show();
    QApplication::processEvents();
    t->scrollToItem(t->item(row - 1, column - 1));
    const QRect r = t->visualItemRect(t->item(row - 1, column - 1));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    runPending();
    t->clearSelection();
    t->setRangeSelected(QTableWidgetSelectionRange(row - 1, column - 1, row + rows - 2, column + columns - 2), true);
    QApplication::processEvents();
    ASSERT_EQ(ProgramControl.activeWidget, table);
  }
  static float value(const std::string& t) {
    float v = 0;
    gui::parseValue(cp1252::fromUtf8(t), v);
    return v;
  }
  static std::string line(int n) { return std::string(ClipboardLines.lines[n].trimmed()); }
  static std::string text(int table, int column, int row) {
    float v = 0;
    std::string t;
    gui::enqCellSetting(table, column, row, v, t);
    return cp1252::toUtf8(t);
  }
};

TEST_F(CellClipboard, CopyAndPasteABlockReadsItIntoTheTaskAndOneUndoTakesItBack) {
  start("schichten-grundwasser-lasten.lmv");
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // Paste before any copy does nothing.
  markBlock(c.waterLineTable, 1, 1, 1, 1);
  const int gwBefore = WaterLines.gwPointCount;
  plain(c.pasteEntry);
  EXPECT_EQ(WaterLines.gwPointCount, gwBefore);
  EXPECT_TRUE(boxes().empty());

  // Rows 1 to 3 of the ground line, both columns.
  markBlock(c.groundLineTable, 1, 1, 2, 3);
  plain(c.copyEntry);
  EXPECT_EQ(MainLoopState.clipboardColumns, 2);
  EXPECT_EQ(MainLoopState.clipboardRows, 3);
  for (int r = 1; r <= 3; ++r)
    for (int col = 1; col <= 2; ++col)
      EXPECT_NEAR(value(line((r - 1) * 2 + col)), value(text(c.groundLineTable, col, r)), 1e-5f) << r << "," << col;

  // Into the groundwater table at row 1: three points now, in the task too.
  ASSERT_EQ(gwBefore, 2);
  const int entries = UndoBuffer.entryCount;
  markBlock(c.waterLineTable, 1, 1, 1, 1);
  plain(c.pasteEntry);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(WaterLines.gwPointCount, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(WaterLines.gwX[i], SoilLayers.groundLineX[i]);
    EXPECT_FLOAT_EQ(WaterLines.gwY[i], SoilLayers.groundLineY[i]);
  }
  EXPECT_GT(UndoBuffer.entryCount, entries);
  EXPECT_EQ(MessageLog.inputModified, 1);
  select(c.undoIcon);
  EXPECT_EQ(WaterLines.gwPointCount, 2);

  // On a grey row below the list nothing is pasted (the status line says
  // why): the grey rows 29 and 30 stay empty.
  markBlock(c.waterLineTable, 1, 29, 1, 1);
  plain(c.pasteEntry);
  EXPECT_EQ(text(c.waterLineTable, 1, 29), "");
  EXPECT_EQ(text(c.waterLineTable, 1, 30), "");
  EXPECT_EQ(WaterLines.gwPointCount, 2);
  EXPECT_EQ(qtable(c.waterLineTable)->rowCount(), 30);

  // At the table's edge the block is cut: lines 24 and 25 of the general
  // text only.
  markBlock(c.groundLineTable, 1, 1, 1, 3);
  plain(c.copyEntry);
  markBlock(c.generalTextTable, 1, 24, 1, 1);
  plain(c.pasteEntry);
  EXPECT_FLOAT_EQ(value(text(c.generalTextTable, 1, 25)), value(text(c.groundLineTable, 1, 2)));
  EXPECT_EQ(qtable(c.generalTextTable)->rowCount(), kGeneralLineCount);
}

TEST_F(CellClipboard, CutAndClearEmptyTheMarkedCellsUndoably) {
  start("schichten-grundwasser-lasten.lmv");
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const float load = LoadTables.surfaceLoadValue(1, kLoadStart);
  const std::string shown = text(c.surfaceLoadTable, 3, 1);
  markBlock(c.surfaceLoadTable, 3, 1, 1, 1);
  plain(c.cutEntry);
  EXPECT_FLOAT_EQ(value(line(1)), value(shown));
  EXPECT_EQ(text(c.surfaceLoadTable, 3, 1), "");
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(1, kLoadStart), 0.0f);
  select(c.undoIcon);
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(1, kLoadStart), load);
  // "Löschen" clears the marked cells the same way, the clipboard stays.
  markBlock(c.surfaceLoadTable, 4, 1, 1, 1);
  plain(c.deleteEntry);
  EXPECT_EQ(text(c.surfaceLoadTable, 4, 1), "");
  EXPECT_FLOAT_EQ(LoadTables.surfaceLoadValue(1, kLoadEnd), 0.0f);
  EXPECT_FLOAT_EQ(value(line(1)), value(shown));
}

TEST_F(CellClipboard, OverlargeBlocksAndTextsThatAreNoNumberAreRefused) {
  start("schichten-grundwasser-lasten.lmv");
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  markBlock(c.groundLineTable, 1, 1, 1, 1);
  plain(c.copyEntry);
  const std::string kept = line(1);
  // 2 x 30 cells fit; the XK list marked 10 x 23 does not.
  markBlock(c.xkListTable, 1, 1, 10, 23);
  plain(c.copyEntry);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "Fehler beim Copy/Paste");
  EXPECT_EQ(line(1), kept);
  EXPECT_EQ(MainLoopState.clipboardRows, 1);
  boxes().clear();
  // A word pasted into a number cell: refused, the cell keeps its value.
  ClipboardLines.lines[1] = std::string("Sand");
  const std::string before = text(c.groundLineTable, 1, 2);
  const float x = SoilLayers.groundLineX[2];
  markBlock(c.groundLineTable, 1, 2, 1, 1);
  plain(c.pasteEntry);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].text.find("keine Zahl"), std::string::npos);
  EXPECT_EQ(text(c.groundLineTable, 1, 2), before);
  EXPECT_FLOAT_EQ(SoilLayers.groundLineX[2], x);
  // The same into a text table is taken as it is (the sample's first text
  // line is longer than the text reader takes; its notice is not ours).
  boxes().clear();
  markBlock(c.generalTextTable, 1, 3, 1, 1);
  plain(c.pasteEntry);
  for (const Box& b : boxes()) EXPECT_NE(b.caption, "Fehler beim Copy/Paste");
  EXPECT_EQ(text(c.generalTextTable, 1, 3), "Sand");
}

class DisplaySettings : public EditorProgram {};

TEST_F(DisplaySettings, FontButtonsAndTheSizeDialogReachEveryWidgetTheLastCreatedIncluded) {
  start("schichten-grundwasser-lasten.lmv");
  const int highest = gui::enqHighestWidgetId();
  QWidget* last = gui::detail::widgetOf(highest);
  ASSERT_NE(last, nullptr);
  QWidget* editorFrame = gui::detail::widgetOf(GraphicsFrames.editorFrame);
  const int size = UiState.widgetFontSize;
  select(CallbackWidgetIds.fontLargerIcon);
  EXPECT_EQ(UiState.widgetFontSize, size + 1);
  EXPECT_EQ(last->font().pointSize(), size + 1);
  EXPECT_EQ(editorFrame->font().pointSize(), size + 1);
  select(CallbackWidgetIds.fontLargerIcon);
  select(CallbackWidgetIds.fontLargerIcon);
  EXPECT_EQ(last->font().pointSize(), size + 3);
  screenshot(WidgetIds.masterWindow, "grapheditor_main_window_larger_font.png");
  // The size dialog: "kleiner" and "OK", twice.
  gui::setListEntry(CallbackWidgetIds.fontSizeCombo, gui::kListSelect, 1, "");
  select(CallbackWidgetIds.fontSizeOkButton);
  select(CallbackWidgetIds.fontSizeOkButton);
  EXPECT_EQ(UiState.widgetFontSize, size + 1);
  EXPECT_EQ(last->font().pointSize(), size + 1);
  // The settings keep sizes within 4 to 32.
  for (int i = 0; i < 40; ++i) select(CallbackWidgetIds.fontSmallerIcon);
  EXPECT_EQ(UiState.widgetFontSize, kSmallestWidgetFont);
}

TEST_F(DisplaySettings, FontDialogCancelPutsBackSizeAndFaceAndGridStepTakesTheEntry) {
  start("schichten-grundwasser-lasten.lmv");
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int size = UiState.widgetFontSize;
  const std::string face(WidgetFont.fontFace.trimmed());
  select(c.fontIcon);
  select(c.fontLargerButton);
  select(c.fontLargerButton);
  EXPECT_EQ(UiState.widgetFontSize, size + 2);
  select(c.fontCancelButton);
  EXPECT_EQ(UiState.widgetFontSize, size);
  EXPECT_EQ(std::string(WidgetFont.fontFace.trimmed()), face);
  // The grid step counts once its entry has reported it.
  gui::setValueSetting(c.gridStepEntry, 0.05f);
  plain(c.gridStepEntry);
  EXPECT_FLOAT_EQ(EditPoints.gridStep, 0.05f);
  select(c.gridStepOkButton);
}

}  // namespace
