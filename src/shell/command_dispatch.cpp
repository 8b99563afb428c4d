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
using C = CallbackWidgetIdsRecord;

constexpr int kPointTableRows = 30;
constexpr int kPointTableColumns = 2;

// ---- commands without arguments ---------------------------------------------

void showRecentTaskDialog() {
  gui::drawWindow(WidgetIds.recentWindow);
  callHandler(&H::readRecentTaskList);
  callHandler(&H::rebuildRecentTaskTree, 2);
}

void showViewer() {
  callHandler(&H::placeInputResultsViewer, WidgetIds.viewerWindow);
  gui::drawWindow(WidgetIds.viewerWindow);
}

// The icon "erge": the viewer, and the input listing when no valid results
// exist or the input changed since.
void showInputListing() {
  showViewer();
  if (MessageLog.resultsWritten > 0 && MessageLog.inputModified != 1) return;
  const int answer = gui::displayMessageBox("Eingabeliste", W("Eventuell vorhandene Ergebnisse werden überschrieben"),
                                            1, gui::kButtonsOkOnly);
  if (answer != gui::kAnswerOk) return;
  ProgramControl.unitTable.outputMode = kOutputRecording;
  callHandler(&H::writeInputListing, 1, WidgetIds.viewerText, WidgetIds.viewerTree);
  ProgramControl.unitTable.outputMode = kOutputInteractive;
}

void openGraphicsEditor() {
  gui::drawWindow(WidgetIds.graphicsEditorWindow);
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
  callHook(&TaskUiHooks::showHelpText, "[HELP KopfFuss]");
  callHandler(&H::editReportHeader);
}

void editFooter() {
  callHook(&TaskUiHooks::showHelpText, "[HELP KopfFuss]");
  callHandler(&H::editReportFooter);
}

void openManual() { callHandler(&H::openManualPage, "lmva"); }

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
  callHook(&TaskUiHooks::applyFontToAllWidgets, step);
  layOutMainWindow();
}
void fontLarger() { changeFontSize(1); }
void fontSmaller() { changeFontSize(-1); }

// ---- ToolBar 4: copy, paste, delete and cut in two steps --------------------

void toolCopyMove() {
  if (MainLoopState.copyState != kIconIdle) return;
  copyWithExtent();
  MainLoopState.savedRows = MainLoopState.clipboardRows;
  MainLoopState.savedColumns = MainLoopState.clipboardColumns;
  MainLoopState.copyState = kIconPrepared;
  MainLoopState.deleteState = kIconIdle;
  MainLoopState.cutState = kIconIdle;
}

void toolCopySelect() {
  if (MainLoopState.copyState != kIconPrepared) return;
  MainLoopState.copyState = kIconDone;
  MainLoopState.deleteState = kIconIdle;
  MainLoopState.cutState = kIconIdle;
}

void toolPasteSelect() {
  if (MainLoopState.copyState == kIconDone || MainLoopState.cutState == kIconDone)
    callHandler(&H::pasteCells, MainLoopState.savedRows, MainLoopState.savedColumns);
  else
    pasteWithExtent();
  MainLoopState.copyState = MainLoopState.deleteState = MainLoopState.cutState = kIconIdle;
}

void toolDeleteMove() {
  if (MainLoopState.deleteState != kIconIdle) return;
  callHandler(&H::getSelectedCellBlock, MainLoopState.markedBlock);
  MainLoopState.copyState = kIconIdle;
  MainLoopState.deleteState = kIconPrepared;
  MainLoopState.cutState = kIconIdle;
}

void toolDeleteSelect() {
  if (MainLoopState.deleteState != kIconPrepared) return;
  callHandler(&H::clearCellBlock, static_cast<const int*>(MainLoopState.markedBlock));
  MainLoopState.copyState = MainLoopState.deleteState = MainLoopState.cutState = kIconIdle;
}

void toolCutMove() {
  if (MainLoopState.cutState != kIconIdle) return;
  callHandler(&H::copyCellBlock, MainLoopState.markedBlock);
  // The block is first column, first row, columns, rows.
  MainLoopState.clipboardColumns = MainLoopState.savedColumns = MainLoopState.markedBlock[2];
  MainLoopState.clipboardRows = MainLoopState.savedRows = MainLoopState.markedBlock[3];
  MainLoopState.copyState = kIconIdle;
  MainLoopState.cutState = kIconPrepared;
}

