/*
 * Holds the graphics editor's points and their edits. collectEditPoints fills EditPoints (1-based,
 * count in UiState.editPointCount) from the task records of the current view. drawEditPointMarkers
 * draws them and copies the world window into EditorMapping, which pointerToWorld and dragTarget
 * then use. editModelPoint moves, inserts or deletes the selected point in EditPoints. It then
 * writes the change into the task records and, through the tracked setters, into the input tables
 * and entries. It relies on the point order that collectEditPoints gave each view.
 */
#include <cmath>

#include "draw/pen.h"
#include "draw/world_window.h"
#include "input/grapheditor/editor_records.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/layers/xk_list.h"
#include "input/rows/row_shading.h"
#include "input/tracking/tracked_readers.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "model/geometry/ground_model.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "views/view_dispatch.h"

namespace {

constexpr int kMarkerColour = 14;
constexpr int kSelectedMarkerColour = 11;
constexpr int kBoundaryRowsKind = 3;   // shading of the layer polygon tables
constexpr int kGroundRowsKind = 4;     // shading of the ground-line and groundwater tables

// Points beyond kEditPointCapacity are dropped without notice, so the count never exceeds it.
void addPoint(float x, float y) {
  if (UiState.editPointCount >= kEditPointCapacity) return;
  ++UiState.editPointCount;
  EditPoints.pointX[UiState.editPointCount] = x;
  EditPoints.pointY[UiState.editPointCount] = y;
}

// A point on the ground line at x, at the height the ground model gives
// (where a load drawn there stands); none where the line does not reach x.
void addGroundPoint(float x) {
  // The status starts nonzero, so a point is added only when evaluateGroundLineAt reports 0.
  float h = 0.0f;
  int status = 1;
  evaluateGroundLineAt(x, h, status);
  if (status == 0) addPoint(x, h);
}

// The boundary edited in views 3 and 10 (0 the ground line), or -1 for the
// groundwater line.
int editedLine() {
  // View 7 always edits the groundwater line, as does view 10 with a negative selection. Any other
  // negative selection edits the ground line (0), and a selection above layerCount is clamped; for
  // example, with 4 layers a selection of 6 gives 4.
  const int view = ProgramControl.currentView;
  const int sel = ProgramControl.currentSelection;
  if (view == 7 || (view == 10 && sel < 0)) return -1;
  if (sel < 0) return 0;
  return sel > SoilLayers.layerCount ? SoilLayers.layerCount : sel;
}

}  // namespace

// Rounds to the nearest multiple of the grid step; for example, step 0.5 and value 1.3 give
// trunc(2.6 + 0.5) = 3, so 1.5. A step that is not positive or not finite leaves the value
// unchanged.
float snapToGrid(float value) {
  const float step = EditPoints.gridStep;
  if (!(step > 0.0f) || !std::isfinite(step)) return value;
  return step * std::trunc(value / step + 0.5f);
}

// Formatting with kShownCoordinateDecimals and parsing back gives the value the tables display. If
// the text does not parse, the exact value is kept.
float valueAsShown(float value) {
  float shown = value;
  if (!gui::parseValue(gui::formatValue(value, kShownCoordinateDecimals), shown)) return value;
  return shown;
}

// The tolerance is 1/300 of the mapped width and 1/200 of its height. For a 30-unit-wide window,
// tx is 0.1, so a pointer within 0.1 of the press x keeps the point's own x.
void dragTarget(float wx, float wy, float px, float py, float& x, float& y) {
  const PointPickingRecord& p = PointPicking;
  const float tx = (EditorMapping.xmax - EditorMapping.xmin) / 300.0f;
  const float ty = (EditorMapping.ymax - EditorMapping.ymin) / 200.0f;
  // The pixel grid alone moves a pointer that went straight up by a fraction
  // of a pixel's width: such a coordinate is the user's, not the pointer's.
  x = std::fabs(wx - p.pressX) < tx ? px : snapToGrid(wx);
  y = std::fabs(wy - p.pressY) < ty ? py : snapToGrid(wy);
}

EditorMappingRecord EditorMapping;

// A snapshot taken when the markers are drawn, so pointer conversions match the picture the
// markers were placed on even if WorldWindow changes later.
void keepEditorMapping() {
  const WorldWindowRecord& w = WorldWindow;
  EditorMappingRecord& m = EditorMapping;
  m.xmin = w.xmin;
  m.xmax = w.xmax;
  m.ymin = w.ymin;
  m.ymax = w.ymax;
  m.deviceX0 = w.deviceX0;
  m.deviceY0 = w.deviceY0;
  m.scale = w.scale;
  m.xMargin = w.xMargin;
  m.yMargin = w.yMargin;
  m.frameHeight = ProgramControl.frameHeight;
}

