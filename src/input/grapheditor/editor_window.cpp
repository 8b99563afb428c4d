/*
 * Builds the editor window once and runs each editor event through it. A start (event 0) or a page
 * switch takes a snapshot of the task's coordinates and the undo buffer's entry count, sets the
 * labels and entries for ProgramControl.currentView, and hands the event to pickEditPoint. Combo
 * events change the view and the pages in front of the main window, value entries 3 and 4 write
 * load values into LoadTables and their cells, and the selected edit point is shown after each
 * event. "abbrechen" undoes back to the snapshot's count and copies the snapshot back; "OK" only
 * closes. Widget ids live in CallbackWidgetIds, WidgetIds and EditorWidgets, so
 * buildGraphicsEditorDialog must run first.
 */
#include <initializer_list>
#include <string>

#include "draw/world_window.h"
#include "input/layer_pages.h"
#include "input/grapheditor/editor_records.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/layers/point_tables.h"
#include "input/page_states/page_switching.h"
#include "input/layers/xk_list.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frames.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/dialog_parts.h"
#include "shell/main_loop.h"
#include "views/view_dispatch.h"
#include "views/view_editor_hooks.h"

// Filled by takeSnapshot at every start or page switch of the editor; read back by
// restoreSnapshotRecords and discardChanges when "abbrechen" is confirmed.
EditorSnapshotRecord EditorSnapshot;

namespace {

constexpr int kCaptionColour21 = kCaptionColour;

// All four value entries share this size of 100 by 25 pixels and the same fixed settings; only
// their place and help text differ.
int editorWindowValueEntry(int base, int x, int y, const char* help) {
  return gui::createValueEntry(base, x, y, 100, 25, 0.0f, 2, 0, 0.0f, 0.0f, help);
}

// Icons sit in one row at y 10, 30 pixels high, and each is registered for selection, so its
// identifier can arrive as an editor event.
int icon(int base, int x, int width, const char* name, const char* help) {
  const int id = gui::createIcon(base, x, 10, width, 30, name, W(help));
  registerSelect(id);
  return id;
}

}  // namespace