void toolCutSelect() {
  if (MainLoopState.cutState != kIconPrepared) return;
  callHandler(&H::clearCellBlock, static_cast<const int*>(MainLoopState.markedBlock));
  MainLoopState.copyState = MainLoopState.deleteState = kIconIdle;
  MainLoopState.cutState = kIconDone;
}

// ---- page "Texte" and the point buttons --------------------------------------

void withUndoSuspended(void (*InputHandlerTable::*handler)()) {
  UndoBuffer.recordingSuspended = 1;
  callHandler(handler);
  UndoBuffer.recordingSuspended = 0;
}

void insertTextLine() {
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

void insertGroundPoint() {
  callHandler(&H::insertPointRow, CallbackWidgetIds.groundLineTable, SoilLayers.groundLinePointCount);
  withUndoSuspended(&H::readGokTable);
  drawLayerView();
  gfx::flushGraphics();
}

void deleteGroundPoint() {
  callHandler(&H::deleteTableRow, CallbackWidgetIds.groundLineTable, kPointTableRows,
              SoilLayers.groundLinePointCount, kPointTableColumns, nullptr, 0);
  withUndoSuspended(&H::readGokTable);
  drawLayerView();
  gfx::flushGraphics();
  callHandler(&H::rebuildXkList, 1);
}

void insertWaterPoint() {
  callHandler(&H::insertPointRow, CallbackWidgetIds.waterLineTable, WaterLines.gwPointCount);
  withUndoSuspended(&H::readGwTable);
  drawGwView();
  gfx::flushGraphics();
}

void deleteWaterPoint() {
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
struct ChainEntry {
  int CallbackWidgetIdsRecord::*field;
  int offset;
  Command command;
  int kind;
};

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

constexpr int P = 0;
constexpr int S = kSelectOffset;
constexpr int M = kMoveOffset;
constexpr int X = kChangeOffset;

const ChainEntry kMenuAndToolBar1[] = {
    {&C::newTaskEntry, P, handler<&H::onNewTask>, 0},
    {&C::openTaskEntry, P, openByBrowser, 0},
    {&C::recentTasksEntry, P, run<showRecentTaskDialog>, 0},
    {&C::computeTaskEntry, P, handler<&H::onComputeTask>, 0},
    {&C::deleteTaskEntry, P, handler<&H::onDeleteTask>, 0},
    {&C::saveTaskEntry, P, handler<&H::onSaveTask>, 0},
    {&C::saveTaskAsEntry, P, handler<&H::onSaveTaskAs>, 0},
    {&C::exportTaskEntry, P, handler<&H::onEmptyMenuEntry>, 0},
    {&C::showResultsEntry, P, run<showViewer>, 0},
    {&C::printResultsEntry, P, handler<&H::onPrintResultReport>, 0},
    {&C::quitEntry, P, quitProgram, 0},
    {&C::undoEntry, P, handler<&H::undoLastChange>, 0},
    {&C::copyEntry, P, run<copyWithExtent>, 0},
    {&C::pasteEntry, P, run<pasteWithExtent>, 0},
    {&C::deleteEntry, P, handler<&H::deleteSelection>, 0},
    {&C::cutEntry, P, run<cutWithExtent>, 0},
    {&C::parallelShiftEntry, P, nullptr, 0},  // shows the parallel-shift dialog
    {&C::graphicsEditorEntry, P, run<openGraphicsEditor>, 0},
    {&C::testInputEntry, P, run<testInput>, 0},
    {&C::rtfCommandEntry, P, run<showRtfCommandDialog>, 0},
    {&C::fontSizeEntry, P, nullptr, 0},  // shows the font-size dialog
    {&C::headerLinesEntry, P, run<editHeader>, 0},
    {&C::footerLinesEntry, P, run<editFooter>, 0},
    {&C::programHelpEntry, P, run<openManual>, 0},
    {&C::programInfoEntry, P, nullptr, 0},  // shows the program-information dialog
    {&C::newTaskIcon, P, handler<&H::onNewTask>, 0},
    {&C::openTaskIcon, P, openByBrowser, 0},
    {&C::recentTasksIcon, P, run<showRecentTaskDialog>, 0},
    {&C::computeTaskIcon, P, handler<&H::onComputeTask>, 0},
    {&C::saveTaskIcon, P, handler<&H::onSaveTask>, 0},
    {&C::saveTaskAsIcon, P, handler<&H::onSaveTaskAs>, 0},
    {&C::deleteTaskIcon, P, handler<&H::onDeleteTask>, 0},
    {&C::inputListingIcon, S, run<showInputListing>, 0},
    {&C::printResultsIcon, S, handler<&H::onPrintResultReport>, 0},
    {&C::wordIcon, S, handler<&H::onShowInputAndResults>, 0},
};

const ChainEntry kForms[] = {
    {&C::inputTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&C::wallTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&C::loadsTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&C::checksTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&C::outputTabBox, P, handler<&H::onInputPageChanged>, 0},
    {&C::layersTabBox, P, run<layersPageChanged>, 0},
    {&C::insertTextLineButton, P, run<insertTextLine>, 0},
    {&C::deleteTextLineButton, P, run<deleteTextLine>, 0},
    {&C::projectNameEntry, P, run<readProjectName>, 0},
    {&C::projectNameEntry, S, handler<&H::onEditProjectText>, 0},
    {&C::generalTextTable, P, handler<&H::onEditGeneralText>, 0},
    {&C::generalTextTable, S, handler<&H::onEditGeneralText>, 0},
    {&C::generalTextTable, X, handler<&H::onEditGeneralText>, 0},
    {&C::editElementSystemsToggle, P, form<&H::onWallGeometryEvent>, 1},
    {&C::wallInclinationTable, P, form<&H::onWallGeometryEvent>, 1},
    {&C::wallInclinationTable, S, form<&H::onWallGeometryEvent>, 0},
    {&C::wallInclinationTable, X, form<&H::onWallGeometryEvent>, 2},
    {&C::insertInclinationButton, S, form<&H::onWallGeometryEvent>, 0},
    {&C::deleteInclinationButton, S, form<&H::onWallGeometryEvent>, 0},
    {&C::elementRowTable, P, form<&H::onElementRowTableEvent>, 0},
    {&C::elementRowTable, S, form<&H::onElementRowTableEvent>, 1},
    {&C::elementRowTable, X, form<&H::onElementRowTableEvent>, 2},
    {&C::insertElementRowButton, S, form<&H::onElementRowTableEvent>, 1},
    {&C::deleteElementRowButton, S, form<&H::onElementRowTableEvent>, 1},
    {&C::initialValuesButton, S, form<&H::onElementRowTableEvent>, 1},
    {&C::catalogueTable, P, form<&H::onCatalogueTableEvent>, 1},
    {&C::catalogueTable, S, form<&H::onCatalogueTableEvent>, 0},
    {&C::catalogueTable, X, form<&H::onCatalogueTableEvent>, 2},
    {&C::insertCatalogueRowButton, S, handler<&H::insertCatalogueRow>, 0},
    {&C::deleteCatalogueRowButton, S, handler<&H::deleteCatalogueRow>, 0},
    {&C::groundLineTable, P, form<&H::onGroundLineTableEvent>, 1},
    {&C::groundLineTable, S, form<&H::onGroundLineTableEvent>, 0},
    {&C::groundLineTable, X, form<&H::onGroundLineTableEvent>, 2},
    {&C::waterLineTable, P, form<&H::onGroundLineTableEvent>, 1},
    {&C::waterLineTable, S, form<&H::onGroundLineTableEvent>, 0},
    {&C::waterLineTable, X, form<&H::onGroundLineTableEvent>, 2},
    {&C::fitGroundLineButton, P, form<&H::onGroundLineTableEvent>, 1},
    {&C::fitGroundLineButton, S, form<&H::onGroundLineTableEvent>, 0},
    {&C::insertGroundPointButton, P, run<insertGroundPoint>, 0},
    {&C::deleteGroundPointButton, P, run<deleteGroundPoint>, 0},
    {&C::insertWaterPointButton, P, run<insertWaterPoint>, 0},
    {&C::deleteWaterPointButton, P, run<deleteWaterPoint>, 0},
    {&C::lineLoadTable, P, form<&H::onGroundLoadTableEvent>, 1},
    {&C::lineLoadTable, S, form<&H::onGroundLoadTableEvent>, 0},
    {&C::lineLoadTable, X, form<&H::onGroundLoadTableEvent>, 2},
    {&C::surfaceLoadTable, P, form<&H::onGroundLoadTableEvent>, 1},
    {&C::surfaceLoadTable, S, form<&H::onGroundLoadTableEvent>, 0},
    {&C::surfaceLoadTable, X, form<&H::onGroundLoadTableEvent>, 2},
    {&C::insertLineLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&C::deleteLineLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&C::insertSurfaceLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&C::deleteSurfaceLoadButton, S, form<&H::onGroundLoadTableEvent>, 0},
    {&C::wallPointLoadTable, P, form<&H::onWallLoadTableEvent>, 1},
    {&C::wallPointLoadTable, S, form<&H::onWallLoadTableEvent>, 0},
    {&C::wallPointLoadTable, X, form<&H::onWallLoadTableEvent>, 2},
    {&C::windLoadTable, P, form<&H::onWallLoadTableEvent>, 1},
    {&C::windLoadTable, S, form<&H::onWallLoadTableEvent>, 0},
    {&C::windLoadTable, X, form<&H::onWallLoadTableEvent>, 2},
    {&C::insertPointLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&C::deletePointLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&C::insertWindLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&C::deleteWindLoadButton, S, form<&H::onWallLoadTableEvent>, 0},
    {&C::checksPage, S, run<updateChecksPage>, 0},
    {&C::bearingStartValuesButton, S, form<&H::onCalculationSettingsEvent>, 0},
    {&C::slopeStartValuesButton, S, form<&H::onCalculationSettingsEvent>, 0},
    {&C::layerNameTable, P, form<&H::onLayerTableEvent>, 1},
    {&C::layerNameTable, S, form<&H::onLayerTableEvent>, 0},
    {&C::layerNameTable, X, form<&H::onLayerTableEvent>, 2},
    {&C::layerPropertyTable, P, form<&H::onLayerTableEvent>, 1},
    {&C::layerPropertyTable, S, form<&H::onLayerTableEvent>, 0},
    {&C::layerPropertyTable, X, form<&H::onLayerTableEvent>, 2},
    {&C::xkListTable, P, form<&H::onLayerTableEvent>, 1},
    {&C::xkListTable, S, form<&H::onLayerTableEvent>, 0},
    {&C::xkListTable, X, form<&H::onLayerTableEvent>, 2},
    {&C::insertLayerButton, S, handler<&H::onInsertClickedLayer>, 0},
    {&C::deleteLayerButton, S, handler<&H::onDeleteClickedLayer>, 0},
    {&C::startButton, P, handler<&H::onComputeTask>, 0},
    {&C::pauseAfterGraphicsToggle, P, withWidget<&H::readPauseAfterGraphicsToggle>, 0},
};

const ChainEntry kToolBars457[] = {
    {&C::undoIcon, S, handler<&H::undoLastChange>, 0},
    {&C::copyIcon, M, run<toolCopyMove>, 0},
    {&C::copyIcon, S, run<toolCopySelect>, 0},
    {&C::pasteIcon, S, run<toolPasteSelect>, 0},
    {&C::deleteIcon, M, run<toolDeleteMove>, 0},
    {&C::deleteIcon, S, run<toolDeleteSelect>, 0},
    {&C::cutIcon, M, run<toolCutMove>, 0},
    {&C::cutIcon, S, run<toolCutSelect>, 0},
    {&C::parallelShiftIcon, S, nullptr, 0},  // shows the parallel-shift dialog
    {&C::testInputIcon, S, run<testInput>, 0},
    {&C::graphicsEditorIcon, S, run<openGraphicsEditor>, 0},
    {&C::colourSchemeIcon, S, run<switchColourScheme>, 0},
    {&C::headerLinesIcon, S, run<editHeader>, 0},
    {&C::footerLinesIcon, S, run<editFooter>, 0},
    {&C::fontIcon, S, run<showFontDialog>, 0},
    {&C::fontLargerIcon, S, run<fontLarger>, 0},
    {&C::fontSmallerIcon, S, run<fontSmaller>, 0},
    {&C::programHelpIcon, S, run<openManual>, 0},
    {&C::programInfoIcon, S, nullptr, 0},  // shows the program-information dialog
};

const ChainEntry kDialogs[] = {
    {&C::parallelShiftX0Entry, P, withWidget<&H::onParallelShiftDialog>, 0},
    {&C::parallelShiftX0Entry, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&C::parallelShiftY0Entry, P, withWidget<&H::onParallelShiftDialog>, 0},
    {&C::parallelShiftY0Entry, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&C::parallelShiftOkButton, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&C::parallelShiftCancelButton, S, withWidget<&H::onParallelShiftDialog>, 0},
    {&C::fontSizeCombo, S, withWidget<&H::onTextSizeDialog>, 0},
    {&C::fontSizeCancelButton, S, withWidget<&H::onTextSizeDialog>, 0},
    {&C::fontSizeOkButton, S, withWidget<&H::onTextSizeDialog>, 0},
    {&C::programInfoOkButton, S, run<removeProgramInfo>, 0},
    {&C::fontCombo, P, withWidget<&H::onFontDialog>, 0},
    {&C::fontCombo, S, withWidget<&H::onFontDialog>, 0},
    {&C::fontCancelButton, S, withWidget<&H::onFontDialog>, 0},
    {&C::fontOkButton, S, withWidget<&H::onFontDialog>, 0},
    {&C::fontLargerButton, S, withWidget<&H::onFontDialog>, 0},
    {&C::fontSmallerButton, S, withWidget<&H::onFontDialog>, 0},
    {&C::gridStepEntry, P, gridStepValue, 0},
    {&C::gridStepOkButton, S, gridStepOk, 0},
    {&C::recentDialogFullPathToggle, P, recentFullPath, 0},
};

// The long families of form widgets: plain (kind 1) and select (kind 0).
int C::* const kWallGeometryFamily[] = {
    &C::wallTypeCombo,          &C::elementSystemCombo,        &C::wallPointYEntry,
    &C::elementRowCountEntry,   &C::inclinationSideCombo,      &C::foundationWidthEntry,
    &C::foundationHeightEntry,  &C::foundationTopSlopeEntry,   &C::foundationBaseSlopeEntry,
    &C::foundationUnitWeightEntry, &C::elementOffsetEntry,     &C::innerFrictionEntry,
    &C::outerFrictionEntry,     &C::fillUnitWeightEntry,       &C::fillBuoyantWeightEntry,
    &C::doubleRowCountEntry,    &C::wallPointXEntry,
};

int C::* const kCalculationFamily[] = {
    &C::earthPressureStandardCombo, &C::stripDivisorEntry,        &C::activePressureEntry,
    &C::atRestPressureEntry,        &C::slipPlaneFactorEntry,     &C::minimumPressureToggle,
    &C::earthResistanceCombo,       &C::passiveEarthFactorEntry,  &C::verticalResistanceToggle,
    &C::variableLoadsToggle,        &C::bearingCheckToggle,       &C::slidingCheckToggle,
    &C::overturningCheckToggle,     &C::bearingMethodCombo,       &C::baseFrictionEntry,
    &C::passiveReductionEntry,      &C::bearingSituationCombo,    &C::slopeCheckToggle,
    &C::sliceWidthEntry,            &C::endWedgesCombo,           &C::centreDefinitionCombo,
    &C::centreSpacingEntry,         &C::gridLeftXEntry,           &C::gridBottomYEntry,
    &C::gridRightXEntry,            &C::gridTopYEntry,            &C::gridDivisionsXEntry,
    &C::gridDivisionsYEntry,        &C::slopeMethodCombo,         &C::slopeSituationCombo,
    &C::consequenceClassCombo,      &C::slopeLoadCaseCombo,       &C::slopePermanentFactorEntry,
    &C::slopeVariableFactorEntry,   &C::slopeWaterFactorEntry,    &C::slopeFrictionFactorEntry,
    &C::slopeCohesionFactorEntry,   &C::slopeShearFactorEntry,    &C::slopeAnchorFactorEntry,
    &C::settlementCheckToggle,      &C::settlementStripEntry,
};

int C::* const kOutputPlainAndSelect[] = {
    &C::wallSectionScaleEntry,   &C::profileScaleEntry,       &C::slipCircleListCombo,
    &C::pressureFigureToggle,    &C::pressureScaleEntry,      &C::waterFigureToggle,
    &C::waterScaleEntry,         &C::forceFigureToggle,       &C::forceScaleEntry,
    &C::basePressureFigureToggle, &C::basePressureScaleEntry, &C::failureBodyFigureToggle,
    &C::failureBodyScaleEntry,   &C::slipCircleFigureToggle,  &C::slipCircleScaleEntry,
    &C::jointPressureScaleEntry, &C::jointWaterScaleEntry,    &C::jointForceScaleEntry,
    &C::jointSlipCircleScaleEntry, &C::inputSummaryToggle,    &C::resultsSummaryToggle,
    &C::jointSlipCircleListCombo,
};

int C::* const kOutputPlainOnly[] = {
    &C::wallDataToggle,           &C::layerDataToggle,              &C::waterLineDataToggle,
    &C::surfaceLoadDataToggle,    &C::wallForceDataToggle,          &C::checkDataToggle,
    &C::wallSectionFigureToggle,  &C::wallSectionLargeToggle,       &C::profileFigureToggle,
    &C::profileLargeToggle,       &C::areaWeightToggle,             &C::stripPressureToggle,
    &C::resultantPressureToggle,  &C::waterPressureToggle,          &C::resultantForceToggle,
    &C::basePressureToggle,       &C::settlementResultToggle,       &C::stabilityResultToggle,
    &C::bearingFactorsToggle,     &C::sliceValuesToggle,            &C::pressureLargeToggle,
    &C::waterLargeToggle,         &C::forceLargeToggle,             &C::basePressureLargeToggle,
    &C::failureBodyLargeToggle,   &C::slipCircleLargeToggle,        &C::colourFiguresToggle,
    &C::jointAreaWeightToggle,    &C::jointStripPressureToggle,     &C::jointResultantPressureToggle,
    &C::jointWaterPressureToggle, &C::jointForceToggle,             &C::jointStabilityToggle,
    &C::jointSliceValuesToggle,   &C::upperJointStabilityToggle,    &C::jointPressureFigureToggle,
    &C::jointPressureLargeToggle, &C::jointWaterFigureToggle,       &C::jointWaterLargeToggle,
    &C::jointForceFigureToggle,   &C::jointForceLargeToggle,        &C::jointSlipCircleFigureToggle,
    &C::jointSlipCircleLargeToggle, &C::shortPrintButton,           &C::longPrintButton,
};

// The window a "show the dialog" entry (command nullptr) opens.
int dialogWindowOf(int C::*field) {
  if (field == &C::parallelShiftEntry || field == &C::parallelShiftIcon) return CallbackWidgetIds.parallelShiftWindow;
  if (field == &C::fontSizeEntry) return WidgetIds.fontSizeWindow;
  return CallbackWidgetIds.programInfoWindow;
}

template <size_t N>
bool runFirstMatch(const ChainEntry (&entries)[N], int value) {
  for (const ChainEntry& e : entries) {
    const int id = CallbackWidgetIds.*e.field;
    if (id == 0 || value != id + e.offset) continue;
    if (e.command)
      e.command(id, e.kind);
    else
      gui::drawWindow(dialogWindowOf(e.field));
    return true;
  }
  return false;
}

template <size_t N>
bool runFamily(int C::* const (&fields)[N], int value, bool withSelect, Command command) {
  for (int C::*field : fields) {
    const int id = CallbackWidgetIds.*field;
    if (id == 0) continue;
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
  if (value == GraphicsFrames.sketchFrame || value == GraphicsFrames.viewFrame) return true;
  if (GraphicsFrames.viewFrame != 0 && value == GraphicsFrames.viewFrame + kSelectOffset) {
    openGraphicsEditor();
    return true;
  }
  return false;
}

}  // namespace

bool dispatchCommand(int value) {
  if (value <= 0) return false;
  return runFirstMatch(kMenuAndToolBar1, value) || runFirstMatch(kForms, value) ||
         runFamily(kWallGeometryFamily, value, true, form<&H::onWallGeometryEvent>) ||
         runFamily(kCalculationFamily, value, true, form<&H::onCalculationSettingsEvent>) ||
         runFamily(kOutputPlainAndSelect, value, true, form<&H::onOutputOptionsEvent>) ||
         runFamily(kOutputPlainOnly, value, false, form<&H::onOutputOptionsEvent>) || runFrames(value) ||
         runFirstMatch(kToolBars457, value) || runFirstMatch(kDialogs, value);
}
