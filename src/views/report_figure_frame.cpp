/*
 * Sets up the world window of a report figure and draws its common frame.
 * drawViewFrameAndSoilLayers asks figureBox for the model box, widened by what the figure type
 * shows, and adds margins. It then fits the window to the page and writes the title, the axes with
 * their caption and the layer boundaries, plus a layer legend on the graphics page. figureBox
 * reads the wall outline and the circle and polygon kept in JointWorkArrays, so these must be
 * filled before a figure is framed. In figures with axes the boundaries are cut off at the band of
 * the x-axis labels.
 */
#include "views/report_figure_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "model/records/records.h"
#include "views/input_polylines.h"
#include "views/label_room.h"
#include "views/view_frame.h"
#include "wall/records/joint_work_arrays.h"
#include "wall/run_drawing.h"

namespace {

// Numbers of text records that drawTextRecordAt writes.
constexpr int kLegendHeadRecord = 2069;
constexpr int kFigureCaptionRecord = 712;  // "Eingabe": figures of the input
constexpr int kResultCaptionRecord = 7;    // "Berechnungssystem": figures of results
// Titles of the report figures, by frame type.
constexpr int kTitleSystem = 9;
constexpr int kTitleSlipCircles = 2031;
constexpr int kTitleForcesOnWall = 1588;
constexpr int kTitleWaterPressure = 1584;
constexpr int kTitleBaseResultant = 1585;
constexpr int kTitleBasePressure = 1586;
constexpr int kTitleWall = 2030;
constexpr int kTitleOverview = 1680;
constexpr int kTitleBearingBodies = 1685;     // the bearing check alone
constexpr int kTitleBearingAndSlope = 7219;
constexpr int kTitleSlopeCircles = 4003;      // the slope check alone
constexpr int kLegendText = 80;
// Used negated as the floor of drawPlainBoundaries in figures without axes; it lies far below any
// boundary, so nothing is cut.
constexpr float kNoFloor = 1e30f;

// Returns 0 for types without a title, and the caller then writes none.
int titleRecord(int type) {
  switch (type) {
    case kFrameSystem:
    case kFrameGraphicsPage:
      return kTitleSystem;
    case kFrameSlipCircle:
      return kTitleSlipCircles;
    case kFrameEarthPressure:
      return kTitleForcesOnWall;
    case kFrameWaterPressure:
      return kTitleWaterPressure;
    case kFrameBaseResultant:
      return kTitleBaseResultant;
    case kFrameBasePressure:
      return kTitleBasePressure;
    case kFrameWall:
      return kTitleWall;
    case kFrameAppendix:
      return kTitleOverview;
    case kFrameFailureBody: {
      // By the checks shown; no title when neither check is on.
      const int bearing = CalcOptions.bearingCheckOn, slope = CalcOptions.slopeCheckOn;
      if (bearing == kYes && slope == kNo) return kTitleBearingBodies;
      if (bearing == kYes && slope == kYes) return kTitleBearingAndSlope;
      if (bearing == kNo && slope == kYes) return kTitleSlopeCircles;
      return 0;
    }
    default:
      return 0;
  }
}

bool withAxes(int type) {
  return type == kFrameSystem || type == kFrameWall || type == kFrameFailureBody || type == kFrameGraphicsPage;
}

// Indices outside the outline read as 0, so an unset wall point number gives the origin instead of
// reading past the arrays.
float ox(int k) { return k >= 1 && k <= kOutlineCapacity ? GroundPoints.outlineX[k] : 0.0f; }
float oy(int k) { return k >= 1 && k <= kOutlineCapacity ? GroundPoints.outlineY[k] : 0.0f; }

// The box of the model widened for what the figure of `type` draws.
void figureBox(int type, float& xmin, float& xmax, float& ymin, float& ymax) {
  const bool layers = type == kFrameSystem || type == kFrameSlipCircle || type == kFrameFailureBody ||
                      type == kFrameGraphicsPage;
  // Figures that show the layers take extents mode -11; the others take -12.
  computeDrawingExtents(layers ? -11 : -12, xmin, xmax, ymin, ymax);
  const int first = WallModel.firstWallPoint, last = WallModel.lastWallPoint;
  // d is the drop from outline point 1 to the first wall point, and w is the horizontal distance
  // from the last wall point to the first; both widen the box by type below.
  const float d = oy(1) - oy(first);
  const float w = ox(first) - ox(last);
  const float hf = WallElements.foundationHeight / 100.0f;
  const JointWorkArraysRecord& J = JointWorkArrays;
  // The circle widens the box to the left, the right and downwards, and its centre height replaces
  // the top of the box.
  if (type == kFrameSlipCircle || type == kFrameFailureBody) {
    const float cx = J.figureCircleX, cy = J.figureCircleY, r = J.figureCircleRadius;
    xmin = std::min(cx - r, xmin);
    ymin = std::min(cy - r, ymin);
    xmax = std::max(cx + r, xmax);
    ymax = cy;
  }
  if (type == kFrameEarthPressure || type == kFrameAppendix) {
    const int k = std::clamp(J.figurePolygonCount, 0, kFigurePolygonCapacity);
    // The polygon point two past the count extends the box to the right and up, with a third of d
    // added above.
    const float x2 = J.figurePolygonX[k + 2], y2 = J.figurePolygonY[k + 2];
    xmax = std::max(x2, xmax);
    ymax = std::max(y2, ymax) + d / 3.0f;
    // A box less than twice as wide as it is high grows left by half its width: 10 m by 8 m has a
    // ratio of 1.25, so xmin moves 5 m left.
    if ((xmax - xmin) / (ymax - ymin) < 2.0f) xmin = xmin - (xmax - xmin) / 2.0f;
  }
  switch (type) {
    case kFrameWaterPressure:
      xmax += d, xmin -= d, ymin -= d;
      break;
    case kFrameBaseResultant:
      xmax += w / 2.0f, ymax += d / 3.0f, ymin -= d / 3.0f;
      break;
    case kFrameBasePressure:
      xmax += w / 2.0f, xmin -= w, ymin -= d;
      break;
    case kFrameWall:
      // The wall figure replaces the box: two wall widths left of the last wall point, four right
      // of the first, two foundation heights below and a quarter of d above.
      xmin = ox(last) - 2.0f * w;
      xmax = ox(first) + 4.0f * w;
      ymin = oy(first) - 2.0f * hf;
      ymax = oy(1) + d / 4.0f;
      break;
    case kFrameAppendix:
      ymin -= (ymax - ymin) / 3.0f;
      break;
    case kFrameGraphicsPage:
      ymax += (ymax - ymin) / 20.0f;
      break;
    default:
      break;
  }
}

// The layer boundaries as lines, each cut off below `floor` (the labels of
// the x axis stand there in a figure with axes).
void drawPlainBoundaries(int colour, float floor) {
  const int n = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = 0; i <= n; ++i) {
    const int m = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
    for (int j = 2; j <= m; ++j) {
      float ax = SoilLayers.boundaryX(i, j - 1), ay = SoilLayers.boundaryY(i, j - 1);
      float bx = SoilLayers.boundaryX(i, j), by = SoilLayers.boundaryY(i, j);
      // Segments wholly below the floor are skipped. An end below the floor is moved along the
      // segment up to the floor; the two ends then differ in y, so the division is never by zero.
      // With a at y = -2, b at y = 2 and floor 0, a moves half way to b.
      if (ay < floor && by < floor) continue;
      if (ay < floor) ax = ax + (bx - ax) * (floor - ay) / (by - ay), ay = floor;
      if (by < floor) bx = bx + (ax - bx) * (floor - by) / (ay - by), by = floor;
      movePenTo(ax, ay);
      drawLineTo(bx, by, colour);
    }
  }
}

