/*
 * Sets the world window and draws the calculation view. computeDrawingExtents picks a rectangle
 * for the view code: a negative code gives the bare bounding box, and a positive one is fitted to
 * the remembered frame's shape with margins. drawCalculationState frames that rectangle and draws
 * the title, then the layer boundaries and loads through the optional wallViewHooks, then the wall
 * outline. Drawing happens only when showCalculation is 1. The polygon buffer is filled and
 * currentSelection reset either way.
 */
#include "wall/run_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/records/calc_options.h"
#include "model/records/program_control.h"
#include "model/records/soil_layers.h"
#include "model/records/wall.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/records/run_indices.h"
#include "wall/view_hooks.h"

// Each hook is checked for null before use; a missing frame hook falls back to setWorldWindow.
WallViewHooks wallViewHooks;

namespace {

constexpr int kFrameCaptionRecord = 7;
constexpr int kOutlineColour = 15;
constexpr int kOutlineFillColour = 90;  // light grey

int runDrawingDrawingColour(int k) { return ProgramControl.drawingColours.colour[k]; }

}  // namespace

int calculationViewTitle(int viewCode) {
  switch (viewCode) {
    case kViewWaterPressure: return 1584;
    case kViewOutline: return 1587;
    case kViewBaseResultant: return 1588;
    case kViewEarthResistance: return 1589;
    case kViewEarthPressure: return 1590;
    // A view code without a title gives 0, and no title is drawn.
    default: return 0;
  }
}

void computeDrawingExtents(const int& viewCode, float& xMin, float& xMax, float& yMin, float& yMax) {
  float lx = 1e11f, gx = -1e11f, ly = 1e11f, gy = -1e11f;
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  for (int i = 1; i <= n; ++i) {
    lx = std::min(lx, GroundPoints.outlineX[i]);
    gx = std::max(gx, GroundPoints.outlineX[i]);
    ly = std::min(ly, GroundPoints.outlineY[i]);
    gy = std::max(gy, GroundPoints.outlineY[i]);
  }
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  const int code = std::abs(viewCode);
  if (code == kViewOutline) {
    // the outline alone
  } else if (code == kViewBaseResultant) {
    // The right edge is at the last point of boundary 0 and the bottom at the first point of the
    // last layer boundary. The top lies above outline point 1 by half its height over
    // firstWallPoint.
    const int last = std::clamp(SoilLayers.boundaryPointCount[0], 1, kPolylinePoints);
    gx = SoilLayers.boundaryX(0, last);
    ly = SoilLayers.boundaryY(layers, 1);
    const int w = std::clamp(WallModel.firstWallPoint, 1, kOutlineCapacity);
    gy = GroundPoints.outlineY[1] + 0.5f * (GroundPoints.outlineY[1] - GroundPoints.outlineY[w]);
  } else if (code == kViewEarthResistance) {
    gx = gx + 1.5f * (gx - lx);
  } else {
    for (int j = 0; j <= layers; ++j) {
      const int count = std::clamp(SoilLayers.boundaryPointCount[j], 0, kPolylinePoints);
      for (int k = 1; k <= count; ++k) {
        lx = std::min(lx, SoilLayers.boundaryX(j, k));
        gx = std::max(gx, SoilLayers.boundaryX(j, k));
        ly = std::min(ly, SoilLayers.boundaryY(j, k));
        gy = std::max(gy, SoilLayers.boundaryY(j, k));
      }
    }
    // View code 11 with grid-defined slip centres also takes in grid corners 1 and 3.
    if (code == 11 && CalcOptions.slopeCheckOn == kYes && CalcOptions.centreDefinition == kSlipCentresGrid) {
      lx = std::min(lx, CalcParameters.gridCornerX[1]);
      gx = std::max(gx, CalcParameters.gridCornerX[3]);
      gy = std::max(gy, CalcParameters.gridCornerY[3]);
    }
  }
  // A zero extent is widened by 1 m each side so that the fit below never works with zero width or
  // height.
  if (gx - lx == 0.0f) {
    lx = lx - 1.0f;
    gx = gx + 1.0f;
  }
  if (gy - ly == 0.0f) {
    ly = ly - 1.0f;
    gy = gy + 1.0f;
  }
  if (viewCode < 0) {
    xMin = lx;
    xMax = gx;
    yMin = ly;
    yMax = gy;
    return;
  }
  // Fit to the frame's shape r = height / width (a square when no frame was taken).
  const float x1 = WorldWindow.rememberedDeviceX1, y1 = WorldWindow.rememberedDeviceY1;
  const float r = (x1 > 0.0f && y1 > 0.0f) ? y1 / x1 : 1.0f;
  const float w = gx - lx;
  const float h = 1.1f * (gy - ly);
  float H = 0.0f, W = 0.0f;
  // The box is grown to ratio r. Example: w 10, h 4.4 and r 0.75 give H 7.5 and W 10. The view
  // then spans 1.2·H, with 0.1·H below ly.
  if (r * w > h) {
    H = r * w;
    W = w;
  } else {
    H = h;
    W = h / r;
  }
  yMin = ly - H / 10.0f;
  yMax = yMin + H + 2.0f * H / 10.0f;
  if (viewCode == kViewOutline) {
    const float c = (lx + gx) / 2.0f;
    xMin = c - 0.6f * W;
    xMax = c + 0.6f * W;
  } else {
    // Views other than the outline are anchored at the right edge, with W/10 beyond gx.
    xMin = gx - W - W / 10.0f;
    xMax = gx + W / 10.0f;
  }
}

