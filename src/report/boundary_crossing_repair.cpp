// The crossing test of the soil-layer boundaries before a calculation: where
// a boundary lies above the one over it, the upper one is lifted onto it, and
// the layer tables of the input page show the repaired points.
#include <algorithm>

#include "kit/gui/tables.h"
#include "model/geometry/ground_model.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "report/input_check.h"
#include "report/input_check_messages.h"
#include "report/input_check_steps.h"
#include "views/input_views.h"

namespace {

constexpr int kCrossingXCapacity = 200;  // distinct x of all boundary points looked at
constexpr float kCrossingTolerance = 0.005f;

// Widgets of the point tables of the layer page: the ground line's table and
// the bottom polygon of each layer (0 before the main window is built: no
// widget, which the kit ignores).
int groundLineTableWidget() { return CallbackWidgetIds.groundLineTable; }
int layerPolygonTableWidget(int layer) { return PageWidgetIds.layerPolygonTables[layer]; }

struct CrossingXs {
  float x[kCrossingXCapacity];
  int count;
};

// Distinct x of the points of boundaries 0..n; when the list is full, a new
// value takes the last place.
void collectBoundaryXs(int n, CrossingXs& xs) {
  xs.count = 0;
  for (int i = 0; i <= n; ++i) {
    const int m = checkedPointCount(i);
    for (int j = 1; j <= m; ++j) {
      const float x = SoilLayers.boundaryX(i, j);
      if (std::find(xs.x, xs.x + xs.count, x) != xs.x + xs.count) continue;
      if (xs.count < kCrossingXCapacity) ++xs.count;
      xs.x[xs.count - 1] = x;
    }
  }
}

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

void repairCrossingBoundaries() {
  const int n = checkedLayerCount();
  CrossingXs xs;
  collectBoundaryXs(n, xs);
  bool repaired = false;
  for (int k = 0; k < xs.count; ++k) {
    const float x = xs.x[k];
    float height[kLayerCapacity + 1] = {};
    for (int i = 0; i <= n; ++i) height[i] = boundaryHeightOrZero(i, x);
    for (int i = 1; i <= n; ++i) {
      if (height[i] - kCrossingTolerance > height[i - 1]) {
        reportMessageIntReal(kMsgBoundaryCrossing, i, x);
        enforceLayerBoundaryOrder();
        repaired = true;
      }
    }
  }
  if (!repaired) return;
  rewritePointTable(groundLineTableWidget(), 0);
  for (int i = 1; i <= n; ++i) rewritePointTable(layerPolygonTableWidget(i), i);
  if (WindowSettings.layerPagesOnFirstUse == 1 && WindowSettings.layerPagesBuilt != 1)
    for (int i = 1; i <= n; ++i) rewritePageCopy(i);
  callHook(&TaskUiHooks::rebuildXkList, 0);
  callHook(&TaskUiHooks::refreshInputTableRows, 3);
  drawLayerView();
}

void enforceLayerBoundaryOrder() {
  if (checkedPointCount(0) < 1) return;
  const int n = checkedLayerCount();
  bool groundChanged = false;
  for (int i = 0; i <= n - 1; ++i) {
    const int m = checkedPointCount(i);
    for (int j = 1; j <= m; ++j) {
      float below = 0.0f;
      int status = 0;
      evaluateLayerBoundaryAt(i + 1, SoilLayers.boundaryX(i, j), below, status);
      if (status == 0 && SoilLayers.boundaryY(i, j) < below) {
        SoilLayers.boundaryY(i, j) = below;
        groundChanged = groundChanged || i == 0;
      }
    }
  }
  if (groundChanged) copyBoundaryZeroToGroundTable();
}
