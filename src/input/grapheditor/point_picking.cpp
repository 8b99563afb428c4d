/*
 * Handles the graphics editor's pointer and editor widgets: pickEditPoint takes one event code,
 * sends press, move and release to onPress, onMove and onRelease, and then handles the undo icon,
 * the two coordinate entries and the insert and remove icons. PointPicking carries state from one
 * event to the next: press and release times, the press position, the earlier selection, and a
 * pending point request. UiState.selectedEditPoint and pointDragged are set on press and read on
 * move and release. An insert or remove needs a marked point first, so a request can wait across
 * several events.
 */
#include <chrono>
#include <cmath>

#include "draw/world_window.h"
#include "input/grapheditor/editor_records.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/layers/layer_widgets.h"
#include "input/tracking/tracked_readers.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"
#include "views/view_dispatch.h"

PointPickingRecord PointPicking;

namespace {

constexpr long long kClickMilliseconds = 350;  // shorter between press and release: a click
constexpr int kRefresh = -99;
constexpr int kPress = -1, kMove = -2, kRelease = -3;
constexpr int kCursorShape = 2;
constexpr int kMsgLineFull = 7250;  // an insertion into a line of 30 points

long long nowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Only these views have points to insert or delete; pickEditPoint warns and clears the request in
// any other view.
bool viewWithPoints() {
  const int v = ProgramControl.currentView;
  return v == 1 || v == 3 || v == 7 || v == 10;
}

// The line edited in views 3, 7 and 10 is full (30 points).
bool editedLineFull() {
  const int v = ProgramControl.currentView;
  const int sel = ProgramControl.currentSelection;
  if (v == 7 || (v == 10 && sel < 0)) return WaterLines.gwPointCount >= kWaterPoints;
  if (v != 3 && v != 10) return false;
  // A negative selection means the top boundary, index 0.
  const int b = sel < 0 ? 0 : sel;
  return b <= SoilLayers.layerCount && SoilLayers.boundaryPointCount[b] >= kPolylinePoints;
}

void showSelectedCoordinates() {
  const int s = UiState.selectedEditPoint;
  if (s < 1) return;
  gui::setValueSetting(CallbackWidgetIds.editorValueEntries[1], EditPoints.pointX[s]);
  gui::setValueSetting(CallbackWidgetIds.editorValueEntries[2], EditPoints.pointY[s]);
}

void setUndoIcon(int status) {
  gui::setWidgetStatus(CallbackWidgetIds.editorUndoIcon, status);
  gui::drawWidget(CallbackWidgetIds.editorUndoIcon);
}

void onPress() {
  PointPickingRecord& p = PointPicking;
  // The time is taken only on the first press, so a repeated press event during one hold keeps the
  // original press time.
  if (p.buttonDown == 0) {
    p.pressTime = nowMilliseconds();
    p.buttonDown = 1;
  }
  const gui::ActionState a = gui::enqActionState();
  float wx = 0, wy = 0;
  pointerToWorld(a.x, a.y, wx, wy);
  // Tolerance and pointer both in world metres through the drawing's mapping.
  const float tx = (EditorMapping.xmax - EditorMapping.xmin) / 300.0f;
  const float ty = (EditorMapping.ymax - EditorMapping.ymin) / 200.0f;
  p.previousSelection = UiState.selectedEditPoint;
  UiState.selectedEditPoint = 0;
  // The loop does not stop at a hit, so of several points in reach the last one wins.
  for (int k = 1; k <= UiState.editPointCount; ++k) {
    if (std::fabs(wx - EditPoints.pointX[k]) < tx && std::fabs(wy - EditPoints.pointY[k]) < ty) {
      UiState.selectedEditPoint = k;
      // While an insert or remove is pending, the press only marks a point and does not start a
      // drag.
      if (p.pointRequest == 0) {
        UiState.pointDragged = 1;
        gui::setGuiCursor(kCursorShape, 1);
      }
      if (p.previousSelection == 0) p.previousSelection = k;
      p.pressPointX = EditPoints.pointX[k];
      p.pressPointY = EditPoints.pointY[k];
    }
  }
  p.pressX = wx;
  p.pressY = wy;
}

void onMove() {
  const gui::ActionState a = gui::enqActionState();
  float wx = 0, wy = 0;
  pointerToWorld(a.x, a.y, wx, wy);
  const int e1 = CallbackWidgetIds.editorValueEntries[1], e2 = CallbackWidgetIds.editorValueEntries[2];
  // The entries show the grid-snapped pointer, or dragTarget's position for the selected point.
  float x = snapToGrid(wx), y = snapToGrid(wy);
  const int s = UiState.selectedEditPoint;
  if (s > 0) dragTarget(wx, wy, EditPoints.pointX[s], EditPoints.pointY[s], x, y);
  gui::setValueSetting(e1, x);
  gui::setValueSetting(e2, y);
  gui::drawWidget(e1);
  gui::drawWidget(e2);
}

void onRelease(int& event) {
  PointPickingRecord& p = PointPicking;
  const int wasDown = p.buttonDown;
  p.buttonDown = 0;
  const gui::ActionState a = gui::enqActionState();
  float wx = 0, wy = 0;
  pointerToWorld(a.x, a.y, wx, wy);
  // A drag or a pending request goes through this branch; a plain press on empty space pans the
  // drawing below.
  if (UiState.pointDragged == 1 || p.pointRequest != 0) {
    const int entriesBefore = UndoBuffer.entryCount;
    if (wasDown == 1) p.releaseTime = nowMilliseconds();
    gui::setGuiCursor(kCursorShape, 0);
    const int s = UiState.selectedEditPoint;
    // Under 350 ms the release counts as a click and only shows the point's coordinates.
    if (p.releaseTime - p.pressTime < kClickMilliseconds) {
      showSelectedCoordinates();
    } else {
      const float tx = (EditorMapping.xmax - EditorMapping.xmin) / 300.0f;
      const float ty = (EditorMapping.ymax - EditorMapping.ymin) / 200.0f;
      const float dx = snapToGrid(wx) - p.pressPointX, dy = snapToGrid(wy) - p.pressPointY;
      // With a 1 m by 1 m hit box the snapped release must lie more than about 2.83 m from the
      // pressed point. Otherwise it only counts when the same point was already selected.
      const bool far = std::sqrt(dx * dx + dy * dy) > 2.0f * std::sqrt(tx * tx + ty * ty);
      if ((s == p.previousSelection || far) && s > 0) {
        if (p.pointRequest == 0) {
          editModelPoint(1);
        } else if (p.pointRequest == 1 || p.pointRequest == -1) {
          editModelPoint(0);
        }
      }
    }
    // A request of 2 was armed by an earlier release or by the insert icon, so this release
    // carries out the insertion.
    if (p.pointRequest == 2) {
      editModelPoint(2);
      p.pointRequest = 0;
      UiState.pointDragged = 0;
    } else {
      UiState.pointDragged = 0;
      if (UiState.selectedEditPoint > 0) {
        if (p.pointRequest == 1) {
          // A point is now marked, so an insert request becomes armed for the next release unless
          // the line already holds its most points.
          p.pointRequest = editedLineFull() ? 0 : 2;
        } else if (p.pointRequest == -1) {
          setUndoIcon(1);
          editModelPoint(-2);
          p.pointRequest = 0;
        }
      }
    }
    event = kRefresh;
    // Only a release that changed something marks the input as modified.
    if (UndoBuffer.entryCount != entriesBefore) MessageLog.inputModified = 1;
    if (UiState.selectedEditPoint > 0 && UndoBuffer.entryCount > 0) setUndoIcon(1);
    return;
  }
  if (p.pointRequest != 0) return;
  // The press hit no point: the drawing follows the pointer.
  WindowSettings.worldWindowLocked = 1;
  // The window moves by press minus release, so the drawing follows the pointer: pressing at x =
  // 10 and releasing at x = 12 lowers xmin by 2.
  WorldWindow.xmin = EditorMapping.xmin + p.pressX - wx;
  WorldWindow.xmax = EditorMapping.xmax + p.pressX - wx;
  WorldWindow.ymin = EditorMapping.ymin + p.pressY - wy;
  WorldWindow.ymax = EditorMapping.ymax + p.pressY - wy;
  redrawCurrentView();
  const int s = UiState.selectedEditPoint;
  // The selection is cleared while the markers are drawn and then restored, so the markers are
  // drawn as if no point were selected.
  UiState.selectedEditPoint = 0;
  drawEditPointMarkers();
  UiState.selectedEditPoint = s;
  gfx::flushGraphics();
}

void refresh(int& event) {
  collectEditPoints();
  WindowSettings.worldWindowLocked = 1;
  UiState.pointDragged = 0;
  redrawCurrentView();
  drawEditPointMarkers();
  gui::setGuiCursor(kCursorShape, 0);
  gfx::flushGraphics();
  event = kRefresh;
}

}  // namespace