void drawCalculationState(const int& mode, const int& viewCode, const int& fillStyle) {
  const int titleColour = runDrawingDrawingColour(2);
  const int frameColour = runDrawingDrawingColour(3);
  const int loadColour = runDrawingDrawingColour(7);
  const int secondLoadColour = runDrawingDrawingColour(4);
  const bool on = CalcOptions.showCalculation == 1;

  float xMin = 0.0f, xMax = 0.0f, yMin = 0.0f, yMax = 0.0f;
  computeDrawingExtents(viewCode, xMin, xMax, yMin, yMax);
  if (on) {
    if (wallViewHooks.drawViewFrameFitted)
      wallViewHooks.drawViewFrameFitted(xMin, xMax, yMin, yMax, kFrameCaptionRecord, frameColour);
    else
      setWorldWindow(xMin, xMax, yMin, yMax);
  }
  const int title = calculationViewTitle(viewCode);
  if (on && title != 0) drawTextRecordAt(10, 20, 0.0f, 0.0f, 0, title, titleColour, kTextLarge, 1);
  ProgramControl.currentSelection = -1;
  if (on) {
    if (wallViewHooks.drawLayerBoundaries) wallViewHooks.drawLayerBoundaries(titleColour, frameColour);
    if (wallViewHooks.drawLoads) wallViewHooks.drawLoads(2, loadColour, secondLoadColour);
  }

  // The outline polygon.
  int count = 0;
  if (mode == 2) {
    // The clamp is one below capacity because the loop copies m + 1 points, including the closing
    // one, while only m are drawn.
    const int m = std::clamp(RunIndices.runPointCount, 0, std::min(kOutlineCopyCapacity - 1, kPolygonBufferCapacity - 1));
    for (int i = 1; i <= m + 1; ++i) {
      PolygonBuffer.x[i] = JointWorkArrays.runX[i];
      PolygonBuffer.y[i] = JointWorkArrays.runY[i];
    }
    count = m;
  } else {
    count = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
    for (int i = 1; i <= count; ++i) {
      PolygonBuffer.x[i] = GroundPoints.outlineX[i];
      PolygonBuffer.y[i] = GroundPoints.outlineY[i];
    }
  }
  if (on && count > 0) drawHatchedPolygon(count, kOutlineColour, kOutlineFillColour, fillStyle);
  if (on && mode == 3) {
    const int m = std::clamp(RunIndices.runPointCount, 0, kOutlineCopyCapacity);
    if (m > 0) {
      movePenTo(JointWorkArrays.runX[1], JointWorkArrays.runY[1]);
      for (int i = 2; i <= m; ++i) drawLineTo(JointWorkArrays.runX[i], JointWorkArrays.runY[i], kOutlineColour);
    }
  }
  if (on && wallViewHooks.drawViewFrame) wallViewHooks.drawViewFrame(kFrameCaptionRecord, frameColour);
  gfx::flushGraphics();
}
