// Page changes and widget states on the started program: tabs clicked as a
// user clicks them run the input check of the main page being left (and no
// check on the first change or after "Listen"), a fault already raised shows
// once, the layer pages select their layer; the wall type hides and shows
// the wall widgets and the wind loads (screenshots); element editing rewrites
// every element row in one undo group.
// test-timeout: 120
#include <QImage>
#include <algorithm>

#include "draw/world_window.h"
#include "input/editing/editing_fixture.h"
#include "input/page_states/widget_states.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"

namespace {

using editing_test::boxes;
using editing_test::EditingProgram;

// The titles of the two messages the tests raise.
constexpr const char* kWarningTitle = "Berechnungsverfahren";  // an older bearing method: a warning
constexpr const char* kErrorTitle = "Berechnungsparameter";    // strip width 0: an error

class PageSwitching : public EditingProgram {
 protected:
  void SetUp() override {
    EditingProgram::SetUp();
    resetShownMessages(1);
    boxes().clear();
  }
  static int boxesTitled(const char* title) {
    return static_cast<int>(std::count_if(boxes().begin(), boxes().end(),
                                          [&](const editing_test::Box& b) { return b.caption == title; }));
  }
  static int shownPage(int box) {
    QTabWidget* tabs = tabBox(box);
    return tabs ? gui::detail::idOf(tabs->currentWidget()) : 0;
  }
  static void shot(const char* file) {
    QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
    ASSERT_NE(window, nullptr);
    window->show();
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QString::fromStdString((editing_test::screenshotDir() / file).string())));
  }
};

TEST_F(PageSwitching, LeavingTheChecksPageThroughTextsChecksItTwice) {
  CalcOptions.bearingMethod = 1;  // a warning of the settings check; the pages stay where they are
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  clickTab(c.inputTabBox, c.checksPage);  // the first change after start-up checks nothing
  EXPECT_EQ(boxesTitled(kWarningTitle), 0);
  EXPECT_EQ(WindowSettings.currentMainTab, c.checksPage);

  clickTab(c.inputTabBox, c.textsPage);
  EXPECT_EQ(boxesTitled(kWarningTitle), 1);
  EXPECT_EQ(WindowSettings.currentMainTab, c.checksPage);  // "Texte" never becomes the main page
  EXPECT_EQ(shownPage(c.inputTabBox), c.textsPage);
  EXPECT_EQ(HelpState.lastHelpKey.str(), "[HELP AllgemText]");
  EXPECT_EQ(ProgramControl.shownSketchNumber, 45);

  resetShownMessages(1);  // so that the second check shows its warning again
  clickTab(c.inputTabBox, WidgetIds.loadsPage);
  EXPECT_EQ(boxesTitled(kWarningTitle), 2);
  EXPECT_EQ(WindowSettings.currentMainTab, WidgetIds.loadsPage);
  EXPECT_EQ(shownPage(c.loadsTabBox), WidgetIds.groundLoadsPage);
  EXPECT_EQ(HelpState.lastHelpKey.str(), "[HELP LiLa]");
  EXPECT_EQ(ProgramControl.shownSketchNumber, 12);
}

TEST_F(PageSwitching, AFaultShowsOnceAndBringsItsPageBackOnlyTheFirstTime) {
  CalcParameters.earthPressureStripWidth = 0.0f;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  clickTab(c.inputTabBox, c.checksPage);
  clickTab(c.inputTabBox, c.textsPage);
  EXPECT_EQ(boxesTitled(kErrorTitle), 1);
  EXPECT_EQ(shownPage(c.inputTabBox), c.checksPage);  // back on the page with the fault

  clickTab(c.inputTabBox, c.textsPage);
  EXPECT_EQ(boxesTitled(kErrorTitle), 1);  // raised before: nothing shown
  EXPECT_EQ(ProgramControl.programState, kStateOk);
  EXPECT_EQ(shownPage(c.inputTabBox), c.textsPage);
}

