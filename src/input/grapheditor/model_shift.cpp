#include "input/layer_pages.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/layers/xk_list.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/widgets.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/task_coordinates.h"
#include "model/records/widget_ids.h"

namespace {

void shiftTableRow(int table, int row, float x, float y) {
  setRealCellTracked(table, 1, row, x);
  setRealCellTracked(table, 2, row, y);
}

// Corners 2 and 4 of the centre grid are shown by no entry: their old values
// join the shift's undo group as entries of their own kind
// (kUndoGridCorner), so that one undo gives the whole task back.
void keepHiddenGridCorners() {
  for (int corner : {2, 4}) {
    pushUndoEntry(0, kUndoGridCorner, 1, corner, CalcParameters.gridCornerX[corner]);
    pushUndoEntry(0, kUndoGridCorner, 2, corner, CalcParameters.gridCornerY[corner]);
  }
}

// With groundwater switched off the groundwater table is emptied instead of
// moved.
void emptyWaterLine() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  for (int i = 1; i <= kWaterPoints; ++i) {
    WaterLines.gwX[i] = 0.0f;
    WaterLines.gwY[i] = 0.0f;
    clearRealCellTracked(c.waterLineTable, 1, i);
    clearRealCellTracked(c.waterLineTable, 2, i);
  }
  WaterLines.gwPointCount = 0;
}

// The entries and table cells of the main window take the moved task.
void showMovedTask() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  LoadTablesRecord& L = LoadTables;
  SoilLayersRecord& S = SoilLayers;
  setValueTracked(c.wallPointXEntry, WallElements.referenceX);
  setValueTracked(c.wallPointYEntry, WallElements.referenceY);
  for (int i = 1; i <= WallModel.inclinationSectionCount && i <= kInclinationSectionCapacity; ++i)
    setRealCellTracked(c.wallInclinationTable, 1, i, WallElements.sectionElevation[i]);
  for (int i = 1; i <= S.groundLinePointCount; ++i) shiftTableRow(c.groundLineTable, i, S.groundLineX[i], S.groundLineY[i]);
  if (CalcOptions.groundwaterOn == 1)
    for (int i = 1; i <= WaterLines.gwPointCount; ++i)
      shiftTableRow(c.waterLineTable, i, WaterLines.gwX[i], WaterLines.gwY[i]);
  // Every boundary with points, whatever the layer count.
  for (int b = 1; b <= kLayerCapacity; ++b) {
    for (int i = 1; i <= S.boundaryPointCount[b]; ++i) {
      S.layerPageX(b, i) = S.boundaryX(b, i);
      S.layerPageY(b, i) = S.boundaryY(b, i);
      if (b <= kSoilLayerPageCount) shiftTableRow(PageWidgetIds.layerPolygonTables[b], i, S.boundaryX(b, i), S.boundaryY(b, i));
    }
  }
  for (int i = 1; i <= L.lineLoadCount; ++i) setRealCellTracked(c.lineLoadTable, 1, i, L.lineLoadX[i]);
  for (int i = 1; i <= L.surfaceLoadCount; ++i)
    shiftTableRow(c.surfaceLoadTable, i, L.surfaceLoadX(i, kLoadStart), L.surfaceLoadX(i, kLoadEnd));
  // Every point load moves with the model, whatever its "veränd. Last" flag
  // (the flag says permanent or variable, nothing of the place); each keeps
  // its own row, the row the task transfer and the editor give it.
  for (int i = 1; i <= L.wallLoadCount && i <= kWallLoadChoiceRows; ++i)
    shiftTableRow(c.wallPointLoadTable, i, L.wallLoadX[i], L.wallLoadY[i]);
  for (int i = 1; i <= L.windLoadCount; ++i) shiftTableRow(c.windLoadTable, i, L.windTopY[i], L.windBottomY[i]);
  setValueTracked(c.gridLeftXEntry, CalcParameters.gridCornerX[1]);
  setValueTracked(c.gridBottomYEntry, CalcParameters.gridCornerY[1]);
  setValueTracked(c.gridRightXEntry, CalcParameters.gridCornerX[3]);
  setValueTracked(c.gridTopYEntry, CalcParameters.gridCornerY[3]);
}

}  // namespace

// The task is moved as model/records/task_coordinates.h lists its
// coordinates, so that a coordinate added to the task moves with it here as
// in the wall check's frame.
void shiftModelCoordinates(float dx, float dy) {
  ensureLayerPagesBuilt();
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  beginUndoGroup();
  keepHiddenGridCorners();
  moveTaskCoordinates(dx, dy);
  buildWallOutline();
  if (CalcOptions.groundwaterOn == 2) emptyWaterLine();
  showMovedTask();
  rebuildXkList(1);
  for (int table : {c.groundLineTable, c.waterLineTable, c.lineLoadTable, c.surfaceLoadTable, c.wallPointLoadTable,
                    c.windLoadTable, c.wallInclinationTable})
    gui::drawWidget(table);
  endUndoGroup();
}
