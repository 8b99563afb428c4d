/*
 * Creates, attaches and labels the per-row choice toggles inside the line, surface and wall point
 * load tables. buildLiveLoadChoiceCells makes each toggle once and keeps its identifier in
 * PageWidgetIds. attachChoiceCells later shows only the first count toggles by setting each row
 * cell's widget. setChoiceFromFlag and showChoiceText turn a stored flag into the switch state and
 * its "ja" or "nein" label.
 */
#include "input/loads/load_choice_cells.h"

#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/records/load_tables.h"
#include "model/records/widget_ids.h"

namespace {

// Added to a toggle's identifier so its select callback gets a code distinct from its plain one.
constexpr int kChoiceSelectOffset = 50000;

void buildRowToggles(int table, int column, int* toggles, int rows, int x, int y) {
  for (int r = 1; r <= rows; ++r) {
    const int id = gui::createToggleButton(table, x, y, 30, 25, " ", 0, "Verkehrslast wählen");
    toggles[r - 1] = id;
    // An identifier of 0 gets no callbacks and is not attached to a cell.
    if (id == 0) continue;
    gui::defineCallback(id, id);
    gui::defineSelectCallback(id, id + kChoiceSelectOffset);
    gui::CellAttribs a;
    gui::enqCellAttribs(table, column, r, a);
    a.widget = id;
    gui::setCellAttribs(table, column, r, a);
  }
}

}  // namespace

void buildLiveLoadChoiceCells() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  PageWidgetIdsRecord& p = PageWidgetIds;
  buildRowToggles(c.lineLoadTable, 3, p.lineLoadChoiceCells.data(), kLineLoadChoiceRows, 30, 30);
  buildRowToggles(c.surfaceLoadTable, 5, p.surfaceLoadChoiceCells.data(), kSurfaceLoadChoiceRows, 10, 10);
  buildRowToggles(c.wallPointLoadTable, 5, p.wallLoadChoiceCells.data(), kWallLoadChoiceRows, 10, 10);
}

void attachChoiceCells(int table, int column, const int* toggles, int rows, int count) {
  for (int r = 1; r <= rows; ++r) {
    gui::CellAttribs a;
    gui::enqCellAttribs(table, column, r, a);
    const int wanted = r <= count ? toggles[r - 1] : 0;
    // A row already holding the wanted toggle is not rewritten; a row past count gets widget 0.
    if (a.widget == wanted) continue;
    a.widget = wanted;
    gui::setCellAttribs(table, column, r, a);
  }
}

void showChoiceText(int toggle, int flag) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(toggle, info);
  const char* text = flag == kVariableLoad ? "ja" : "nein";
  // Returns without a write when the label already matches.
  if (info.kind == 0 || info.text == text) return;
  info.text = text;
  gui::setWidgetInfo(toggle, info);
}

void setChoiceFromFlag(int toggle, int flag) {
  if (flag != kVariableLoad && flag != kPermanentLoad) return;
  gui::setToggleSwitch(toggle, flag == kVariableLoad ? 1 : 0);
  showChoiceText(toggle, flag);
}
