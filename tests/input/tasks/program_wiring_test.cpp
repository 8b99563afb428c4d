// The program's wiring after its real start-up (installProgram, as main calls
// it): every entry of the five routine tables is set, but for the few listed
// here with their reasons; "speichern" of "Rtf-Datei Aufruf" stores the two
// commands; "Aufgabe neu" and opening another task take the footer window
// off the screen.
#include "input/tasks/task_commands_fixture.h"

#include <cstring>
#include <set>

#include "kit/gui/controls.h"
#include "kit/settings/registry.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/settings_records.h"
#include "model/settings/registry_settings.h"
#include "slope/slope_phase_view.h"
#include "views/view_editor_hooks.h"
#include "wall/view_hooks.h"

namespace tasktest {
namespace {

// The names of a table's entries that hold no routine. `names` lists every
// entry in declaration order; the count is checked against the table's size,
// so an entry added to a table without being named here fails the test.
template <class Table, size_t N>
std::set<std::string> emptyEntries(const Table& table, const char* const (&names)[N]) {
  static_assert(sizeof(Table) % sizeof(void (*)()) == 0, "a routine table holds routine pointers only");
  EXPECT_EQ(sizeof(Table) / sizeof(void (*)()), N) << "an entry of the table is not named in the test";
  std::set<std::string> empty;
  for (size_t i = 0; i < N && i < sizeof(Table) / sizeof(void (*)()); ++i) {
    void (*entry)() = nullptr;
    std::memcpy(&entry, reinterpret_cast<const char*>(&table) + i * sizeof(entry), sizeof(entry));
    if (!entry) empty.insert(names[i]);
  }
  return empty;
}

constexpr const char* kInputHandlerNames[] = {
    "onNewTask", "onOpenTask", "onComputeTask", "onDeleteTask", "onSaveTask", "onSaveTaskAs",
    "onPrintResultReport", "onShowInputAndResults", "onEmptyMenuEntry", "onOpenRecentTaskFromPanel",
    "onOpenRecentTaskFromDialog", "undoLastChange", "copyField", "pasteCells", "cutField", "deleteSelection",
    "trackActiveCellFromAction", "copyCellBlock", "getSelectedCellBlock", "clearCellBlock", "onInputPageChanged",
    "onEditGeneralText", "onEditProjectText", "readTextFieldTracked", "insertTextLine", "deleteTextLine",
    "onWallGeometryEvent", "onElementRowTableEvent", "onCatalogueTableEvent", "insertCatalogueRow",
    "deleteCatalogueRow", "onGroundLineTableEvent", "onGroundLoadTableEvent", "onWallLoadTableEvent",
    "onCalculationSettingsEvent", "onOutputOptionsEvent", "onLayerTableEvent", "onLayerPageEvent",
    "onInsertClickedLayer", "onDeleteClickedLayer", "updateInputWidgetStates", "insertPointRow", "deleteTableRow",
    "readGokTable", "readGwTable", "readLayerPolygonTable", "rebuildXkList", "refreshInputTableRows",
    "copyPreviousLayerPolygon", "insertLayer", "deleteLayer", "onParallelShiftDialog", "onTextSizeDialog",
    "onFontDialog", "onGridSpacingDialog", "readPauseAfterGraphicsToggle", "showDialogHelpText",
    "restorePageHelpText", "onGraphicsEditorEvent", "zoomDrawing", "resetZoomAndRedraw", "drawEditPointMarkers", "buildGraphicsEditorDialog", "buildLayerPages",
    "buildLiveLoadChoiceCells", "disableTaskWidgets", "layoutViewWidgets",
    "placeInputResultsViewer", "redrawHelpSketch", "readRecentTaskList", "rebuildRecentTaskTree", "testInputData",
    "writeInputListing", "editReportHeader", "editReportFooter", "openManualPage", "saveRtfOpenProgram",
    "saveRtfPrintProgram"};

constexpr const char* kTaskUiHookNames[] = {
    "refreshElementChoiceList", "applyFontToAllWidgets", "loadTaskIntoWidgets", "readAllInputPages",
    "fillDesignSituationCombo", "showFooterLinesRtf", "showHelpText", "showHelpSketch", "rebuildXkList",
    "refreshInputTableRows", "showBoundariesInLayerTables", "initGraphicsStyle", "drawSystemView",
    "deriveProjectNameFromPath", "eraseReportTree", "removeFooterLinesWindow", "disableUndoCommand",
    "placeInputResultsViewer", "runCalculation"};

constexpr const char* kViewEditorHookNames[] = {"configureEditorForView", "collectEditPoints",
                                                "drawEditPointMarkers"};

constexpr const char* kWallViewHookNames[] = {"drawViewFrameFitted", "drawViewFrame", "drawLayerBoundaries",
                                              "drawLoads", "drawGwLines"};

constexpr const char* kSlopeViewHookNames[] = {"computeViewExtents", "drawLayerBoundaries", "drawGwLines",
                                               "drawWall", "drawLoads", "drawBaseResultantAndCentreGrid"};

TEST_F(TaskCommands, EveryRoutineTableEntryIsSetAfterTheRealStartUp) {
  // Entries that may stay empty, with the reason:
  // - onEmptyMenuEntry: the menu has no entry without a command; the
  //   dispatch calls it for a value it does not know, which does nothing.
  // Every entry of the task model's table is set: the model calls each of
  // them (showBoundariesInLayerTables, for one, after the boundaries were
  // mended, report/boundary_crossing_repair.cpp).
  const std::set<std::string> allowedHandlers = {"onEmptyMenuEntry"};
  std::set<std::string> handlers = emptyEntries(inputHandlers, kInputHandlerNames);
  for (const std::string& name : allowedHandlers) handlers.erase(name);
  EXPECT_EQ(handlers, std::set<std::string>{});
  EXPECT_EQ(emptyEntries(taskUiHooks, kTaskUiHookNames), std::set<std::string>{});
  EXPECT_EQ(emptyEntries(viewEditorHooks, kViewEditorHookNames), std::set<std::string>{});
  EXPECT_EQ(emptyEntries(wallViewHooks, kWallViewHookNames), std::set<std::string>{});
  EXPECT_EQ(emptyEntries(slopeViewHooks, kSlopeViewHookNames), std::set<std::string>{});
}

// The two commands typed into "Rtf-Datei Aufruf" and "speichern" pressed:
// the settings hold them, and so does the record the word processor's
// command is built from.
TEST_F(TaskCommands, RtfProgramDialogSavesBothCommands) {
  gui::setToggleSwitch(CallbackWidgetIds.rtfStandardToggle, 0);
  post(CallbackWidgetIds.rtfStandardToggle);
  gui::setTextSetting(CallbackWidgetIds.rtfOpenEntry, "lowriter %1");
  gui::setTextSetting(CallbackWidgetIds.rtfPrintEntry, "lowriter -p %1");
  post(CallbackWidgetIds.rtfSaveButton + 50000);
  EXPECT_EQ(RegistryFolders.rtfOpenCommand.trimmed(), "lowriter %1");
  EXPECT_EQ(RegistryFolders.rtfPrintCommand.trimmed(), "lowriter -p %1");
  char value[512];
  std::memset(value, ' ', sizeof value);
  ASSERT_GE(gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, "RtfOpen", value, 512), 0);
  EXPECT_EQ(std::string(value, 11), "lowriter %1");
  std::memset(value, ' ', sizeof value);
  ASSERT_GE(gfx::enqRegistryValue(settingsKey::kRoot, settingsKey::kKey, "RtfPrnt", value, 512), 0);
  EXPECT_EQ(std::string(value, 14), "lowriter -p %1");
}

TEST_F(TaskCommands, NewTaskAndOpeningAnotherTakeTheFooterWindowAway) {
  const std::string dir = folder("fusszeilen");
  fs::copy_file(example("beispiel.lmv"), dir + "/beispiel.lmv", fs::copy_options::overwrite_existing);
  openFromMenu(dir + "/beispiel.lmv");
  gui::drawWindow(WidgetIds.footerWindow);
  ASSERT_TRUE(shelltest::visible(WidgetIds.footerWindow));
  // With a task open, "Aufgabe neu" copies it under a new name with the
  // template's footer lines (the question about a copy answered Yes; the
  // copy is written, so opening another task asks nothing).
  choices.push_back({dir, "neu"});
  boxAnswers = {gui::kAnswerYes};
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/neu.lmv");
  EXPECT_FALSE(shelltest::visible(WidgetIds.footerWindow));

  gui::drawWindow(WidgetIds.footerWindow);
  boxes.clear();
  openFromMenu(dir + "/beispiel.lmv");
  for (const Box& b : boxes) ADD_FAILURE() << b.caption << ": " << b.text;
  ASSERT_EQ(TaskPaths.taskPath.str(), dir + "/beispiel.lmv");
  EXPECT_FALSE(shelltest::visible(WidgetIds.footerWindow));
}

}  // namespace
}  // namespace tasktest