void pickEditPoint(int& event) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  PointPickingRecord& p = PointPicking;
  const bool open = UiState.editorOpen == 1;
  // A press is ignored while a request of 2 or -2 is pending.
  if (event == kPress && open && p.pointRequest != 2 && p.pointRequest != -2) onPress();
  if (event == kMove && open && UiState.pointDragged == 1) onMove();
  if (event == kRelease && open) onRelease(event);

  const int s = UiState.selectedEditPoint;
  // Undo only runs while a point is selected; the icon is greyed out again once the buffer is
  // empty.
  if (event == c.editorUndoIcon && c.editorUndoIcon != 0 && s > 0) {
    callHandler(&InputHandlerTable::undoLastChange);
    collectEditPoints();
    showSelectedCoordinates();
    event = kRefresh;
    if (UndoBuffer.entryCount == 0) setUndoIcon(0);
  }
  for (int k = 1; k <= 2; ++k) {
    const int entry = c.editorValueEntries[k];
    if (entry == 0 || event != entry || s < 1) continue;
    float& target = k == 1 ? EditPoints.pointX[s] : EditPoints.pointY[s];
    float typed = target;
    // The entry starts from the point's current value, so an unchanged entry makes no model edit.
    readValueTracked(entry, typed, 0);
    if (typed != target) {
      target = typed;
      editModelPoint(0);
      MessageLog.inputModified = 1;
    }
    event = kRefresh;
  }

  // The loop lets the remove branch set kRefresh and go round once more into the redraw; every
  // other path leaves it by break or return.
  for (;;) {
    // Event 0 redraws even while the editor is closed.
    if (event == 0 || (event == kRefresh && open)) {
      refresh(event);
      break;
    }
    const bool insert = event == c.editorPointAddIcon && c.editorPointAddIcon != 0;
    const bool remove = event == c.editorPointRemoveIcon && c.editorPointRemoveIcon != 0;
    if (!insert && !remove) break;
    if (!viewWithPoints()) {
      gui::displayMessageBox(W("Punkt einfügen/löschen"),
                             W("Einen Punkt einfügen oder löschen ist hier nicht vorgesehen."), 3, gui::kButtonsOk);
      p.pointRequest = 0;
      return;
    }
    if (UiState.selectedEditPoint < 1) {
      gui::displayMessageBox(W("Punkt einfügen"),
                             W("Es muss zuerst ein Punkt auf der GOK, einer Schichtgrenze || oder der GW-Linie "
                               "markiert werden."),
                             3, gui::kButtonsOk);
      // The request waits until a point is marked; onRelease carries it out then.
      p.pointRequest = insert ? 1 : -1;
      return;
    }
    if (insert) {
      if (editedLineFull()) {
        showLayerEditingBox(kMsgLineFull);
        p.pointRequest = 0;
        return;
      }
      // Insertion is armed here and happens on the next release that reaches onRelease's request
      // branch.
      p.pointRequest = 2;
      break;
    }
    setUndoIcon(1);
    editModelPoint(-2);
    MessageLog.inputModified = 1;
    p.pointRequest = 0;
    event = kRefresh;
  }
  if (UndoBuffer.entryCount > 0 && UiState.selectedEditPoint > 0) setUndoIcon(1);
}
