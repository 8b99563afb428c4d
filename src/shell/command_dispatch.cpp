// The command chain of the main loop: menu entries, toolbar icons, the input
// forms, the graphics frames and the dialogs, each value with its command.
// Values are unique, so the first match is the only one.
#include <iterator>

#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/settings/registry_settings.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"
#include "shell/main_loop_state.h"
#include "shell/view_layout.h"
#include "views/input_views.h"
#include "views/view_dispatch.h"

namespace {

using H = InputHandlerTable;
using Ids = CallbackWidgetIdsRecord;

// Extent of the ground and water point tables that deleteTableRow receives: 30 rows of 2 columns.
constexpr int kPointTableRows = 30;
constexpr int kPointTableColumns = 2;

// ---- commands without arguments ---------------------------------------------

void showRecentTaskDialog() {
  // The window is drawn first; then the list is read and the tree is rebuilt from it. Rebuilding
  // before the read would show the list from before.
  gui::drawWindow(WidgetIds.recentWindow);
  callHandler(&H::readRecentTaskList);
  callHandler(&H::rebuildRecentTaskTree, 2);
}

void showViewer() {
  // The viewer is placed first, so that it appears where the handler put it when it is drawn.
  callHandler(&H::placeInputResultsViewer, WidgetIds.viewerWindow);
  gui::drawWindow(WidgetIds.viewerWindow);
}

// The icon "erge": the viewer, and the input listing when no valid results
// exist or the input changed since.
void showInputListing() {
  showViewer();
  // Results already exist and the input has not changed since: only the viewer is shown, and
  // nothing is written over the results.
  if (MessageLog.resultsWritten > 0 && MessageLog.inputModified != 1) return;
  const int answer = gui::displayMessageBox("Eingabeliste", W("Eventuell vorhandene Ergebnisse werden überschrieben"),
                                            1, gui::kButtonsOkOnly);
  // Any answer but OK leaves the viewer as it is and writes no listing.
  if (answer != gui::kAnswerOk) return;
  // Recording mode holds only while this one listing is written; it is set back to interactive
  // right after, so later output is not recorded.
  ProgramControl.unitTable.outputMode = kOutputRecording;
  callHandler(&H::writeInputListing, 1, WidgetIds.viewerText, WidgetIds.viewerTree);
  ProgramControl.unitTable.outputMode = kOutputInteractive;
}

void openGraphicsEditor() {
  gui::drawWindow(WidgetIds.graphicsEditorWindow);
  // The editor flag is set before the redraw, so the redraw already sees the editor open. The
  // handler is then given event 0.
  UiState.editorOpen = 1;
  redrawCurrentView();
  callHandler(&H::onGraphicsEditorEvent, 0);
}

void testInput() {
  callHandler(&H::testInputData, WidgetIds.viewerWindow, WidgetIds.viewerText, WidgetIds.viewerTree);
}

void showRtfCommandDialog() {
  gui::drawWindow(WidgetIds.rtfCommandWindow);
  callHandler(&H::showDialogHelpText, "[HELP RtfAufruf]", WidgetIds.rtfCommandWindow);
}

void editHeader() {
  // Header and footer share one help text, which is shown before the editing handler starts.
  callHook(&TaskUiHooks::showHelpText, "[HELP KopfFuss]");
  callHandler(&H::editReportHeader);
}

void editFooter() {
  callHook(&TaskUiHooks::showHelpText, "[HELP KopfFuss]");
  callHandler(&H::editReportFooter);
}

void openManual() { callHandler(&H::openManualPage, "lmva"); }

// Menu copy, paste and cut use the clipboard extent in MainLoopState. toolCutMove overwrites that
// extent with the marked block's.
void copyWithExtent() { callHandler(&H::copyField, MainLoopState.clipboardRows, MainLoopState.clipboardColumns); }
void pasteWithExtent() { callHandler(&H::pasteCells, MainLoopState.clipboardRows, MainLoopState.clipboardColumns); }
void cutWithExtent() { callHandler(&H::cutField, MainLoopState.clipboardRows, MainLoopState.clipboardColumns); }

void switchColourScheme() {
  toggleColourScheme();
  redrawCurrentView();
}

void showFontDialog() {
  gui::drawWindow(CallbackWidgetIds.fontWindow);
  callHandler(&H::onFontDialog, 0);
}

// "A+" and "A-": every widget one point larger or smaller; the page in front
// stays in front. The size is kept
// in the settings at once, as the size dialogs keep theirs: a run that ends
// before a task is opened or saved (which write the settings too) would lose
// it, and opening a task reads the settings back.
void changeFontSize(int step) {
  // The hook changes every widget by the step, and the main window is then laid out again for the
  // new sizes.
  callHook(&TaskUiHooks::applyFontToAllWidgets, step);
  layOutMainWindow();
}
void fontLarger() { changeFontSize(1); }
void fontSmaller() { changeFontSize(-1); }

// ---- ToolBar 4: copy, paste, delete and cut in two steps --------------------

void toolCopyMove() {
  // Each ToolBar 4 icon works in two steps: its move event prepares and its select event
  // completes. Copy can be prepared only from idle. Its current extent is kept as the saved one
  // for a later paste, and delete and cut go idle, so at most one icon is ever prepared.
  if (MainLoopState.copyState != kIconIdle) return;
  copyWithExtent();
  MainLoopState.savedRows = MainLoopState.clipboardRows;
  MainLoopState.savedColumns = MainLoopState.clipboardColumns;
  MainLoopState.copyState = kIconPrepared;
  MainLoopState.deleteState = kIconIdle;
  MainLoopState.cutState = kIconIdle;
}

void toolCopySelect() {
  // Select completes only a prepared copy; a select without a move first does nothing. Marking
  // copy done makes the next paste use the saved extent.
  if (MainLoopState.copyState != kIconPrepared) return;
  MainLoopState.copyState = kIconDone;
  MainLoopState.deleteState = kIconIdle;
  MainLoopState.cutState = kIconIdle;
}

void toolPasteSelect() {
  // After a completed copy or cut, the paste uses the extent saved at the move step; otherwise it
  // uses the current clipboard extent. Every paste returns all three icons to idle.
  if (MainLoopState.copyState == kIconDone || MainLoopState.cutState == kIconDone)
    callHandler(&H::pasteCells, MainLoopState.savedRows, MainLoopState.savedColumns);
  else
    pasteWithExtent();
  MainLoopState.copyState = MainLoopState.deleteState = MainLoopState.cutState = kIconIdle;
}

void toolDeleteMove() {
  // The selected block is stored at the move step, and the select step clears that stored block,
  // not whatever is selected at that time.
  if (MainLoopState.deleteState != kIconIdle) return;
  callHandler(&H::getSelectedCellBlock, MainLoopState.markedBlock);
  MainLoopState.copyState = kIconIdle;
  MainLoopState.deleteState = kIconPrepared;
  MainLoopState.cutState = kIconIdle;
}

void toolDeleteSelect() {
  // Clears the block stored at the move step. Without a prepared delete nothing is cleared.
  if (MainLoopState.deleteState != kIconPrepared) return;
  callHandler(&H::clearCellBlock, static_cast<const int*>(MainLoopState.markedBlock));
  MainLoopState.copyState = MainLoopState.deleteState = MainLoopState.cutState = kIconIdle;
}

void toolCutMove() {
  if (MainLoopState.cutState != kIconIdle) return;
  // copyCellBlock fills markedBlock, whose extent then becomes both the clipboard and the saved
  // extent. For example, a block of 3 columns and 5 rows sets columns 3 and rows 5.
  callHandler(&H::copyCellBlock, MainLoopState.markedBlock);
  // The block is first column, first row, columns, rows.
  MainLoopState.clipboardColumns = MainLoopState.savedColumns = MainLoopState.markedBlock[2];
  MainLoopState.clipboardRows = MainLoopState.savedRows = MainLoopState.markedBlock[3];
  MainLoopState.copyState = kIconIdle;
  MainLoopState.cutState = kIconPrepared;
}

void toolCutSelect() {
  // The cells are cleared only at the select step, after the copy made at the move step. Cut is
  // then marked done, so the next paste takes the saved extent, while copy and delete go idle.
  if (MainLoopState.cutState != kIconPrepared) return;
  callHandler(&H::clearCellBlock, static_cast<const int*>(MainLoopState.markedBlock));
  MainLoopState.copyState = MainLoopState.deleteState = kIconIdle;
  MainLoopState.cutState = kIconDone;
}

// ---- page "Texte" and the point buttons --------------------------------------

void withUndoSuspended(void (*InputHandlerTable::*handler)()) {
  // The flag is 1 only for the duration of the one handler call and is reset to 0 after it, so
  // later edits record as usual.
  UndoBuffer.recordingSuspended = 1;
  callHandler(handler);
  UndoBuffer.recordingSuspended = 0;
}

void insertTextLine() {
  // The line is inserted in the general text table first, and the texts are then read back through
  // the edit handler.
  callHandler(&H::insertTextLine, CallbackWidgetIds.generalTextTable);
  withUndoSuspended(&H::onEditGeneralText);
}

void deleteTextLine() {
  callHandler(&H::deleteTextLine, CallbackWidgetIds.generalTextTable);
  withUndoSuspended(&H::onEditGeneralText);
}

void readProjectName() {
  callHandler(&H::readTextFieldTracked, CallbackWidgetIds.projectNameEntry, TaskTexts.projectName.c, 1, 80);
}

void insertGroundLineRow() {
  // After the row is inserted, the ground line is read back from the table, and the layer view is
  // redrawn and flushed so the change shows at once.
  callHandler(&H::insertPointRow, CallbackWidgetIds.groundLineTable, SoilLayers.groundLinePointCount);
  withUndoSuspended(&H::readGokTable);
  drawLayerView();
  gfx::flushGraphics();
}

void deleteGroundPoint() {
  // The row is removed within the 30 by 2 table at the current point count. Unlike an insert, a
  // delete also rebuilds the xk list (argument 1) at the end.
  callHandler(&H::deleteTableRow, CallbackWidgetIds.groundLineTable, kPointTableRows,
              SoilLayers.groundLinePointCount, kPointTableColumns, nullptr, 0);
  withUndoSuspended(&H::readGokTable);
  drawLayerView();
  gfx::flushGraphics();
  callHandler(&H::rebuildXkList, 1);
}

void insertWaterPoint() {
  // Same steps as for the ground line, with the water line table and its own view.
  callHandler(&H::insertPointRow, CallbackWidgetIds.waterLineTable, WaterLines.gwPointCount);
  withUndoSuspended(&H::readGwTable);
  drawGwView();
  gfx::flushGraphics();
}

void deleteWaterPoint() {
  // Same as deleting a ground point: re-read, redraw, flush and rebuild the xk list.
  callHandler(&H::deleteTableRow, CallbackWidgetIds.waterLineTable, kPointTableRows, WaterLines.gwPointCount,
              kPointTableColumns, nullptr, 0);
  withUndoSuspended(&H::readGwTable);
  drawGwView();
  gfx::flushGraphics();
  callHandler(&H::rebuildXkList, 1);
}

void layersPageChanged() {
  UiState.lastInputPage = gui::enqActionState().page;  // the layer sub-page the page change shows
  callHandler(&H::onInputPageChanged);
}

void updateChecksPage() { callHandler(&H::updateInputWidgetStates, 6); }
void removeProgramInfo() { gui::removeWindow(CallbackWidgetIds.programInfoWindow); }

// ---- the chain ---------------------------------------------------------------

// A chain entry: the widget's field, the offset of the callback class, the
// command and the kind it passes to a form handler.
using Command = void (*)(int widget, int kind);
// An entry matches a value equal to the id stored in `field` plus `offset`. A null command opens
// the dialog window named by dialogWindowOf instead. `kind` reaches only form commands.
struct ChainEntry {
  int CallbackWidgetIdsRecord::*field;
  int offset;
  Command command;
  int kind;
};

// Adapters that give every handler shape the one Command signature. run and handler ignore widget
// and kind, form passes both, and withWidget passes only the widget.
template <void (*F)()>
void run(int, int) {
  F();
}
template <void (*H::*F)()>
void handler(int, int) {
  callHandler(F);
}
template <void (*H::*F)(int, int)>
void form(int widget, int kind) {
  callHandler(F, widget, kind);
}
template <void (*H::*F)(int)>
void withWidget(int widget, int) {
  callHandler(F, widget);
}
void openByBrowser(int, int) { callHandler(&H::onOpenTask, 0); }
void gridStepValue(int, int) { callHandler(&H::onGridSpacingDialog, 1); }
void gridStepOk(int, int) { callHandler(&H::onGridSpacingDialog, 2); }
void recentFullPath(int, int) { callHandler(&H::onOpenRecentTaskFromDialog, 0); }
void quitProgram(int, int) { runShutdownSequence(); }

// Event offsets: a plain value equals the widget id, and select, move and change add their
// offsets. One widget can therefore carry several entries, one per event, as generalTextTable does
// with P, S and X.
constexpr int P = 0;
constexpr int S = kSelectOffset;
constexpr int M = kMoveOffset;
constexpr int X = kChangeOffset;

// Menu entries answer their plain value. From inputListingIcon on, the icons here answer only
// their select value.
const ChainEntry kMenuAndToolBar1[] = {
    {&Ids::newTaskEntry, P, handler<&H::onNewTask>, 0},
    {&Ids::openTaskEntry, P, openByBrowser, 0},
    {&Ids::recentTasksEntry, P, run<showRecentTaskDialog>, 0},
    {&Ids::computeTaskEntry, P, handler<&H::onComputeTask>, 0},
    {&Ids::deleteTaskEntry, P, handler<&H::onDeleteTask>, 0},
    {&Ids::saveTaskEntry, P, handler<&H::onSaveTask>, 0},
    {&Ids::saveTaskAsEntry, P, handler<&H::onSaveTaskAs>, 0},
    {&Ids::exportTaskEntry, P, handler<&H::onEmptyMenuEntry>, 0},
    {&Ids::showResultsEntry, P, run<showViewer>, 0},
    {&Ids::printResultsEntry, P, handler<&H::onPrintResultReport>, 0},
    {&Ids::quitEntry, P, quitProgram, 0},
    {&Ids::undoEntry, P, handler<&H::undoLastChange>, 0},
    {&Ids::copyEntry, P, run<copyWithExtent>, 0},
    {&Ids::pasteEntry, P, run<pasteWithExtent>, 0},
    {&Ids::deleteEntry, P, handler<&H::deleteSelection>, 0},
    {&Ids::cutEntry, P, run<cutWithExtent>, 0},
    {&Ids::parallelShiftEntry, P, nullptr, 0},  // shows the parallel-shift dialog
    {&Ids::graphicsEditorEntry, P, run<openGraphicsEditor>, 0},
    {&Ids::testInputEntry, P, run<testInput>, 0},
    {&Ids::rtfCommandEntry, P, run<showRtfCommandDialog>, 0},
    {&Ids::fontSizeEntry, P, nullptr, 0},  // shows the font-size dialog
    {&Ids::headerLinesEntry, P, run<editHeader>, 0},
    {&Ids::footerLinesEntry, P, run<editFooter>, 0},
    {&Ids::programHelpEntry, P, run<openManual>, 0},
    {&Ids::programInfoEntry, P, nullptr, 0},  // shows the program-information dialog
    {&Ids::newTaskIcon, P, handler<&H::onNewTask>, 0},
    {&Ids::openTaskIcon, P, openByBrowser, 0},
    {&Ids::recentTasksIcon, P, run<showRecentTaskDialog>, 0},
    {&Ids::computeTaskIcon, P, handler<&H::onComputeTask>, 0},
    {&Ids::saveTaskIcon, P, handler<&H::onSaveTask>, 0},
    {&Ids::saveTaskAsIcon, P, handler<&H::onSaveTaskAs>, 0},
    {&Ids::deleteTaskIcon, P, handler<&H::onDeleteTask>, 0},
    {&Ids::inputListingIcon, S, run<showInputListing>, 0},
    {&Ids::printResultsIcon, S, handler<&H::onPrintResultReport>, 0},
    {&Ids::wordIcon, S, handler<&H::onShowInputAndResults>, 0},
};

// The kind each event passes depends on the handler. For example, wallInclinationTable gives 1, 0
// and 2 for plain, select and change, while elementRowTable gives 0, 1 and 2. projectNameEntry
// reads the name on its plain value and calls the edit handler on select.
const ChainEntry kForms[] = {
    {&Ids::inputTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&Ids::wallTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&Ids::loadsTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&Ids::checksTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&Ids::outputTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&Ids::layersTabBox, P, run<layersPageChanged>, 0},
    {&Ids::insertTextLineButton, P, run<insertTextLine>, 0},
    {&Ids::deleteTextLineButton, P, run<deleteTextLine>, 0},
    {&Ids::projectNameEntry, P, run<readProjectName>, 0},
    {&Ids::projectNameEntry, S, handler<&H::onEditProjectText>, 0},
    {&Ids::generalTextTable, P, handler<&H::onEditGeneralText>, 0},
    {&Ids::generalTextTable, S, handler<&H::onEditGeneralText>, 0},
    {&Ids::generalTextTable, X, handler<&H::onEditGeneralText>, 0},
    {&Ids::editElementSystemsToggle, P, form<&H::onWallGeometryEvent>, 1},
    {&Ids::wallInclinationTable, P, form<&H::onWallGeometryEvent>, 1},
    {&Ids::wallInclinationTable, S, form<&H::onWallGeometryEvent>, 0},
    {&Ids::wallInclinationTable, X, form<&H::onWallGeometryEvent>, 2},
    {&Ids::insertInclinationButton, S, form<&H::onWallGeometryEvent>, 0},
    {&Ids::deleteInclinationButton, S, form<&H::onWallGeometryEvent>, 0},
    {&Ids::elementRowTable, P, form<&H::onElementRowTableEvent>, 0},
    {&Ids::elementRowTable, S, form<&H::onElementRowTableEvent>, 1},
    {&Ids::elementRowTable, X, form<&H::onElementRowTableEvent>, 2},
    {&Ids::insertElementRowButton, S, form<&H::onElementRowTableEvent>, 1},
    {&Ids::deleteElementRowButton, S, form<&H::onElementRowTableEvent>, 1},
    {&Ids::initialValuesButton, S, form<&H::onElementRowTableEvent>, 1},
    {&Ids::catalogueTable, P, form<&H::onCatalogueTableEvent>, 1},
    {&Ids::catalogueTable, S, form<&H::onCatalogueTableEvent>, 0},
    {&Ids::catalogueTable, X, form<&H::onCatalogueTableEvent>, 2},
    {&Ids::insertCatalogueRowButton, S, handler<&H::insertCatalogueRow>, 0},
    {&Ids::deleteCatalogueRowButton, S, handler<&H::deleteCatalogueRow>, 0},
    {&Ids::groundLineTable, P, form<&H::onGroundLineTableEvent>, 1},
    {&Ids::groundLineTable, S, form<&H::onGroundLineTableEvent>, 0},
    {&Ids::groundLineTable, X, form<&H::onGroundLineTableEvent>, 2},
    {&Ids::waterLineTable, P, form<&H::onGroundLineTableEvent>, 1},
    {&Ids::waterLineTable, S, form<&H::onGroundLineTableEvent>, 0},
    {&Ids::waterLineTable, X, form<&H::onGroundLineTableEvent>, 2},
    {&Ids::fitGroundLineButton, P, form<&H::onGroundLineTableEvent>, 1},
    {&Ids::fitGroundLineButton, S, form<&H::onGroundLineTableEvent>, 0},
    {&Ids::insertGroundPointButton, P, run<insertGroundLineRow>, 0},
    {&Ids::deleteGroundPointButton, P, run<deleteGroundPoint>, 0},
    {&Ids::insertWaterPointButton, P, run<insertWaterPoint>, 0},
    {&Ids::deleteWaterPointButton, P, run<deleteWaterPoint>, 0},
    {&Ids::lineLoadTable, P, form<&H::onGroundLoadTableEvent>, 1},
    {&Ids::lineLoadTable, S, form<&H::onGroundLoadTableEvent>, 0},
    {&Ids::lineLoadTable, X, form<&H::onGroundLoadTableEvent>, 2},
    {&Ids::surfaceLoadTable, P, form<&H::onGroundLoadTableEvent>, 1},
    {&Ids::surfaceLoadTable, S, form<&H::onGroundLoadTableEvent>, 0},
    {&Ids::surfaceLoadTable, X, form<&H::onGroundLoadTableEvent>, 2},
    {&Ids::insertLineLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&Ids::deleteLineLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&Ids::insertSurfaceLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&Ids::deleteSurfaceLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&Ids::wallPointLoadTable, P, form<&H::onWallLoadTableEvent>, 1},
    {&Ids::wallPointLoadTable, S, form<&H::onWallLoadTableEvent>, 0},
    {&Ids::wallPointLoadTable, X, form<&H::onWallLoadTableEvent>, 2},
    {&Ids::windLoadTable, P, form<&H::onWallLoadTableEvent>, 1},
    {&Ids::windLoadTable, S, form<&H::onWallLoadTableEvent>, 0},
    {&Ids::windLoadTable, X, form<&H::onWallLoadTableEvent>, 2},
    {&Ids::insertPointLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&Ids::deletePointLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&Ids::insertWindLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&Ids::deleteWindLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&Ids::checksPage, S, run<updateChecksPage>, 0},
    {&Ids::bearingStartValuesButton, S, form<&H::onCalculationSettingsEvent>, 0},
    {&Ids::slopeStartValuesButton, S, form<&H::onCalculationSettingsEvent>, 0},
    {&Ids::layerNameTable, P, form<&H::onLayerTableEvent>, 1},
    {&Ids::layerNameTable, S, form<&H::onLayerTableEvent>, 0},
    {&Ids::layerNameTable, X, form<&H::onLayerTableEvent>, 2},
    {&Ids::layerPropertyTable, P, form<&H::onLayerTableEvent>, 1},
    {&Ids::layerPropertyTable, S, form<&H::onLayerTableEvent>, 0},
    {&Ids::layerPropertyTable, X, form<&H::onLayerTableEvent>, 2},
    {&Ids::xkListTable, P, form<&H::onLayerTableEvent>, 1},
    {&Ids::xkListTable, S, form<&H::onLayerTableEvent>, 0},
    {&Ids::xkListTable, X, form<&H::onLayerTableEvent>, 2},
    {&Ids::insertLayerButton, S, handler<&H::onInsertClickedLayer>, 0},
    {&Ids::deleteLayerButton, S, handler<&H::onDeleteClickedLayer>, 0},
    {&Ids::startButton, P, handler<&H::onComputeTask>, 0},
    {&Ids::pauseAfterGraphicsToggle, P, withWidget<&H::readPauseAfterGraphicsToggle>, 0},
};

// Copy, delete and cut have a move entry and a select entry each, for the two steps above; every
// other icon here answers select only.
const ChainEntry kToolBars457[] = {
    {&Ids::undoIcon, S, handler<&H::undoLastChange>, 0},
    {&Ids::copyIcon, M, run<toolCopyMove>, 0},
    {&Ids::copyIcon, S, run<toolCopySelect>, 0},
    {&Ids::pasteIcon, S, run<toolPasteSelect>, 0},
    {&Ids::deleteIcon, M, run<toolDeleteMove>, 0},
    {&Ids::deleteIcon, S, run<toolDeleteSelect>, 0},
    {&Ids::cutIcon, M, run<toolCutMove>, 0},
    {&Ids::cutIcon, S, run<toolCutSelect>, 0},
    {&Ids::parallelShiftIcon, S, nullptr, 0},  // shows the parallel-shift dialog
    {&Ids::testInputIcon, S, run<testInput>, 0},
    {&Ids::graphicsEditorIcon, S, run<openGraphicsEditor>, 0},
    {&Ids::colourSchemeIcon, S, run<switchColourScheme>, 0},
    {&Ids::headerLinesIcon, S, run<editHeader>, 0},
    {&Ids::footerLinesIcon, S, run<editFooter>, 0},
    {&Ids::fontIcon, S, run<showFontDialog>, 0},
    {&Ids::fontLargerIcon, S, run<fontLarger>, 0},
    {&Ids::fontSmallerIcon, S, run<fontSmaller>, 0},
    {&Ids::programHelpIcon, S, run<openManual>, 0},
    {&Ids::programInfoIcon, S, nullptr, 0},  // shows the program-information dialog
};

// Most dialog controls pass their own widget id, so one dialog handler can tell which control
// fired. The grid and recent-task entries pass fixed numbers instead (1, 2 and 0).
const ChainEntry kDialogs[] = {
    {&Ids::parallelShiftX0Entry, P, withWidget<&H::onParallelShiftDialog>, 0},
    {&Ids::parallelShiftX0Entry, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&Ids::parallelShiftY0Entry, P, withWidget<&H::onParallelShiftDialog>, 0},
    {&Ids::parallelShiftY0Entry, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&Ids::parallelShiftOkButton, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&Ids::parallelShiftCancelButton, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&Ids::fontSizeCombo, S, withWidget<&H::onTextSizeDialog>, 0},
    {&Ids::fontSizeCancelButton, S, withWidget<&H::onTextSizeDialog>, 0},
    {&Ids::fontSizeOkButton, S, withWidget<&H::onTextSizeDialog>, 0},
    {&Ids::programInfoOkButton, S, run<removeProgramInfo>, 0},
    {&Ids::fontCombo, P, withWidget<&H::onFontDialog>, 0},
    {&Ids::fontCombo, S, withWidget<&H::onFontDialog>, 0},
    {&Ids::fontCancelButton, S, withWidget<&H::onFontDialog>, 0},
    {&Ids::fontOkButton, S, withWidget<&H::onFontDialog>, 0},
    {&Ids::fontLargerButton, S, withWidget<&H::onFontDialog>, 0},
    {&Ids::fontSmallerButton, S, withWidget<&H::onFontDialog>, 0},
    {&Ids::gridStepEntry, P, gridStepValue, 0},
    {&Ids::gridStepOkButton, S, gridStepOk, 0},
    {&Ids::recentDialogFullPathToggle, P, recentFullPath, 0},
};

// The long families of form widgets: plain (kind 1) and select (kind 0).
int Ids::* const kWallGeometryFamily[] = {
    &Ids::wallTypeCombo,          &Ids::elementSystemCombo,        &Ids::wallPointYEntry,
    &Ids::elementRowCountEntry,   &Ids::inclinationSideCombo,      &Ids::foundationWidthEntry,
    &Ids::foundationHeightEntry,  &Ids::foundationTopSlopeEntry,   &Ids::foundationBaseSlopeEntry,
    &Ids::foundationUnitWeightEntry, &Ids::elementOffsetEntry,     &Ids::innerFrictionEntry,
    &Ids::outerFrictionEntry,     &Ids::fillUnitWeightEntry,       &Ids::fillBuoyantWeightEntry,
    &Ids::doubleRowCountEntry,    &Ids::wallPointXEntry,
};

// As with the wall family, a plain value gives kind 1 and the select value gives kind 0, both to
// onCalculationSettingsEvent.
int Ids::* const kCalculationFamily[] = {
    &Ids::earthPressureStandardCombo, &Ids::stripDivisorEntry,        &Ids::activePressureEntry,
    &Ids::atRestPressureEntry,        &Ids::slipPlaneFactorEntry,     &Ids::minimumPressureToggle,
    &Ids::earthResistanceCombo,       &Ids::passiveEarthFactorEntry,  &Ids::verticalResistanceToggle,
    &Ids::variableLoadsToggle,        &Ids::bearingCheckToggle,       &Ids::slidingCheckToggle,
    &Ids::overturningCheckToggle,     &Ids::bearingMethodCombo,       &Ids::baseFrictionEntry,
    &Ids::passiveReductionEntry,      &Ids::bearingSituationCombo,    &Ids::slopeCheckToggle,
    &Ids::sliceWidthEntry,            &Ids::endWedgesCombo,           &Ids::centreDefinitionCombo,
    &Ids::centreSpacingEntry,         &Ids::gridLeftXEntry,           &Ids::gridBottomYEntry,
    &Ids::gridRightXEntry,            &Ids::gridTopYEntry,            &Ids::gridDivisionsXEntry,
    &Ids::gridDivisionsYEntry,        &Ids::slopeMethodCombo,         &Ids::slopeSituationCombo,
    &Ids::consequenceClassCombo,      &Ids::slopeLoadCaseCombo,       &Ids::slopePermanentFactorEntry,
    &Ids::slopeVariableFactorEntry,   &Ids::slopeWaterFactorEntry,    &Ids::slopeFrictionFactorEntry,
    &Ids::slopeCohesionFactorEntry,   &Ids::slopeShearFactorEntry,    &Ids::slopeAnchorFactorEntry,
    &Ids::settlementCheckToggle,      &Ids::settlementStripEntry,
};

// Output widgets that answer both plain and select values, with kinds 1 and 0.
int Ids::* const kOutputPlainAndSelect[] = {
    &Ids::wallSectionScaleEntry,   &Ids::profileScaleEntry,       &Ids::slipCircleListCombo,
    &Ids::pressureFigureToggle,    &Ids::pressureScaleEntry,      &Ids::waterFigureToggle,
    &Ids::waterScaleEntry,         &Ids::forceFigureToggle,       &Ids::forceScaleEntry,
    &Ids::basePressureFigureToggle, &Ids::basePressureScaleEntry, &Ids::failureBodyFigureToggle,
    &Ids::failureBodyScaleEntry,   &Ids::slipCircleFigureToggle,  &Ids::slipCircleScaleEntry,
    &Ids::jointPressureScaleEntry, &Ids::jointWaterScaleEntry,    &Ids::jointForceScaleEntry,
    &Ids::jointSlipCircleScaleEntry, &Ids::inputSummaryToggle,    &Ids::resultsSummaryToggle,
    &Ids::jointSlipCircleListCombo,
};

// Output widgets that answer only their plain value (kind 1). A select value of theirs finds no
// match here and goes on down the chain.
int Ids::* const kOutputPlainOnly[] = {
    &Ids::wallDataToggle,           &Ids::layerDataToggle,              &Ids::waterLineDataToggle,
    &Ids::surfaceLoadDataToggle,    &Ids::wallForceDataToggle,          &Ids::checkDataToggle,
    &Ids::wallSectionFigureToggle,  &Ids::wallSectionLargeToggle,       &Ids::profileFigureToggle,
    &Ids::profileLargeToggle,       &Ids::areaWeightToggle,             &Ids::stripPressureToggle,
    &Ids::resultantPressureToggle,  &Ids::waterPressureToggle,          &Ids::resultantForceToggle,
    &Ids::basePressureToggle,       &Ids::settlementResultToggle,       &Ids::stabilityResultToggle,
    &Ids::bearingFactorsToggle,     &Ids::sliceValuesToggle,            &Ids::pressureLargeToggle,
    &Ids::waterLargeToggle,         &Ids::forceLargeToggle,             &Ids::basePressureLargeToggle,
    &Ids::failureBodyLargeToggle,   &Ids::slipCircleLargeToggle,        &Ids::colourFiguresToggle,
    &Ids::jointAreaWeightToggle,    &Ids::jointStripPressureToggle,     &Ids::jointResultantPressureToggle,
    &Ids::jointWaterPressureToggle, &Ids::jointForceToggle,             &Ids::jointStabilityToggle,
    &Ids::jointSliceValuesToggle,   &Ids::upperJointStabilityToggle,    &Ids::jointPressureFigureToggle,
    &Ids::jointPressureLargeToggle, &Ids::jointWaterFigureToggle,       &Ids::jointWaterLargeToggle,
    &Ids::jointForceFigureToggle,   &Ids::jointForceLargeToggle,        &Ids::jointSlipCircleFigureToggle,
    &Ids::jointSlipCircleLargeToggle, &Ids::shortPrintButton,           &Ids::longPrintButton,
};

// The window a "show the dialog" entry (command nullptr) opens.
int dialogWindowOf(int Ids::*field) {
  // The parallel-shift entry and icon open the parallel-shift window, and the font-size entry its
  // window. Every other null-command entry, the program-information entry and icon, opens the
  // program-information window.
  if (field == &Ids::parallelShiftEntry || field == &Ids::parallelShiftIcon) return CallbackWidgetIds.parallelShiftWindow;
  if (field == &Ids::fontSizeEntry) return WidgetIds.fontSizeWindow;
  return CallbackWidgetIds.programInfoWindow;
}

template <size_t N>
bool runFirstMatch(const ChainEntry (&entries)[N], int value) {
  for (const ChainEntry& e : entries) {
    const int id = CallbackWidgetIds.*e.field;
    // A widget that was not created has id 0 and is skipped; otherwise a bare offset value such as
    // kSelectOffset would match it.
    if (id == 0 || value != id + e.offset) continue;
    if (e.command)
      e.command(id, e.kind);
    else
      gui::drawWindow(dialogWindowOf(e.field));
    // The first match ends the search with true; later entries are not looked at.
    return true;
  }
  return false;
}

template <size_t N>
bool runFamily(int Ids::* const (&fields)[N], int value, bool withSelect, Command command) {
  for (int Ids::*field : fields) {
    // Absent widgets (id 0) are skipped as in runFirstMatch.
    const int id = CallbackWidgetIds.*field;
    if (id == 0) continue;
    // Each widget is tested for its plain value, then its select value, before the next one. For
    // example, with id 120 a value of 120 runs the command with kind 1, and 120 + kSelectOffset
    // runs it with kind 0, but only when withSelect is set.
    if (value == id) {
      command(id, 1);
      return true;
    }
    if (withSelect && value == id + kSelectOffset) {
      command(id, 0);
      return true;
    }
  }
  return false;
}

bool runFrames(int value) {
  if (value <= 0) return false;
  // A plain value of either frame is taken with no action, so it goes no further down the chain.
  if (value == GraphicsFrames.sketchFrame || value == GraphicsFrames.viewFrame) return true;
  // A select on the view frame opens the graphics editor. A zero view frame is skipped so that a
  // bare kSelectOffset does not match, and the sketch frame's select value finds no match here.
  if (GraphicsFrames.viewFrame != 0 && value == GraphicsFrames.viewFrame + kSelectOffset) {
    openGraphicsEditor();
    return true;
  }
  return false;
}

}  // namespace

bool dispatchCommand(int value) {
  // Values of 0 or below never match. Otherwise the tables are tried in order: menu and ToolBar 1,
  // forms, the four families, frames, the other toolbars, dialogs. The first that matches ends the
  // chain, and false means no table knows the value.
  if (value <= 0) return false;
  return runFirstMatch(kMenuAndToolBar1, value) || runFirstMatch(kForms, value) ||
         runFamily(kWallGeometryFamily, value, true, form<&H::onWallGeometryEvent>) ||
         runFamily(kCalculationFamily, value, true, form<&H::onCalculationSettingsEvent>) ||
         runFamily(kOutputPlainAndSelect, value, true, form<&H::onOutputOptionsEvent>) ||
         runFamily(kOutputPlainOnly, value, false, form<&H::onOutputOptionsEvent>) || runFrames(value) ||
         runFirstMatch(kToolBars457, value) || runFirstMatch(kDialogs, value);
}