// Widget ids go into CallbackWidgetIds, WidgetIds and EditorWidgets; every other routine here
// finds the controls only through those records.
void buildGraphicsEditorDialog() {
  CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  int base = 0;
  WidgetIds.graphicsEditorWindow = createDialogWindow(25, 127, 990, 682, "Graphik bearbeiten", "grab", base);
  WidgetIds.editorPanel = 0;
  registerPlain(WidgetIds.graphicsEditorWindow);
  createDialogLabel(base, 10, 50, 170, 25, "Karteiblatt");
  c.editorCombos[1] = gui::createComboBox(base, 10, 80, 170, 200, W("Auswahl der Graphik zu Karteiblatt"));
  // The list position is the entry number switchPage reads back: 1 Mauer, 2 Schichten, 3
  // Grundwasser, 4 Lasten, 5 Nachweise, 6 Listen.
  for (const char* page : {"Mauer", "Schichten", "Grundwasser", "Lasten", "Nachweise", "Listen"})
    gui::setListEntry(c.editorCombos[1], gui::kListAppend, 0, page);
  EditorWidgets.subPageLabel = createDialogLabel(base, 10, 110, 170, 25, "untergeordnetes Karteiblatt");
  c.editorCombos[2] =
      gui::createComboBox(base, 10, 140, 170, 200, W("Auswahl der Graphik zu untergeordnetem Karteiblatt"));
  const char* helps[] = {"Help Val1", "Help Val2", "Help Val3", "Help Val4"};
  for (int k = 1; k <= 4; ++k) {
    // Pairs are 60 pixels apart, with the entry 30 below its label: pair 1 at y 170/200, pair 4 at
    // 350/380.
    const int y = 170 + (k - 1) * 60;
    // Placeholder text; showLabel replaces it with the view's caption before a pair is shown.
    EditorWidgets.labels[k] = createDialogLabel(base, 10, y, 170, 25, ("Text " + std::to_string(k)).c_str());
    c.editorValueEntries[k] = editorWindowValueEntry(base, 20, y + 30, helps[k - 1]);
    registerPlain(c.editorValueEntries[k]);
  }
  for (int k = 1; k <= 2; ++k) {
    registerPlain(c.editorCombos[k]);
    registerSelect(c.editorCombos[k]);
  }
  registerSelect(c.editorValueEntries[2]);
  registerSelect(c.editorValueEntries[3]);
  registerSelect(c.editorValueEntries[4]);
  c.editorUndoIcon = icon(base, 190, 30, "undo", "Letzte Veränderung der Punktkoordinaten rückgängig");
  c.editorPointAddIcon = icon(base, 230, 30, "pktp", "Punkt einfügen");
  c.editorPointRemoveIcon = icon(base, 270, 30, "pktm", "Punkt löschen");
  c.editorZoomInIcon = icon(base, 310, 30, "lupp", "Graphik vergrößern");
  c.editorZoomOutIcon = icon(base, 350, 30, "lupm", "Graphik verkleinern");
  c.editorZoomResetIcon = icon(base, 390, 30, "org0", "Graphik an Fenster anpassen");
  c.editorAllPointsIcon = icon(base, 430, 40, "bepu", "Bearbeitungspunkte anzeigen");
  c.editorGridIcon = icon(base, 480, 30, "rast", "Bearbeitungspunkte an Raster anpassen");
  // The undo icon starts with status 0, the status discardChanges gives the undo button when no
  // entry is left.
  gui::setWidgetStatus(c.editorUndoIcon, 0);
  c.editorCancelButton = createSelectButton(base, 800, 10, 90, 25, "abbrechen", 'a', "Änderungen verwerfen");
  c.editorOkButton = createSelectButton(base, 900, 10, 75, 25, "OK", 'O', "Änderungen übernehmen");
  WidgetIds.editorPanel = gui::createPanel(base, 190, 50, 790, 620, " ");
  gui::setTextColour(createPanelCaption(WidgetIds.editorPanel, 20, 3, 220, 25, "Aktuelle Geometrie"),
                     kCaptionColour21);
  // The frame id is kept in two records, GraphicsFrames and UiState. World bounds of 1000 by 750
  // give nearly the frame's 770 by 580 pixel ratio (1.333 against 1.328).
  const int frame = gui::createGraphicsFrame(WidgetIds.editorPanel, 10, 30, 770, 580);
  GraphicsFrames.editorFrame = frame;
  UiState.editorFrame = frame;
  gui::setGraphicsFrameBounds(frame, 0.0f, 1000.0f, 0.0f, 750.0f);
  // One frame, three callback ids: the frame id for plain events, frame + kSelectOffset for
  // selects and frame + kMoveOffset for moves. closeEditorWindow clears the move callback, and
  // startEditor sets it again.
  gui::defineCallback(frame, frame);
  gui::defineSelectCallback(frame, frame + kSelectOffset);
  gui::defineMoveCallback(frame, frame + kMoveOffset);
  gui::clearGraphicsFrame(frame);
}

// Label ids filled by buildGraphicsEditorDialog and shown or hidden by showLabel,
// configureEditorControls and showSelectedPoint.
EditorWidgetsRecord EditorWidgets;

namespace {

// Replaces label k's text (with a trailing space) and gives both label k and value entry k status
// 1. configureEditorControls first sets all four pairs to -1, so only the pairs named afterwards
// are shown.
void showLabel(int k, const char* text) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(EditorWidgets.labels[k], info);
  info.text = W(text) + " ";
  gui::setWidgetInfo(EditorWidgets.labels[k], info);
  gui::setWidgetStatus(EditorWidgets.labels[k], 1);
  gui::setWidgetStatus(CallbackWidgetIds.editorValueEntries[k], 1);
}

