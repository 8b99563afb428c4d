// The main loop through the program's real start-up: every callback value of
// the command chain and of the steps after it reaches its routine with its
// kind; ToolBar 4's two-step icons; the modified-data watcher; the ends of
// the program with the save prompt; a screenshot of the main window.
// test-timeout: 120
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "input/program_routines.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/catalogue/element_catalogue_file.h"
#include "model/messages/messages.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "draw/world_window.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/project_name.h"
#include "support/test_env.h"
#include "views/system_view.h"

namespace {

// A function-local static shared by every recording handler, none of which captures anything;
// pass() and call() clear it before use.
std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

// Builds "name(a,b)", e.g. record("copyField", {0, 0}) gives "copyField(0,0)" and a call with no
// arguments "onNewTask()"; call() uses the same formatter, so expected and recorded strings match
// character for character.
void record(const std::string& name, std::initializer_list<int> args = {}) {
  std::string s = name + "(";
  bool first = true;
  for (int a : args) {
    s += (first ? "" : ",") + std::to_string(a);
    first = false;
  }
  calls().push_back(s + ")");
}

// Routines that only write down that they were called, with their arguments.
#define REC0(name) inputHandlers.name = [] { record(#name); }
// One-argument and two-argument routines record their arguments as given.
#define REC1(name) inputHandlers.name = [](int a) { record(#name, {a}); }
#define REC2(name) inputHandlers.name = [](int a, int b) { record(#name, {a, b}); }
// The extent arguments are references; the values they hold at call time are recorded.
#define RECEXT(name) inputHandlers.name = [](int& r, int& c) { record(#name, {r, c}); }
// The pointer argument is not recorded, only the table, capacity, count, columns and the last int.
#define RECROW(name) \
  inputHandlers.name = [](int t, int cap, int& n, int cols, const int*, int cc) { record(#name, {t, cap, n, cols, cc}); }

// They replace, after the real install, every entry of the handler table that
// the command chain and the steps after it call; the start-up builders and
// the task widgets' greying stay the program's own.
void installRecordingHandlers() {
  REC0(onNewTask); REC1(onOpenTask); REC0(onComputeTask); REC0(onDeleteTask); REC0(onSaveTask);
  REC0(onSaveTaskAs); REC0(onPrintResultReport); REC0(onShowInputAndResults); REC0(onEmptyMenuEntry);
  REC1(onOpenRecentTaskFromPanel); REC1(onOpenRecentTaskFromDialog);
  REC0(undoLastChange); RECEXT(copyField); RECEXT(pasteCells); RECEXT(cutField); REC0(deleteSelection);
  REC0(trackActiveCellFromAction);
  // Fills the block with 1, 2, 3, 4 so that the clear and the paste after a cut show these
  // numbers, e.g. clearCellBlock(1,2,3,4) and pasteCells(4,3) in the cut sequence.
  inputHandlers.copyCellBlock = [](int* b) {
    b[0] = 1; b[1] = 2; b[2] = 3; b[3] = 4;
    record("copyCellBlock");
  };
  // Fills 5, 6, 7, 8, which the delete sequence then expects in clearCellBlock(5,6,7,8).
  inputHandlers.getSelectedCellBlock = [](int* b) {
    b[0] = 5; b[1] = 6; b[2] = 7; b[3] = 8;
    record("getSelectedCellBlock");
  };
  inputHandlers.clearCellBlock = [](const int* b) { record("clearCellBlock", {b[0], b[1], b[2], b[3]}); };
  REC0(onInputPageChanged); REC0(onEditGeneralText); REC0(onEditProjectText);
  // The text buffer is not recorded; entry, field and length are.
  inputHandlers.readTextFieldTracked = [](int e, char*, int f, int n) { record("readTextFieldTracked", {e, f, n}); };
  REC1(insertTextLine); REC1(deleteTextLine);
  REC2(onWallGeometryEvent); REC2(onElementRowTableEvent); REC2(onCatalogueTableEvent);
  REC0(insertCatalogueRow); REC0(deleteCatalogueRow);
  REC2(onGroundLineTableEvent); REC2(onGroundLoadTableEvent); REC2(onWallLoadTableEvent);
  REC2(onCalculationSettingsEvent); REC2(onOutputOptionsEvent); REC2(onLayerTableEvent); REC2(onLayerPageEvent);
  REC0(onInsertClickedLayer); REC0(onDeleteClickedLayer); REC1(updateInputWidgetStates);
  inputHandlers.insertPointRow = [](int t, int& n) { record("insertPointRow", {t, n}); };
  RECROW(deleteTableRow);
  REC0(readGokTable); REC0(readGwTable); REC2(readLayerPolygonTable); REC1(rebuildXkList);
  REC1(copyPreviousLayerPolygon); REC1(insertLayer); REC1(deleteLayer);
  REC1(onParallelShiftDialog); REC1(onTextSizeDialog); REC1(onFontDialog); REC1(onGridSpacingDialog);
  REC1(readPauseAfterGraphicsToggle);
  REC1(onGraphicsEditorEvent); REC2(zoomDrawing); REC1(resetZoomAndRedraw); REC0(drawEditPointMarkers);
  REC1(placeInputResultsViewer); REC0(readRecentTaskList); REC1(rebuildRecentTaskTree);
  inputHandlers.testInputData = [](int w, int t, int v) { record("testInputData", {w, t, v}); };
  inputHandlers.writeInputListing = [](int m, int t, int v) { record("writeInputListing", {m, t, v}); };
  REC0(editReportHeader); REC0(editReportFooter);
  // The manual code is glued onto the name, giving "openManualPage:lmva()" for the help entries.
  inputHandlers.openManualPage = [](const char* code) { record(std::string("openManualPage:") + code); };
  REC1(saveRtfOpenProgram); REC1(saveRtfPrintProgram);
  inputHandlers.layoutViewWidgets = [](int view, const int*, int) { record("layoutViewWidgets", {view}); };
}

// One message box the main loop asked for, with the answer the test gave it.
struct Box {
  std::string caption;
  int answer;
  int buttons;
};

class MainLoop : public ::testing::Test {
 protected:
  // The real handlers are installed first, then partly overwritten by the recorders. Every message
  // box is recorded and answered with boxAnswer_. The three records are reset before start-up so
  // every id comes from this start-up. The two postings are worked off and the calls cleared, so
  // each test sees only its own calls.
  void SetUp() override {
    ASSERT_TRUE(installProgram());
    installRecordingHandlers();
    previousBox_ = gui::setBoxHandler([this](const gui::BoxRequest& r) {
      boxes_.push_back({cp1252::toUtf8(r.caption), boxAnswer_, r.buttons});
      return boxAnswer_;
    });
    CallbackWidgetIds = CallbackWidgetIdsRecord{};
    WidgetIds = WidgetIdsRecord{};
    PageWidgetIds = PageWidgetIdsRecord{};
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    // The two postings of start-up: the command line, then the layout.
    ASSERT_EQ(gui::pendingActions(), 2);
    runMainLoopPass();
    runMainLoopPass();
    calls().clear();
  }
  // Restores the earlier box handler and empties the handler table, so the next test's install
  // starts from nothing.
  void TearDown() override {
    gui::setBoxHandler(previousBox_);
    gui::closeMenu();
    inputHandlers = InputHandlerTable{};
  }

  // Posts a value and runs one pass; the calls it made.
  std::vector<std::string> pass(int value, int indicator = 0) {
    // The calls are cleared first, so the returned list holds only what this one pass called.
    calls().clear();
    gui::ActionState s;
    s.indicator = indicator;
    gui::postCallbackWithState(value, s);
    runMainLoopPass();
    return calls();
  }

  // Gives every callback field that the built window left at 0 an identifier
  // of its own, far above the kit's, as the forms built later will.
  static void giveIdsToUnbuiltWidgets() {
    int next = 5000;
    auto fill = [&next](auto& record) {
      int* words = reinterpret_cast<int*>(&record);
      for (size_t i = 0; i < sizeof(record) / sizeof(int); ++i)
        if (words[i] == 0) words[i] = next++;
    };
    const int lastAction = CallbackWidgetIds.lastAction;
    fill(CallbackWidgetIds);
    CallbackWidgetIds.lastAction = lastAction;
    fill(PageWidgetIds);
    fill(WidgetIds);
    ASSERT_LT(next, 50000);
  }

  gui::BoxHandler previousBox_;
  std::vector<Box> boxes_;
  // "Nein" by default, so a save question a test did not expect never leads to a save.
  int boxAnswer_ = gui::kAnswerNo;
};

// Formats an expected call with the same formatter as the recorders and leaves the call list empty
// again.
std::string call(const char* name, std::initializer_list<int> args = {}) {
  calls().clear();
  record(name, args);
  const std::string s = calls().front();
  calls().clear();
  return s;
}

// Besides the window, start-up fills the frames, the unit numbers (10, 12, 13, 14, 20), a font
// size of 8 and a blank task path; the page and table ids listed must be non-zero.
TEST_F(MainLoop, StartUpBuildsTheWindowAndItsRecords) {
  EXPECT_EQ(WidgetIds.masterWindow, gui::kMasterWindow);
  EXPECT_EQ(gui::enqStatusBarText(WidgetIds.statusBar, 1), "Bereit");
  EXPECT_NE(GraphicsFrames.calcFrame, 0);
  EXPECT_EQ(ProgramControl.unitTable.calcFrameId, GraphicsFrames.calcFrame);
  EXPECT_EQ(ProgramControl.viewFrameId, GraphicsFrames.viewFrame);
  EXPECT_EQ(ProgramControl.sketchFrameId, GraphicsFrames.sketchFrame);
  EXPECT_EQ(UndoBuffer.undoButton, CallbackWidgetIds.undoIcon);
  EXPECT_EQ(UiState.lastInputPage, WorldWindow.helpPaneIds[1]);
  EXPECT_NE(WorldWindow.helpPaneIds[3], 0);
  EXPECT_EQ(UiState.widgetFontSize, 8);
  EXPECT_EQ(ProgramControl.taskUnit, 10);
  EXPECT_EQ(ProgramControl.unitTable.reportUnit, 12);
  EXPECT_EQ(ProgramControl.unitTable.scratchUnit, 13);
  EXPECT_EQ(ProgramControl.unitTable.pictureUnit, 14);
  EXPECT_EQ(ProgramControl.unitTable.viewerUnit, 20);
  EXPECT_TRUE(TaskPaths.taskPath.isBlank());
  EXPECT_GT(ProgramControl.deviceWidth, 0);
  EXPECT_GT(ProgramControl.deviceHeight, 0);
  for (int id : {CallbackWidgetIds.layerNameTable, CallbackWidgetIds.layerPropertyTable,
                 CallbackWidgetIds.xkListTable, CallbackWidgetIds.startButton,
                 CallbackWidgetIds.pauseAfterGraphicsToggle, PageWidgetIds.progressBar})
    EXPECT_NE(id, 0);
}

// With the resize indicator, 24 of the 34 calls lay out view 4 and the other 10 are other calls;
// the same value without the indicator calls nothing.
TEST_F(MainLoop, ResizeLaysOutEveryViewOnlyWithTheIndicator) {
  const std::vector<std::string> resized = pass(kMasterWindowValue, gui::kIndicatorResized);
  EXPECT_EQ(std::count(resized.begin(), resized.end(), call("layoutViewWidgets", {4})), 4 + 20);
  EXPECT_EQ(resized.size(), 14u + 20u);
  EXPECT_TRUE(pass(kMasterWindowValue).empty());
}

// A callback value of the command chain and the routine call it must reach
// (the widget identifiers as the test gave them).
struct ChainCase {
  int value;
  std::string expected;
};
// A widget id plus S or X posts its select or change variant; several widgets lead to different
// arguments for the plain, S and X forms.
constexpr int S = kSelectOffset, X = kChangeOffset;

// The menu entries and the icons of the tool bar.
std::vector<ChainCase> menuAndIconValues() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  return {
    {c.newTaskEntry, call("onNewTask")},
    {c.openTaskEntry, call("onOpenTask", {0})},
    {c.recentTasksEntry, call("readRecentTaskList")},
    {c.computeTaskEntry, call("onComputeTask")},
    {c.deleteTaskEntry, call("onDeleteTask")},
    {c.saveTaskEntry, call("onSaveTask")},
    {c.saveTaskAsEntry, call("onSaveTaskAs")},
    {c.exportTaskEntry, call("onEmptyMenuEntry")},
    {c.showResultsEntry, call("placeInputResultsViewer", {w.viewerWindow})},
    {c.printResultsEntry, call("onPrintResultReport")},
    {c.undoEntry, call("undoLastChange")},
    {c.copyEntry, call("copyField", {0, 0})},
    {c.pasteEntry, call("pasteCells", {0, 0})},
    {c.deleteEntry, call("deleteSelection")},
    {c.cutEntry, call("cutField", {0, 0})},
    {c.graphicsEditorEntry, call("onGraphicsEditorEvent", {0})},
    {c.testInputEntry, call("testInputData", {w.viewerWindow, w.viewerText, w.viewerTree})},
    {c.headerLinesEntry, call("editReportHeader")},
    {c.footerLinesEntry, call("editReportFooter")},
    {c.programHelpEntry, call("openManualPage:lmva")},
    {c.newTaskIcon, call("onNewTask")},
    {c.openTaskIcon, call("onOpenTask", {0})},
    {c.recentTasksIcon, call("readRecentTaskList")},
    {c.computeTaskIcon, call("onComputeTask")},
    {c.saveTaskIcon, call("onSaveTask")},
    {c.saveTaskAsIcon, call("onSaveTaskAs")},
    {c.deleteTaskIcon, call("onDeleteTask")},
    {c.inputListingIcon + S, call("placeInputResultsViewer", {w.viewerWindow})},
    {c.printResultsIcon + S, call("onPrintResultReport")},
    {c.wordIcon + S, call("onShowInputAndResults")},
    {c.undoIcon + S, call("undoLastChange")},
    {c.testInputIcon + S, call("testInputData", {w.viewerWindow, w.viewerText, w.viewerTree})},
    {c.graphicsEditorIcon + S, call("onGraphicsEditorEvent", {0})},
    {c.headerLinesIcon + S, call("editReportHeader")},
    {c.footerLinesIcon + S, call("editReportFooter")},
    {c.fontIcon + S, call("onFontDialog", {0})},
    {c.programHelpIcon + S, call("openManualPage:lmva")},
  };
}

// The input pages: tab boxes, tables, entries and buttons.
std::vector<ChainCase> inputPageValues() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  return {
    {c.inputTabBox, call("onInputPageChanged")},
    {c.wallTabBox, call("onInputPageChanged")},
    {c.layersTabBox, call("onInputPageChanged")},
    {c.loadsTabBox, call("onInputPageChanged")},
    {c.checksTabBox, call("onInputPageChanged")},
    {c.outputTabBox, call("onInputPageChanged")},
    {c.insertTextLineButton, call("insertTextLine", {c.generalTextTable})},
    {c.deleteTextLineButton, call("deleteTextLine", {c.generalTextTable})},
    {c.projectNameEntry, call("readTextFieldTracked", {c.projectNameEntry, 1, 80})},
    {c.projectNameEntry + S, call("onEditProjectText")},
    {c.generalTextTable, call("onEditGeneralText")},
    {c.generalTextTable + S, call("onEditGeneralText")},
    {c.wallTypeCombo, call("onWallGeometryEvent", {c.wallTypeCombo, 1})},
    {c.wallPointXEntry + S, call("onWallGeometryEvent", {c.wallPointXEntry, 0})},
    {c.editElementSystemsToggle, call("onWallGeometryEvent", {c.editElementSystemsToggle, 1})},
    {c.wallInclinationTable + X, call("onWallGeometryEvent", {c.wallInclinationTable, 2})},
    {c.insertInclinationButton + S, call("onWallGeometryEvent", {c.insertInclinationButton, 0})},
    {c.deleteInclinationButton + S, call("onWallGeometryEvent", {c.deleteInclinationButton, 0})},
    {c.elementRowTable, call("onElementRowTableEvent", {c.elementRowTable, 0})},
    {c.elementRowTable + S, call("onElementRowTableEvent", {c.elementRowTable, 1})},
    {c.elementRowTable + X, call("onElementRowTableEvent", {c.elementRowTable, 2})},
    {c.insertElementRowButton + S, call("onElementRowTableEvent", {c.insertElementRowButton, 1})},
    {c.deleteElementRowButton + S, call("onElementRowTableEvent", {c.deleteElementRowButton, 1})},
    {c.initialValuesButton + S, call("onElementRowTableEvent", {c.initialValuesButton, 1})},
    {c.catalogueTable, call("onCatalogueTableEvent", {c.catalogueTable, 1})},
    {c.catalogueTable + S, call("onCatalogueTableEvent", {c.catalogueTable, 0})},
    {c.catalogueTable + X, call("onCatalogueTableEvent", {c.catalogueTable, 2})},
    {c.insertCatalogueRowButton + S, call("insertCatalogueRow")},
    {c.deleteCatalogueRowButton + S, call("deleteCatalogueRow")},
    {c.groundLineTable + X, call("onGroundLineTableEvent", {c.groundLineTable, 2})},
    {c.waterLineTable + S, call("onGroundLineTableEvent", {c.waterLineTable, 0})},
    {c.fitGroundLineButton, call("onGroundLineTableEvent", {c.fitGroundLineButton, 1})},
    {c.fitGroundLineButton + S, call("onGroundLineTableEvent", {c.fitGroundLineButton, 0})},
    {c.insertGroundPointButton, call("insertPointRow", {c.groundLineTable, SoilLayers.groundLinePointCount})},
    {c.deleteWaterPointButton, call("deleteTableRow", {c.waterLineTable, 30, WaterLines.gwPointCount, 2, 0})},
    {c.lineLoadTable, call("onGroundLoadTableEvent", {c.lineLoadTable, 1})},
    {c.surfaceLoadTable + X, call("onGroundLoadTableEvent", {c.surfaceLoadTable, 2})},
    {c.deleteSurfaceLoadButton + S, call("onGroundLoadTableEvent", {c.deleteSurfaceLoadButton, 0})},
    {c.wallPointLoadTable + S, call("onWallLoadTableEvent", {c.wallPointLoadTable, 0})},
    {c.windLoadTable + X, call("onWallLoadTableEvent", {c.windLoadTable, 2})},
    {c.insertWindLoadButton + S, call("onWallLoadTableEvent", {c.insertWindLoadButton, 0})},
    {c.checksPage + S, call("updateInputWidgetStates", {6})},
    {c.earthPressureStandardCombo, call("onCalculationSettingsEvent", {c.earthPressureStandardCombo, 1})},
    {c.settlementStripEntry + S, call("onCalculationSettingsEvent", {c.settlementStripEntry, 0})},
    {c.bearingStartValuesButton + S, call("onCalculationSettingsEvent", {c.bearingStartValuesButton, 0})},
    {c.slopeStartValuesButton + S, call("onCalculationSettingsEvent", {c.slopeStartValuesButton, 0})},
    {c.wallSectionScaleEntry + S, call("onOutputOptionsEvent", {c.wallSectionScaleEntry, 0})},
    {c.jointSlipCircleListCombo, call("onOutputOptionsEvent", {c.jointSlipCircleListCombo, 1})},
    {c.wallDataToggle, call("onOutputOptionsEvent", {c.wallDataToggle, 1})},
    {c.longPrintButton, call("onOutputOptionsEvent", {c.longPrintButton, 1})},
    {c.layerNameTable, call("onLayerTableEvent", {c.layerNameTable, 1})},
    {c.layerPropertyTable + S, call("onLayerTableEvent", {c.layerPropertyTable, 0})},
    {c.xkListTable + X, call("onLayerTableEvent", {c.xkListTable, 2})},
    {c.insertLayerButton + S, call("onInsertClickedLayer")},
    {c.deleteLayerButton + S, call("onDeleteClickedLayer")},
    {c.startButton, call("onComputeTask")},
    {c.pauseAfterGraphicsToggle, call("readPauseAfterGraphicsToggle", {c.pauseAfterGraphicsToggle})},
    {GraphicsFrames.viewFrame + S, call("onGraphicsEditorEvent", {0})},
  };
}

// The dialogs and the keys.
std::vector<ChainCase> dialogAndKeyValues() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  return {
    {c.parallelShiftX0Entry, call("onParallelShiftDialog", {c.parallelShiftX0Entry})},
    {c.parallelShiftY0Entry + S, call("onParallelShiftDialog", {c.parallelShiftY0Entry})},
    {c.parallelShiftOkButton + S, call("onParallelShiftDialog", {c.parallelShiftOkButton})},
    {c.parallelShiftCancelButton + S, call("onParallelShiftDialog", {c.parallelShiftCancelButton})},
    {c.fontSizeCombo + S, call("onTextSizeDialog", {c.fontSizeCombo})},
    {c.fontSizeOkButton + S, call("onTextSizeDialog", {c.fontSizeOkButton})},
    {c.fontCombo, call("onFontDialog", {c.fontCombo})},
    {c.fontSmallerButton + S, call("onFontDialog", {c.fontSmallerButton})},
    {c.gridStepEntry, call("onGridSpacingDialog", {1})},
    {c.gridStepOkButton + S, call("onGridSpacingDialog", {2})},
    {c.recentDialogFullPathToggle, call("onOpenRecentTaskFromDialog", {0})},
    // Keys.
    {kKeyValueBase + kKeyTab, call("trackActiveCellFromAction")},
    {kKeyValueBase + kKeyCopy, call("copyField", {0, 0})},
    {kKeyValueBase + kKeyPaste, call("pasteCells", {0, 0})},
    {kKeyValueBase + kKeyUndo, call("undoLastChange")},
  };
}