// Entering "Listen" selects the line of its list's active row (row 5:
// boundary 2), not the row another table made active last.
TEST_F(PageSwitching, LeavingListsChecksNothing) {
  CalcParameters.earthPressureStripWidth = 0.0f;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  ProgramControl.activeRow = 1;
  gui::setActiveCell(c.xkListTable, 1, 5);
  clickTab(c.inputTabBox, c.checksPage);
  clickTab(c.inputTabBox, PageWidgetIds.listsPage);  // leaving "Nachweise": checked
  EXPECT_EQ(boxesTitled(kErrorTitle), 1);
  EXPECT_EQ(WindowSettings.currentMainTab, PageWidgetIds.listsPage);
  EXPECT_EQ(ProgramControl.currentSelection, 2);
  EXPECT_EQ(ProgramControl.currentSubSelection, 2);
  EXPECT_EQ(HelpState.lastHelpKey.str(), "[HELP Bez]");

  resetShownMessages(1);
  boxes().clear();
  clickTab(c.inputTabBox, PageWidgetIds.listsPage);
  clickTab(c.inputTabBox, c.textsPage);  // leaving "Listen": no check
  EXPECT_EQ(boxesTitled(kErrorTitle), 0);
}

TEST_F(PageSwitching, LayerPagesSelectTheirLayerAndShowItsHelp) {
  SoilLayers.layerCount = 3;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  for (int i = 1; i <= 3; ++i) gui::setWidgetStatus(WidgetIds.layerPages[i], 1);
  clickTab(c.inputTabBox, WidgetIds.layersPage);
  EXPECT_EQ(WindowSettings.currentMainTab, WidgetIds.layersPage);
  clickTab(c.layersTabBox, WidgetIds.layerPages[3]);
  EXPECT_EQ(UiState.lastInputPage, WidgetIds.layerPages[3]);
  EXPECT_EQ(ProgramControl.currentSelection, 3);
  EXPECT_EQ(HelpState.lastHelpKey.str(), "[HELP UK]");
  EXPECT_EQ(ProgramControl.shownSketchNumber, 8);

  // Leaving and coming back shows the sub-page last selected.
  clickTab(c.inputTabBox, c.textsPage);
  clickTab(c.inputTabBox, WidgetIds.layersPage);
  EXPECT_EQ(ProgramControl.currentSelection, 3);
  clickTab(c.layersTabBox, WorldWindow.helpPaneIds[1]);  // "GOK, GW"
  EXPECT_EQ(ProgramControl.currentSelection, 0);
  EXPECT_EQ(HelpState.lastHelpKey.str(), "[HELP GOK]");
  EXPECT_EQ(ProgramControl.shownSketchNumber, 6);
}

TEST_F(PageSwitching, SubPagesCheckTheirMainPageEachTimeAndQuietMessagesShowNothing) {
  CalcOptions.bearingMethod = 1;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  clickTab(c.inputTabBox, c.checksPage);
  for (int page : {WidgetIds.bearingPage, WidgetIds.slopePage, WidgetIds.earthPressurePage}) {
    resetShownMessages(1);
    boxes().clear();
    clickTab(c.checksTabBox, page);
    EXPECT_EQ(boxesTitled(kWarningTitle), 1) << page;
    EXPECT_EQ(WindowSettings.currentMainTab, c.checksPage);
  }
  EXPECT_EQ(HelpState.lastHelpKey.str(), "[HELP Ber1]");

  // Messages off (a new, empty task): a fault shows nothing, the new page stays.
  CalcParameters.earthPressureStripWidth = 0.0f;
  resetShownMessages(0);
  boxes().clear();
  clickTab(c.inputTabBox, WidgetIds.outputPage);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(shownPage(c.inputTabBox), WidgetIds.outputPage);
  EXPECT_EQ(WindowSettings.currentMainTab, WidgetIds.outputPage);
}

// Whether a widget is in view (tab pages: their tab).
bool shown(int widget) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(widget, info);
  return info.visible;
}

