#include "input/rows/row_shading.h"

#include <algorithm>

#include "kit/gui/tables.h"
#include "model/records/load_tables.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "model/records/water_lines.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kGeneralTextRows = 25;
constexpr int kInclinationRows = 5;
constexpr int kElementTableRows = 100;
constexpr int kElementTableColumns = 6;
constexpr int kShadedPointRows = 30;
constexpr int kPointTableColumns = 2;
constexpr int kLayerTableRows = 20;
constexpr int kLayerPropertyColumns = 7;
constexpr int kShadedXkColumns = 99;
constexpr int kShadedXkRows = 23;
constexpr int kXkFixedRows = 3;  // "x", "GW" and "GOK" above the layers
constexpr int kRowShadingLineLoadRows = 20;
constexpr int kRowShadingSurfaceLoadRows = 50;
constexpr int kWallLoadRows = 20;

constexpr int kKeepEditable = -1;

// Gives one cell its row colours and, unless kKeepEditable, whether it takes
// typing; writes only when something changes. `table` is found once per
// shaded row or table, not per cell.
void colourCell(const gui::TableCells& table, int column, int row, int background, int text, int editable) {
  gui::CellAttribs a;
  table.enqCellAttribs(column, row, a);
  const bool changed = a.textColour != text || a.background != background ||
                       (editable != kKeepEditable && a.editable != editable);
  if (!changed) return;
  a.textColour = text;
  a.background = background;
  if (editable != kKeepEditable) a.editable = editable;
  table.setCellAttribs(column, row, a);
}

void shadeRow(const gui::TableCells& table, int row, int columnCount, bool white) {
  for (int c = 1; c <= columnCount; ++c)
    colourCell(table, c, row, white ? kRowWhite : kRowGrey, white ? kTextBlack : kRowGrey, kKeepEditable);
}

// A row of a load or point table: its used rows and the next one take
// typing, a spare row below them is grey and takes none (a value typed there
// would stand in grey on grey, unseen, and come into the task as a load or a
// point once rows above it are inserted or deleted).
void shadeFilledRow(const gui::TableCells& table, int row, int columnCount, bool white) {
  for (int c = 1; c <= columnCount; ++c)
    colourCell(table, c, row, white ? kRowWhite : kRowGrey, white ? kTextBlack : kRowGrey, white ? 1 : 0);
}

// Decimals of a block of cells, the rest of their attributes kept.
void setDecimals(int table, int firstColumn, int lastColumn, int rows, int decimals) {
  const gui::TableCells cells(table);
  for (int r = 1; r <= rows; ++r)
    for (int c = firstColumn; c <= lastColumn; ++c) {
      gui::CellAttribs a;
      cells.enqCellAttribs(c, r, a);
      if (a.decimals == decimals) continue;
      a.decimals = decimals;
      cells.setCellAttribs(c, r, a);
    }
}

// The cell attributes the input tables get once at start-up. The kit's
// cells have no cell type and no display value; what remains are the
// decimals of the wall tables.
void setStartUpCellAttribs() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  setDecimals(c.wallInclinationTable, 1, 2, kInclinationRows, 2);
  setDecimals(c.catalogueTable, 5, 6, kElementTableRows, 1);
  setDecimals(c.elementRowTable, 1, 3, kElementTableRows, 2);
  setDecimals(c.elementRowTable, 4, 5, kElementTableRows, 1);
  setDecimals(c.elementRowTable, 6, 6, kElementTableRows, 2);
}

// The rows of the layer lists: a row without a layer is grey and takes no
// typing (a name or value typed there would stay out of the task, and show
// up as the layer's once the layer is made on its page).
void shadeLayerLists() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerTableRows);
  const gui::TableCells names(c.layerNameTable), properties(c.layerPropertyTable), xkList(c.xkListTable);
  for (int r = 1; r <= kLayerTableRows; ++r) {
    shadeFilledRow(names, r, 1, r <= layers);
    shadeFilledRow(properties, r, kLayerPropertyColumns, r <= layers);
  }
  for (int r = 1; r <= kShadedXkRows; ++r) shadeRow(xkList, r, kShadedXkColumns, r <= layers + kXkFixedRows);
}

}  // namespace

void setCellWhite(int table, int column, int row) {
  colourCell(gui::TableCells(table), column, row, kRowWhite, kTextBlack, kKeepEditable);
}

void setCellGrey(int table, int column, int row) {
  colourCell(gui::TableCells(table), column, row, kRowGrey, kRowGrey, kKeepEditable);
}

void shadeTableRows(int table, int rowLimit, int rowCount, int columnCount, int firstRow) {
  const gui::TableCells cells(table);
  const int e = std::min(rowCount + 1, rowLimit);
  if (firstRow <= 0) {
    for (int r = 1; r <= rowLimit; ++r) shadeRow(cells, r, columnCount, r <= e);
    return;
  }
  shadeRow(cells, firstRow, columnCount, true);
  if (e + 1 <= rowLimit) shadeRow(cells, e + 1, columnCount, false);
}

void shadeRowsTakingTyping(int table, int rowLimit, int rowCount, int columnCount) {
  const gui::TableCells cells(table);
  const int e = std::min(rowCount + 1, rowLimit);
  for (int r = 1; r <= rowLimit; ++r) shadeFilledRow(cells, r, columnCount, r <= e);
}

void refreshInputTableRows(int kind) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  switch (kind) {
    case 0:
      shadeTableRows(c.generalTextTable, kGeneralTextRows, kGeneralTextRows - 1, 1, 0);
      setStartUpCellAttribs();
      break;
    case 1:
      shadeLayerLists();
      break;
    case 2:
      shadeRowsTakingTyping(c.catalogueTable, kElementTableRows, WallModel.catalogueCount, kElementTableColumns);
      break;
    case 3:
      // A polygon table not built (identifier 0) has no rows to shade.
      for (int i = 1; i <= kSoilLayerPageCount; ++i) {
        const int table = PageWidgetIds.layerPolygonTables[i];
        if (table != 0)
          shadeRowsTakingTyping(table, kShadedPointRows, SoilLayers.boundaryPointCount[i], kPointTableColumns);
      }
      break;
    case 4:
      shadeRowsTakingTyping(c.groundLineTable, kShadedPointRows, SoilLayers.boundaryPointCount[0], kPointTableColumns);
      shadeRowsTakingTyping(c.waterLineTable, kShadedPointRows, WaterLines.gwPointCount, kPointTableColumns);
      break;
    case 5:
      shadeRowsTakingTyping(c.lineLoadTable, kRowShadingLineLoadRows, LoadTables.lineLoadCount, 3);
      break;
    case 6:
      shadeRowsTakingTyping(c.surfaceLoadTable, kRowShadingSurfaceLoadRows, LoadTables.surfaceLoadCount, 5);
      break;
    case 7:
      shadeRowsTakingTyping(c.wallPointLoadTable, kWallLoadRows, LoadTables.wallLoadCount, 5);
      break;
    case 8:
      shadeRowsTakingTyping(c.windLoadTable, kWallLoadRows, LoadTables.windLoadCount, 4);
      break;
    case 9:
      shadeRowsTakingTyping(c.elementRowTable, kElementTableRows, WallModel.elementRowCount, kElementTableColumns);
      break;
    case 10:
      shadeRowsTakingTyping(c.wallInclinationTable, kInclinationRows, WallModel.inclinationSectionCount, 2);
      break;
    default:
      break;
  }
}
