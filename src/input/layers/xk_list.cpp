#include "input/layers/xk_list.h"

#include <string>

#include "input/layers/layer_widgets.h"
#include "input/layers/point_tables.h"
#include "input/layers/xk_list_work.h"
#include "input/page_states/calculation_frame.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"

namespace {

// Every distinct x of all lines: at most 30 points of 22 lines.
constexpr int kDistinctXCapacity = kPolylinePoints * (kLayerCapacity + 2);

// One line of the list: its row, its points and its count.
struct XkLine {
  int row;
  float* x;
  float* y;
  int* count;
};

int lineCount(int layers) { return 2 + layers; }

XkLine lineOf(int k) {
  if (k == 0) return {kXkRowWater, WaterLines.gwX.data(), WaterLines.gwY.data(), &WaterLines.gwPointCount};
  const int b = k - 1;  // 0 the ground line, then boundaries 1 to 20
  return {kXkFirstBoundaryRow - 1 + b, &SoilLayers.boundaryX(b, 1), &SoilLayers.boundaryY(b, 1),
          &SoilLayers.boundaryPointCount[b]};
}

int layersInList() {
  const int n = SoilLayers.layerCount;
  return n < 0 ? 0 : (n > kLayerCapacity ? kLayerCapacity : n);
}

int clampedCount(int count) { return count < 0 ? 0 : (count > kPolylinePoints ? kPolylinePoints : count); }

bool cellShowsSomething(const gui::TableCells& table, int column, int row) {
  float value = 0.0f;
  std::string text;
  return table.enqCellSetting(column, row, value, text) && !text.empty();
}

// True when a cell of the list differs from what it showed at the last
// building or reading.
bool xkListEdited(int table) {
  const gui::TableCells cells(table);
  for (int r = 1; r <= kXkRows; ++r)
    for (int c = 1; c <= kXkColumns; ++c) {
      float value = 0.0f;
      std::string text;
      cells.enqCellSetting(c, r, value, text);
      if (value != XkListWork.readValues(r, c)) return true;
    }
  return false;
}

}  // namespace

void fillXkListCells(int table, int clearFirst) {
  XkListWorkRecord& w = XkListWork;
  w.builtValues.fill(0.0f);
  w.pointFlags.fill(0);

  const int layers = layersInList();
  float xs[kDistinctXCapacity];
  int distinct = 0;
  for (int k = 0; k < lineCount(layers); ++k) {
    const XkLine line = lineOf(k);
    for (int j = 0; j < clampedCount(*line.count); ++j) {
      bool known = false;
      for (int m = 0; m < distinct && !known; ++m) known = xs[m] == line.x[j];
      if (!known && distinct < kDistinctXCapacity) xs[distinct++] = line.x[j];
    }
  }
  // Neighbouring pairs swapped until a pass swaps none.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int m = 0; m + 1 < distinct; ++m) {
      if (xs[m] > xs[m + 1]) {
        const float t = xs[m];
        xs[m] = xs[m + 1];
        xs[m + 1] = t;
        swapped = true;
      }
    }
  }
  const int columns = distinct > kXkColumns ? kXkColumns : distinct;
  const bool wasIncomplete = w.incomplete == 1;
  w.distinctXCount = distinct;
  w.columnCount = columns;
  w.incomplete = distinct > kXkColumns ? 1 : 0;
  for (int c = 1; c <= columns; ++c) w.builtValues(kXkRowX, c) = xs[c - 1];
  for (int k = 0; k < lineCount(layers); ++k) {
    const XkLine line = lineOf(k);
    for (int j = 0; j < clampedCount(*line.count); ++j)
      for (int c = 1; c <= columns; ++c) {
        if (xs[c - 1] != line.x[j]) continue;
        w.builtValues(line.row, c) = line.y[j];
        w.pointFlags(line.row, c) = 1;
      }
  }
  const gui::TableCells cells(table);
  for (int r = 1; r <= kXkRows; ++r)
    for (int c = 1; c <= kXkColumns; ++c) {
      const bool filled = (r == kXkRowX && c <= columns) || w.pointFlags(r, c) == 1;
      // A cell that keeps its value is not emptied first: the tracked write
      // then records only what really changed.
      if (filled)
        setRealCellTracked(table, c, r, w.builtValues(r, c));
      else if (clearFirst || cellShowsSomething(cells, c, r))
        cells.clearArrayCell(c, r);
      w.readValues(r, c) = w.builtValues(r, c);
    }
  gui::drawWidget(table);
  if (w.incomplete == 1 && !wasIncomplete) showLayerEditingBox(kMsgXkListIncomplete);
}

void rebuildXkList(int mode) {
  const int table = CallbackWidgetIds.xkListTable;
  if (table == 0) return;
  fillXkListCells(table, mode == 1 ? 0 : 1);
}

