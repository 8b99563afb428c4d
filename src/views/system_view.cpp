/*
 * Draws the system input view and registers the views' routines in the hook tables of the task
 * model, the wall check and the slope phase. drawSystemView first sets the current view and the
 * world window, then draws the axes and heading, and then the model on top. installViewHooks
 * stores plain function pointers. The small adapters in the anonymous namespace bridge the hooks'
 * by-value signatures to the routines' own, and extentsHook supplies computeViewExtents' unused
 * sixth argument as 0. The wall and slope tables share the same layer and groundwater adapters.
 */
#include "views/system_view.h"

#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "slope/slope_phase_view.h"
#include "views/input_polylines.h"
#include "views/input_views.h"
#include "views/load_arrows.h"
#include "views/view_frame.h"
#include "views/wall_drawing.h"
#include "wall/view_hooks.h"

namespace {

// Text record of the view's heading, drawn at text-grid row 15.
constexpr int kSystemHeadingRecord = 9;

void frameFittedHook(float& xmin, float& xmax, float& ymin, float& ymax, int record, int colour) {
  drawViewFrameFitted(xmin, xmax, ymin, ymax, record, colour);
}
void frameHook(int record, int colour) { drawViewFrame(record, colour); }
void layersHook(int lineColour, int nameColour) { drawLayerBoundaries(lineColour, nameColour); }
void gwHook(int colour) { drawGwLines(colour); }
void extentsHook(int kind, float& xmin, float& xmax, float& ymin, float& ymax) {
  computeViewExtents(kind, xmin, xmax, ymin, ymax, 0);
}
void wallHook(int colour, int viewCode) { drawWall(colour, viewCode); }
void loadsHook(int kind, int colour, int secondColour) { drawLoads(kind, colour, secondColour); }
void gridHook(int colour, int mode) { drawBaseResultantAndCentreGrid(colour, mode); }

}  // namespace

// kExtentsSystem (code 2) raises the box's top by 2 × 0.25 of its height, leaving the room above
// the model that the load arrows drawn last need.
void drawSystemView() {
  ProgramControl.currentView = kSystemView;
  frameViewWindow(kExtentsSystem);
  drawViewAxesAndCaption(50.0f, 40.0f, 6.0f);
  drawViewHeading(kSystemHeadingRecord, 15);
  // The selection is cleared before anything is drawn.
  ProgramControl.currentSelection = -1;
  drawLayerBoundaries(viewColour(2), viewColour(3));
  drawWall(viewColour(3), 2);
  drawGwLines(viewColour(5));
  drawLoads(kGroundLoads, viewColour(7), viewColour(2));
  drawLoads(kWallLoads, viewColour(7), viewColour(2));
}

// Must run before any hook is called. A table entry left unset here keeps whatever value it had.
void installViewHooks() {
  taskUiHooks.drawSystemView = &drawSystemView;
  installLoadViewHooks();
  wallViewHooks.drawViewFrameFitted = &frameFittedHook;
  wallViewHooks.drawViewFrame = &frameHook;
  wallViewHooks.drawLayerBoundaries = &layersHook;
  wallViewHooks.drawGwLines = &gwHook;
  slopeViewHooks.computeViewExtents = &extentsHook;
  slopeViewHooks.drawLayerBoundaries = &layersHook;
  slopeViewHooks.drawGwLines = &gwHook;
  slopeViewHooks.drawWall = &wallHook;
  slopeViewHooks.drawLoads = &loadsHook;
  slopeViewHooks.drawBaseResultantAndCentreGrid = &gridHook;
}