// Inverse of worldToPointer. Pointer y counts down from the top of the frame, so frameHeight - py
// turns it upward; for example, 600 - 100 gives 500. A zero scale is treated as 1 to avoid a
// division by zero.
void pointerToWorld(int px, int py, float& x, float& y) {
  const EditorMappingRecord& m = EditorMapping;
  const float scale = m.scale != 0.0f ? m.scale : 1.0f;
  const float deviceY = static_cast<float>(m.frameHeight - py);
  x = (static_cast<float>(px) - m.xMargin - m.deviceX0) / scale + m.xmin;
  y = (deviceY - m.yMargin - m.deviceY0) / scale + m.ymin;
}

void worldToPointer(float x, float y, int& px, int& py) {
  const EditorMappingRecord& m = EditorMapping;
  px = static_cast<int>(std::lround(m.xMargin + m.deviceX0 + (x - m.xmin) * m.scale));
  py = m.frameHeight - static_cast<int>(std::lround(m.yMargin + m.deviceY0 + (y - m.ymin) * m.scale));
}

// The order of the points here is the index s that editGroundLoad, editWallLoad and the corner
// choice in editModelPoint decode.
void collectEditPoints() {
  UiState.editPointCount = 0;
  const LoadTablesRecord& L = LoadTables;
  switch (ProgramControl.currentView) {
    case 2:
      addPoint(WallElements.referenceX, WallElements.referenceY);
      break;
    case 3:
    case 7:
    case 10: {
      const int b = editedLine();
      if (b < 0) {
        for (int i = 1; i <= WaterLines.gwPointCount; ++i) addPoint(WaterLines.gwX[i], WaterLines.gwY[i]);
      } else {
        for (int i = 1; i <= SoilLayers.boundaryPointCount[b]; ++i)
          addPoint(SoilLayers.boundaryX(b, i), SoilLayers.boundaryY(b, i));
      }
      break;
    }
    case 4:
      // Only a grid of slip centres has points: corner 1 becomes point 1 and corner 3 becomes
      // point 2.
      if (CalcOptions.centreDefinition == kSlipCentresGrid) {
        addPoint(CalcParameters.gridCornerX[1], CalcParameters.gridCornerY[1]);
        addPoint(CalcParameters.gridCornerX[3], CalcParameters.gridCornerY[3]);
      }
      break;
    // Line loads come first, then two points for each surface load, its start and then its end.
    case 5:
      if (CalcOptions.lineLoadsOn == 1)
        for (int i = 1; i <= L.lineLoadCount; ++i) addGroundPoint(L.lineLoadX[i]);
      if (CalcOptions.surfaceLoadsOn == 1)
        for (int i = 1; i <= L.surfaceLoadCount; ++i) {
          addGroundPoint(L.surfaceLoadX(i, kLoadStart));
          addGroundPoint(L.surfaceLoadX(i, kLoadEnd));
        }
      break;
    // Wall loads come first, at most kWallLoadChoiceRows of them, then two points for each wind
    // load, top and then bottom, both at the x of the first outline point.
    case 6:
      if (CalcOptions.wallLoadsOn == 1)
        for (int i = 1; i <= L.wallLoadCount && i <= kWallLoadChoiceRows; ++i) addPoint(L.wallLoadX[i], L.wallLoadY[i]);
      if (CalcOptions.windLoadsOn == 1)
        for (int i = 1; i <= L.windLoadCount; ++i) {
          addPoint(GroundPoints.outlineX[1], L.windTopY[i]);
          addPoint(GroundPoints.outlineX[1], L.windBottomY[i]);
        }
      break;
    default:
      break;
  }
}

// Markers are sized 1/400 of the world width and 1/300 of its height. The selected point is drawn
// a second time in its own colour on top.
void drawEditPointMarkers() {
  if (UiState.editorOpen != 1) return;
  keepEditorMapping();
  const float hx = (WorldWindow.xmax - WorldWindow.xmin) / 400.0f;
  const float hy = (WorldWindow.ymax - WorldWindow.ymin) / 300.0f;
  for (int k = 1; k <= UiState.editPointCount; ++k) {
    drawRectangle(EditPoints.pointX[k], EditPoints.pointY[k], hx, hy, kMarkerColour, kMarkerColour, 1);
    if (k == UiState.selectedEditPoint)
      drawRectangle(EditPoints.pointX[k], EditPoints.pointY[k], hx, hy, kSelectedMarkerColour, kSelectedMarkerColour,
                    1);
  }
  gfx::flushGraphics();
}