// The steps after the chain.
std::vector<ChainCase> valuesAfterTheChain() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  return {
    {PageWidgetIds.layerNameEntries[3], call("onLayerPageEvent", {PageWidgetIds.layerNameEntries[3], 1})},
    {PageWidgetIds.layerPropertyEntries(20, 7) + S,
     call("onLayerPageEvent", {PageWidgetIds.layerPropertyEntries(20, 7), 0})},
    {PageWidgetIds.layerPolygonTables[5] + X, call("onGroundLineTableEvent", {PageWidgetIds.layerPolygonTables[5], 2})},
    {PageWidgetIds.insertLayerPointButtons[2], call("insertPointRow", {PageWidgetIds.layerPolygonTables[2], SoilLayers.boundaryPointCount[2]})},
    {PageWidgetIds.copyLayerPolygonButtons[4], call("copyPreviousLayerPolygon", {3})},
    {PageWidgetIds.layerPageInsertButtons[6], call("insertLayer", {6})},
    {PageWidgetIds.layerPageDeleteButtons[7], call("deleteLayer", {7})},
    {PageWidgetIds.bearingFactorEntries[1], call("onCalculationSettingsEvent", {PageWidgetIds.bearingFactorEntries[1], 1})},
    {w.slidingFactorEntry + S, call("onCalculationSettingsEvent", {w.slidingFactorEntry, 0})},
    {PageWidgetIds.extraWallEntries[5], call("onWallGeometryEvent", {PageWidgetIds.extraWallEntries[5], 1})},
    {PageWidgetIds.recentPanelFullPathToggle, call("onOpenRecentTaskFromPanel", {0})},
    {c.rtfOpenEntry + S, call("saveRtfOpenProgram", {c.rtfOpenEntry})},
    {c.rtfPrintEntry, call("saveRtfPrintProgram", {c.rtfPrintEntry})},
    {c.editorCombos[2] + S, call("onGraphicsEditorEvent", {c.editorCombos[2]})},
    {c.editorValueEntries[4], call("onGraphicsEditorEvent", {c.editorValueEntries[4]})},
    {c.editorPointAddIcon + S, call("onGraphicsEditorEvent", {c.editorPointAddIcon})},
    {c.editorZoomInIcon + S, call("zoomDrawing", {1, GraphicsFrames.editorFrame})},
    {c.editorZoomResetIcon + S, call("resetZoomAndRedraw", {GraphicsFrames.editorFrame})},
    {c.editorCancelButton + S, call("onGraphicsEditorEvent", {c.editorCancelButton})},
    {w.graphicsEditorWindow, call("onGraphicsEditorEvent", {-99})},
  };
}

