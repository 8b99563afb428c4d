/*
 * Stores the last table action's row, column and widget in ProgramControl; the Tab variant queries
 * the action state but writes nothing.
 */
#include "input/rows/active_cell.h"

#include "kit/gui/actions.h"
#include "model/records/program_control.h"

void trackActiveCell() {
  const gui::ActionState state = gui::enqActionState();
  ProgramControl.activeRow = state.row;
  ProgramControl.activeColumn = state.column;
  ProgramControl.activeWidget = state.widget;
}

void trackActiveCellFromAction() { (void)gui::enqActionState(); }
