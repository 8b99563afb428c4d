/*
 * Keeps nested page readers in one undo group and redraws the wall view with a given selection.
 */
#include "input/wall/page_reading.h"

#include "input/tracking/undo_buffer.h"
#include "kit/graphics/graphics.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "views/input_views.h"

bool openReaderGroup() {
  // A group already open belongs to the calling reader, so false stops this reader from closing it
  // early.
  if (UndoBuffer.grouping == 1) return false;
  beginUndoGroup();
  return true;
}

void closeReaderGroup(bool opened) {
  if (opened) endUndoGroup();
}

void redrawWallView(int selection, int subSelection) {
  ProgramControl.currentSelection = selection;
  ProgramControl.currentSubSelection = subSelection;
  drawWallView();
  gfx::flushGraphics();
}
