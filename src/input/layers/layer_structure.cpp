/*
 * Inserts and deletes soil layers by shifting whole layers (boundary polygon, name and properties)
 * one place through the records and redrawing each shifted layer page with tracking, inside one
 * undo group per change. insertLayer and deleteLayer do the work. The click handlers take the
 * current selection and then rewrite the layer tables of the lists panel without tracking.
 * restoreLayerUndoEntry replays the layer-count, last-boundary, page-title and boundary-count
 * entries these changes push.
 */
#include "input/layers/layer_structure.h"

#include <limits>

#include "input/layers/layer_tables.h"
#include "input/layers/layer_texts.h"
#include "input/layers/layer_widgets.h"
#include "input/layers/xk_list.h"
#include "input/rows/row_shading.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "kit/gui/boxes.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/geometry/clamped_int.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "model/texts/text_database.h"
#include "shell/refusal_notice.h"
#include "views/input_views.h"

namespace {

// Row-shading groups passed to refreshInputTableRows: the layer tables and the layer polygon
// tables.
constexpr int kShadeLayerTables = 1;
constexpr int kShadeLayerPolygons = 3;

// Layer `from` into layer `to`: boundary, name and properties, and page
// `to` shows them (with tracking).
void moveLayer(int from, int to) {
  SoilLayersRecord& s = SoilLayers;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  // Points beyond the moved count are zeroed, so a target that had a longer polygon keeps nothing
  // of it.
  const int m = s.boundaryPointCount[from];
  s.boundaryPointCount[to] = m;
  for (int j = 1; j <= kPolylinePoints; ++j) {
    s.boundaryX(to, j) = j <= m ? s.boundaryX(from, j) : 0.0f;
    s.boundaryY(to, j) = j <= m ? s.boundaryY(from, j) : 0.0f;
  }
  s.layerName[to] = s.layerName[from];
  for (int k = 1; k <= kSoilParameters; ++k) s.parameters(to, k) = s.parameters(from, k);
  writePointTableTracked(p.layerPolygonTables[to], m, &s.boundaryX(to, 1), &s.boundaryY(to, 1),
                         &s.layerPageX(to, 1), &s.layerPageY(to, 1));
  // Every page shows its layer's record, a layer without points too.
  writeTextFieldTracked(p.layerNameEntries[to], s.layerName[to].view());
  for (int k = 1; k <= kSoilParameters; ++k) setValueTracked(p.layerPropertyEntries(to, k), s.parameters(to, k));
  setLayerPageTitle(to);
}

void showStructureChange() {
  // A layer inserted or deleted is an accepted action: a refusal shown
  // before is old.
  clearValueRefusal(0);
  refreshInputTableRows(kShadeLayerTables);
  refreshInputTableRows(kShadeLayerPolygons);
  drawLayerView();
  gui::drawWidget(CallbackWidgetIds.layersTabBox);
}

// The layer tables after a "Listen" button, without tracking.
void showLayersInTables() {
  const int n = SoilLayers.layerCount;
  for (int i = 1; i <= n; ++i) {
    gui::setCellText(CallbackWidgetIds.layerNameTable, 1, i, SoilLayers.layerName[i].str());
    for (int k = 1; k <= kSoilParameters; ++k)
      gui::setCellValue(CallbackWidgetIds.layerPropertyTable, k, i, SoilLayers.parameters(i, k));
  }
}

}  // namespace

void insertLayer(int k) {
  const int n = SoilLayers.layerCount;
  if (n >= kLayerCapacity) {
    gui::displayErrorBox(textRecord(kTextInsertLayerFailed), textRecord(kTextAllLayersInUse));
    return;
  }
  if (k < 1 || k > n) {
    showNoLayerChosenBox(true);
    return;
  }
  beginUndoGroup();
  // Runs top-down so each layer is copied before it is overwritten: with n = 3 and k = 2, layer 3
  // moves to 4, then 2 to 3. Layer 2 keeps its data, so the new layer starts as a copy of layer k.
  for (int g = n; g >= k; --g) moveLayer(g, g + 1);
  SoilLayers.layerCount = n + 1;
  fillLayerTables(1);
  rebuildXkList(1);
  // Holds the old count n, so the undo can set the count back.
  pushUndoEntry(0, kUndoLayerCount, 0, 0, static_cast<float>(n));
  endUndoGroup();
  showStructureChange();
}

