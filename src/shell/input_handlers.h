// The routines the main loop and its command dispatch reach in the input
// editing and in the parts of the shell, the report and the outside-program
// commands that come later in the link order. The input library fills this
// table at start-up (installInputHandlers); a routine nobody set does
// nothing. The shell's own window layout and the report commands
// (report_commands.h) are the entries' defaults. Tests install recording routines.
//
// Handler kinds of the form handlers: 1 plain, 0 select, 2 change callback
// (the element-row table: 0 plain, 1 select and its buttons; the per-row
// "Verkehrslast wählen" controls: 0 plain, 1 change).
#pragma once

#include "report/calculation_run.h"
#include "shell/report_commands.h"
#include "shell/view_layout.h"
#include "shell/window_placement.h"

struct InputHandlerTable {
  // Task commands.
  void (*onNewTask)() = nullptr;
  void (*onOpenTask)(int mode) = nullptr;  // 0 through the file browser, 1 the path already in TaskPaths
  void (*onComputeTask)() = nullptr;
  void (*onDeleteTask)() = nullptr;
  void (*onSaveTask)() = nullptr;
  void (*onSaveTaskAs)() = nullptr;
  void (*onPrintResultReport)() = &printReportInWordProcessor;
  void (*onShowInputAndResults)() = &showReportInWordProcessor;  // the report in the outside RTF program
  void (*onEmptyMenuEntry)() = nullptr;
  void (*onOpenRecentTaskFromPanel)(int entry) = nullptr;   // 0: the full-path toggle
  void (*onOpenRecentTaskFromDialog)(int entry) = nullptr;  // 0: the full-path toggle

  // Editing commands and the clipboard (extent: rows, columns).
  void (*undoLastChange)() = nullptr;
  void (*copyField)(int& rows, int& columns) = nullptr;
  void (*pasteCells)(int& rows, int& columns) = nullptr;
  void (*cutField)(int& rows, int& columns) = nullptr;
  void (*deleteSelection)() = nullptr;
  void (*trackActiveCellFromAction)() = nullptr;
  void (*copyCellBlock)(int* block) = nullptr;         // block[0..3] out; block[2], block[3] the extent
  void (*getSelectedCellBlock)(int* block) = nullptr;  // block[0..3] out
  void (*clearCellBlock)(const int* block) = nullptr;

  // Form handlers (widget, kind).
  void (*onInputPageChanged)() = nullptr;
  void (*onEditGeneralText)() = nullptr;
  void (*onEditProjectText)() = nullptr;
  void (*readTextFieldTracked)(int entry, char* target, int flag, int length) = nullptr;
  void (*insertTextLine)(int table) = nullptr;
  void (*deleteTextLine)(int table) = nullptr;
  void (*onWallGeometryEvent)(int widget, int kind) = nullptr;
  void (*onElementRowTableEvent)(int widget, int kind) = nullptr;
  void (*onCatalogueTableEvent)(int widget, int kind) = nullptr;
  void (*insertCatalogueRow)() = nullptr;
  void (*deleteCatalogueRow)() = nullptr;
  void (*onGroundLineTableEvent)(int widget, int kind) = nullptr;
  void (*onGroundLoadTableEvent)(int widget, int kind) = nullptr;
  void (*onWallLoadTableEvent)(int widget, int kind) = nullptr;
  void (*onCalculationSettingsEvent)(int widget, int kind) = nullptr;
  void (*onOutputOptionsEvent)(int widget, int kind) = nullptr;
  void (*onLayerTableEvent)(int widget, int kind) = nullptr;
  void (*onLayerPageEvent)(int widget, int kind) = nullptr;
  void (*onInsertClickedLayer)() = nullptr;
  void (*onDeleteClickedLayer)() = nullptr;
  void (*updateInputWidgetStates)(int pageCode) = nullptr;

  // "Pkt. davor einf." of a point table: (table, the line's point count).
  void (*insertPointRow)(int table, int& count) = nullptr;
  // Table rows: (table, capacity in rows, count of used rows, columns,
  // per-row choice cells or nullptr, column of the choice cells or 0).
  void (*deleteTableRow)(int table, int capacity, int& count, int columns, const int* choiceCells,
                         int choiceColumn) = nullptr;
  void (*readGokTable)() = nullptr;
  void (*readGwTable)() = nullptr;
  void (*readLayerPolygonTable)(int table, int layer) = nullptr;
  void (*rebuildXkList)(int flag) = nullptr;
  void (*refreshInputTableRows)(int kind) = nullptr;
  void (*copyPreviousLayerPolygon)(int previousLayer) = nullptr;
  void (*insertLayer)(int layer) = nullptr;
  void (*deleteLayer)(int layer) = nullptr;

  // Dialogs.
  void (*onParallelShiftDialog)(int widget) = nullptr;
  void (*onTextSizeDialog)(int widget) = nullptr;
  void (*onFontDialog)(int widget) = nullptr;
  void (*onGridSpacingDialog)(int which) = nullptr;  // 1 the value entry, 2 "OK"
  void (*readPauseAfterGraphicsToggle)(int toggle) = nullptr;
  // The help of a dialog window in the help pane, and after every action
  // the page's help back once that window is closed (input/help_text.h).
  void (*showDialogHelpText)(const char* key, int window) = nullptr;
  void (*restorePageHelpText)() = nullptr;

  // Graphics editor. The event is a widget of the editor, or 0 when it
  // opens, -1/-2/-3 for a select, move or plain event of its frame, and -99
  // once the windows were laid out again.
  void (*onGraphicsEditorEvent)(int event) = nullptr;
  void (*zoomDrawing)(int step, int frame) = nullptr;  // 1 in, -1 out, 0 reset, 10 all points
  void (*resetZoomAndRedraw)(int frame) = nullptr;
  void (*drawEditPointMarkers)() = nullptr;

  // Builders called once at start-up.
  void (*buildGraphicsEditorDialog)() = nullptr;
  void (*buildLayerPages)() = nullptr;
  void (*buildLiveLoadChoiceCells)() = nullptr;
  void (*disableTaskWidgets)() = nullptr;

  // Window layout (the shell's own routines, view_layout.h and
  // window_placement.h) and the help sketch drawn again after it.
  void (*layoutViewWidgets)(int view, const int* widgets, int count) = &::layoutViewWidgets;
  void (*placeInputResultsViewer)(int viewerWindow) = &::placeInputResultsViewer;
  void (*redrawHelpSketch)() = nullptr;
  void (*readRecentTaskList)() = nullptr;
  void (*rebuildRecentTaskTree)(int which) = nullptr;  // 1 the panel, 2 the dialog

  // Report and outside programs.
  void (*testInputData)(int viewerWindow, int viewerText, int viewerTree) = &::testInputData;
  void (*writeInputListing)(int mode, int viewerText, int viewerTree) = nullptr;
  void (*editReportHeader)() = &editReportHeaderTemplate;
  void (*editReportFooter)() = &editReportFooterTemplate;
  void (*openManualPage)(const char* productCode) = nullptr;
  void (*saveRtfOpenProgram)(int entry) = nullptr;
  void (*saveRtfPrintProgram)(int entry) = nullptr;
};

extern InputHandlerTable inputHandlers;

// Calls a routine of the table when it is set:
// callHandler(&InputHandlerTable::onOpenTask, 0).
template <class Fn, class... Args>
void callHandler(Fn InputHandlerTable::*handler, Args&&... args) {
  if (inputHandlers.*handler) (inputHandlers.*handler)(static_cast<Args&&>(args)...);
}
