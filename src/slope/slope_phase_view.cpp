/*
 * Works out and sets the world window of the slope phase's slip-circle view, and routes each
 * drawing request to whichever model view put a routine into the hooks. A set slope hook always
 * wins. Otherwise the layer, groundwater and load drawings fall back to the wall check's hooks.
 * With no extents hook, the extents are taken from the soil boundaries and the wall outline.
 * setSlopeViewWindow chains these steps: select the frame, take the extents, widen them, and set
 * the world window.
 */
#include "slope/slope_phase_view.h"

#include <algorithm>

#include "draw/world_window.h"
#include "model/records/records.h"
#include "wall/view_hooks.h"

// Every pointer starts as nullptr through the struct's member initialisers, so a hook counts as
// set only once some view assigns it.
SlopeViewHooks slopeViewHooks;

namespace {

// Grows the box (xMin..xMax, yMin..yMax) to take in (x, y). The first call, with any false, makes
// the box that single point, so the zeroed start values never enter the box.
void widen(float x, float y, float& xMin, float& xMax, float& yMin, float& yMax, bool& any) {
  if (!any) {
    xMin = xMax = x;
    yMin = yMax = y;
    any = true;
    return;
  }
  xMin = std::min(xMin, x);
  xMax = std::max(xMax, x);
  yMin = std::min(yMin, y);
  yMax = std::max(yMax, y);
}

}  // namespace

// kind reaches only the hook; the fallback box is the same for every view kind.
void slopeViewExtents(int kind, float& xMin, float& xMax, float& yMin, float& yMax) {
  if (slopeViewHooks.computeViewExtents) {
    slopeViewHooks.computeViewExtents(kind, xMin, xMax, yMin, yMax);
    return;
  }
  // Stand-in: the ground model and the wall outline.
  bool any = false;
  // If no point is found the box stays at 0..0 and ends as 0..1 in both directions after the
  // checks below.
  xMin = xMax = yMin = yMax = 0.0f;
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  // Boundary 0 is the ground line and boundary b the bottom of layer b, so layers + 1 boundaries
  // are scanned; their points are numbered from 1.
  for (int b = 0; b <= layers; ++b) {
    const int n = std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints);
    for (int k = 1; k <= n; ++k) widen(SoilLayers.boundaryX(b, k), SoilLayers.boundaryY(b, k), xMin, xMax, yMin, yMax, any);
  }
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  for (int k = 1; k <= n; ++k) widen(GroundPoints.outlineX[k], GroundPoints.outlineY[k], xMin, xMax, yMin, yMax, any);
  // A degenerate box gets a width or height of 1 so the world window is never empty; a single
  // point (5, 3) gives x 5..6 and y 3..4.
  if (xMax <= xMin) xMax = xMin + 1.0f;
  if (yMax <= yMin) yMax = yMin + 1.0f;
}

void widenSlopeView(float& xMin, float& xMax, float& yMin, float& yMax) {
  addPictureMargins(xMin, xMax, yMin, yMax, 8.0f, 4.0f);
}

void setSlopeViewWindow(int viewKind) {
  // The frame is made current first so that the world window set below applies to it.
  selectGraphicsWindow(kCalcViewWindow, 0);
  float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
  slopeViewExtents(viewKind, xMin, xMax, yMin, yMax);
  widenSlopeView(xMin, xMax, yMin, yMax);
  setWorldWindow(xMin, xMax, yMin, yMax);
}

void slopeDrawLayerBoundaries(int lineColour, int nameColour) {
  if (slopeViewHooks.drawLayerBoundaries)
    slopeViewHooks.drawLayerBoundaries(lineColour, nameColour);
  else if (wallViewHooks.drawLayerBoundaries)
    wallViewHooks.drawLayerBoundaries(lineColour, nameColour);
}

void slopeDrawGwLines(int colour) {
  if (slopeViewHooks.drawGwLines)
    slopeViewHooks.drawGwLines(colour);
  else if (wallViewHooks.drawGwLines)
    wallViewHooks.drawGwLines(colour);
}

void slopeDrawWall(int colour, int viewCode) {
  // Unlike the other drawings, there is no wall-view fallback here; an unset hook draws no wall.
  if (slopeViewHooks.drawWall) slopeViewHooks.drawWall(colour, viewCode);
}

void slopeDrawLoads(int kind, int colour, int secondColour) {
  if (slopeViewHooks.drawLoads)
    slopeViewHooks.drawLoads(kind, colour, secondColour);
  else if (wallViewHooks.drawLoads)
    wallViewHooks.drawLoads(kind, colour, secondColour);
}

void slopeDrawBaseResultantAndCentreGrid(int colour, int mode) {
  if (slopeViewHooks.drawBaseResultantAndCentreGrid) slopeViewHooks.drawBaseResultantAndCentreGrid(colour, mode);
}

// An out-of-range n falls on the first or last drawing colour instead of indexing outside the
// table.
int slopeColour(int n) { return ProgramControl.drawingColours.colour(std::clamp(n, 1, kDrawingColourCount)); }