// The ids are given first, so the lists, built inside the loop, read the new values. The expected
// call must appear somewhere in the pass's calls, as one value may call more than one routine; the
// editor window alone is posted with the resize indicator.
TEST_F(MainLoop, EveryChainValueReachesItsRoutine) {
  giveIdsToUnbuiltWidgets();
  const int editorWindow = WidgetIds.graphicsEditorWindow;
  for (auto group : {&menuAndIconValues, &inputPageValues, &dialogAndKeyValues, &valuesAfterTheChain})
    for (const ChainCase& k : group()) {
      const std::vector<std::string> got = pass(k.value, k.value == editorWindow ? gui::kIndicatorResized : 0);
      ASSERT_FALSE(got.empty()) << "value " << k.value << " expected " << k.expected;
      EXPECT_NE(std::find(got.begin(), got.end(), k.expected), got.end())
          << "value " << k.value << ": got " << got.front() << ", expected " << k.expected;
    }
}

// In display mode 1 a plain click gives 0 and a change gives 1; in mode 2 the same cell calls
// nothing.
TEST_F(MainLoop, PerRowLoadControlsReportOnlyInTheirMode) {
  giveIdsToUnbuiltWidgets();
  const int cell = PageWidgetIds.surfaceLoadChoiceCells[50];
  WindowSettings.variableFlagDisplayMode = 1;
  EXPECT_EQ(pass(cell), std::vector<std::string>{call("onGroundLoadTableEvent", {cell, 0})});
  EXPECT_EQ(pass(cell + kChangeOffset), std::vector<std::string>{call("onGroundLoadTableEvent", {cell, 1})});
  const int wallCell = PageWidgetIds.wallLoadChoiceCells[1];
  EXPECT_EQ(pass(wallCell), std::vector<std::string>{call("onWallLoadTableEvent", {wallCell, 0})});
  WindowSettings.variableFlagDisplayMode = 2;
  EXPECT_TRUE(pass(cell).empty());
}

