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
  h.onGroundLineTableEvent = &onGroundLineTableEvent;
  h.onLayerTableEvent = &onLayerTableEvent;
  h.onLayerPageEvent = &onLayerPageEvent;
  h.onInsertClickedLayer = &onInsertClickedLayer;
  h.onDeleteClickedLayer = &onDeleteClickedLayer;
  h.readGokTable = &readGokTable;
  h.readGwTable = &readGwTable;
  h.readLayerPolygonTable = &readLayerPolygonTable;
  h.rebuildXkList = &rebuildXkList;
  h.copyPreviousLayerPolygon = &copyPreviousLayerPolygon;
  h.insertLayer = &insertLayer;
  h.deleteLayer = &deleteLayer;
  taskUiHooks.rebuildXkList = &rebuildXkList;
}

void showLayerInputInWidgets() {
  // Showing the task is no change of it.
  const int suspended = UndoBuffer.recordingSuspended;
  const int modified = MessageLog.inputModified;
  UndoBuffer.recordingSuspended = 1;
  fillGroundLineTables(0);
  const PageWidgetIdsRecord& p = PageWidgetIds;
  for (int i = 1; i <= kLayerCapacity; ++i) {
    const bool shown = SoilLayers.boundaryPointCount[i] >= 1;
    // A page without a polygon shows a blank name and zeros, as built.
    gui::setTextSetting(p.layerNameEntries[i], shown ? SoilLayers.layerName[i].str() : std::string(" "));
    for (int k = 1; k <= kSoilParameters; ++k)
      gui::setValueSetting(p.layerPropertyEntries(i, k), shown ? SoilLayers.parameters(i, k) : 0.0f);
    setLayerPageTitle(i);
  }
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