// Copies every coordinate the editor can change, plus the undo buffer's entry count, into
// EditorSnapshot.
void takeSnapshot() {
  EditorSnapshotRecord& s = EditorSnapshot;
  const LoadTablesRecord& L = LoadTables;
  s.referenceX = WallElements.referenceX;
  s.referenceY = WallElements.referenceY;
  s.layerCount = SoilLayers.layerCount;
  // Boundary 0 is copied too: with 3 layers, boundaries 0 to 3 are copied, each with all
  // kPolylinePoints points, whatever its point count.
  for (int b = 0; b <= SoilLayers.layerCount && b <= kLayerCapacity; ++b) {
    s.boundaryCount[b] = SoilLayers.boundaryPointCount[b];
    for (int i = 1; i <= kPolylinePoints; ++i) {
      s.boundaryX(b, i) = SoilLayers.boundaryX(b, i);
      s.boundaryY(b, i) = SoilLayers.boundaryY(b, i);
    }
  }
  s.groundLineCount = SoilLayers.groundLinePointCount;
  s.groundLineX = SoilLayers.groundLineX;
  s.groundLineY = SoilLayers.groundLineY;
  s.gwCount = WaterLines.gwPointCount;
  s.gwX = WaterLines.gwX;
  s.gwY = WaterLines.gwY;
  s.lineLoadCount = L.lineLoadCount;
  s.lineLoadX = L.lineLoadX;
  s.surfaceLoadCount = L.surfaceLoadCount;
  s.surfaceLoadX = L.surfaceLoadX;
  s.wallLoadCount = L.wallLoadCount;
  s.wallLoadX = L.wallLoadX;
  s.wallLoadY = L.wallLoadY;
  s.windLoadCount = L.windLoadCount;
  s.windTopY = L.windTopY;
  s.windBottomY = L.windBottomY;
  s.gridCornerX = CalcParameters.gridCornerX;
  s.gridCornerY = CalcParameters.gridCornerY;
  // This count is where discardChanges stops undoing.
  s.undoEntryCount = UndoBuffer.entryCount;
}

// The coordinates of the snapshot back into the records.
void restoreSnapshotRecords() {
  const EditorSnapshotRecord& s = EditorSnapshot;
  LoadTablesRecord& L = LoadTables;
  WallElements.referenceX = s.referenceX;
  WallElements.referenceY = s.referenceY;
  // Only boundaries up to the smaller of the current and the snapshot's layer count come back.
  // With 3 layers in the snapshot and 4 now, boundaries 0 to 3 are restored and boundary 4 is left
  // as it is; the layer count itself is not written.
  for (int b = 0; b <= SoilLayers.layerCount && b <= s.layerCount; ++b) {
    SoilLayers.boundaryPointCount[b] = s.boundaryCount[b];
    for (int i = 1; i <= kPolylinePoints; ++i) {
      SoilLayers.boundaryX(b, i) = s.boundaryX(b, i);
      SoilLayers.boundaryY(b, i) = s.boundaryY(b, i);
    }
  }
  SoilLayers.groundLinePointCount = s.groundLineCount;
  SoilLayers.groundLineX = s.groundLineX;
  SoilLayers.groundLineY = s.groundLineY;
  WaterLines.gwPointCount = s.gwCount;
  WaterLines.gwX = s.gwX;
  WaterLines.gwY = s.gwY;
  L.lineLoadCount = s.lineLoadCount;
  L.lineLoadX = s.lineLoadX;
  L.surfaceLoadCount = s.surfaceLoadCount;
  L.surfaceLoadX = s.surfaceLoadX;
  L.wallLoadCount = s.wallLoadCount;
  L.wallLoadX = s.wallLoadX;
  L.wallLoadY = s.wallLoadY;
  L.windLoadCount = s.windLoadCount;
  L.windTopY = s.windTopY;
  L.windBottomY = s.windBottomY;
  CalcParameters.gridCornerX = s.gridCornerX;
  CalcParameters.gridCornerY = s.gridCornerY;
}