// A hover (kMoveOffset) makes the first step and sets the state to 1; the click raises copy and
// cut to 2, clears delete to 0, and a paste brings all back to 0. A click without a hover, or a
// second hover, calls nothing.
TEST_F(MainLoop, ToolBar4CopyDeleteAndCutWorkInTwoSteps) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int copyMove = c.copyIcon + kMoveOffset, copySelect = c.copyIcon + kSelectOffset;
  const int pasteSelect = c.pasteIcon + kSelectOffset;
  const int deleteMove = c.deleteIcon + kMoveOffset, deleteSelect = c.deleteIcon + kSelectOffset;
  const int cutMove = c.cutIcon + kMoveOffset, cutSelect = c.cutIcon + kSelectOffset;
  struct Step {
    int value;
    std::vector<std::string> calls;
    int copy, erase, cut;
  };
  struct Sequence {
    const char* name;
    std::vector<Step> steps;
  };
  const Sequence sequences[] = {
      {"hovered copy, click, paste uses the saved extent",
       {{copyMove, {call("copyField", {0, 0})}, 1, 0, 0},
        {copySelect, {}, 2, 0, 0},
        {pasteSelect, {call("pasteCells", {0, 0})}, 0, 0, 0}}},
      {"a second hover does nothing until the states are reset",
       {{copyMove, {call("copyField", {0, 0})}, 1, 0, 0}, {copyMove, {}, 1, 0, 0}, {cutSelect, {}, 1, 0, 0}}},
      {"a click without a hover does nothing",
       {{copySelect, {}, 0, 0, 0}, {deleteSelect, {}, 0, 0, 0}, {cutSelect, {}, 0, 0, 0}}},
      {"delete: hover marks the block, the click clears it",
       {{deleteMove, {call("getSelectedCellBlock")}, 0, 1, 0},
        {deleteSelect, {call("clearCellBlock", {5, 6, 7, 8})}, 0, 0, 0}}},
      {"cut: hover copies the block, the click clears it, paste uses its extent",
       {{cutMove, {call("copyCellBlock")}, 0, 0, 1},
        {cutSelect, {call("clearCellBlock", {1, 2, 3, 4})}, 0, 0, 2},
        {pasteSelect, {call("pasteCells", {4, 3})}, 0, 0, 0}}},  // rows, then columns
      {"a hover over delete after a copy hover drops the copy",
       {{copyMove, {call("copyField", {0, 0})}, 1, 0, 0}, {deleteMove, {call("getSelectedCellBlock")}, 0, 1, 0}}},
  };
  for (const Sequence& s : sequences) {
    // Each sequence starts from cleared states and an empty clipboard extent, so no sequence
    // depends on the one before.
    MainLoopState.copyState = MainLoopState.deleteState = MainLoopState.cutState = 0;
    MainLoopState.clipboardRows = MainLoopState.clipboardColumns = 0;
    int i = 0;
    for (const Step& step : s.steps) {
      EXPECT_EQ(pass(step.value), step.calls) << s.name << ", step " << i;
      EXPECT_EQ(MainLoopState.copyState, step.copy) << s.name << ", step " << i;
      EXPECT_EQ(MainLoopState.deleteState, step.erase) << s.name << ", step " << i;
      EXPECT_EQ(MainLoopState.cutState, step.cut) << s.name << ", step " << i;
      ++i;
    }
  }
}