// Step 1 doubles the zoom, -1 halves it, and 0 resets it to 1 and reopens the editor with no drag
// pending. Each of these three locks the world window, and any other step changes nothing.
void zoomDrawing(int step, int) {
  if (step == 1) {
    ViewScale.zoomFactor *= 2.0f;
    WindowSettings.worldWindowLocked = 1;
  } else if (step == -1) {
    ViewScale.zoomFactor /= 2.0f;
    WindowSettings.worldWindowLocked = 1;
  } else if (step == 0) {
    ViewScale.zoomFactor = 1.0f;
    WindowSettings.worldWindowLocked = 1;
    UiState.editorOpen = 1;
    UiState.pointDragged = 0;
  }
}

// The lock set by zoomDrawing(0) is lifted before the redraw.
void resetZoomAndRedraw(int frame) {
  zoomDrawing(0, frame);
  WindowSettings.worldWindowLocked = 0;
  UiState.editorOpen = 1;
  redrawCurrentView();
}

namespace {

constexpr const char* kEditCaption = "Punkt bearbeiten";

bool askYes(const char* text) {
  return gui::displayMessageBox(W(kEditCaption), W(text), 1, gui::kButtonsYesNo) == gui::kAnswerYes;
}

void setEntryShown(int entry, float value) {
  gui::setValueSetting(entry, value);
  gui::drawWidget(entry);
}

// The polyline's points into its table: rows 1..m take the points, row m + 1
// is emptied (a deletion leaves it behind), all with tracking.
void writeLineTable(int table, int m, const float* x, const float* y) {
  for (int r = 1; r <= m; ++r) {
    setRealCellTracked(table, 1, r, x[r - 1]);
    setRealCellTracked(table, 2, r, y[r - 1]);
  }
  if (m + 1 <= kPolylinePoints) {
    clearRealCellTracked(table, 1, m + 1);
    clearRealCellTracked(table, 2, m + 1);
  }
  gui::drawWidget(table);
}

// A boundary (b >= 0) or the groundwater line (b < 0).
void editLine(int b, int mode, float nx, float ny) {
  // The line is copied into 0-based local arrays, so point i sits at x[i - 1]. It is edited there,
  // then written back to the records and the table.
  int s = UiState.selectedEditPoint;
  float x[kPolylinePoints], y[kPolylinePoints];
  int m = b < 0 ? WaterLines.gwPointCount : SoilLayers.boundaryPointCount[b];
  for (int i = 1; i <= m; ++i) {
    x[i - 1] = b < 0 ? WaterLines.gwX[i] : SoilLayers.boundaryX(b, i);
    y[i - 1] = b < 0 ? WaterLines.gwY[i] : SoilLayers.boundaryY(b, i);
  }
  // Layer boundaries (b > 0) use the layer polygon shading; the ground line and the groundwater
  // line use the ground shading.
  const int rowsKind = b > 0 ? kBoundaryRowsKind : kGroundRowsKind;
  // Insertion comes after point s. For m = 5 and s = 2, x[4..2] take x[3..1], and the new point 3
  // (x[2]) gets its coordinates below.
  if (mode == 2) {
    if (m >= kPolylinePoints) return;  // refused before; never beyond 30 points
    for (int i = m; i > s; --i) {
      x[i] = x[i - 1];
      y[i] = y[i - 1];
    }
    ++s;
    ++m;
    UiState.selectedEditPoint = s;
  } else if (mode == -2) {
    if (s == 1 || s == m) {
      gui::displayMessageBox(W(kEditCaption), W("Der Anfangspunkt oder der Endpunkt kann nicht gelöscht werden !"), 3,
                             gui::kButtonsOk);
      return;
    }
    for (int i = s; i < m; ++i) {
      x[i - 1] = x[i];
      y[i - 1] = y[i];
    }
    --m;
  }
  // The moved or newly inserted point s gets nx, ny. An inserted point after the last one is a new
  // end point, so the question about the ground line's end x is asked for it too.
  if (mode != -2) {
    // An end point dragged up or down keeps its x: nothing to ask.
    const bool endMovedSideways = mode == 2 || (mode == 1 && nx != x[s - 1]);
    if ((s == 1 || s == m) && endMovedSideways) {
      const char* question =
          b < 0 ? "Der Anfangspunkt oder der Endpunkt der GW-Linie hat nicht mehr || die x-Koordinate des "
                  "Anfangspunktes oder des Endpunktes der GOK.|| Soll dies korrigiert werden ?"
                : "Der Anfangspunkt oder der Endpunkt der bearbeiteten Schichtgrenze hat nicht mehr || die "
                  "x-Koordinate des Anfangspunktes oder des Endpunktes der GOK.|| Soll dies korrigiert werden ?";
      if (askYes(question)) {
        const int g = SoilLayers.boundaryPointCount[0];
        // Without ground line points, nx is kept even after "yes".
        if (s == 1 && g > 0) nx = SoilLayers.boundaryX(0, 1);
        if (s == m && g > 0) nx = SoilLayers.boundaryX(0, g);
        setEntryShown(CallbackWidgetIds.editorValueEntries[1], nx);
      }
    }
    x[s - 1] = nx;
    y[s - 1] = ny;
  }
  // The records.
  if (b < 0) {
    WaterLines.gwPointCount = m;
    for (int i = 1; i <= m; ++i) {
      WaterLines.gwX[i] = x[i - 1];
      WaterLines.gwY[i] = y[i - 1];
    }
  } else {
    SoilLayers.boundaryPointCount[b] = m;
    for (int i = 1; i <= m; ++i) {
      SoilLayers.boundaryX(b, i) = x[i - 1];
      SoilLayers.boundaryY(b, i) = y[i - 1];
      if (b > 0) {
        SoilLayers.layerPageX(b, i) = x[i - 1];
        SoilLayers.layerPageY(b, i) = y[i - 1];
      }
    }
    if (b == 0) {
      SoilLayers.groundLinePointCount = m;
      for (int i = 1; i <= m; ++i) {
        SoilLayers.groundLineX[i] = x[i - 1];
        SoilLayers.groundLineY[i] = y[i - 1];
      }
    }
  }
  // Only an insertion or a deletion changes the row count, so only these refresh the row shading.
  if (mode == 2 || mode == -2) refreshInputTableRows(rowsKind);
  const int table = b < 0   ? CallbackWidgetIds.waterLineTable
                    : b == 0 ? CallbackWidgetIds.groundLineTable
                             : PageWidgetIds.layerPolygonTables[b];
  writeLineTable(table, m, x, y);
  rebuildXkList(1);
}

// s follows the collect order: 1..lineLoadCount are line loads, then pairs. For 2 line loads, s =
// 5 gives j = 3 and k = 2, the start of surface load 2, and s = 6 gives its end. The x is clamped
// to the ground line's ends only for a drag (mode 1) and only after "yes".
void editGroundLoad(int s, int mode, float nx) {
  LoadTablesRecord& L = LoadTables;
  if (mode == 1) {
    const int g = SoilLayers.boundaryPointCount[0];
    if (g > 0) {
      const float first = SoilLayers.boundaryX(0, 1), last = SoilLayers.boundaryX(0, g);
      if ((nx < first || nx > last) &&
          askYes("Der Anfangspunkt oder der Endpunkt der Last liegt nicht mehr innerhalb der GOK.|| Soll dies "
                 "korrigiert werden ?")) {
        nx = nx < first ? first : last;
        setEntryShown(CallbackWidgetIds.editorValueEntries[1], nx);
      }
    }
  }
  if (s <= L.lineLoadCount) {
    setRealCellTracked(CallbackWidgetIds.lineLoadTable, 1, s, nx);
    L.lineLoadX[s] = nx;
    gui::drawWidget(CallbackWidgetIds.lineLoadTable);
    return;
  }
  const int j = s - L.lineLoadCount;
  const int k = (j + 1) / 2;
  const int end = j % 2 == 1 ? kLoadStart : kLoadEnd;
  setRealCellTracked(CallbackWidgetIds.surfaceLoadTable, end, k, nx);
  L.surfaceLoadX(k, end) = nx;
  gui::drawWidget(CallbackWidgetIds.surfaceLoadTable);
}

// After the wall points, pairs of points give the top and bottom of a wind load. For example, with
// 3 wall points, s = 4 is the top of wind load 1; only y is written for these, since their x is
// the outline's.
void editWallLoad(int s, float nx, float ny) {
  LoadTablesRecord& L = LoadTables;
  const int points = L.wallLoadCount < kWallLoadChoiceRows ? L.wallLoadCount : kWallLoadChoiceRows;
  if (s <= points) {
    setRealCellTracked(CallbackWidgetIds.wallPointLoadTable, 1, s, nx);
    setRealCellTracked(CallbackWidgetIds.wallPointLoadTable, 2, s, ny);
    L.wallLoadX[s] = nx;
    L.wallLoadY[s] = ny;
    gui::drawWidget(CallbackWidgetIds.wallPointLoadTable);
    return;
  }
  const int j = s - points;
  const int k = (j + 1) / 2;
  if (j % 2 == 1) {
    L.windTopY[k] = ny;
    setRealCellTracked(CallbackWidgetIds.windLoadTable, 1, k, ny);
  } else {
    L.windBottomY[k] = ny;
    setRealCellTracked(CallbackWidgetIds.windLoadTable, 2, k, ny);
  }
  gui::drawWidget(CallbackWidgetIds.windLoadTable);
}

}  // namespace

