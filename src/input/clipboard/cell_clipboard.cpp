#include "input/clipboard/cell_clipboard.h"

#include <string>
#include <vector>

#include "input/layers/layer_widgets.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kPasteLimit = 100;  // columns or rows of a block pasted into a value table

int activeKind() {
  const int w = ProgramControl.activeWidget;
  if (w <= 0) return 0;
  gui::WidgetInfo info;
  gui::enqWidgetInfo(w, info);
  return info.kind;
}

std::string freeFormat(float v) {
  std::string t = gui::formatValue(v, 6);
  while (!t.empty() && t.back() == '0') t.pop_back();
  if (!t.empty() && (t.back() == ',' || t.back() == '.')) t.pop_back();
  return t;
}

void putLine(int n, const std::string& text) { ClipboardLines.lines[n] = text; }
std::string line(int n) { return std::string(ClipboardLines.lines[n].trimmed()); }

// The marked block of the active value table into the lines; false (with
// message 7251) when it has more cells than the lines hold.
bool copyMarkedBlock(int table, int& c0, int& r0, int& columns, int& rows) {
  int c = 0, r = 0;
  gui::enqArrayCells(table, c0, r0, c, r);
  if (c * r > kClipboardLineCapacity) {
    showLayerEditingBox(kMsgClipboardTooLarge);
    return false;
  }
  const std::vector<std::string> texts = gui::enqTextArray(table, c0, r0, c, r);
  for (int i = 1; i <= c * r; ++i) putLine(i, i <= static_cast<int>(texts.size()) ? texts[i - 1] : "");
  columns = c;
  rows = r;
  return true;
}

// The widget read back into the task by its page's own reader, as after an
// edit by hand: its plain callback is queued and handled before the user's
// next action, in the reader's own undo group (one undo step). Without an
// active widget every page is read.
void readWidgetIntoTask(int widget) {
  if (widget > 0)
    gui::postCallback(widget);
  else
    callHook(&TaskUiHooks::readAllInputPages);
}

bool isNumber(const std::string& text) {
  float v = 0;
  return gui::parseValue(text, v);
}

}  // namespace

void copyField(int& rows, int& columns) {
  const int w = ProgramControl.activeWidget;
  switch (activeKind()) {
    case gui::kKindValueTable: {
      int c0 = 0, r0 = 0;
      copyMarkedBlock(w, c0, r0, columns, rows);
      break;
    }
    case gui::kKindTextEntry:
      putLine(1, gui::enqTextSetting(w));
      columns = rows = 1;
      break;
    case gui::kKindValueEntry:
      putLine(1, freeFormat(gui::enqValueSetting(w)));
      columns = rows = 1;
      break;
    default:
      break;
  }
}

void copyCellBlock(int* block) {
  if (activeKind() != gui::kKindValueTable) return;
  int c0 = 0, r0 = 0, c = 0, r = 0;
  if (!copyMarkedBlock(ProgramControl.activeWidget, c0, r0, c, r)) return;
  block[0] = c0;
  block[1] = r0;
  block[2] = c;
  block[3] = r;
}

