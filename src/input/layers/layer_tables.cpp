/*
 * Keeps the layer names and soil values in step across SoilLayers, the 20 layer pages and the two
 * tables of "Listen". readLayerPages copies the page entries into SoilLayers and writes the
 * counted layers into the tables. readLayerTables copies the tables into SoilLayers and writes
 * each changed value onto a built page entry. fillLayerTables writes the tables from SoilLayers.
 * Both readers run inside the group that openReaderGroup gives, which they close at the end. The
 * event handlers read back the widget that called, set ProgramControl's selection, draw the layer
 * or groundwater view again and show the help text and sketch for that entry or column.
 */
#include "input/layers/layer_tables.h"

#include <string>

#include "input/layers/layer_widgets.h"
#include "input/layers/xk_list.h"
#include "input/layers/xk_list_work.h"
#include "input/page_states/calculation_frame.h"
#include "input/rows/active_cell.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "input/wall/page_reading.h"
#include "kit/base/fixed_text.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/input_rules/soil_value_ranges.h"
#include "model/records/editing_state.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "views/input_polylines.h"
#include "views/input_views.h"

namespace {

// fillLayerTables clears or empties all 20 rows of both tables, whatever the layer count is.
constexpr int kNameTableRows = 20;
constexpr int kHelpSketchName = 7;
constexpr int kHelpSketchProperties = 9;
// Properties 1 to 4 (unit weights, cohesion, friction) share one help
// section, the wall friction angles and the stiffness modulus another.
constexpr int kLastSoilProperty = 4;

// k is the property column. Columns 1 to 4 get "[HELP Kennw]" and later columns get "[HELP
// Kennw1]"; the sketch call always passes k, so k = 6 shows sketch 9 with 6.
void showPropertyHelp(int k) {
  callHook(&TaskUiHooks::showHelpText, k <= kLastSoilProperty ? "[HELP Kennw]" : "[HELP Kennw1]");
  callHook(&TaskUiHooks::showHelpSketch, kHelpSketchProperties, k);
}

// A row that matches none of the named XK rows and does not lie below the ground row gets the help
// text only, with no sketch.
void showXkListHelp(int row) {
  callHook(&TaskUiHooks::showHelpText, "[HELP XKListe]");
  if (row == kXkRowX)
    callHook(&TaskUiHooks::showHelpSketch, 8, 1);
  else if (row == kXkRowWater)
    callHook(&TaskUiHooks::showHelpSketch, 10, 2);
  else if (row == kXkRowGround)
    callHook(&TaskUiHooks::showHelpSketch, 6, 2);
  else if (row > kXkRowGround)
    callHook(&TaskUiHooks::showHelpSketch, 8, 2);
}

// The layer loops index fixed arrays, so the count is clamped to 0..kLayerCapacity; a count of -1
// gives 0, and then no loop runs.
int layerCountInRange() {
  const int n = SoilLayers.layerCount;
  return n < 0 ? 0 : (n > kLayerCapacity ? kLayerCapacity : n);
}

}  // namespace

void readLayerPages() {
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const int layers = layerCountInRange();
  // Its result is handed to closeReaderGroup at the end, so every tracked read in between shares
  // that group.
  const bool group = openReaderGroup();
  // Every page is read: what is typed on the page of a layer not made yet is
  // the layer's once its first point makes it (the task holds layers 1 to
  // the layer count; "Listen" shows those).
  for (int i = 1; i <= kLayerCapacity; ++i) {
    // The name starts as the record's value, so an entry that was never built leaves the name
    // unchanged; the tracked read overwrites it with the entry's text.
    FixedText<80> name = SoilLayers.layerName[i];
    // A page not built (identifier 0) shows the record: nothing changes.
    if (p.layerNameEntries[i] != 0) readTextFieldTracked(p.layerNameEntries[i], name, 1);
    // The comparison is made before the store, so only a name that really changed redraws the
    // input tab box.
    const bool changed = !(name == SoilLayers.layerName[i]);
    SoilLayers.layerName[i] = name;
    // Every page's title is set, so a page whose name is blank shows its number.
    setLayerPageTitle(i);
    // Only counted layers get a table row; fillLayerTables empties the rows below them.
    if (i <= layers) gui::setCellText(CallbackWidgetIds.layerNameTable, 1, i, name.str());
    if (changed) gui::drawWidget(CallbackWidgetIds.inputTabBox);
    for (int k = 1; k <= kSoilParameters; ++k) {
      const int entry = p.layerPropertyEntries(i, k);
      if (entry != 0) readValueTracked(entry, SoilLayers.parameters(i, k), 1);
      // The tracked cell write records an undo entry only when the cell showed a different value.
      if (i <= layers) setRealCellTracked(CallbackWidgetIds.layerPropertyTable, k, i, SoilLayers.parameters(i, k));
    }
  }
  closeReaderGroup(group);
}