// Mode 1 drags the selected point to the pointer, 2 inserts a point at the pointer after it, and
// -2 deletes it. Any other mode keeps its coordinates and writes them into the records and tables
// again.
void editModelPoint(int mode) {
  const int s = UiState.selectedEditPoint;
  int& n = UiState.editPointCount;
  // Without a selected point nothing is done.
  if (s < 1 || s > n) return;
  float nx = EditPoints.pointX[s], ny = EditPoints.pointY[s];
  if (mode == 1 || mode == 2) {
    const gui::ActionState a = gui::enqActionState();
    float wx = 0.0f, wy = 0.0f;
    pointerToWorld(a.x, a.y, wx, wy);
    const float oldX = nx, oldY = ny;
    if (mode == 1) {
      dragTarget(wx, wy, nx, ny, nx, ny);
    } else {
      nx = snapToGrid(wx);
      ny = snapToGrid(wy);
    }
    // A coordinate the pointer set is stored as the tables show it, as a
    // typed value is; one the drag kept stays to its last digit.
    if (mode == 2 || nx != oldX) nx = valueAsShown(nx);
    if (mode == 2 || ny != oldY) ny = valueAsShown(ny);
  }
  if (mode == 2 && n < kEditPointCapacity) {
    for (int i = n; i > s; --i) {
      EditPoints.pointX[i + 1] = EditPoints.pointX[i];
      EditPoints.pointY[i + 1] = EditPoints.pointY[i];
    }
    ++n;
    EditPoints.pointX[s + 1] = nx;
    EditPoints.pointY[s + 1] = ny;
  } else if (mode == -2) {
    for (int i = s; i < n; ++i) {
      EditPoints.pointX[i] = EditPoints.pointX[i + 1];
      EditPoints.pointY[i] = EditPoints.pointY[i + 1];
    }
    --n;
  } else {
    EditPoints.pointX[s] = nx;
    EditPoints.pointY[s] = ny;
  }
  // After a deletion the entries keep their old coordinates, since no point took its place as
  // selected.
  if (mode != -2) {
    gui::setValueSetting(CallbackWidgetIds.editorValueEntries[1], nx);
    gui::setValueSetting(CallbackWidgetIds.editorValueEntries[2], ny);
  }
  switch (ProgramControl.currentView) {
    case 3:
    case 7:
    case 10:
      editLine(editedLine(), mode, nx, ny);
      break;
    case 2:
      WallElements.referenceX = nx;
      WallElements.referenceY = ny;
      setValueTracked(CallbackWidgetIds.wallPointXEntry, nx);
      setValueTracked(CallbackWidgetIds.wallPointYEntry, ny);
      break;
    case 4: {
      // Point 1 is the grid's corner 1, and any other point is corner 3, which is point 2 in the
      // collect order.
      const int corner = s == 1 ? 1 : 3;
      CalcParameters.gridCornerX[corner] = nx;
      CalcParameters.gridCornerY[corner] = ny;
      setValueTracked(corner == 1 ? CallbackWidgetIds.gridLeftXEntry : CallbackWidgetIds.gridRightXEntry, nx);
      setValueTracked(corner == 1 ? CallbackWidgetIds.gridBottomYEntry : CallbackWidgetIds.gridTopYEntry, ny);
      break;
    }
    case 5:
      editGroundLoad(s, mode, nx);
      break;
    case 6:
      editWallLoad(s, nx, ny);
      break;
    default:
      break;
  }
}
