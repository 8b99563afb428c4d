#include "input/layer_pages.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/layers/xk_list.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/widgets.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

void shiftTableRow(int table, int row, float x, float y) {
  setRealCellTracked(table, 1, row, x);
  setRealCellTracked(table, 2, row, y);
}

}  // namespace

void shiftModelCoordinates(float dx, float dy) {
  ensureLayerPagesBuilt();
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  LoadTablesRecord& L = LoadTables;
  SoilLayersRecord& S = SoilLayers;
  beginUndoGroup();

  WallElements.referenceX += dx;
  WallElements.referenceY += dy;
  setValueTracked(c.wallPointXEntry, WallElements.referenceX);
  setValueTracked(c.wallPointYEntry, WallElements.referenceY);
  buildWallOutline();

  for (int i = 1; i <= S.groundLinePointCount; ++i) {
    S.groundLineX[i] += dx;
    S.groundLineY[i] += dy;
    S.boundaryX(0, i) = S.groundLineX[i];
    S.boundaryY(0, i) = S.groundLineY[i];
    shiftTableRow(c.groundLineTable, i, S.groundLineX[i], S.groundLineY[i]);
  }

  if (CalcOptions.groundwaterOn == 2) {
    for (int i = 1; i <= kWaterPoints; ++i) {
      WaterLines.gwX[i] = 0.0f;
      WaterLines.gwY[i] = 0.0f;
      clearRealCellTracked(c.waterLineTable, 1, i);
      clearRealCellTracked(c.waterLineTable, 2, i);
    }
    WaterLines.gwPointCount = 0;
  } else if (CalcOptions.groundwaterOn == 1) {
    for (int i = 1; i <= WaterLines.gwPointCount; ++i) {
      WaterLines.gwX[i] += dx;
      WaterLines.gwY[i] += dy;
      shiftTableRow(c.waterLineTable, i, WaterLines.gwX[i], WaterLines.gwY[i]);
    }
  }

  // Every boundary with points, whatever the layer count.
  for (int b = 1; b <= kLayerCapacity; ++b) {
    for (int i = 1; i <= S.boundaryPointCount[b]; ++i) {
      S.boundaryX(b, i) += dx;
      S.boundaryY(b, i) += dy;
      S.layerPageX(b, i) = S.boundaryX(b, i);
      S.layerPageY(b, i) = S.boundaryY(b, i);
      if (b <= kSoilLayerPageCount) shiftTableRow(PageWidgetIds.layerPolygonTables[b], i, S.boundaryX(b, i), S.boundaryY(b, i));
    }
  }

  for (int i = 1; i <= L.lineLoadCount; ++i) {
    L.lineLoadX[i] += dx;
    setRealCellTracked(c.lineLoadTable, 1, i, L.lineLoadX[i]);
  }
  for (int i = 1; i <= L.surfaceLoadCount; ++i) {
    L.surfaceLoadX(i, kLoadStart) += dx;
    L.surfaceLoadX(i, kLoadEnd) += dx;
    shiftTableRow(c.surfaceLoadTable, i, L.surfaceLoadX(i, kLoadStart), L.surfaceLoadX(i, kLoadEnd));
  }

  // Every point load moves with the model, whatever its "veränd. Last" flag
  // (the flag says permanent or variable, nothing of the place); each keeps
  // its own row, the row the task transfer and the editor give it.
  for (int i = 1; i <= L.wallLoadCount; ++i) {
    L.wallLoadX[i] += dx;
    L.wallLoadY[i] += dy;
    if (i <= kWallLoadChoiceRows) shiftTableRow(c.wallPointLoadTable, i, L.wallLoadX[i], L.wallLoadY[i]);
  }

  for (int i = 1; i <= L.windLoadCount; ++i) {
    L.windTopY[i] += dy;
    L.windBottomY[i] += dy;
    shiftTableRow(c.windLoadTable, i, L.windTopY[i], L.windBottomY[i]);
  }

  CalcParameters.gridCornerX[1] += dx;
  CalcParameters.gridCornerY[1] += dy;
  CalcParameters.gridCornerX[3] += dx;
  CalcParameters.gridCornerY[3] += dy;
  setValueTracked(c.gridLeftXEntry, CalcParameters.gridCornerX[1]);
  setValueTracked(c.gridBottomYEntry, CalcParameters.gridCornerY[1]);
  setValueTracked(c.gridRightXEntry, CalcParameters.gridCornerX[3]);
  setValueTracked(c.gridTopYEntry, CalcParameters.gridCornerY[3]);

  rebuildXkList(1);
  for (int table : {c.groundLineTable, c.waterLineTable, c.lineLoadTable, c.surfaceLoadTable, c.wallPointLoadTable,
                    c.windLoadTable})
    gui::drawWidget(table);
  endUndoGroup();
}