namespace {

// A soil value typed into the table of "Listen" beyond the range the layer
// pages take (0 to soilValueMost) is refused as there: the cell shows the
// layer's value again and the status line says why. Not while undo reads
// the cells it put back.
bool refuseSoilValueOfLists(int row, int k) {
  const int table = CallbackWidgetIds.layerPropertyTable;
  float typed = 0.0f;
  std::string text;
  // When the cell cannot be queried, nothing is refused and the normal read goes ahead.
  if (UndoBuffer.undoRunning == 1 || !gui::enqCellSetting(table, k, row, typed, text)) return false;
  const float old = SoilLayers.parameters(row, k);
  const float most = soilValueMost(k);
  // A value equal to the stored one is kept even if it lies out of range. A value from 0 up to
  // most is accepted, so typing -1 is refused and typing most is taken.
  if (typed == old || (typed >= 0.0f && typed <= most)) return false;
  gui::ValueRefusal refusal;
  refusal.widget = table;
  refusal.typed = gui::formatValue(typed, 2);
  refusal.outsideLimits = true;
  refusal.lower = 0.0f;
  refusal.upper = most;
  gui::reportValueRefusal(refusal);
  // The cell shows the old value again; the caller then skips reading it, so the record does not
  // change.
  gui::setCellValue(table, k, row, old);
  return true;
}

}  // namespace

void readLayerTables() {
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const int n = layerCountInRange();
  const bool group = openReaderGroup();
  for (int i = 1; i <= n; ++i) {
    FixedText<80> name = SoilLayers.layerName[i];
    // The name starts from the record, so a cell that reads no change keeps it.
    readTextCellTracked(CallbackWidgetIds.layerNameTable, 1, i, name, 1);
    // A built page entry is updated, tracked, only when the name differs, so its undo entry joins
    // the same group.
    if (!(name == SoilLayers.layerName[i]) && p.layerNameEntries[i] != 0)
      writeTextFieldTracked(p.layerNameEntries[i], name.view());
    SoilLayers.layerName[i] = name;
  }
  // Titles are set only after all names are stored, so each title uses the new name.
  for (int i = 1; i <= n; ++i) {
    setLayerPageTitle(i);
    // The layers tab box is redrawn once for each named layer.
    if (!SoilLayers.layerName[i].isBlank()) gui::drawWidget(CallbackWidgetIds.layersTabBox);
  }
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= kSoilParameters; ++k) {
      float value = SoilLayers.parameters(i, k);
      // For a refused cell the record keeps its value and the cell is not read.
      if (refuseSoilValueOfLists(i, k)) continue;
      readRealCellTracked(CallbackWidgetIds.layerPropertyTable, k, i, value, 1);
      // The comparison with the record comes before the store; only a changed value reaches the
      // page entry.
      if (value != SoilLayers.parameters(i, k) && p.layerPropertyEntries(i, k) != 0)
        setValueTracked(p.layerPropertyEntries(i, k), value);
      SoilLayers.parameters(i, k) = value;
    }
  closeReaderGroup(group);
  // The calculation picture is cleared after every table reading, whether or not any value
  // changed.
  clearCalculationPicture();
}