// Of the three files only the report path itself is deleted; "x1.rtf" and "xa.rtf" must remain.
// 12345 stands for any value the tables do not use; the pass still runs the watcher, which clears
// resultsWritten and sets inputModified to -1.
TEST_F(MainLoop, WatcherDeletesOnlyTheReportFileOnce) {
  namespace fs = std::filesystem;
  const fs::path folder = testenv::tempPath("watcher");
  fs::create_directories(folder);
  const fs::path report = folder / "x.rtf";
  for (const char* name : {"x.rtf", "x1.rtf", "xa.rtf"}) testenv::writeFile((folder / name).string(), "{\\rtf1}");
  TaskPaths.reportPath = cp1252::fromUtf8(report.string());
  MessageLog.resultsWritten = 1;
  MessageLog.inputModified = 1;
  pass(12345);
  EXPECT_FALSE(fs::exists(report));
  EXPECT_TRUE(fs::exists(folder / "x1.rtf"));
  EXPECT_TRUE(fs::exists(folder / "xa.rtf"));
  EXPECT_EQ(MessageLog.resultsWritten, 0);
  EXPECT_EQ(MessageLog.inputModified, -1);
  EXPECT_TRUE(boxes_.empty());

  // A report that cannot be deleted is reported once, and counts as stale.
  MessageLog.resultsWritten = 1;
  MessageLog.inputModified = 1;
  pass(12345);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Fehler beim Datei löschen");
  EXPECT_EQ(MessageLog.inputModified, -1);
  pass(12345);
  EXPECT_EQ(boxes_.size(), 1u);

  // Without valid results the flag stays and nothing is deleted.
  testenv::writeFile(report.string(), "{\\rtf1}");
  // With resultsWritten at 0 the watcher neither deletes nor touches the flag, which stays 1.
  MessageLog.resultsWritten = 0;
  MessageLog.inputModified = 1;
  pass(12345);
  EXPECT_TRUE(fs::exists(report));
  EXPECT_EQ(MessageLog.inputModified, 1);
}

