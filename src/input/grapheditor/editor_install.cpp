/*
 * Wires the graphics editor into the rest of the program. installGraphicsEditor stores the
 * editor's routines in the shared input handler table: the dialog builder, event handler, zoom,
 * marker drawing, cell clipboard routines and four dialog handlers. It also sets the font,
 * control-setup, point-collection and marker routines as task UI and view editor hooks, which is
 * how other code reaches them.
 */
#include "input/clipboard/cell_clipboard.h"
#include "input/display/display_dialogs.h"
#include "input/grapheditor/graphics_editor.h"
#include "model/hooks/task_ui_hooks.h"
#include "shell/input_handlers.h"
#include "views/view_editor_hooks.h"

void installGraphicsEditor() {
  InputHandlerTable& h = inputHandlers;
  h.buildGraphicsEditorDialog = &buildGraphicsEditorDialog;
  h.onGraphicsEditorEvent = &onGraphicsEditorEvent;
  h.zoomDrawing = &zoomDrawing;
  h.resetZoomAndRedraw = &resetZoomAndRedraw;
  h.drawEditPointMarkers = &drawEditPointMarkers;
  h.copyField = &copyField;
  h.pasteCells = &pasteCells;
  h.cutField = &cutField;
  h.deleteSelection = &deleteSelection;
  h.copyCellBlock = &copyCellBlock;
  h.getSelectedCellBlock = &getSelectedCellBlock;
  h.clearCellBlock = &clearCellBlock;
  h.onParallelShiftDialog = &handleParallelShiftDialog;
  h.onTextSizeDialog = &handleTextSizeDialog;
  h.onFontDialog = &handleFontDialog;
  h.onGridSpacingDialog = &handleGridSpacingDialog;
  taskUiHooks.applyFontToAllWidgets = &applyFontToEveryWidget;
  viewEditorHooks.configureEditorForView = &configureEditorControls;
  viewEditorHooks.collectEditPoints = &collectEditPoints;
  // drawEditPointMarkers is entered both here and in the handler table, so either caller reaches
  // the same routine.
  viewEditorHooks.drawEditPointMarkers = &drawEditPointMarkers;
}
