// What a pass of the main loop does once the command chain had its turn:
// widgets the chain cannot name (soil-layer pages, bearing factors, the
// per-row load controls), layout after a resize, the viewer's section tree,
// the recent tasks, the graphics editor, the watch on changed input, the
// command line, the RTF-command dialog and the close boxes of dialogs.
#include <filesystem>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/folders.h"
#include "kit/settings/registry.h"
#include "model/records/records.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/widget_ids.h"
#include "model/settings/registry_settings.h"
#include "draw/world_window.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/report_viewer.h"
#include "shell/view_layout.h"
#include "views/input_views.h"
#include "views/results_page.h"
#include "views/system_view.h"
#include "views/view_dispatch.h"

namespace {

using H = InputHandlerTable;

// Registry key under which the RTF dialog reads and writes its command values.
constexpr const char* kSettingsKey = "software\\Tornvik";
// Row and column counts passed to deleteTableRow for a soil layer's polygon table.
constexpr int kLayerPointRows = 30;
constexpr int kPointColumns = 2;

// A plain (kind 1) or select (kind 0) value of `widget` reaches `handler`.
bool plainOrSelect(int value, int widget, void (*H::*handler)(int, int)) {
  // An id of 0 is a widget that was never made; without this check a value of 0 or kSelectOffset
  // would match it.
  if (widget == 0) return false;
  if (value == widget) {
    callHandler(handler, widget, 1);
    return true;
  }
  if (value == widget + kSelectOffset) {
    callHandler(handler, widget, 0);
    return true;
  }
  return false;
}

// Runs through every soil-layer page and routes the value to that page's entries, polygon table
// and buttons. count refers into SoilLayers, so a handler that inserts or deletes a row changes it
// in place.
void runLayerPageSteps(int value) {
  PageWidgetIdsRecord& p = PageWidgetIds;
  for (int i = 1; i <= kSoilLayerPageCount; ++i) {
    int& count = SoilLayers.boundaryPointCount[i];
    // The point count is taken before the handlers run, so a change made by them can be detected
    // at the end of the page.
    const int before = count;
    plainOrSelect(value, p.layerNameEntries[i], &H::onLayerPageEvent);
    // The seven property entries of a page go to the same handler as its name entry.
    for (int k = 1; k <= 7; ++k) plainOrSelect(value, p.layerPropertyEntries(i, k), &H::onLayerPageEvent);
    const int table = p.layerPolygonTables[i];
    if (table != 0) {
      if (value == table) callHandler(&H::onGroundLineTableEvent, table, 1);
      if (value == table + kSelectOffset) callHandler(&H::onGroundLineTableEvent, table, 0);
      // Three kinds reach the table handler: the id itself gives 1, the select offset gives 0 and
      // the change offset gives 2.
      if (value == table + kChangeOffset) callHandler(&H::onGroundLineTableEvent, table, 2);
    }
    const bool insertPoint = p.insertLayerPointButtons[i] != 0 && value == p.insertLayerPointButtons[i];
    const bool deletePoint = p.deleteLayerPointButtons[i] != 0 && value == p.deleteLayerPointButtons[i];
    if (insertPoint || deletePoint) {
      if (insertPoint)
        callHandler(&H::insertPointRow, table, count);
      else
        callHandler(&H::deleteTableRow, table, kLayerPointRows, count, kPointColumns, nullptr, 0);
      // The recording flag is set only while the table is read back into the model and is cleared
      // right after, so later steps record as usual.
      UndoBuffer.recordingSuspended = 1;
      callHandler(&H::readLayerPolygonTable, table, i);
      UndoBuffer.recordingSuspended = 0;
      drawLayerView();
      // Only a deleted point also rebuilds the list, with argument 1.
      if (deletePoint) callHandler(&H::rebuildXkList, 1);
    }
    // The page before this one is passed, so page 1 passes 0.
    if (p.copyLayerPolygonButtons[i] != 0 && value == p.copyLayerPolygonButtons[i])
      callHandler(&H::copyPreviousLayerPolygon, i - 1);
    if (p.layerPageInsertButtons[i] != 0 && value == p.layerPageInsertButtons[i]) callHandler(&H::insertLayer, i);
    if (p.layerPageDeleteButtons[i] != 0 && value == p.layerPageDeleteButtons[i]) callHandler(&H::deleteLayer, i);
    // refreshInputTableRows(3) runs only when this page's point count changed in this pass.
    if (count != before) callHandler(&H::refreshInputTableRows, 3);
  }
}

// Routes the bearing-factor and sliding-factor entries to the calculation-settings handler and the
// extra wall entries to the wall-geometry handler. Each goes through plainOrSelect, so entries
// that were never made are skipped.
void runAddedEntrySteps(int value) {
  for (int k = 1; k <= kBearingFactorEntryCount; ++k)
    plainOrSelect(value, PageWidgetIds.bearingFactorEntries[k], &H::onCalculationSettingsEvent);
  plainOrSelect(value, WidgetIds.slidingFactorEntry, &H::onCalculationSettingsEvent);
  for (int k = 1; k <= kExtraWallEntryCount; ++k)
    plainOrSelect(value, PageWidgetIds.extraWallEntries[k], &H::onWallGeometryEvent);
}

// The per-row "Verkehrslast wählen" controls: plain kind 0, change kind 1.
template <int N>
void choiceCells(int value, const Arr<int, 1, N>& cells, void (*H::*handler)(int, int)) {
  // cells is 1-based and holds N ids, one for each table row.
  for (int r = 1; r <= N; ++r) {
    const int cell = cells[r];
    if (cell == 0) continue;
    if (value == cell) callHandler(handler, cell, 0);
    if (value == cell + kChangeOffset) callHandler(handler, cell, 1);
  }
}

void runChoiceCellSteps(int value) {
  // The per-row choice controls are handled only while variableFlagDisplayMode is 1.
  if (WindowSettings.variableFlagDisplayMode != 1) return;
  choiceCells(value, PageWidgetIds.lineLoadChoiceCells, &H::onGroundLoadTableEvent);
  choiceCells(value, PageWidgetIds.surfaceLoadChoiceCells, &H::onGroundLoadTableEvent);
  choiceCells(value, PageWidgetIds.wallLoadChoiceCells, &H::onWallLoadTableEvent);
}

// Forwards the widget list to layoutViewWidgets as a pointer and a count. Negative ids such as
// -c.layersTabBox are passed on exactly as given.
void layout(int view, std::initializer_list<int> widgets) {
  callHandler(&H::layoutViewWidgets, view, widgets.begin(), static_cast<int>(widgets.size()));
}

}  // namespace