void pasteCells(int& rows, int& columns) {
  const int w = ProgramControl.activeWidget;
  if (w <= 0) return;
  // Before the first copy the extent is unknown: nothing to paste.
  if (rows < 1 || columns < 1 || rows * columns > kClipboardLineCapacity) return;
  gui::setActiveWidget(w);
  const int kind = activeKind();
  if (kind == gui::kKindValueTable || kind == gui::kKindTextTable) {
    if (kind == gui::kKindValueTable && (columns > kPasteLimit || rows > kPasteLimit)) {
      gui::displayErrorBox(W("Fehler beim Copy/Paste"), W("Maximal 100x100 Felder können bearbeitet werden"));
      return;
    }
    const int c0 = ProgramControl.activeColumn > 0 ? ProgramControl.activeColumn : 1;
    const int r0 = ProgramControl.activeRow > 0 ? ProgramControl.activeRow : 1;
    // A grey spare row below a list takes no input: the status line says
    // why nothing is pasted, as it does for a key typed there.
    gui::CellAttribs first;
    gui::enqCellAttribs(w, c0, r0, first);
    float shown = 0;
    std::string shownText;
    if (first.editable == 0 && gui::enqCellSetting(w, c0, r0, shown, shownText)) {
      gui::ValueRefusal refusal;
      refusal.widget = w;
      refusal.lockedRow = r0;
      refusal.typed = line(1);
      gui::reportValueRefusal(refusal);
      return;
    }
    std::vector<std::string> texts;
    for (int i = 1; i <= columns * rows; ++i) texts.push_back(line(i));
    if (kind == gui::kKindValueTable) {
      // Every text bound for a number cell must be a number (or empty).
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
          gui::CellAttribs a;
          gui::enqCellAttribs(w, c0 + c, r0 + r, a);
          const std::string& t = texts[r * columns + c];
          if (a.textCell == 0 && a.widget == 0 && !t.empty() && !isNumber(t)) {
            showLayerEditingBox(kMsgPasteNotANumber);
            return;
          }
        }
    }
    gui::setTextArray(w, c0, r0, columns, rows, texts);
    // An empty line empties its cell (cells beyond the table's edge are
    // passed over by the kit).
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        if (texts[r * columns + c].empty()) gui::clearArrayCell(w, c0 + c, r0 + r);
  } else if (kind == gui::kKindTextEntry) {
    gui::setTextSetting(w, line(1));
  } else if (kind == gui::kKindValueEntry) {
    float v = 0;
    if (!gui::parseValue(line(1), v)) {
      showLayerEditingBox(kMsgPasteNotANumber);
      return;
    }
    gui::setValueSetting(w, v);
  } else {
    return;
  }
  gui::drawWidget(w);
  readWidgetIntoTask(w);
}

void getSelectedCellBlock(int* block) {
  const int w = ProgramControl.activeWidget;
  if (w <= 0) {
    readWidgetIntoTask(0);
    return;
  }
  if (activeKind() != gui::kKindValueTable) return;
  gui::enqArrayCells(w, block[0], block[1], block[2], block[3]);
}

void clearCellBlock(const int* block) {
  const int w = ProgramControl.activeWidget;
  const int kind = activeKind();
  if (kind == gui::kKindValueTable) {
    for (int c = block[0]; c < block[0] + block[2]; ++c)
      for (int r = block[1]; r < block[1] + block[3]; ++r) gui::clearArrayCell(w, c, r);
  } else if (kind == gui::kKindTextEntry) {
    ClipboardLines.lines[1].blank();
    gui::setTextSetting(w, "");
  }
  if (w > 0) gui::drawWidget(w);
  readWidgetIntoTask(w);
}

void deleteSelection() {
  int block[4] = {0, 0, 0, 0};
  if (activeKind() == gui::kKindValueTable)
    gui::enqArrayCells(ProgramControl.activeWidget, block[0], block[1], block[2], block[3]);
  clearCellBlock(block);
}

void cutField(int& rows, int& columns) {
  const int w = ProgramControl.activeWidget;
  if (w <= 0) return;
  switch (activeKind()) {
    case gui::kKindValueTable: {
      int c0 = 0, r0 = 0, c = 0, r = 0;
      if (!copyMarkedBlock(w, c0, r0, c, r)) return;
      columns = c;
      rows = r;
      for (int cc = c0; cc < c0 + c; ++cc)
        for (int rr = r0; rr < r0 + r; ++rr) gui::clearArrayCell(w, cc, rr);
      break;
    }
    case gui::kKindTextEntry:
      putLine(1, gui::enqTextSetting(w));
      gui::setTextSetting(w, " ");
      columns = rows = 1;
      break;
    case gui::kKindValueEntry:
      putLine(1, freeFormat(gui::enqValueSetting(w)));
      columns = rows = 1;
      break;
    default:
      break;
  }
  gui::drawWidget(w);
  readWidgetIntoTask(w);
}
