/*
 * Puts the input editing functions into taskUiHooks and the inputHandlers table, then installs the
 * graphics editor. The insert and delete handlers for text lines are bound to
 * TaskTexts.generalLines, so their callers pass only the table. Every other entry is the function
 * itself.
 */
#include "input/editing_core.h"

#include "input/grapheditor/graphics_editor.h"
#include "input/page_states/page_switching.h"
#include "input/page_states/widget_states.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/rows/text_lines.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/task_texts.h"
#include "shell/input_handlers.h"

void installEditingCore() {
  taskUiHooks.disableUndoCommand = &disableUndoCommand;
  taskUiHooks.refreshInputTableRows = &refreshInputTableRows;

  InputHandlerTable& h = inputHandlers;
  h.readTextFieldTracked = [](int entry, char* text, int track, int length) {
    readTextFieldTracked(entry, text, track, length);
  };
  // The lambdas fix the line store, so the handler signature takes only the table.
  h.insertTextLine = [](int table) { insertTextLine(table, TaskTexts.generalLines); };
  h.deleteTextLine = [](int table) { deleteTextLine(table, TaskTexts.generalLines); };
  h.insertPointRow = &insertPointRow;
  h.deleteTableRow = &deleteTableRow;
  h.refreshInputTableRows = &refreshInputTableRows;
  h.trackActiveCellFromAction = &trackActiveCellFromAction;
  h.onInputPageChanged = &onInputPageChanged;
  h.updateInputWidgetStates = &updateInputWidgetStates;
  // The graphics editor, the clipboard of table cells and the display
  // settings dialogs work on the same tracked widgets.
  installGraphicsEditor();
}