void fillLayerTables(int mode) {
  const int names = CallbackWidgetIds.layerNameTable;
  const int properties = CallbackWidgetIds.layerPropertyTable;
  // Mode 0 blanks all 20 rows of both tables before writing them anew.
  if (mode == 0)
    for (int row = 1; row <= kNameTableRows; ++row) {
      gui::clearArrayCell(names, 1, row);
      for (int k = 1; k <= kSoilParameters; ++k) gui::clearArrayCell(properties, k, row);
    }
  // Both flags are saved in every mode but restored only in mode 0, so mode 1 keeps its undo
  // entries and its modified mark.
  const int suspended = UndoBuffer.recordingSuspended;
  const int modified = MessageLog.inputModified;
  if (mode == 0) UndoBuffer.recordingSuspended = 1;
  const int n = layerCountInRange();
  for (int i = 1; i <= n; ++i) writeTextCellTracked(names, 1, i, SoilLayers.layerName[i].view());
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= kSoilParameters; ++k) setRealCellTracked(properties, k, i, SoilLayers.parameters(i, k));
  // Rows of layers no longer counted show nothing a later reading could take.
  for (int row = n + 1; row <= kNameTableRows; ++row) {
    writeTextCellTracked(names, 1, row, "");
    for (int k = 1; k <= kSoilParameters; ++k) clearRealCellTracked(properties, k, row);
  }
  if (mode == 0) {
    UndoBuffer.recordingSuspended = suspended;
    MessageLog.inputModified = modified;
  }
}

void onLayerPageEvent(int widget, int /*kind*/) {
  ProgramControl.activeWidget = widget;
  readLayerPages();
  ProgramControl.currentSelection = -1;
  drawLayerView();
  gfx::flushGraphics();
  ProgramControl.currentSelection = -1;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  // Every page is checked with no early exit; a match on a name entry or a property entry shows
  // the help for that entry.
  for (int i = 1; i <= kLayerCapacity; ++i) {
    if (widget == p.layerNameEntries[i]) {
      callHook(&TaskUiHooks::showHelpText, "[HELP Bez]");
      callHook(&TaskUiHooks::showHelpSketch, kHelpSketchName, 1);
    }
    for (int k = 1; k <= kSoilParameters; ++k)
      if (widget == p.layerPropertyEntries(i, k)) showPropertyHelp(k);
  }
}

void onLayerTableEvent(int widget, int /*kind*/) {
  if (widget == 0) {
    ProgramControl.activeWidget = 0;
    return;
  }
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const bool names = widget == c.layerNameTable;
  const bool properties = widget == c.layerPropertyTable;
  const bool xkList = widget == c.xkListTable;
  // The active cell is tracked before activeRow and activeColumn are read below.
  if (names || properties || xkList) trackActiveCell();
  ProgramControl.activeWidget = widget;
  const int r = ProgramControl.activeRow;
  const int column = ProgramControl.activeColumn;
  if (names || properties) readLayerTables();
  if (xkList) readXkList();
  if (names) {
    // In the names table the row number is the layer number.
    ProgramControl.currentSelection = r;
    ProgramControl.currentSubSelection = r;
    drawLayerView();
    gfx::flushGraphics();
    callHook(&TaskUiHooks::showHelpText, "[HELP Bez]");
    callHook(&TaskUiHooks::showHelpSketch, kHelpSketchName, 1);
  } else if (properties) {
    ProgramControl.currentSelection = r;
    drawLayerView();
    gfx::flushGraphics();
    // In the properties table the column is the property index, which picks the help.
    showPropertyHelp(column);
  } else if (xkList) {
    // The first three XK rows map to -2, -1 and 0, so row 5 selects layer 2.
    ProgramControl.currentSelection = r - 3;
    ProgramControl.currentSubSelection = r - 3;
    if (r == kXkRowWater) {
      // The groundwater row highlights the groundwater line.
      ProgramControl.currentSubSelection = kGroundwaterLineNumber;
      drawGwView();
    } else {
      drawLayerView();
    }
    gfx::flushGraphics();
    showXkListHelp(r);
  }
}