// Writes the restored reference point, load positions and grid corners into the main window
// through the plain gui setters. It does not use the tracked setters that model_shift.cpp uses.
// discardChanges calls it while recording is suspended.
void writeCellsUntracked() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const LoadTablesRecord& L = LoadTables;
  gui::setValueSetting(c.wallPointXEntry, WallElements.referenceX);
  gui::setValueSetting(c.wallPointYEntry, WallElements.referenceY);
  for (int i = 1; i <= L.lineLoadCount; ++i) gui::setCellValue(c.lineLoadTable, 1, i, L.lineLoadX[i]);
  for (int i = 1; i <= L.surfaceLoadCount; ++i) {
    gui::setCellValue(c.surfaceLoadTable, 1, i, L.surfaceLoadX(i, kLoadStart));
    gui::setCellValue(c.surfaceLoadTable, 2, i, L.surfaceLoadX(i, kLoadEnd));
  }
  // Wall point loads beyond kWallLoadChoiceRows have no table row and are not written.
  for (int i = 1; i <= L.wallLoadCount && i <= kWallLoadChoiceRows; ++i) {
    gui::setCellValue(c.wallPointLoadTable, 1, i, L.wallLoadX[i]);
    gui::setCellValue(c.wallPointLoadTable, 2, i, L.wallLoadY[i]);
  }
  for (int i = 1; i <= L.windLoadCount; ++i) {
    gui::setCellValue(c.windLoadTable, 1, i, L.windTopY[i]);
    gui::setCellValue(c.windLoadTable, 2, i, L.windBottomY[i]);
  }
  // Only corners 1 (left, bottom) and 3 (right, top) have entries; corners 2 and 4 are restored in
  // the record alone.
  gui::setValueSetting(c.gridLeftXEntry, CalcParameters.gridCornerX[1]);
  gui::setValueSetting(c.gridBottomYEntry, CalcParameters.gridCornerY[1]);
  gui::setValueSetting(c.gridRightXEntry, CalcParameters.gridCornerX[3]);
  gui::setValueSetting(c.gridTopYEntry, CalcParameters.gridCornerY[3]);
}

// The move callback is cleared before the window is removed. The editor-open flag and the
// world-window lock, which zoomDrawing sets, are then both cleared.
void closeEditorWindow() {
  const int frame = GraphicsFrames.editorFrame;
  gui::defineMoveCallback(frame, 0);
  gui::removeWindow(WidgetIds.graphicsEditorWindow);
  UiState.editorOpen = 0;
  WindowSettings.worldWindowLocked = 0;
  // The page in front shows its help again ("Graphik bearbeiten" stood
  // there while the editor worked) and its view of the task in memory.
  if (!showPageOfEditedView()) redrawCurrentView();
  gfx::flushGraphics();
}

// "abbrechen" answered yes. What changed since the editor was started is
// taken back entry by entry from the undo buffer (load values included), so
// the history from before stays; the snapshot then puts the coordinates back
// in case the buffer could not hold everything.
void discardChanges() {
  // A buffer holding fewer entries than at the snapshot cannot lead back step by step; for
  // example, 12 now against 40 kept. Then no entry is undone, only the snapshot is used, and the
  // whole history is dropped below.
  const int keep = EditorSnapshot.undoEntryCount;
  const bool historyIntact = UndoBuffer.entryCount >= keep;
  UndoBuffer.undoRunning = 1;
  // Undone newest first, from entryCount down to keep + 1; with 15 entries and keep 10, entries 15
  // to 11 are undone. Entries of kind 0 are skipped.
  if (historyIntact)
    for (int n = UndoBuffer.entryCount; n > keep; --n)
      if (UndoBuffer.entryKind[n] != 0) restoreUndoEntry(n);
  // All input pages are read into the records while undoRunning is still set, after the undo
  // entries have been restored.
  callHook(&TaskUiHooks::readAllInputPages);
  UndoBuffer.undoRunning = 0;
  // Recording stays suspended while the snapshot, the cells, the ground line tables and the xk
  // list are written, so this restore records no undo entries.
  UndoBuffer.recordingSuspended = 1;
  restoreSnapshotRecords();
  writeCellsUntracked();
  fillGroundLineTables(1);
  rebuildXkList(1);
  UndoBuffer.recordingSuspended = 0;
  // Closing comes before the count is cut back. The undo button is enabled only if entries from
  // before the editor remain.
  closeEditorWindow();
  if (historyIntact) {
    UndoBuffer.entryCount = keep;
    gui::setWidgetStatus(UndoBuffer.undoButton, keep > 0 ? 1 : 0);
  } else {
    // Without an intact history nothing is left to undo: the count goes to 0 and the button is
    // disabled.
    UndoBuffer.entryCount = 0;
    gui::setWidgetStatus(UndoBuffer.undoButton, 0);
  }
}

// Brings the pages to the front, the main page first; the main window's
// page word follows, so that the views drawn next know the page.
void bringToFront(std::initializer_list<int> pages) {
  // Status 2 brings a page to the front; zero ids are skipped, and the main tab is taken only from
  // a non-zero first page.
  for (int page : pages)
    if (page != 0) gui::setWidgetStatus(page, 2);
  if (pages.size() > 0 && *pages.begin() != 0) WindowSettings.currentMainTab = *pages.begin();
}