// Runs after a resize of the master window. The main panel is sized first, then each widget group
// is laid out by its view number, the results view is restored if it was current, and then the
// window is redrawn.
void layOutMainWindow() {
  const int master = WidgetIds.masterWindow;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const WidgetIdsRecord& w = WidgetIds;
  // The full-size main panel that holds every view follows the window.
  gui::WidgetProp panel;
  // enqLayoutSize fills panel with the master window's current layout width and height.
  gui::enqLayoutSize(master, panel.width, panel.height);
  gui::setWidgetProp(w.mainPanel, panel);
  layout(3, {master, c.inputTabBox, p.textsPanel, c.generalTextTable, c.insertTextLineButton,
             c.deleteTextLineButton});
  layout(4, {master, c.wallTabBox, p.elementSystemsPanel, c.catalogueTable, p.catalogueReadingLabel});
  layout(4, {master, c.wallTabBox, p.elementRowsPanel, c.elementRowTable});
  layout(4, {master, c.layersTabBox, w.groundLinePanel, c.groundLineTable, c.insertGroundPointButton,
             c.deleteGroundPointButton});
  layout(4, {master, -c.layersTabBox, w.groundWaterPanel, c.waterLineTable, c.insertWaterPointButton,
             c.deleteWaterPointButton});
  for (int i = 1; i <= kSoilLayerPageCount; ++i)
    if (WindowSettings.layerPagesOnFirstUse != 1 || WindowSettings.layerPagesBuilt == 1)  // none built yet
      layout(4, {master, -c.layersTabBox, p.layerPolygonPanels[i], p.layerPolygonTables[i],
               p.insertLayerPointButtons[i], p.deleteLayerPointButtons[i]});
  layout(1, {master, p.viewPanel, GraphicsFrames.viewFrame, p.sketchPanel, GraphicsFrames.sketchFrame,
             w.graphicsEditorWindow});
  layout(8, {w.graphicsEditorWindow, w.editorPanel, GraphicsFrames.editorFrame, c.editorCancelButton,
             c.editorOkButton});
  layout(21, {master, p.recentPanel, p.recentPanelLabel, p.recentPanelTree});
  layout(2, {master, WorldWindow.helpPaneIds[2], WorldWindow.helpPaneIds[3]});
  layout(5, {master, -p.listsPage, p.listsPanel, c.xkListTable});
  layout(6, {master, -p.calculationPage, p.calculationPanel, GraphicsFrames.calcFrame, p.progressBar});
  layout(10, {master, c.loadsTabBox});
  layout(11, {master, w.lineLoadPanel, c.lineLoadTable, w.surfaceLoadPanel, c.surfaceLoadTable});
  layout(11, {master, w.pointLoadPanel, c.wallPointLoadTable, w.windLoadPanel, c.windLoadTable});
  // Every frame was laid out anew and emptied. On "Rechnen" the results are
  // the current view (those of the run, or of a batch line), and "Aktuelle
  // Geometrie" shows the system the run started from: it is drawn again
  // too, the current view staying the results.
  const int view = ProgramControl.currentView;
  if (view == kResultsView || view == kBatchResultsView) {
    // currentView and currentSelection are saved before drawSystemView and put back afterwards, so
    // the results stay the current view whatever that drawing leaves in them.
    const int selection = ProgramControl.currentSelection;
    drawSystemView();
    gfx::flushGraphics();
    ProgramControl.currentView = view;
    ProgramControl.currentSelection = selection;
  }
  // The results page is drawn for the frame as it now is (it kept the
  // size of the frame it was drawn in, cut or small).
  if (view == kResultsView) drawResultsPage();
  redrawCurrentView();
  gui::drawWidget(master);
  // Every relayout ends by writing the settings to the registry.
  saveSettingsToRegistry();
}