void deleteLayer(int k) {
  SoilLayersRecord& s = SoilLayers;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const int n = s.layerCount;
  if (n <= 0) {
    gui::displayErrorBox(textRecord(kTextDeleteLayerFailed), textRecord(kTextNoLayerThere));
    return;
  }
  if (k < 1 || k > n) {
    showNoLayerChosenBox(false);
    return;
  }
  beginUndoGroup();
  // Runs bottom-up: with n = 4 and k = 2, layer 3 moves to 2, then 4 to 3. Layer 4 is left as a
  // duplicate and is cleared below.
  for (int g = k; g <= n - 1; ++g) moveLayer(g + 1, g);
  setLayerPageTitleFrom(n, "");
  s.layerCount = n - 1;

  // The layer no longer counted: blank name, properties 0, points 0.
  s.layerName[n].blank();
  for (int k2 = 1; k2 <= kSoilParameters; ++k2) s.parameters(n, k2) = 0.0f;
  FixedText<80> shown;
  // The name entry is read with tracking before it is blanked. The kUndoLayerPage entry pushed
  // next lets restoreLayerUndoEntry retitle page n from whatever that entry shows after the undo.
  readTextFieldTracked(p.layerNameEntries[n], shown, 0);
  pushUndoEntry(n, kUndoLayerPage, 0, 0, 0.0f);
  writeTextFieldTracked(p.layerNameEntries[n], "");
  for (int k2 = 1; k2 <= kSoilParameters; ++k2) setValueTracked(p.layerPropertyEntries(n, k2), 0.0f);
  const int table = p.layerPolygonTables[n];
  const int points = s.boundaryPointCount[n];
  // Only the rows the last layer used are zeroed in the record, page copy and table, capped at the
  // polyline capacity.
  for (int j = 1; j <= points && j <= kPolylinePoints; ++j) {
    s.boundaryX(n, j) = s.boundaryY(n, j) = 0.0f;
    s.layerPageX(n, j) = s.layerPageY(n, j) = 0.0f;
    setRealCellTracked(table, 1, j, 0.0f);
    setRealCellTracked(table, 2, j, 0.0f);
  }
  s.boundaryPointCount[n] = 0;

  fillLayerTables(1);
  rebuildXkList(0);
  // restoreLayerUndoEntry writes this point count at the layerCount current at that moment. It
  // reaches layer n only once the count entry has set the count back to n.
  pushUndoEntry(0, kUndoLastBoundary, 0, 0, static_cast<float>(points));
  pushUndoEntry(0, kUndoLayerCount, 0, 0, static_cast<float>(n));
  endUndoGroup();
  showStructureChange();
}

void onInsertClickedLayer() {
  // Checked here as well as in insertLayer, so an invalid selection also skips the untracked table
  // rewrite below.
  const int s = ProgramControl.currentSelection;
  if (s < 1 || s > SoilLayers.layerCount) {
    showNoLayerChosenBox(true);
    return;
  }
  insertLayer(s);
  showLayersInTables();
  refreshInputTableRows(kShadeLayerTables);
  gui::drawWidget(PageWidgetIds.listsPanel);
}

void onDeleteClickedLayer() {
  const int s = ProgramControl.currentSelection;
  if (s < 1 || s > SoilLayers.layerCount) {
    showNoLayerChosenBox(false);
    return;
  }
  deleteLayer(s);
  showLayersInTables();
  // The former last layer's row, now past the count, is emptied in both tables; deleting the only
  // layer empties row 1.
  const int row = SoilLayers.layerCount + 1;
  if (row <= kLayerCapacity) {
    gui::setCellText(CallbackWidgetIds.layerNameTable, 1, row, "");
    for (int k = 1; k <= kSoilParameters; ++k) gui::clearArrayCell(CallbackWidgetIds.layerPropertyTable, k, row);
  }
  refreshInputTableRows(kShadeLayerTables);
  gui::drawWidget(PageWidgetIds.listsPanel);
}

void restoreLayerUndoEntry(int index, int kind, int /*column*/, int row, float value) {
  // The value is turned into an int no lower than -1. Since -1 and anything outside a case's
  // bounds fail the checks below, such an entry leaves the records unchanged.
  const int v = clampedInt(value, -1, std::numeric_limits<int>::max(), -1);
  SoilLayersRecord& s = SoilLayers;
  switch (kind) {
    case kUndoLayerCount:
      if (v >= 0 && v <= kLayerCapacity) s.layerCount = v;
      break;
    case kUndoLastBoundary:
      if (s.layerCount >= 0 && s.layerCount <= kLayerCapacity && v >= 0 && v <= kPolylinePoints)
        s.boundaryPointCount[s.layerCount] = v;
      break;
    case kUndoLayerPage:
      // The title comes from the text the name entry shows now, not from the entry's value.
      if (index >= 1 && index <= kLayerCapacity)
        setLayerPageTitleFrom(index, gui::enqTextSetting(PageWidgetIds.layerNameEntries[index]));
      break;
    case kUndoBoundaryCount:
      if (row >= 0 && row <= kLayerCapacity && v >= 0 && v <= kPolylinePoints) s.boundaryPointCount[row] = v;
      break;
    default:
      break;
  }
}