TEST_F(PageSwitching, WallOfTypeThreeHidesTheWallWidgetsAndShowsTheWindLoads) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  const int hiddenByType3[] = {w.inclinationLabel,         c.wallInclinationTable,  c.insertInclinationButton,
                               c.deleteInclinationButton,  c.inclinationSideCombo,  w.foundationSlopeLabel,
                               c.foundationTopSlopeEntry,  c.foundationBaseSlopeEntry, w.doubleRowLabel,
                               c.doubleRowCountEntry};
  const int wind[] = {w.windLoadHeading, c.windLoadTable, c.insertWindLoadButton, c.deleteWindLoadButton};

  WallModel.wallType = kWallTypeLomavera;
  updateInputWidgetStates(0);
  for (int id : hiddenByType3) EXPECT_TRUE(shown(id)) << id;
  for (int id : wind) EXPECT_FALSE(shown(id)) << id;
  EXPECT_TRUE(tabVisible(c.wallTabBox, w.elementRowsPage));

  WallModel.wallType = kWallTypeNoise;
  gui::setListEntry(c.wallTypeCombo, gui::kListSelect, kWallTypeNoise, "");  // as the wall page shows it
  updateInputWidgetStates(1);
  for (int id : hiddenByType3) EXPECT_FALSE(shown(id)) << id;
  for (int id : wind) EXPECT_TRUE(shown(id)) << id;
  EXPECT_FALSE(tabVisible(c.wallTabBox, w.elementRowsPage));
  EXPECT_TRUE(tabVisible(c.wallTabBox, w.generalWallPage));

  gui::setWidgetStatus(w.wallPage, 2);
  gui::setWidgetStatus(w.generalWallPage, 2);
  shot("editing_wall_type3.png");
  gui::setWidgetStatus(w.loadsPage, 2);
  gui::setWidgetStatus(w.wallLoadsPage, 2);
  shot("editing_wind_loads_type3.png");

  // Type 1: the inclination stays hidden, the rest comes back.
  WallModel.wallType = kWallTypeRetaining;
  updateInputWidgetStates(0);
  EXPECT_FALSE(shown(c.wallInclinationTable));
  EXPECT_TRUE(shown(c.doubleRowCountEntry));
  EXPECT_FALSE(shown(c.windLoadTable));
  EXPECT_TRUE(tabVisible(c.wallTabBox, w.elementRowsPage));
}

TEST_F(PageSwitching, AnotherElementWithEditingOnRewritesEveryElementRowInOneGroup) {
  ASSERT_GE(WallModel.catalogueCount, 2);
  const int table = CallbackWidgetIds.elementRowTable;
  WallModel.elementSystemEdit = 1;
  WallModel.elementRowCount = 3;
  WallElements.outerFriction = 0.6f;
  WallElements.innerFriction = 0.45f;
  WallModel.selectedElement = 1;
  updateInputWidgetStates(2);  // the entries show element 1

  UndoBuffer.entryCount = 0;
  MessageLog.inputModified = 0;
  WallModel.selectedElement = 2;
  updateInputWidgetStates(2);
  const ElementCatalogueRecord& cat = ElementCatalogue;
  const float want[] = {cat.elementCount[2], cat.elementWidth[2], cat.elementHeight[2], cat.elementWeight[2],
                        cat.elementVoidVolume[2]};
  for (int r = 1; r <= 3; ++r) {
    SCOPED_TRACE(r);
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(WallElements.elementRows(r, k), want[k - 1]);
      gui::CellAttribs a;
      gui::enqCellAttribs(table, k, r, a);
      EXPECT_EQ(cellText(table, k, r), cp1252::toUtf8(gui::formatValue(want[k - 1], a.decimals)));
    }
    EXPECT_EQ(WallElements.elementRows(r, 6), r == 1 ? 0.6f : 0.45f);
  }
  EXPECT_EQ(cellText(table, 6, 1), "0,60");
  EXPECT_EQ(cellText(table, 6, 2), "0,45");
  EXPECT_EQ(MessageLog.inputModified, 1);
  ASSERT_GT(UndoBuffer.entryCount, 0);
  const int group = UndoBuffer.entryGroup[1];
  EXPECT_GT(group, 0);
  for (int n = 1; n <= UndoBuffer.entryCount; ++n) EXPECT_EQ(UndoBuffer.entryGroup[n], group) << n;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(gui::enqValueSetting(PageWidgetIds.extraWallEntries[k]), want[k - 1]);
  EXPECT_TRUE(tabVisible(CallbackWidgetIds.wallTabBox, WidgetIds.elementSystemsPage));

  // The entries show the selected element already: rows alone, flag kept.
  const int entries = UndoBuffer.entryCount;
  MessageLog.inputModified = 0;
  gui::setCellValue(table, 2, 2, 99.0f);
  updateInputWidgetStates(2);
  EXPECT_EQ(UndoBuffer.entryCount, entries);
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_EQ(cellValue(table, 2, 2), 99.0f);
}

}  // namespace