// The save question at the end offers "Abbrechen"; the program ends only when
// the input is let go ("Nein") or saved: "Abbrechen" and a save that leaves
// the input unsaved (it failed, or its browser was cancelled) keep it open.
TEST_F(MainLoop, ClosingAndQuitAskToSaveChangedInput) {
  // modified is the flag set before the pass, saveWorks decides what the save does, and asked,
  // saved and ends are what must follow.
  struct Case {
    const char* name;
    bool quitEntry;
    int modified;
    int answer;
    bool saveWorks;
    bool asked, saved, ends;
  };
  const Case cases[] = {
      {"close, unchanged", false, 0, gui::kAnswerYes, true, false, false, true},
      {"close, changed, yes", false, 1, gui::kAnswerYes, true, true, true, true},
      {"close, changed, yes, save fails", false, 1, gui::kAnswerYes, false, true, true, false},
      {"close, changed, no", false, 1, gui::kAnswerNo, true, true, false, true},
      {"close, changed, Abbrechen", false, 1, gui::kAnswerCancel, true, true, false, false},
      {"Beenden, unchanged", true, 0, gui::kAnswerYes, true, false, false, true},
      {"Beenden, changed, yes", true, 1, gui::kAnswerYes, true, true, true, true},
      {"Beenden, changed, yes, save fails", true, 1, gui::kAnswerYes, false, true, true, false},
      {"Beenden, changed, no", true, 1, gui::kAnswerNo, true, true, false, true},
      {"Beenden, changed, Abbrechen", true, 1, gui::kAnswerCancel, true, true, false, false},
  };
  // A case that ended the program needs a fresh start-up before the next one.
  for (const Case& k : cases) {
    if (MainLoopState.stopRequested) {
      TearDown();
      SetUp();
    }
    // Replaces the recorder of onSaveTask: a save that works clears the
    // modified flag, one that fails leaves it.
    static bool saveWorks;
    saveWorks = k.saveWorks;
    inputHandlers.onSaveTask = [] {
      record("onSaveTask");
      if (saveWorks) MessageLog.inputModified = 0;
    };
    boxes_.clear();
    boxAnswer_ = k.answer;
    MessageLog.inputModified = k.modified;
    const std::vector<std::string> got = pass(k.quitEntry ? CallbackWidgetIds.quitEntry : gui::kActionWindowClosed);
    EXPECT_EQ(MainLoopState.stopRequested, k.ends ? 1 : 0) << k.name;
    EXPECT_EQ(boxes_.size(), k.asked ? 1u : 0u) << k.name;
    if (k.asked) {
      EXPECT_EQ(boxes_[0].caption, "Daten speichern") << k.name;
      EXPECT_EQ(boxes_[0].buttons, gui::kButtonsYesNoCancel) << k.name;
    }
    EXPECT_EQ(std::count(got.begin(), got.end(), call("onSaveTask")), k.saved ? 1 : 0) << k.name;
    // The exit code is 0 in every case, whether the program ends or not.
    EXPECT_EQ(MainLoopState.exitCode, 0) << k.name;
    if (!k.ends) {
      // Still running: the window and its widgets are there.
      EXPECT_NE(gui::detail::widgetOf(WidgetIds.masterWindow), nullptr) << k.name;
      // A refused or failed save leaves the flag as it was before the pass: "Abbrechen" does not
      // touch it and a failing save leaves 1.
      EXPECT_EQ(MessageLog.inputModified, k.modified) << k.name;
    }
  }
}