namespace {

// recentCount is clamped to kRecentTaskCapacity, so the id arrays are read only within their
// capacity. Panel entries pass their index from 1 to n to the panel handler.
void runRecentTaskSteps(int value) {
  const int n = WindowSettings.recentCount < kRecentTaskCapacity ? WindowSettings.recentCount : kRecentTaskCapacity;
  for (int i = 1; i <= n; ++i)
    if (WindowSettings.recentPanelEntryIds[i] != 0 && value == WindowSettings.recentPanelEntryIds[i])
      callHandler(&H::onOpenRecentTaskFromPanel, i);
  // The full-path toggle uses the same handler as the panel entries, with index 0.
  if (PageWidgetIds.recentPanelFullPathToggle != 0 && value == PageWidgetIds.recentPanelFullPathToggle)
    callHandler(&H::onOpenRecentTaskFromPanel, 0);
  for (int i = 1; i <= n; ++i)
    if (WindowSettings.recentDialogEntryIds[i] != 0 && value == WindowSettings.recentDialogEntryIds[i])
      callHandler(&H::onOpenRecentTaskFromDialog, i);
}

// "abbrechen" or "OK" of the graphics editor.
void closeGraphicsEditor(int button) {
  callHandler(&H::onGraphicsEditorEvent, button);
  // "abbrechen" answered no: the editor stays open and keeps working.
  if (inputHandlers.onGraphicsEditorEvent != nullptr && UiState.editorOpen == 1 &&
      button == CallbackWidgetIds.editorCancelButton)
    return;
  // Closing resets the editor frame's zoom with step 0, unlocks the world window and clears
  // editorOpen.
  callHandler(&H::zoomDrawing, 0, GraphicsFrames.editorFrame);
  WindowSettings.worldWindowLocked = 0;
  UiState.editorOpen = 0;
}

// A step of 1 zooms in and -1 zooms out. The markers are drawn last, on top of the redrawn view.
void zoomAndMark(int step) {
  callHandler(&H::zoomDrawing, step, GraphicsFrames.editorFrame);
  redrawCurrentView();
  callHandler(&H::drawEditPointMarkers);
}

// is() treats an id of 0 as absent. The two combos react to a plain or a select value, the four
// value entries to a plain value only, and the icons and buttons to a select value only.
void runGraphicsEditorSteps(int value) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int frame = GraphicsFrames.editorFrame;
  auto is = [value](int widget, int offset) { return widget != 0 && value == widget + offset; };
  for (int k = 1; k <= 2; ++k)
    if (is(c.editorCombos[k], 0) || is(c.editorCombos[k], kSelectOffset))
      callHandler(&H::onGraphicsEditorEvent, c.editorCombos[k]);
  for (int k = 1; k <= 4; ++k)
    if (is(c.editorValueEntries[k], 0)) callHandler(&H::onGraphicsEditorEvent, c.editorValueEntries[k]);
  for (int icon : {c.editorUndoIcon, c.editorPointAddIcon, c.editorPointRemoveIcon})
    if (is(icon, kSelectOffset)) callHandler(&H::onGraphicsEditorEvent, icon);
  if (is(c.editorZoomInIcon, kSelectOffset)) zoomAndMark(1);
  if (is(c.editorZoomOutIcon, kSelectOffset)) zoomAndMark(-1);
  if (is(c.editorZoomResetIcon, kSelectOffset)) {
    callHandler(&H::resetZoomAndRedraw, frame);
    callHandler(&H::onGraphicsEditorEvent, 0);
  }
  // The all-points icon zooms the editor frame with step 10 and marks the editor as open before
  // the view is redrawn.
  if (is(c.editorAllPointsIcon, kSelectOffset)) {
    callHandler(&H::zoomDrawing, 10, frame);
    WindowSettings.worldWindowLocked = 0;
    UiState.editorOpen = 1;
    redrawCurrentView();
    callHandler(&H::onGraphicsEditorEvent, 0);
  }
  if (is(c.editorGridIcon, kSelectOffset)) {
    // The grid-step entry is loaded with the current gridStep before its window is shown.
    gui::setValueSetting(c.gridStepEntry, EditPoints.gridStep);
    gui::drawWindow(c.gridStepWindow);
  }
  if (is(c.editorCancelButton, kSelectOffset)) closeGraphicsEditor(c.editorCancelButton);
  if (is(c.editorOkButton, kSelectOffset)) closeGraphicsEditor(c.editorOkButton);
  // A click on the drawing frame first shows the editor's help text. Then the plain value passes
  // -3, the select value -1 and the move value -2.
  if (frame != 0 && (value == frame || value == frame + kSelectOffset || value == frame + kMoveOffset)) {
    callHandler(&H::showDialogHelpText, "[HELP GraphBe]", WidgetIds.graphicsEditorWindow);
    callHandler(&H::onGraphicsEditorEvent, value == frame ? -3 : value == frame + kSelectOffset ? -1 : -2);
  }
}

