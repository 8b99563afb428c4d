#include "input/layers/layer_editing.h"

#include "input/layers/layer_structure.h"
#include "input/layers/layer_tables.h"
#include "input/layers/layer_widgets.h"
#include "input/layers/point_tables.h"
#include "input/layers/xk_list.h"
#include "input/rows/row_shading.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"

void installLayerEditing() {
  InputHandlerTable& h = inputHandlers;
  h.onLayerTableEvent = &onLayerTableEvent;
  h.readGokTable = &readGokTable;
  h.readGwTable = &readGwTable;
  h.readLayerPolygonTable = &readLayerPolygonTable;
  h.rebuildXkList = &rebuildXkList;
  taskUiHooks.rebuildXkList = &rebuildXkList;
}

namespace {

void showLayerPageEntries() {
  const PageWidgetIdsRecord& p = PageWidgetIds;
  // Every page shows its layer's record (the reading takes every page back;
  // beyond the layers of the task a record is blank and zero unless typed).
  for (int i = 1; i <= kLayerCapacity; ++i) {
    // A page not built (the pages wait for their first use) is left alone.
    if (p.layerNameEntries[i] == 0) continue;
    gui::setTextSetting(p.layerNameEntries[i], SoilLayers.layerName[i].str());
    for (int k = 1; k <= kSoilParameters; ++k) gui::setValueSetting(p.layerPropertyEntries(i, k), SoilLayers.parameters(i, k));
    setLayerPageTitle(i);
  }
}

// Rows of a page copy up to its last point that is not the origin: the
// rows its table showed filled (the rest were empty, and read as zeros).
int pageCopyRows(int layer) {
  int rows = 0;
  for (int row = 1; row <= kPointTableRows; ++row)
    if (SoilLayers.layerPageX(layer, row) != 0.0f || SoilLayers.layerPageY(layer, row) != 0.0f) rows = row;
  return rows;
}

}  // namespace

void showLayerInputInWidgets() {
  // Showing the task is no change of it.
  const int suspended = UndoBuffer.recordingSuspended;
  const int modified = MessageLog.inputModified;
  UndoBuffer.recordingSuspended = 1;
  fillGroundLineTables(0);
  showLayerPageEntries();
  fillLayerTables(0);
  rebuildXkList(0);
  UndoBuffer.recordingSuspended = suspended;
  MessageLog.inputModified = modified;
  refreshInputTableRows(1);
  refreshInputTableRows(3);
  refreshInputTableRows(4);
}

void readLayerInputPages() {
  readGokTable();
  readGwTable();
  readLayerPages();
  const int last = SoilLayers.layerCount + 1 < kLayerCapacity ? SoilLayers.layerCount + 1 : kLayerCapacity;
  for (int i = 1; i <= last; ++i) readLayerPolygonTable(PageWidgetIds.layerPolygonTables[i], i);
}

void showLayerPagesOfTask() {
  const int suspended = UndoBuffer.recordingSuspended;
  const int modified = MessageLog.inputModified;
  UndoBuffer.recordingSuspended = 1;
  showLayerPageEntries();
  for (int i = 1; i <= kLayerCapacity; ++i) {
    float x[kPointTableRows];
    float y[kPointTableRows];
    for (int row = 1; row <= kPointTableRows; ++row) {
      x[row - 1] = SoilLayers.layerPageX(i, row);
      y[row - 1] = SoilLayers.layerPageY(i, row);
    }
    writePointTableTracked(PageWidgetIds.layerPolygonTables[i], pageCopyRows(i), x, y, nullptr, nullptr);
  }
  UndoBuffer.recordingSuspended = suspended;
  MessageLog.inputModified = modified;
  refreshInputTableRows(3);
}
