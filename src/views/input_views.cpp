#include "views/input_views.h"

#include <algorithm>
#include <cmath>

#include "bearing/records/bearing_records.h"
#include "draw/drawing_steps.h"
#include "draw/pen.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "views/input_polylines.h"
#include "views/load_arrows.h"
#include "views/view_editor_hooks.h"
#include "views/view_frame.h"
#include "views/wall_drawing.h"
#include "wall/records/wall_force_sums.h"
#include "wall/run_drawing.h"

ViewEditorHooks viewEditorHooks;

void configureEditorForView() {
  if (viewEditorHooks.configureEditorForView) viewEditorHooks.configureEditorForView();
}

namespace {

// An input view's frame: the world window around the view's extents, axes
// with the input views' tick lengths and caption, and the heading.
void frameView(int code, int headingRecord) {
  frameViewWindow(code);
  drawViewAxesAndCaption(50.0f, 40.0f, 6.0f);
  drawViewHeading(headingRecord, 15);
}

int& selection() { return ProgramControl.currentSelection; }

}  // namespace

void drawWallView() {
  ProgramControl.currentView = kWallView;
  configureEditorForView();
  selectGraphicsWindow(kInputViewWindow, 0);
  buildWallOutline();
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  computeViewExtents(kExtentsWall, xmin, xmax, ymin, ymax, 0);
  const float d = static_cast<float>(viewMarginDivisor() / 2);
  xmin = xmin - (xmax - xmin) / d;
  ymin = ymin - (ymax - ymin) / d;
  setWorldWindow(xmin, xmax, ymin, ymax);
  drawViewHeading(2001, 20);
  if (WallModel.outlineCount > 0) drawViewAxesAndCaption(80.0f, 60.0f, 8.0f);
  drawWall(viewColour(3), 0);
  drawOutlinePointMarker(viewColour(2));
  const int section = ProgramControl.currentSubSelection;
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  if (n > 0 && section >= 1 && section <= std::min(WallModel.inclinationSectionCount, kInclinationSectionCapacity)) {
    const float y = WallElements.sectionElevation[section];
    movePenTo(GroundPoints.outlineX[n], y);
    drawDashedLine(GroundPoints.outlineX[1], y, 1, 4);
  }
}

void drawLayerView() {
  const bool lists = WindowSettings.listsMainTab != 0 && WindowSettings.currentMainTab == WindowSettings.listsMainTab;
  ProgramControl.currentView = lists ? kListsLayerView : kLayerView;
  configureEditorForView();
  frameView(kExtentsGround, 1506);
  drawLayerBoundaries(viewColour(4), viewColour(3));
  const int item = selection(), subItem = ProgramControl.currentSubSelection;
  selection() = 0;
  drawWall(viewColour(3), 2);
  if (lists) {
    selection() = -1;
    ProgramControl.currentSubSelection = -1;
    drawGwLines(viewColour(5));
  }
  selection() = item;
  ProgramControl.currentSubSelection = subItem;
  gfx::flushGraphics();
}

void drawChecksView() {
  ProgramControl.currentView = kChecksView;
  configureEditorForView();
  frameView(kExtentsChecks, 1505);
  selection() = -1;
  drawLayerBoundaries(viewColour(4), viewColour(3));
  drawGwLines(viewColour(5));
  drawWall(viewColour(3), 3);
  drawLoads(kGroundLoads, viewColour(7), viewColour(4));
  drawLoads(kWallLoads, viewColour(7), viewColour(4));
  drawBaseResultantAndCentreGrid(viewColour(8), 2);
}

void drawGroundLoadsView() {
  ProgramControl.currentView = kGroundLoadsView;
  // The editor's set-up chooses a selection of its own; while the editor is
  // closed the view keeps the load the user clicked in a table.
  const int clickedLoad = selection();
  configureEditorForView();
  if (UiState.editorOpen != 1) selection() = clickedLoad;
  frameView(kExtentsSystem, 1504);
  // The selection names a load here, not a layer boundary: the boundaries
  // are drawn without one, the loads with it (the clicked row in red).
  const int selectedLoad = selection();
  selection() = -1;
  drawLayerBoundaries(viewColour(4), viewColour(3));
  drawWall(viewColour(3), 3);
  drawGwLines(viewColour(5));
  selection() = selectedLoad;
  drawLoads(kGroundLoads, viewColour(7), viewColour(4));
}

void drawWallLoadsView() {
  ProgramControl.currentView = kWallLoadsView;
  configureEditorForView();
  frameViewWindow(kExtentsWall);
  drawViewHeading(1501, 15);
  selection() = -1;
  drawLayerBoundaries(viewColour(4), viewColour(3));
  drawWall(viewColour(3), 3);
  drawViewAxesAndCaption(60.0f, 40.0f, 6.0f);
  drawGwLines(viewColour(5));
  drawLoads(kWallLoads, viewColour(7), viewColour(4));
}

void drawGwView() {
  ProgramControl.currentView = kGroundwaterView;
  configureEditorForView();
  // Without groundwater (its last point deleted) the view is drawn all the
  // same, without the line: the picture of the line, its highlighted point
  // numbers among it, must not stay.
  frameView(kExtentsGround, 1502);
  const int item = selection();
  selection() = -1;
  drawLayerBoundaries(viewColour(4), viewColour(3));
  drawWall(viewColour(3), 2);
  selection() = item;
  drawGwLines(viewColour(5));
}

void drawForceArrow(const int& button) {
  ProgramControl.currentView = kForceArrowView;
  selectGraphicsWindow(kCalcViewWindow, 0);
  drawCalculationState(3, kViewBaseResultant, 0);
  const float H = WallForceSums.sumH, V = WallForceSums.sumV;
  const float L = std::sqrt(H * H + V * V);
  // A check without any force has no direction to draw.
  if (L > 0.0f && std::isfinite(L)) {
    const float x = FoundationLoad.resultantX, y = FoundationLoad.resultantY;
    const float pi = GeometryConstants.pi;
    const float phi = pi / 2.0f - std::atan(H / V);
    const float a1 = phi - pi / 12.0f, a2 = phi + pi / 12.0f;
    const int c = viewColour(7);
    movePenTo(x + 0.4f * std::cos(a1), y + 0.4f * std::sin(a1));
    drawLineTo(x, y, c);
    drawLineTo(x + 0.4f * std::cos(a2), y + 0.4f * std::sin(a2), c);
    movePenTo(x, y);
    drawLineTo(x + 5.0f * H / L, y + 5.0f * V / L, c);
  }
  finishDrawingStep(UiState.stepOption, button);
}
