#include "input/wall/page_reading.h"

#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/frames.h"
#include "kit/gui/tables.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "views/input_views.h"

bool openReaderGroup() {
  if (UndoBuffer.grouping == 1) return false;
  beginUndoGroup();
  return true;
}

void closeReaderGroup(bool opened) {
  if (opened) endUndoGroup();
}

void clearValueCellTracked(int table, int column, int row) {
  float scratch = 0.0f;
  readRealCellTracked(table, column, row, scratch, 0);
  gui::clearArrayCell(table, column, row);
  readRealCellTracked(table, column, row, scratch, 1);
}

void redrawWallView(int selection, int subSelection) {
  ProgramControl.currentSelection = selection;
  ProgramControl.currentSubSelection = subSelection;
  drawWallView();
  gfx::flushGraphics();
}

void clearCalculationGraphics() {
  if (GraphicsFrames.calcFrame != 0) gui::clearGraphicsFrame(GraphicsFrames.calcFrame);
}
