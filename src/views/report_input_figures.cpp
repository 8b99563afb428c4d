// The figures of the input listing: the wall with its dimensions, the system,
// and the system of the graphics page with the layer legend.
#include "model/outline/wall_outline.h"
#include "model/records/records.h"
#include "views/input_polylines.h"
#include "views/load_arrows.h"
#include "views/report_figure_frame.h"
#include "views/report_figure_parts.h"
#include "views/report_figures.h"
#include "views/wall_dimensions.h"
#include "views/wall_drawing.h"

namespace {

// The system and graphics-page figures differ in their frame and in the
// ground-line colour of the ground loads.
void drawSystemOfType(int type, int groundThird) {
  drawViewFrameAndSoilLayers(type, slotColour(2), slotColour(2), slotColour(3));
  drawWall(slotColour(3), 3);
  if (CalcOptions.groundwaterOn == kYes) drawGwLines(slotColour(5));
  drawLoads(kGroundLoads, slotColour(7), groundThird);
  drawLoads(kWallLoads, slotColour(7), slotColour(2));
  drawBaseResultantAndCentreGrid(slotColour(8), 3);
}

}  // namespace

void drawWallFigure() {
  buildWallOutline();
  drawViewFrameAndSoilLayers(kFrameWall, slotColour(2), slotColour(4), slotColour(3));
  drawWall(slotColour(3), 0);
  drawLoads(kGroundLoads, slotColour(7), 1);
  drawOutlinePointMarker(slotColour(2));
  drawWallDimensions(slotColour(3), slotColour(4));
}

void drawSystemFigure() { drawSystemOfType(kFrameSystem, 0); }

void drawGraphicsPageFigure() { drawSystemOfType(kFrameGraphicsPage, slotColour(2)); }
