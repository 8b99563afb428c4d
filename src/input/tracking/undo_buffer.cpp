#include "input/tracking/undo_buffer.h"

#include <limits>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/geometry/clamped_int.h"
#include "model/records/editing_state.h"
#include "model/records/output_options.h"
#include "model/records/message_records.h"

namespace {

constexpr int kCellCodeRowFactor = 10000;

// Both the entry list and the text ring say so when they restart.
void showBufferFullBox() {
  gui::displayMessageBox("Undo-Buffer", W("Der Undo-Buffer ist voll und wird zurück gesetzt."), 3, 0);
}

// Takes the next slot of the text ring for `text`. When the ring restarts,
// the entries that still name the reused slot lose their text: they are
// marked undone (kind 0), so an undo never puts back another entry's text.
int storeOldText(std::string_view text) {
  UndoBufferRecord& u = UndoBuffer;
  ++u.textCount;
  if (u.textCount > kUndoTextCapacity) {
    showBufferFullBox();
    u.textCount = 1;
  }
  for (int n = 1; n <= u.entryCount; ++n) {
    const bool textKind = u.entryKind[n] == kUndoTextCell || u.entryKind[n] == kUndoTextField;
    if (textKind && static_cast<int>(u.oldValue[n]) == u.textCount) u.entryKind[n] = 0;
  }
  u.oldText[u.textCount] = text.substr(0, 80);
  return u.textCount;
}

}  // namespace

void pushUndoEntry(int widget, int kind, int column, int row, float oldValue, std::string_view oldText) {
  UndoBufferRecord& u = UndoBuffer;
  if (u.undoRunning == 1 || u.recordingSuspended == 1) return;
  ++u.entryCount;
  if (u.entryCount == 1) gui::setWidgetStatus(u.undoButton, 1);
  if (u.entryCount > kUndoEntryCapacity) {
    showBufferFullBox();
    u.entryCount = 1;
  }
  const int n = u.entryCount;
  switch (kind) {
    case kUndoRealCell:
    case kUndoIntegerCell:
      u.entryKind[n] = kind;
      u.oldValue[n] = oldValue;
      u.cellCode[n] = row * kCellCodeRowFactor + column;
      u.entryWidget[n] = widget;
      break;
    case kUndoTextCell:
    case kUndoTextField: {
      u.entryKind[n] = 0;  // not live while the ring drops the entries of the slot
      const int slot = storeOldText(oldText);
      u.entryKind[n] = kind;
      u.oldValue[n] = static_cast<float>(slot);
      u.cellCode[n] = row * kCellCodeRowFactor + column;
      u.entryWidget[n] = widget;
      break;
    }
    case kUndoValueEntry:
    case kUndoToggle:
    case kUndoList:
      u.oldValue[n] = oldValue;
      u.entryKind[n] = kind;
      u.entryWidget[n] = widget;
      break;
    default:
      u.entryKind[n] = kind;
      u.oldValue[n] = oldValue;
      u.cellCode[n] = row * kCellCodeRowFactor + column;
      u.entryWidget[n] = widget;
      if (kind > 10) MessageLog.inputModified = 1;
      break;
  }
  u.entryGroup[n] = u.grouping == 1 ? u.groupCounter : 0;
}

void beginUndoGroup() {
  ++UndoBuffer.groupCounter;
  UndoBuffer.grouping = 1;
}

void endUndoGroup() { UndoBuffer.grouping = 0; }

void resumeUndoGroup() { UndoBuffer.grouping = 1; }

void disableUndoCommand() { gui::setWidgetStatus(UndoBuffer.undoButton, 0); }

void restoreUndoEntry(int n) {
  UndoBufferRecord& u = UndoBuffer;
  if (n < 1 || n > kUndoEntryCapacity) return;
  const int kind = u.entryKind[n];
  const int widget = u.entryWidget[n];
  const int column = u.cellCode[n] % kCellCodeRowFactor;
  const int row = u.cellCode[n] / kCellCodeRowFactor;
  const float old = u.oldValue[n];
  // The old value of a real cell may be any real; only a text kind's is a slot.
  const int slot = clampedInt(old, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0);
  const bool slotValid = slot >= 1 && slot <= kUndoTextCapacity;
  switch (kind) {
    case kUndoRealCell:
    case kUndoIntegerCell:
      gui::setCellValue(widget, column, row, old);
      break;
    case kUndoTextCell:
      gui::clearArrayCell(widget, column, row);
      if (slotValid) gui::setCellText(widget, column, row, u.oldText[slot].str());
      break;
    case kUndoTextField:
      if (slotValid) gui::setTextSetting(widget, u.oldText[slot].str());
      break;
    case kUndoValueEntry:
      gui::setValueSetting(widget, old);
      break;
    case kUndoToggle: {
      const bool on = old == 1.0f;
      gui::setToggleSwitch(widget, on ? 1 : 0);
      // A per-row load toggle says "ja" or "nein"; it says so again.
      gui::WidgetInfo info;
      gui::enqWidgetInfo(widget, info);
      if (info.text == "ja" || info.text == "nein") {
        info.text = on ? "ja" : "nein";
        gui::setWidgetInfo(widget, info);
      }
      break;
    }
    case kUndoList:
      gui::setListEntry(widget, gui::kListSelect, static_cast<int>(old), "");
      break;
    case kUndoReportSwitch:
      // A report switch that no widget shows: its word in the record.
      if (row >= 1 && row <= kReportSwitches) OutputOptions.reportSwitch[row] = slot;
      break;
    default:
      return;  // undone already, or a layer entry
  }
  u.entryKind[n] = 0;
}