// The values of the windows themselves: a resize re-lays them out; a close
// box does what the window needs, or hides it.
void runWindowSteps(int value) {
  // The indicator is read once and decides each window case. The viewer, editor and recent-window
  // cases return early, so the close loop at the end only sees the other windows.
  const int indicator = gui::enqActionState().indicator;
  const WidgetIdsRecord& w = WidgetIds;
  // For the viewer, a close request removes the window and any other indicator lays it out again.
  if (value == kViewerWindowValue) {
    if (indicator == gui::kIndicatorCloseRequest)
      gui::removeWindow(w.viewerWindow);
    else
      layout(7, {w.viewerWindow, w.viewerText, w.viewerTree});
    return;
  }
  if (w.graphicsEditorWindow != 0 && value == w.graphicsEditorWindow) {
    if (indicator == gui::kIndicatorResized) {
      layout(8, {w.graphicsEditorWindow, w.editorPanel, GraphicsFrames.editorFrame,
                 CallbackWidgetIds.editorCancelButton, CallbackWidgetIds.editorOkButton});
      // After the editor is laid out again, its handler is told with -99.
      callHandler(&H::onGraphicsEditorEvent, -99);
    } else if (indicator == gui::kIndicatorCloseRequest) {
      // The editor's close box acts as its "abbrechen" button, so the editor handler can keep the
      // editor open.
      closeGraphicsEditor(CallbackWidgetIds.editorCancelButton);
    }
    return;
  }
  // Only a resize of the recent-tasks window is handled here; its close request falls through to
  // the loop below.
  if (w.recentWindow != 0 && value == w.recentWindow && indicator == gui::kIndicatorResized) {
    layout(22, {w.recentWindow, w.recentDialogTree, w.recentDialogCloseButton});
    return;
  }
  if (w.recentDialogCloseButton != 0 && value == w.recentDialogCloseButton + kSelectOffset) {
    gui::removeWindow(w.recentWindow);
    return;
  }
  if (indicator != gui::kIndicatorCloseRequest) return;
  for (int window : {w.recentWindow, w.fontSizeWindow, w.footerWindow, w.rtfCommandWindow,
                     CallbackWidgetIds.parallelShiftWindow, CallbackWidgetIds.programInfoWindow,
                     CallbackWidgetIds.fontWindow, CallbackWidgetIds.gridStepWindow})
    if (window != 0 && value == window) gui::removeWindow(window);
}