// e is the 1-based entry of the combo that fired. For the page combo it picks the view number and
// pages; for the sub combo its meaning depends on the current view.
void switchPage(int combo) {
  const int e = gui::enqListSelection(combo);
  const int n = SoilLayers.layerCount;
  WidgetIdsRecord& w = WidgetIds;
  const int groundPage = WorldWindow.helpPaneIds[1];
  int& view = ProgramControl.currentView;
  if (combo == CallbackWidgetIds.editorCombos[1]) {
    switch (e) {
      case 1: view = 2; bringToFront({w.wallPage, w.generalWallPage}); break;
      case 2: view = 3; bringToFront({w.layersPage, groundPage}); break;
      case 3: view = 7; bringToFront({w.layersPage, groundPage}); break;
      case 4: view = 5; bringToFront({w.loadsPage, w.groundLoadsPage}); break;
      case 5:
        // "Nachweise" has a drawing only when slip centres are defined by a grid; otherwise the
        // view and pages stay unchanged.
        if (CalcOptions.centreDefinition == kSlipCentresGrid) {
          view = 4;
          bringToFront({CallbackWidgetIds.checksPage, w.slopePage});
        }
        break;
      case 6:
        view = 10;
        ProgramControl.currentSelection = 0;
        bringToFront({PageWidgetIds.listsPage});
        break;
      default: break;
    }
    return;
  }
  switch (view) {
    case 3:
      // Sub entry 1 is GOK (selection 0, ground page); entry e > 1 is layer e-1. For example, e =
      // 3 gives selection 2 and layerPages[2]. A layer beyond kSoilLayerPageCount sets the
      // selection but brings no page forward.
      ProgramControl.currentSelection = e - 1;
      if (e - 1 <= 0)
        bringToFront({w.layersPage, groundPage});
      else if (e - 1 <= kSoilLayerPageCount)
        bringToFront({w.layersPage, w.layerPages[e - 1]});
      break;
    case 5:
    case 6:
      // Sub entry 2 ("Lasten auf Mauer") gives view 6 with the wall loads page; any other entry
      // gives view 5 with the ground loads page.
      if (e == 2) {
        view = 6;
        bringToFront({w.loadsPage, w.wallLoadsPage});
      } else {
        view = 5;
        bringToFront({w.loadsPage, w.groundLoadsPage});
      }
      break;
    case 10:
      // Entries 1 to n+1 (GOK and the n layers) give selection e-1. The last entry, "GW" at n+2,
      // and anything else give -1, which configureEditorControls maps back to n+2.
      ProgramControl.currentSelection = e >= 1 && e <= n + 1 ? e - 1 : -1;
      bringToFront({PageWidgetIds.listsPage});
      break;
    default: break;
  }
}

// Writes what was typed in entry 3 or 4 into the selected point's load value and its table cell
// through syncValueAndCell, then redraws the view and the markers. Nothing happens without a
// selected point.
void valueEntryThreeOrFour(int k) {
  const int s = UiState.selectedEditPoint;
  LoadTablesRecord& L = LoadTables;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const int entry = c.editorValueEntries[k];
  if (s < 1) return;
  if (ProgramControl.currentView == 5) {
    if (k == 3 && s <= L.lineLoadCount) {
      syncValueAndCell(entry, L.lineLoadValue[s], c.lineLoadTable, s, 2);
    } else if (s > L.lineLoadCount) {
      // In view 5, line loads come first, then two points per surface load. With 2 line loads,
      // points 3 and 4 give surface load 1 and point 5 gives load 2.
      const int kk = (s - L.lineLoadCount - 1) / 2 + 1;
      if (k == 3) {
        showLabel(3, "Wert rechts (kN/m2)");
        syncValueAndCell(entry, L.surfaceLoadValue(kk, kLoadStart), c.surfaceLoadTable, kk, 3);
      } else {
        syncValueAndCell(entry, L.surfaceLoadValue(kk, kLoadEnd), c.surfaceLoadTable, kk, 4);
      }
    }
  } else if (ProgramControl.currentView == 6) {
    // In view 6, the point loads come first (at most kWallLoadChoiceRows), then two points per
    // wind load: odd j is the top, even j the bottom. With 3 point loads, s = 4 is wind 1 top and
    // s = 5 is wind 1 bottom.
    const int points = L.wallLoadCount < kWallLoadChoiceRows ? L.wallLoadCount : kWallLoadChoiceRows;
    if (s <= points) {
      // For a point load both entries are written back, whichever one was edited.
      syncValueAndCell(c.editorValueEntries[3], L.wallLoadForce(s, kLoadH), c.wallPointLoadTable, s, 3);
      syncValueAndCell(c.editorValueEntries[4], L.wallLoadForce(s, kLoadV), c.wallPointLoadTable, s, 4);
    } else {
      const int j = s - points, kk = (j + 1) / 2;
      if (j % 2 == 1)
        syncValueAndCell(c.editorValueEntries[3], L.windTopPressure[kk], c.windLoadTable, kk, 3);
      else
        syncValueAndCell(c.editorValueEntries[3], L.windBottomPressure[kk], c.windLoadTable, kk, 4);
    }
  } else {
    // Other views have no load values in entries 3 and 4, so nothing is redrawn.
    return;
  }
  redrawCurrentView();
  drawEditPointMarkers();
  gfx::flushGraphics();
}