void drawFigureAxes(int textColour, int captionRecord) {
  const float wx1 = WorldWindow.xmin, wx2 = WorldWindow.xmax, wy1 = WorldWindow.ymin, wy2 = WorldWindow.ymax;
  // Axis ticks take an 80th of the width and a 40th of the height.
  const float dx = (wx2 - wx1) / 80.0f;
  float dy = (wy2 - wy1) / 40.0f;
  float x1 = wx1, x2 = wx2, y1 = wy1, y2 = wy2;
  drawAxes(kXAxis, x1, x2, y1, y2, dx, dy, textColour);
  // The y axis uses the same window but stops a fifth of the height below the top.
  x1 = wx1, x2 = wx2, y1 = wy1, y2 = wy2 - (wy2 - wy1) / 5.0f, dy = (wy2 - wy1) / 40.0f;
  drawAxes(kYAxis, x1, x2, y1, y2, dx, dy, textColour);
  // The caption stands half a tick in from the left and a 40th of the height above the foot.
  drawTextRecordAt(0, 0, wx1 + dx / 2.0f, wy1 + (wy2 - wy1) / 40.0f, kTextAtWorldPoint, captionRecord, textColour,
                   kTextNormal, kTextHorizontal);
}

// One row per layer: "Gam" .. "Es" and a swatch of the layer's colour
// (its grey when the large picture is drawn without colours).
void drawLayerLegend(int textColour) {
  const float wx1 = WorldWindow.xmin, wx2 = WorldWindow.xmax, wy1 = WorldWindow.ymin, wy2 = WorldWindow.ymax;
  const float dx = (wx2 - wx1) / 80.0f, dy = (wy2 - wy1) / 40.0f;
  // Rows start 3.5 row heights below the top and 12 ticks in; each swatch fills the span from 4 to
  // 1 ticks left of the text.
  const float xT = wx1 + 12.0f * dx;
  float yT = wy2 - 3.5f * dy;
  drawTextRecordAt(0, 0, xT, yT, kTextAtWorldPoint, kLegendHeadRecord, textColour, kTextSmall, kTextHorizontal);
  struct Column {
    int parameter, width, decimals;
    float offset;  // in dx
  };
  static constexpr Column kColumns[] = {{kSoilGam, 6, 2, 0.0f},   {kSoilGamb, 6, 2, 5.0f}, {kSoilC, 9, 2, 11.0f},
                                        {kSoilPhi, 6, 2, 18.0f},  {kSoilDela, 6, 2, 24.0f}, {kSoilDel0, 6, 2, 30.0f},
                                        {kSoilEs, 9, 1, 36.0f}};
  const int n = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = 1; i <= n; ++i) {
    yT -= dy;
    for (const Column& c : kColumns) {
      char text[kLegendText];
      // The buffer is padded with spaces to 80 characters, and the formatted value is copied over
      // its start, cut at 80.
      std::memset(text, ' ', sizeof text);
      const std::string v = ftn::writeF(SoilLayers.parameters(i, c.parameter), c.width, c.decimals);
      std::memcpy(text, v.data(), std::min(v.size(), sizeof text));
      drawTextAt(0, 0, xT + c.offset * dx, yT, kTextAtWorldPoint, text, kLegendText, textColour, kTextSmall,
                 kTextHorizontal);
    }
    const float xs[4] = {xT - 4.0f * dx, xT - dx, xT - dx, xT - 4.0f * dx};
    const float ys[4] = {yT, yT, yT + dy, yT + dy};
    for (int k = 0; k < 4; ++k) PolygonBuffer.x[k + 1] = xs[k], PolygonBuffer.y[k + 1] = ys[k];
    // Colour output or the small picture gives colour 20 + i; otherwise the grey 60 + i is used.
    const bool colours = ProgramControl.unitTable.colourOutput == 1 || UiState.smallPicture != 0;
    drawHatchedPolygon(4, 0, colours ? 20 + i : 60 + i, kSolidFill);
  }
}

}  // namespace

