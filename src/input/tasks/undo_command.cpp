/*
 * Puts back the newest undo entries and brings the task records back in line with the widgets.
 * Entries are popped from the top of UndoBuffer. Widget kinds go through restoreUndoEntry, grid
 * corners go straight into CalcParameters, and any other nonzero kind goes to
 * restoreLayerUndoEntry. Consecutive entries are popped together only while they share a nonzero
 * group. Afterwards undoRunning is raised while the pages and texts are read again, so
 * pushUndoEntry ignores whatever those reads find.
 */
#include "input/layer_pages.h"
#include "input/tasks/undo_command.h"

#include <cstdlib>
#include <limits>

#include "input/layers/layer_structure.h"
#include "input/tasks/task_transfer.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/widgets.h"
#include "model/geometry/clamped_int.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "views/view_dispatch.h"

namespace {
// Must match pushUndoEntry's packing cellCode = row * 10000 + column; for example 30002 decodes to
// row 3, column 2.
constexpr int kCellRowFactor = 10000;
constexpr int kUndoCommandFrontStatus = 2;

// The kinds restoreUndoEntry puts back: the widgets' and a report switch's.
bool isWidgetKind(int kind) { return (kind >= kUndoRealCell && kind <= kUndoList) || kind == kUndoReportSwitch; }

// A corner of the centre grid that no entry shows takes its old value back.
void restoreGridCorner(int column, int row, float value) {
  // Only rows 1 to 4 and columns 1 or 2 change CalcParameters; any other packed cell is ignored.
  if (row < 1 || row > 4) return;
  if (column == 1) CalcParameters.gridCornerX[row] = value;
  if (column == 2) CalcParameters.gridCornerY[row] = value;
}
}  // namespace

void undoLastChange() {
  ensureLayerPagesBuilt();
  UndoBufferRecord& u = UndoBuffer;
  int lastWidget = 0;
  while (u.entryCount > 0) {
    const int n = u.entryCount;
    const int kind = u.entryKind[n];
    const int group = u.entryGroup[n];
    u.entryWidget[n] = std::abs(u.entryWidget[n]);
    const int slot =
        clampedInt(u.oldValue[n], std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
    // For text kinds oldValue holds the ring slot, and textCount is wound back. After a cell entry
    // with slot 5 the next stored text takes slot 6; after a field entry with slot 5 it takes slot
    // 5 again.
    if (kind == kUndoTextCell) u.textCount = slot;
    if (kind == kUndoTextField) u.textCount = slot > 1 ? slot - 1 : 0;
    if (isWidgetKind(kind)) {
      restoreUndoEntry(n);
      gui::drawWidget(u.entryWidget[n]);
      lastWidget = u.entryWidget[n];
    } else {
      // Reset so that the final redraw happens only when the last entry popped was a widget kind.
      lastWidget = 0;
      if (kind == kUndoGridCorner)
        restoreGridCorner(u.cellCode[n] % kCellRowFactor, u.cellCode[n] / kCellRowFactor, u.oldValue[n]);
      else if (kind != 0)
        restoreLayerUndoEntry(u.entryWidget[n], kind, u.cellCode[n] % kCellRowFactor, u.cellCode[n] / kCellRowFactor,
                              u.oldValue[n]);
    }
    // Kind 0 marks the entry undone, so restoreUndoEntry and later ring restarts treat it as
    // empty.
    u.entryKind[n] = 0;
    u.entryCount = n - 1;
    // Example: top entries with groups 7, 7, 0. The first pop is group 7, the next top is also 7
    // and is popped, then 0 differs and the loop stops. A group-0 entry ends the loop after
    // itself.
    if (group == 0 || u.entryCount == 0 || u.entryGroup[u.entryCount] != group) break;
  }
  // Saved across the page re-read and put back before the view is redrawn.
  const int highlighted = ProgramControl.currentSubSelection;
  u.undoRunning = 1;
  callHook(&TaskUiHooks::readAllInputPages);
  // The page reader leaves the texts to their own handler: an undone text
  // reaches the task at once all the same.
  readTaskTexts();
  u.undoRunning = 0;
  if (WindowSettings.currentMainTab > 0) gui::setWidgetStatus(WindowSettings.currentMainTab, kUndoCommandFrontStatus);
  if (lastWidget != 0) gui::drawWidget(lastWidget);
  ProgramControl.currentSubSelection = highlighted;
  redrawCurrentView();
  // The button is greyed once the buffer is empty and selectable while entries remain.
  gui::setWidgetStatus(u.undoButton, u.entryCount == 0 ? 0 : 1);
}