// Fills the value entries from the selected edit point s; the caller runs it only for s > 0. Load
// points use the same numbering as valueEntryThreeOrFour.
void showSelectedPoint() {
  const int s = UiState.selectedEditPoint;
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const LoadTablesRecord& L = LoadTables;
  auto set = [](int k, float v) { gui::setValueSetting(CallbackWidgetIds.editorValueEntries[k], v); };
  switch (ProgramControl.currentView) {
    case 2:
      set(1, EditPoints.pointX[s]);
      set(2, EditPoints.pointY[s]);
      gui::setValueSetting(c.wallPointXEntry, EditPoints.pointX[s]);
      gui::setValueSetting(c.wallPointYEntry, EditPoints.pointY[s]);
      break;
    case 3:
    case 7:
    case 10:
    case 4:
      set(1, EditPoints.pointX[s]);
      set(2, EditPoints.pointY[s]);
      break;
    case 5:
      if (s <= L.lineLoadCount) {
        set(3, L.lineLoadValue[s]);
      } else {
        const int k = (s - L.lineLoadCount - 1) / 2 + 1;
        showLabel(3, "Wert rechts (kN/m2)");
        set(3, L.surfaceLoadValue(k, kLoadStart));
        set(4, L.surfaceLoadValue(k, kLoadEnd));
      }
      break;
    case 6: {
      // The wall loads page is brought forward each time a point is shown in view 6.
      bringToFront({WidgetIds.loadsPage, WidgetIds.wallLoadsPage});
      const int points = L.wallLoadCount < kWallLoadChoiceRows ? L.wallLoadCount : kWallLoadChoiceRows;
      if (s <= points) {
        gui::setWidgetStatus(EditorWidgets.labels[1], 1);
        gui::setWidgetStatus(c.editorValueEntries[1], 1);
        set(1, L.wallLoadX[s]);
        set(2, L.wallLoadY[s]);
        set(3, L.wallLoadForce(s, kLoadH));
        showLabel(4, "Wert vertikal (kN/m,m2)");
        set(4, L.wallLoadForce(s, kLoadV));
      } else {
        const int j = s - points, k = (j + 1) / 2;
        // Wind loads have only heights, so pair 1 gets status 0 and pair 4 is hidden.
        gui::setWidgetStatus(EditorWidgets.labels[1], 0);
        gui::setWidgetStatus(c.editorValueEntries[1], 0);
        set(2, j % 2 == 1 ? L.windTopY[k] : L.windBottomY[k]);
        set(3, j % 2 == 1 ? L.windTopPressure[k] : L.windBottomPressure[k]);
        gui::setWidgetStatus(EditorWidgets.labels[4], -1);
        gui::setWidgetStatus(c.editorValueEntries[4], -1);
      }
      break;
    }
    default:
      break;
  }
}