bool readXkListCells(int table) {
  XkListWorkRecord& w = XkListWork;
  // The list ends at its last column that shows an x; an x of 0 (the left
  // edge of a model with points left of it) is a column like any other.
  const gui::TableCells cells(table);
  int columns = 1;
  for (int c = 1; c <= kXkColumns; ++c) {
    readRealCellTracked(table, c, kXkRowX, w.readValues(kXkRowX, c), 1);
    if (w.readValues(kXkRowX, c) != 0.0f || cellShowsSomething(cells, c, kXkRowX)) columns = c;
  }
  const int layers = layersInList();
  // The new points of every line, taken over only when every line fits.
  float newX[2 + kLayerCapacity][kPolylinePoints];
  float newY[2 + kLayerCapacity][kPolylinePoints];
  int newCount[2 + kLayerCapacity];
  bool fits = true;
  for (int k = 0; k < lineCount(layers); ++k) {
    const XkLine line = lineOf(k);
    bool anything = false;
    for (int c = 1; c <= columns; ++c) {
      readRealCellTracked(table, c, line.row, w.readValues(line.row, c), 1);
      if (w.readValues(line.row, c) != 0.0f || w.pointFlags(line.row, c) == 1) anything = true;
    }
    // A column gives the line a point where the line had one when the list
    // was built or where its cell shows a value. The list's first and last
    // columns give none of their own: a line that starts or ends elsewhere
    // (a ground point left of the edge at x = 0) keeps its ends.
    int taken = 0;
    if (anything || *line.count > 0) {
      for (int c = 1; c <= columns; ++c) {
        if (w.readValues(line.row, c) == 0.0f && w.pointFlags(line.row, c) != 1 &&
            !cellShowsSomething(cells, c, line.row))
          continue;
        if (taken == kPolylinePoints) {
          fits = false;
          break;
        }
        newX[k][taken] = w.readValues(kXkRowX, c);
        newY[k][taken] = w.readValues(line.row, c);
        ++taken;
      }
    }
    newCount[k] = taken;
  }
  if (!fits) {
    showLayerEditingBox(kMsgXkLineTooLong);
    return false;
  }
  for (int k = 0; k < lineCount(layers); ++k) {
    const XkLine line = lineOf(k);
    *line.count = newCount[k];
    for (int j = 0; j < kPolylinePoints; ++j) {
      line.x[j] = j < newCount[k] ? newX[k][j] : 0.0f;
      line.y[j] = j < newCount[k] ? newY[k][j] : 0.0f;
    }
  }
  CalcOptions.groundwaterOn = WaterLines.gwPointCount >= 1 ? 1 : 2;
  // The deepest boundary never stays a single point: it reaches the last x.
  if (layers >= 1 && SoilLayers.boundaryPointCount[layers] == 1) {
    const float x = w.readValues(kXkRowX, columns);
    const float y = w.readValues(kXkFirstBoundaryRow - 1 + layers, columns);
    SoilLayers.boundaryPointCount[layers] = 2;
    SoilLayers.boundaryX(layers, 2) = x;
    SoilLayers.boundaryY(layers, 2) = y;
    MessageLog.inputModified = 1;
  }
  return true;
}

void readXkList() {
  const int table = CallbackWidgetIds.xkListTable;
  if (table == 0) return;
  if (XkListWork.incomplete == 1) {
    // Only an edit is refused; a click into the list reads nothing.
    if (xkListEdited(table)) {
      showLayerEditingBox(kMsgXkListNotRead);
      rebuildXkListKeepingFlag(0);
    }
    return;
  }
  beginUndoGroup();
  const bool read = readXkListCells(table);
  if (read) {
    fillGroundLineTables(1);
    // A groundwater line wholly at or below y = 0 is no groundwater.
    if (CalcOptions.groundwaterOn == 1) {
      bool above = false;
      for (int j = 1; j <= clampedCount(WaterLines.gwPointCount); ++j) above = above || WaterLines.gwY[j] > 0.0f;
      if (!above) {
        WaterLines.gwPointCount = 0;
        WaterLines.gwX.fill(0.0f);
        WaterLines.gwY.fill(0.0f);
        CalcOptions.groundwaterOn = 2;
        for (int row = 1; row <= kPointTableRows; ++row) {
          clearRealCellTracked(CallbackWidgetIds.waterLineTable, 1, row);
          clearRealCellTracked(CallbackWidgetIds.waterLineTable, 2, row);
        }
        rebuildXkListKeepingFlag(1);
        endUndoGroup();
        clearCalculationPicture();
        showLayerEditingBox(kMsgGroundwaterRemoved);
        return;
      }
    }
  } else {
    rebuildXkListKeepingFlag(0);
  }
  endUndoGroup();
  clearCalculationPicture();
}
