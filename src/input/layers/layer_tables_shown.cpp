#include "input/layers/layer_tables_shown.h"

#include "kit/gui/tables.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/input_rules/layer_counts.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "views/input_views.h"

namespace {

// Widgets of the point tables of the layer page: the ground line's table and
// the bottom polygon of each layer (0 before the main window is built: no
// widget, which the kit ignores).
int groundLineTableWidget() { return CallbackWidgetIds.groundLineTable; }
int layerPolygonTableWidget(int layer) { return PageWidgetIds.layerPolygonTables[layer]; }

void rewritePointTable(int table, int boundary) {
  for (int row = 1; row <= kPolylinePoints; ++row)
    for (int column = 1; column <= 2; ++column) gui::clearArrayCell(table, column, row);
  const int m = checkedPointCount(boundary);
  for (int j = 1; j <= m; ++j) {
    gui::setCellValue(table, 1, j, SoilLayers.boundaryX(boundary, j));
    gui::setCellValue(table, 2, j, SoilLayers.boundaryY(boundary, j));
  }
}

// The page copy of a polygon table that waits for its first use
// (SoilLayers.layerPageX/Y) takes what the rewritten table would show.
void rewritePageCopy(int layer) {
  const int m = checkedPointCount(layer);
  for (int row = 1; row <= kPolylinePoints; ++row) {
    SoilLayers.layerPageX(layer, row) = row <= m ? SoilLayers.boundaryX(layer, row) : 0.0f;
    SoilLayers.layerPageY(layer, row) = row <= m ? SoilLayers.boundaryY(layer, row) : 0.0f;
  }
}

}  // namespace

void showBoundariesInLayerTables() {
  const int n = checkedLayerCount();
  rewritePointTable(groundLineTableWidget(), 0);
  for (int i = 1; i <= n; ++i) rewritePointTable(layerPolygonTableWidget(i), i);
  if (WindowSettings.layerPagesOnFirstUse == 1 && WindowSettings.layerPagesBuilt != 1)
    for (int i = 1; i <= n; ++i) rewritePageCopy(i);
  callHook(&TaskUiHooks::rebuildXkList, 0);
  callHook(&TaskUiHooks::refreshInputTableRows, 3);
  drawLayerView();
}