// The wait inside the run takes the start button posting; the close arriving meanwhile makes
// waitForAction return -1 and is only acted on in the next pass, which asks the save question and
// ends.
TEST_F(MainLoop, CloseDuringTheRunPauseEndsAfterTheRun) {
  // The calculation pauses after a drawing and waits for the start button;
  // the window is closed meanwhile.
  inputHandlers.onComputeTask = [] {
    record("run starts");
    const int got = gui::waitForAction(CallbackWidgetIds.startButton);
    record("run ends", {got});
  };
  MessageLog.inputModified = 1;
  boxAnswer_ = gui::kAnswerNo;
  gui::postAction(CallbackWidgetIds.startButton);
  gui::postAction(gui::kActionWindowClosed);
  calls().clear();
  ASSERT_EQ(gui::pendingActions(), 2);
  runMainLoopPass();
  EXPECT_EQ(CallbackWidgetIds.lastAction, CallbackWidgetIds.startButton);
  const std::vector<std::string> run = calls();
  EXPECT_EQ(run, (std::vector<std::string>{call("run starts"), call("run ends", {-1})}));
  EXPECT_EQ(MainLoopState.stopRequested, 0);
  EXPECT_TRUE(boxes_.empty());
  runMainLoopPass();
  EXPECT_EQ(MainLoopState.stopRequested, 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, "Daten speichern");
}

