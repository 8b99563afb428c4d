/*
 * Routes a redraw to the drawing routine of the view named in ProgramControl.currentView, then
 * lets the graphics editor mark its points and flushes. drawInMainFrame draws one view into the
 * main frame while the editor is open. It saves the editor's state, clears it so the view frames
 * itself as it would without the editor, and puts that state back afterwards.
 */
#include "views/view_dispatch.h"

#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/records/records.h"
#include "views/batch_results.h"
#include "views/input_views.h"
#include "views/system_view.h"
#include "views/view_editor_hooks.h"

void redrawCurrentView() {
  // Each test reads the word afresh: a view may change it.
  const int& view = ProgramControl.currentView;
  if (view == kSystemView) drawSystemView();
  if (view == kWallView) drawWallView();
  if (view == kLayerView) drawLayerView();
  if (view == kChecksView) drawChecksView();
  if (view == kGroundLoadsView) drawGroundLoadsView();
  if (view == kWallLoadsView) drawWallLoadsView();
  if (view == kGroundwaterView) drawGwView();
  // drawSystemView sets the word to kSystemView. That test has already been passed, so the system
  // view is drawn only once here.
  if (view == kForceArrowView) {
    drawForceArrow(0);
    drawSystemView();
  }
  if (view == kBatchResultsView) drawBatchResultsPage();
  if (view == kListsLayerView) drawLayerView();
  // The editor hooks are checked for null because input editing sets them only when it starts.
  if (UiState.editorOpen == 1) {
    if (viewEditorHooks.collectEditPoints) viewEditorHooks.collectEditPoints();
    if (viewEditorHooks.drawEditPointMarkers) viewEditorHooks.drawEditPointMarkers();
  }
  gfx::flushGraphics();
}

void drawInMainFrame(void (*view)()) {
  if (UiState.editorOpen != 1) {
    view();
    gfx::flushGraphics();
    return;
  }
  // Copied by value so that the view's own framing (lock off, zoom 1) can overwrite the live
  // records. Without the restore below, the editor's next picture would use the main frame's
  // window and selection.
  const WorldWindowRecord world = WorldWindow;
  const ViewScaleRecord scale = ViewScale;
  const int locked = WindowSettings.worldWindowLocked;
  const int selection = ProgramControl.currentSelection;
  const int subSelection = ProgramControl.currentSubSelection;
  UiState.editorOpen = 0;
  WindowSettings.worldWindowLocked = 0;
  ViewScale.zoomFactor = 1.0f;
  view();
  gfx::flushGraphics();
  UiState.editorOpen = 1;
  WindowSettings.worldWindowLocked = locked;
  ViewScale = scale;
  WorldWindow = world;
  ProgramControl.currentSelection = selection;
  ProgramControl.currentSubSelection = subSelection;
}