// Runs at every start and at each page switch through the combos.
void startEditor(int& event) {
  UiState.selectedEditPoint = 0;
  // No point is chosen: the fields show none (not the point chosen at an
  // earlier start, perhaps in another task).
  for (int k = 1; k <= 4; ++k) gui::clearValueEntry(CallbackWidgetIds.editorValueEntries[k]);
  // The frame reports moves at every start, also after an earlier closing.
  const int frame = GraphicsFrames.editorFrame;
  if (frame != 0) gui::defineMoveCallback(frame, frame + kMoveOffset);
  // Taken again at each combo switch, so "abbrechen" returns to the state at the last switch, not
  // at the first opening.
  takeSnapshot();
  configureEditorForView();
  // Set to 0 through the reference, so pickEditPoint treats it as a start. The caller's later
  // tests, all guarded by event != 0, then match nothing.
  event = 0;
  pickEditPoint(event);
}

}  // namespace

// Does nothing until the window is built. It empties the sub combo and hides it and all four
// pairs, then selects the page entry of the current view and shows only that view's pairs and sub
// entries.
void configureEditorControls() {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (WidgetIds.graphicsEditorWindow == 0) return;
  const int pages = c.editorCombos[1], sub = c.editorCombos[2];
  gui::setListEntry(sub, gui::kListClear, 0, "");
  gui::setWidgetStatus(EditorWidgets.subPageLabel, -1);
  gui::setWidgetStatus(sub, -1);
  for (int k = 1; k <= 4; ++k) {
    gui::setWidgetStatus(EditorWidgets.labels[k], -1);
    gui::setWidgetStatus(c.editorValueEntries[k], -1);
  }
  const LoadTablesRecord& L = LoadTables;
  const int n = SoilLayers.layerCount;
  auto showSub = [&]() {
    gui::setWidgetStatus(EditorWidgets.subPageLabel, 1);
    gui::setWidgetStatus(sub, 1);
  };
  auto layerNames = [&]() {
    gui::setListEntry(sub, gui::kListAppend, 0, "GOK");
    // Sub list for layers: entry 1 is GOK and entries 2 to n+1 are the layers, so selection sel is
    // entry sel + 1.
    for (int i = 1; i <= n; ++i) gui::setListEntry(sub, gui::kListAppend, 0, std::string(SoilLayers.layerName[i].trimmed()));
  };
  int& sel = ProgramControl.currentSelection;
  switch (ProgramControl.currentView) {
    case 2:
      gui::setListEntry(pages, gui::kListSelect, 1, "");
      showLabel(1, "Punkt x(m)");
      showLabel(2, "Punkt y(m)");
      break;
    case 3:
      gui::setListEntry(pages, gui::kListSelect, 2, "");
      showSub();
      showLabel(1, "Punkt x(m)");
      showLabel(2, "Punkt y(m)");
      layerNames();
      if (sel < 0) sel = 0;
      gui::setListEntry(sub, gui::kListSelect, sel + 1, "");
      break;
    case 7:
    case 4:
      gui::setListEntry(pages, gui::kListSelect, ProgramControl.currentView == 7 ? 3 : 5, "");
      showLabel(1, "Punkt x(m)");
      showLabel(2, "Punkt y(m)");
      break;
    case 5:
    case 6: {
      const bool five = ProgramControl.currentView == 5;
      gui::setListEntry(pages, gui::kListSelect, 4, "");
      // Without any load the sub combo and all four pairs stay hidden.
      if (L.lineLoadCount + L.surfaceLoadCount + L.wallLoadCount + L.windLoadCount == 0) break;
      showSub();
      gui::setListEntry(sub, gui::kListAppend, 0, "Lasten auf GOK");
      gui::setListEntry(sub, gui::kListAppend, 0, "Lasten auf Mauer");
      gui::setListEntry(sub, gui::kListSelect, five ? 1 : 2, "");
      sel = 0;
      if (five) {
        showLabel(1, "Punkt x(m)");
        showLabel(3, "Wert (kN/m,m2)");
        if (L.surfaceLoadCount > 0) showLabel(4, "Wert links (kN/m2)");
      } else {
        // At a start selectedEditPoint is 0, so pairs 1 and 4 are shown; later this depends on
        // whether the point is within the wall load count.
        const bool pointLoad = UiState.selectedEditPoint <= L.wallLoadCount;
        if (pointLoad) showLabel(1, "Punkt x(m)");
        showLabel(2, "Punkt y(m)");
        showLabel(3, "Wert horizontal (kN/m,m2)");
        if (pointLoad) showLabel(4, "Wert vertikal (kN/m,m2)");
      }
      break;
    }
    case 10:
      gui::setListEntry(pages, gui::kListSelect, 6, "");
      showSub();
      showLabel(1, "Punkt x(m)");
      showLabel(2, "Punkt y(m)");
      layerNames();
      gui::setListEntry(sub, gui::kListAppend, 0, "GW");
      // A negative selection selects entry n+2, "GW".
      gui::setListEntry(sub, gui::kListSelect, sel >= 0 ? sel + 1 : n + 2, "");
      break;
    default:
      break;
  }
}

