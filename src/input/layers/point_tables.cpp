#include "input/layers/point_tables.h"

#include "input/layers/ground_line_fit.h"
#include "input/layers/layer_widgets.h"
#include "input/page_states/calculation_frame.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "views/input_polylines.h"
#include "views/input_views.h"

namespace {

constexpr int kPointTablesShadeLayerTables = 1;
constexpr int kPointTablesShadeLayerPolygons = 3;
constexpr int kShadePointTables = 4;
constexpr int kPlainCallback = 1;

// Boundary `b` takes `count` points of x, y; the points behind them become 0.
void setBoundary(int b, int count, const float* x, const float* y) {
  SoilLayers.boundaryPointCount[b] = count;
  for (int j = 1; j <= kPolylinePoints; ++j) {
    SoilLayers.boundaryX(b, j) = j <= count ? x[j - 1] : 0.0f;
    SoilLayers.boundaryY(b, j) = j <= count ? y[j - 1] : 0.0f;
  }
}

// The lists of "Listen" show a layer that its first point made (its name
// and soil values, which the page reading keeps in the record).
void showNewLayerInLists(int layer) {
  writeTextCellTracked(CallbackWidgetIds.layerNameTable, 1, layer, SoilLayers.layerName[layer].view());
  for (int k = 1; k <= kSoilParameters; ++k)
    setRealCellTracked(CallbackWidgetIds.layerPropertyTable, k, layer, SoilLayers.parameters(layer, k));
}

float* pageX(int layer) { return &SoilLayers.layerPageX(layer, 1); }
float* pageY(int layer) { return &SoilLayers.layerPageY(layer, 1); }

}  // namespace

void readGokTableUngrouped() {
  const int before = SoilLayers.boundaryPointCount[0];
  SoilLayers.groundLinePointCount = 0;
  const int count = readPointTableTracked(CallbackWidgetIds.groundLineTable, SoilLayers.groundLineX.data(),
                                          SoilLayers.groundLineY.data());
  SoilLayers.groundLinePointCount = count;
  setBoundary(0, count, SoilLayers.groundLineX.data(), SoilLayers.groundLineY.data());
  clearCalculationPicture();
  if (count != before) refreshInputTableRows(kShadePointTables);
  rebuildXkListKeepingFlag(1);
}

void readGokTable() {
  beginUndoGroup();
  readGokTableUngrouped();
  endUndoGroup();
}

void readGwTableCells(int table, float* x, float* y, int& count, int& groundwaterSwitch) {
  count = 0;
  count = readPointTableTracked(table, x, y);
  groundwaterSwitch = count >= 1 ? 1 : 2;
}

void readGwTableUngrouped() {
  readGwTableCells(CallbackWidgetIds.waterLineTable, WaterLines.gwX.data(), WaterLines.gwY.data(),
                   WaterLines.gwPointCount, CalcOptions.groundwaterOn);
  // Shaded after every reading: the insert and delete buttons change the
  // count before it, so a comparison with it would miss their edits.
  refreshInputTableRows(kShadePointTables);
  rebuildXkListKeepingFlag(1);
}

void readGwTable() {
  beginUndoGroup();
  readGwTableUngrouped();
  endUndoGroup();
}

void readLayerPolygonUngrouped(int table, int layer) {
  if (layer < 1 || layer > kLayerCapacity) return;
  const int before = SoilLayers.boundaryPointCount[layer];
  // A page not built (table 0) shows its page copy.
  const int count =
      table == 0 ? shownPointCount(pageX(layer), pageY(layer)) : readPointTableTracked(table, pageX(layer), pageY(layer));
  setBoundary(layer, count, pageX(layer), pageY(layer));
  if (count >= 1 && SoilLayers.layerCount < layer) {
    // Undo takes the added layers back with the boundary's former count.
    pushUndoEntry(0, kUndoBoundaryCount, 0, layer, static_cast<float>(before));
    pushUndoEntry(0, kUndoLayerCount, 0, 0, static_cast<float>(SoilLayers.layerCount));
    const int formerLayers = SoilLayers.layerCount < 0 ? 0 : SoilLayers.layerCount;
    SoilLayers.layerCount = layer;
    for (int i = formerLayers + 1; i <= layer; ++i) showNewLayerInLists(i);
  }
  clearCalculationPicture();
  if (count != before) refreshInputTableRows(kPointTablesShadeLayerPolygons);
  rebuildXkListKeepingFlag(1);
}

void readLayerPolygonTable(int table, int layer) {
  beginUndoGroup();
  readLayerPolygonUngrouped(table, layer);
  endUndoGroup();
  refreshInputTableRows(kPointTablesShadeLayerTables);
}

void copyPreviousLayerPolygon(int previous) {
  const int target = previous + 1;
  if (previous < 0 || target > kLayerCapacity) return;
  const int formerCount = SoilLayers.boundaryPointCount[target];
  float x[kPolylinePoints];
  float y[kPolylinePoints];
  const int count = SoilLayers.boundaryPointCount[previous];
  for (int j = 1; j <= kPolylinePoints; ++j) {
    x[j - 1] = SoilLayers.boundaryX(previous, j);
    y[j - 1] = SoilLayers.boundaryY(previous, j);
  }
  setBoundary(target, count, x, y);
  const int table = PageWidgetIds.layerPolygonTables[target];
  // One group: the table cells, the former count and the reading back, so
  // that one undo takes the whole copy back.
  beginUndoGroup();
  writePointTableTracked(table, count, x, y, pageX(target), pageY(target));
  pushUndoEntry(0, kUndoBoundaryCount, 0, target, static_cast<float>(formerCount));
  readLayerPolygonUngrouped(table, target);
  endUndoGroup();
  refreshInputTableRows(kPointTablesShadeLayerTables);
  refreshInputTableRows(kPointTablesShadeLayerPolygons);
  gui::drawWidget(table);
  drawLayerView();
}

