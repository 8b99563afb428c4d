#include "views/view_dispatch.h"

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
  if (view == kForceArrowView) {
    drawForceArrow(0);
    drawSystemView();
  }
  if (view == kBatchResultsView) drawBatchResultsPage();
  if (view == kListsLayerView) drawLayerView();
  if (UiState.editorOpen == 1) {
    if (viewEditorHooks.collectEditPoints) viewEditorHooks.collectEditPoints();
    if (viewEditorHooks.drawEditPointMarkers) viewEditorHooks.drawEditPointMarkers();
  }
  gfx::flushGraphics();
}