// After the first change of the input since a report was written, the now
// stale report file is deleted once (exactly that file).
void runModifiedDataWatcher() {
  // Runs on every pass, whatever the value. It acts only when inputModified is 1 and
  // resultsWritten is above zero, and afterwards sets them to -1 and 0, so it fires again only
  // after both are set anew.
  if (MessageLog.inputModified != 1 || MessageLog.resultsWritten <= 0) return;
  if (!TaskPaths.reportPath.isBlank()) {
    std::error_code ec;
    // The stored path is trimmed CP1252 text; it is converted to UTF-8 and then to the platform's
    // native form.
    const std::string path = folders::nativePath(cp1252::toUtf8(TaskPaths.reportPath.trimmed()));
    // The error_code overload of remove reports failure by its return value instead of throwing.
    if (!std::filesystem::remove(path, ec))
      gui::displayErrorBox(W("Fehler beim Datei löschen"),
                           W("Die Ergebnisdatei ist in Verwendung (vermutlich MS-Word) und kann daher nicht "
                             "beschrieben werden. || Schließen Sie die Anwendung, welche diese Datei verwendet"));
  }
  // Both flags are reset even when the path is blank or the removal failed.
  MessageLog.resultsWritten = 0;
  MessageLog.inputModified = -1;
}

void runRtfCommandDialogSteps(int value) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  auto is = [value](int widget, int offset) { return widget != 0 && value == widget + offset; };
  if (is(c.rtfStandardToggle, 0)) {
    // The toggle's state at the time of the click decides the widget status: on gives status 0,
    // off gives status 1.
    const bool standard = gui::enqToggleSwitch(c.rtfStandardToggle) == 1;
    const int status = standard ? 0 : 1;
    // With the toggle off, both commands are blanked and then read back from the registry into
    // their 512-byte buffers, and the two entries show what was read.
    if (!standard) {
      RegistryFolders.rtfOpenCommand.blank();
      RegistryFolders.rtfPrintCommand.blank();
      gfx::enqRegistryValue(0, kSettingsKey, "RtfOpen", RegistryFolders.rtfOpenCommand.c, 512);
      gfx::enqRegistryValue(0, kSettingsKey, "RtfPrnt", RegistryFolders.rtfPrintCommand.c, 512);
      gui::setTextSetting(c.rtfOpenEntry, RegistryFolders.rtfOpenCommand.str());
      gui::setTextSetting(c.rtfPrintEntry, RegistryFolders.rtfPrintCommand.str());
    }
    for (int widget : {WidgetIds.rtfOpenLabel, WidgetIds.rtfPrintLabel, c.rtfOpenEntry, c.rtfPrintEntry}) {
      gui::setWidgetStatus(widget, status);
      // The four widgets are redrawn only in the toggle-off case.
      if (!standard) gui::drawWidget(widget);
    }
    // "RtfCommand" is written as "0" when the toggle is on and "1" when it is off.
    gfx::createRegistryValue(0, kSettingsKey, "RtfCommand", standard ? "0" : "1");
  }
  if (is(c.rtfOpenEntry, 0) || is(c.rtfOpenEntry, kSelectOffset)) callHandler(&H::saveRtfOpenProgram, c.rtfOpenEntry);
  if (is(c.rtfPrintEntry, 0) || is(c.rtfPrintEntry, kSelectOffset))
    callHandler(&H::saveRtfPrintProgram, c.rtfPrintEntry);
  // The save button stores both commands, in the same way as a plain or select value on each entry
  // does.
  if (is(c.rtfSaveButton, kSelectOffset)) {
    callHandler(&H::saveRtfOpenProgram, c.rtfOpenEntry);
    callHandler(&H::saveRtfPrintProgram, c.rtfPrintEntry);
  }
  if (is(c.rtfCloseButton, kSelectOffset)) gui::removeWindow(WidgetIds.rtfCommandWindow);
}

}  // namespace

// Runs in a fixed order. Page and entry handlers come first, then a relayout, but only when the
// master window was resized. Window cases, the report tree, the recent tasks and the input watch
// follow. A pending command-line argument is handled only on a master-window value. The shutdown
// sequence comes last, before the help text is restored.
void runPostActionSteps(int value) {
  runLayerPageSteps(value);
  runAddedEntrySteps(value);
  runChoiceCellSteps(value);
  if (value == kMasterWindowValue && gui::enqActionState().indicator == gui::kIndicatorResized)
    layOutMainWindow();
  runWindowSteps(value);
  showReportSection(value);
  runRecentTaskSteps(value);
  runModifiedDataWatcher();
  if (value == kMasterWindowValue && !MainLoopState.commandLineArgument.isBlank()) handleCommandLine();
  runRtfCommandDialogSteps(value);
  // A value that is the editor window itself was handled by runWindowSteps and is kept away from
  // the editor's widget checks.
  if (WidgetIds.graphicsEditorWindow == 0 || value != WidgetIds.graphicsEditorWindow) runGraphicsEditorSteps(value);
  if (value == gui::kActionWindowClosed) runShutdownSequence();
  // A dialog closed by this action takes its help along.
  callHandler(&H::restorePageHelpText);
}