void fillGroundLineTables(int mode) {
  struct Line {
    int table;
    int count;
    const float* x;
    const float* y;
    float* copyX;
    float* copyY;
  };
  // The ground-line table's own points follow boundary 0.
  const int ground = SoilLayers.boundaryPointCount[0];
  SoilLayers.groundLinePointCount = ground;
  for (int j = 1; j <= kPolylinePoints; ++j) {
    SoilLayers.groundLineX[j] = SoilLayers.boundaryX(0, j);
    SoilLayers.groundLineY[j] = SoilLayers.boundaryY(0, j);
  }
  Line lines[2 + kLayerCapacity];
  int used = 0;
  lines[used++] = {CallbackWidgetIds.groundLineTable, ground, &SoilLayers.boundaryX(0, 1),
                   &SoilLayers.boundaryY(0, 1), nullptr, nullptr};
  lines[used++] = {CallbackWidgetIds.waterLineTable, WaterLines.gwPointCount, WaterLines.gwX.data(),
                   WaterLines.gwY.data(), nullptr, nullptr};
  for (int i = 1; i <= kLayerCapacity; ++i) {
    lines[used++] = {PageWidgetIds.layerPolygonTables[i], SoilLayers.boundaryPointCount[i],
                     &SoilLayers.boundaryX(i, 1), &SoilLayers.boundaryY(i, 1), pageX(i), pageY(i)};
  }
  for (int k = 0; k < used; ++k) {
    const Line& line = lines[k];
    const int count = line.count < 0 ? 0 : (line.count > kPointTableRows ? kPointTableRows : line.count);
    if (line.table == 0) {
      // A polygon table not built: its page copy alone.
      if (line.copyX)
        for (int row = 1; row <= kPointTableRows; ++row) {
          line.copyX[row - 1] = row <= count ? line.x[row - 1] : 0.0f;
          line.copyY[row - 1] = row <= count ? line.y[row - 1] : 0.0f;
        }
      continue;
    }
    if (mode == 0) {
      const int last = count + 1 > kPointTableRows ? kPointTableRows : count + 1;
      for (int row = 1; row <= last; ++row) {
        gui::clearArrayCell(line.table, 1, row);
        gui::clearArrayCell(line.table, 2, row);
      }
    }
    writePointTableTracked(line.table, count, line.x, line.y, line.copyX, line.copyY);
  }
}

namespace {

// The ids of the built point tables into `ids`; their number.
int pointTableIds(int (&ids)[2 + kSoilLayerPageCount]) {
  int used = 0;
  for (int table : {CallbackWidgetIds.groundLineTable, CallbackWidgetIds.waterLineTable})
    if (table != 0) ids[used++] = table;
  for (int i = 1; i <= kSoilLayerPageCount; ++i)
    if (PageWidgetIds.layerPolygonTables[i] != 0) ids[used++] = PageWidgetIds.layerPolygonTables[i];
  return used;
}

}  // namespace

void showPointTablesFromTop() {
  int ids[2 + kSoilLayerPageCount];
  const int used = pointTableIds(ids);
  for (int k = 0; k < used; ++k) gui::showTableFromTop(ids[k]);
}

void clearPointTables() {
  int ids[2 + kSoilLayerPageCount];
  const int used = pointTableIds(ids);
  for (int k = 0; k < used; ++k) {
    for (int row = 1; row <= kPointTableRows; ++row) {
      gui::clearArrayCell(ids[k], 1, row);
      gui::clearArrayCell(ids[k], 2, row);
    }
    gui::showTableFromTop(ids[k]);
    gui::drawWidget(ids[k]);
  }
}

void onGroundLineTableEvent(int widget, int kind) {
  trackActiveCell();
  const int column = ProgramControl.activeColumn;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (widget == 0) return;
  if (widget == c.groundLineTable) {
    readGokTable();
    callHook(&TaskUiHooks::showHelpText, "[HELP GOK]");
    if (column == 1 || column == 2) callHook(&TaskUiHooks::showHelpSketch, 6, column);
    ProgramControl.currentSelection = 0;
    drawLayerView();
    gfx::flushGraphics();
    return;
  }
  if (widget == c.fitGroundLineButton) {
    // A click reports the plain and then the select callback; the line is
    // fitted once, for the plain one.
    if (kind == kPlainCallback) fitGroundLinesToWall();
    callHook(&TaskUiHooks::showHelpText, "[HELP GOKGen]");
    callHook(&TaskUiHooks::showHelpSketch, 53, 1);
    ProgramControl.currentSelection = 0;
    drawLayerView();
    gfx::flushGraphics();
    return;
  }
  if (widget == c.waterLineTable) {
    readGwTable();
    callHook(&TaskUiHooks::showHelpText, "[HELP GW]");
    callHook(&TaskUiHooks::showHelpSketch, 10, column);
    // The line of the row is drawn highlighted, as the ground line's and a
    // boundary's are on their tables (the page change cleared the
    // selection of the page before).
    ProgramControl.currentSubSelection = kGroundwaterLineNumber;
    drawGwView();
    gfx::flushGraphics();
    return;
  }
  for (int i = 1; i <= kLayerCapacity; ++i) {
    if (widget != PageWidgetIds.layerPolygonTables[i]) continue;
    readLayerPolygonTable(widget, i);
    callHook(&TaskUiHooks::showHelpText, "[HELP UK]");
    callHook(&TaskUiHooks::showHelpSketch, 8, column);
    ProgramControl.currentSelection = i;
    drawLayerView();
    gfx::flushGraphics();
    return;
  }
}