// Each event runs in one undo group, which is closed before every return. Event 0 starts the
// editor; any other event goes to pickEditPoint first, which sets handled events to -99, so the
// tests below see only what it passed on.
void onGraphicsEditorEvent(int event) {
  // The editor's entry: the point editing below it writes into the layer
  // pages' polygon tables, so the pages exist from here on.
  ensureLayerPagesBuilt();
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // While a point is dragged the value entries follow the pointer; showing
  // the selected point would put its old place back at every move.
  const bool liveDrag = event == -2 && UiState.pointDragged == 1;
  if (event == 0) UiState.selectedEditPoint = 0;
  beginUndoGroup();
  if (event == 0) {
    startEditor(event);
  } else {
    pickEditPoint(event);
  }
  // The event != 0 tests keep a control whose id is 0 from matching the start event.
  if (event == c.editorCancelButton && event != 0) {
    // Enter answers "Nein": "Ja" drops every change made in the editor.
    const int answer = gui::displayMessageBox(W("Änderungen löschen"),
                                              W("Sollen wirklich alle Änderungen rückgängig gemacht werden ?"), 1,
                                              gui::kButtonsYesNo, gui::kAnswerNo);
    // The group is closed here because this branch returns before the endUndoGroup at the end.
    endUndoGroup();
    if (answer == gui::kAnswerYes)
      discardChanges();
    else
      gui::drawWindow(WidgetIds.graphicsEditorWindow);  // back into the editor, in front
    return;
  }
  // After closing, the main window's active widget is redrawn; for the layer property table, the
  // xk list table as well.
  if (event == c.editorOkButton && event != 0) {
    closeEditorWindow();
    const int active = ProgramControl.activeWidget;
    if (active > 0) {
      gui::drawWidget(active);
      if (active == CallbackWidgetIds.layerPropertyTable) gui::drawWidget(CallbackWidgetIds.xkListTable);
    }
  }
  // A page switch changes the view, resets the zoom and restarts the editor. startEditor sets
  // event to 0, so the value-entry tests below are skipped.
  if ((event == c.editorCombos[1] || event == c.editorCombos[2]) && event != 0) {
    switchPage(event);
    configureEditorForView();
    resetZoomAndRedraw(GraphicsFrames.editorFrame);
    startEditor(event);
  }
  for (int k = 3; k <= 4; ++k)
    if (event == c.editorValueEntries[k] && event != 0) valueEntryThreeOrFour(k);
  // The entries show the selected point after every event except a live drag.
  if (UiState.selectedEditPoint > 0 && !liveDrag) showSelectedPoint();
  endUndoGroup();
}

void leaveGraphicsEditor() {
  if (UiState.editorOpen != 1) return;
  zoomDrawing(0, GraphicsFrames.editorFrame);  // marks the editor open and the world window locked:
  closeEditorWindow();                          // closing clears both and draws the main window's view
}

// Restarts editing while the editor is open; it does nothing when the editor is closed.
void restartEditingOnPageChange(int frame) {
  if (UiState.editorOpen != 1) return;
  zoomDrawing(0, frame);
  // zoomDrawing(0) locks the world window (see leaveGraphicsEditor); the lock is lifted again and
  // the open flag kept, since the editor stays open.
  WindowSettings.worldWindowLocked = 0;
  UiState.editorOpen = 1;
  // A pending insertion or deletion belongs to the view it was asked in.
  PointPicking.pointRequest = 0;
  redrawCurrentView();
  onGraphicsEditorEvent(0);
}