void drawViewFrameAndSoilLayers(const int& type, const int& titleColour, const int& lineColour,
                                const int& textColour) {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  figureBox(type, xmin, xmax, ymin, ymax);
  // For the margins, xmin moves down by width/J and ymin by twice that share of the height: J = 20
  // takes 2 m off a 40 m width and 3 m off a 30 m height.
  const float J = static_cast<float>(viewMarginDivisor());
  xmin -= (xmax - xmin) / J;
  ymin -= (ymax - ymin) / (J / 2.0f);
  if (type == kFrameGraphicsPage) {
    const int n = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
    // The graphics page adds room at the top that grows with the layer count: y1 is 1.05·ymax,
    // then y1/(21 − n) more, which is y1/16 with five layers.
    const float y1 = ymax + ymax / 20.0f;
    ymax = y1 + y1 / static_cast<float>(21 - n);
  }
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
  // A picture stretches the window over itself; a frame on the screen maps it
  // with one scale.
  if (!inReportMode()) fitWorldToDeviceAspect();

  const int title = titleRecord(type);
  if (title != 0) drawTextRecordAt(10, 15, 0.0f, 0.0f, 0, title, titleColour, kTextLarge, kTextHorizontal);
  if (withAxes(type)) {
    ProgramControl.currentSelection = -1;
    if (type == kFrameSystem || type == kFrameGraphicsPage) drawLayerBoundaries(lineColour, textColour);
    drawFigureAxes(textColour, type == kFrameFailureBody ? kResultCaptionRecord : kFigureCaptionRecord);
  }
  // Frame types 2 to 13 draw the boundaries as plain lines, cut at the axis label band where axes
  // are drawn.
  if (type >= 2 && type <= 13)
    drawPlainBoundaries(lineColour, withAxes(type) ? axisLabelBandTop() : -kNoFloor);
  if (type == kFrameGraphicsPage) drawLayerLegend(textColour);
}