// The window is made by the test and entered as the font-size dialog, so the loop treats its close
// request like that dialog's.
TEST_F(MainLoop, ADialogCloseBoxHidesItsWindow) {
  const int window = gui::createWindow(10, 10, 200, 100, "Schriftgröße");
  WidgetIds.fontSizeWindow = window;
  gui::drawWindow(window);
  gui::WidgetInfo info;
  gui::enqWidgetInfo(window, info);
  ASSERT_TRUE(info.visible);
  pass(window, gui::kIndicatorCloseRequest);
  gui::enqWidgetInfo(window, info);
  EXPECT_FALSE(info.visible);
}

TEST_F(MainLoop, ScreenshotOfTheMainWindow) {
  QWidget* window = gui::detail::widgetOf(WidgetIds.masterWindow);
  ASSERT_NE(window, nullptr);
#ifdef LMV_DATA_DIR
  // The build folder is two levels above the data folder when it is known, otherwise the current
  // folder.
  const std::filesystem::path buildDir = std::filesystem::path(LMV_DATA_DIR).parent_path().parent_path();
#else
  const std::filesystem::path buildDir = std::filesystem::current_path();
#endif
  std::filesystem::create_directories(buildDir / "screenshots");
  // The offscreen screen is smaller than the window; the window, maximised
  // at start-up (no stored window type), is put back to its size of start-up.
  gui::WidgetProp normal;
  normal.state = gui::kStateNormal;
  gui::setWidgetProp(WidgetIds.masterWindow, normal);
  window->resize(1022, 643);
  // Each of the two pages gets status 2 and pending events are processed before the grab; the
  // width of at least 1000 checks that the resize to 1022 took effect.
  for (int page : {PageWidgetIds.listsPage, PageWidgetIds.calculationPage}) {
    gui::setWidgetStatus(page, 2);
    QApplication::processEvents();
    const QImage shot = window->grab().toImage();
    EXPECT_GE(shot.width(), 1000);
    const char* name = page == PageWidgetIds.listsPage ? "shell_main_window_lists.png" : "shell_main_window_calc.png";
    EXPECT_TRUE(shot.save(QString::fromStdString((buildDir / "screenshots" / name).string())));
  }
}

}  // namespace
