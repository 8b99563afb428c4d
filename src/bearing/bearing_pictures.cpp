/*
 * Draws the bearing-capacity picture in world coordinates. It fits the world window to the soil
 * boundaries and the groundwater line, then draws the axes, captions, the ground, the wall, the
 * load arrow and the parts of the failure body. All drawing reads shared records: the soil and
 * water lines, FoundationBase, WorldWindow and BearingWork. The sketch reads WorldWindow for its
 * arrow scale, so it must run after setWorldWindow. The wedge, spiral and band drawings read only
 * BearingWork, which loadCaseIntoWork fills from a stored case first.
 */
#include "bearing/bearing_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bearing/bearing_cases.h"
#include "bearing/records/bearing_records.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/interpolate_linear.h"
#include "model/methods/bearing_methods.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"
#include "wall/view_hooks.h"
#include "wall/wall_frame.h"

namespace {

int col(int slot) { return ProgramControl.drawingColours.colour[slot]; }

// The number with one decimal, leading blanks removed.
std::string label(float v) {
  std::string s = ftn::writeF(v, 10, 1);
  // find_first_not_of gives npos for an all-blank string, and erase(0, npos) then empties it.
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

}  // namespace

void computeBearingPictureExtents(const int& code, float& xmin, float& xmax, float& ymin, float& ymax) {
  // Sentinels that the first point taken replaces on both sides.
  xmin = 1e11f;
  ymin = 1e11f;
  xmax = -1e11f;
  ymax = -1e11f;
  auto take = [&](float x, float y) {
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  };
  // Boundaries run from 0 to layerCount inclusive, so the ground line (boundary 0) is counted as
  // well.
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int i = 0; i <= layers; ++i) {
    const int n = std::clamp(SoilLayers.boundaryPointCount[i], 0, kPolylinePoints);
    for (int k = 1; k <= n; ++k) take(SoilLayers.boundaryX(i, k), SoilLayers.boundaryY(i, k));
  }
  const int nw = std::clamp(WaterLines.gwPointCount, 0, kWaterPoints);
  for (int k = 1; k <= nw; ++k) take(WaterLines.gwX[k], WaterLines.gwY[k]);

  // With code 2, ymin 0 and ymax 12, the top becomes 12 + 12 / 6 * 2 = 16.
  ymax = ymax + (ymax - ymin) / 6.0f * static_cast<float>(code);
  // A model of a single point or a flat line is widened by 1 m each way, so the width and height
  // below are not 0.
  if (xmin == xmax) {
    xmin -= 1.0f;
    xmax += 1.0f;
  }
  if (ymin == ymax) {
    ymin -= 1.0f;
    ymax += 1.0f;
  }
  const float deviceW = WorldWindow.deviceX1 - WorldWindow.deviceX0;
  const float deviceH = WorldWindow.deviceY1 - WorldWindow.deviceY0;
  // A window without a size is taken as 4:3.
  const float r = deviceW > 0.0f && deviceH > 0.0f ? deviceH / deviceW : 0.75f;
  const float w = xmax - xmin;
  const float h = 1.1f * (ymax - ymin);
  float W = 0, H = 0;
  // The box is sized by whichever of width or height needs more room at the window's shape. For w
  // 20, r 0.75 and h 11, w * r = 15 > 11 gives W 20 and H 15.
  if (w * r > h) {
    W = w;
    H = w * r;
  } else {
    W = h / r;
    H = h;
  }
  // Both sides grow by the same factor 1.2, so the shape r is kept. With xmax 20, W 20, ymin 0 and
  // H 15 this gives x from -2 to 22 and y from -1.5 to 16.5. ymax uses the already lowered ymin.
  xmin = xmax - 1.1f * W;
  xmax = xmax + 0.1f * W;
  ymin = ymin - 0.1f * H;
  ymax = ymin + 1.2f * H;
}

void drawBearingSystemSketch(const int& /*mode*/, const int& /*arrowSelector*/, const int& loadColour,
                             const int& /*spareColour*/, const int& structureColour, const int& groundColour) {
  const int ng = std::clamp(SoilLayers.boundaryPointCount[0], 0, kPolylinePoints);
  if (ng >= 1) {
    movePenTo(SoilLayers.boundaryX(0, 1), SoilLayers.boundaryY(0, 1));
    for (int k = 2; k <= ng; ++k) drawLineTo(SoilLayers.boundaryX(0, k), SoilLayers.boundaryY(0, k), groundColour);
  }
  const FoundationBaseRecord& B = FoundationBase;
  const float X1 = WorldWindow.xmin, X2 = WorldWindow.xmax, Y1 = WorldWindow.ymin, Y2 = WorldWindow.ymax;

  // Arrow scale: the larger of the two loads on the base is a sixth of the
  // picture's height long. Computed also when the structure is left out.
  const FoundationLoadRecord& F = FoundationLoad;
  // The arrow scale is set by the larger of the permanent and variable loads, not by the resultant
  // drawn. With a height of 18 and L = 300 kN/m, a force of 300 gets an arrow 3 long.
  const float L = std::max(std::sqrt(F.permanentH * F.permanentH + F.permanentV * F.permanentV),
                           std::sqrt(F.variableH * F.variableH + F.variableV * F.variableV));
  const float scale = L > 0.0f ? ((Y2 - Y1) / 6.0f) / L : 0.0f;

  // A base end still at the site's datum is a base not yet taken from the
  // outline (the check may run in the wall's frame, whose 0 is the wall's
  // reference point).
  const bool structureDrawn =
      !(siteX(B.leftX) == 0.0f || siteY(B.leftY) == 0.0f || siteX(B.rightX) == 0.0f || siteY(B.rightY) == 0.0f);
  if (structureDrawn) {
    // A base end on a shared vertex matches two segments; both give the same height, and the last
    // match is kept.
    for (int j = 2; j <= ng; ++j) {
      const float xa = SoilLayers.boundaryX(0, j - 1), xb = SoilLayers.boundaryX(0, j);
      if (xa <= B.leftX && B.leftX <= xb)
        BearingWork.groundLevelAtBase1 =
            interpolateLinear(SoilLayers.boundaryY(0, j - 1), SoilLayers.boundaryY(0, j), xa, xb, B.leftX);
    }
    // The outline is copied 1-based into PolygonBuffer, which drawHatchedPolygon reads; fewer than
    // three points make no polygon.
    const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
    for (int k = 1; k <= n; ++k) {
      PolygonBuffer.x[k] = GroundPoints.outlineX[k];
      PolygonBuffer.y[k] = GroundPoints.outlineY[k];
    }
    if (n >= 3) drawHatchedPolygon(n, structureColour, structureColour, kSolidFill);
  }

  const BearingWorkRecord& W = BearingWork;
  const float H = W.governingH, V = W.governingV;
  // The negated test also stops on a V that is not a number, so no arrow is drawn then.
  if (!(V > 0.0001f)) return;
  const float xs = W.loadX;
  // The arrow's tip lies on the base line at the load's x; its tail lies at the load's H and V
  // times the scale.
  const float ys = interpolateLinear(B.leftY, B.rightY, B.leftX, B.rightX, xs);
  const float xe = xs + H * scale;
  const float ye = ys + V * scale;
  std::string text = label(H) + "/" + label(V);
  if (text.size() > 30) text.resize(30);
  const float dx = (X2 - X1) / 80.0f;
  const int k = static_cast<int>(text.size());
  // The zero-filled 31-byte buffer keeps the at most 30 copied characters terminated.
  char buffer[31] = {};
  text.copy(buffer, 30);
  // The label width is estimated at two thirds of an 80th of the window width per character, and
  // the label ends at the arrow's tail.
  const float labelWidth = static_cast<float>(k) * dx / 1.5f;
  float labelX = xe - labelWidth;
  const float labelY = ye + dx * 0.5f;
  // The wall is drawn solid: a label on it could not be read, so it moves
  // beside the wall, ending half a step before the wall's leftmost point.
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  if (structureDrawn && n >= 3) {
    float left = GroundPoints.outlineX[1], right = left, low = GroundPoints.outlineY[1], high = low;
    for (int i = 2; i <= n; ++i) {
      left = std::min(left, GroundPoints.outlineX[i]), right = std::max(right, GroundPoints.outlineX[i]);
      low = std::min(low, GroundPoints.outlineY[i]), high = std::max(high, GroundPoints.outlineY[i]);
    }
    // Tests the label's box, one step high, against the wall outline's bounding box.
    const bool onWall = labelX < right && labelX + labelWidth > left && labelY < high && labelY + dx > low;
    if (onWall) labelX = left - labelWidth - dx * 0.5f;
  }
  drawTextAt(0, 0, labelX, labelY, kTextAtWorldPoint, buffer, k, loadColour, kTextSmall, kTextHorizontal);
  if (xs != xe || ys != ye) {
    movePenTo(xs, ys);
    drawLineTo(xe, ye, loadColour);
  }
  // The head sits at the tip (xs, ys). Its two barbs lie an eighth of the way back along the arrow
  // and a sixteenth of its length to each side. An arrow 3 long gets barbs 0.375 back and 0.1875
  // out.
  const float ddx = xe - xs, ddy = ye - ys;
  const float cx = xs + ddx / 8.0f, cy = ys + ddy / 8.0f;
  movePenTo(cx - ddy / 16.0f, cy + ddx / 16.0f);
  drawLineTo(xs, ys, loadColour);
  drawLineTo(cx + ddy / 16.0f, cy - ddx / 16.0f, loadColour);
}

void drawActiveWedge(const int& groundLineColour, const int& wedgeColour) {
  const BearingWorkRecord& W = BearingWork;
  const GroundCopy& f = W.failureGround;
  // The dashed failure ground line comes first, then the wedge sides from B to W and from W to A.
  const int n = std::clamp(f.count, 0, kFailureGroundCapacity);
  if (n >= 1) {
    movePenTo(f.x[1], f.y[1]);
    for (int i = 2; i <= n; ++i) drawDashedLine(f.x[i], f.y[i], 1, groundLineColour);
  }
  movePenTo(W.xB, W.yB);
  drawLineTo(W.xW, W.yW, wedgeColour);
  drawLineTo(W.xA, W.yA, wedgeColour);
}

void drawLogSpiralZone(const int& colour) {
  const BearingWorkRecord& W = BearingWork;
  const int m = std::clamp(W.spiralCount, 0, kSpiralPointCapacity);
  movePenTo(W.xW, W.yW);
  // Starts at W and continues from spiral point 2, then closes at A.
  for (int i = 2; i <= m; ++i) drawLineTo(W.spiralX[i], W.spiralY[i], colour);
  drawLineTo(W.xA, W.yA, colour);
}

void drawPassiveWedge(const int& colour) {
  const BearingWorkRecord& W = BearingWork;
  const int m = std::clamp(W.spiralCount, 0, kSpiralPointCapacity);
  // Without spiral points there is no end point to start from.
  if (m < 1) return;
  movePenTo(W.spiralX[m], W.spiralY[m]);
  drawLineTo(W.xP, W.yP, colour);
  drawLineTo(W.xA, W.yA, colour);
}

void drawBearingSystemPicture(const int& mode) {
  selectGraphicsWindow(kCalcViewWindow, 0);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  // Code 2 raises the top by a third of the model's height to make room for captions and loads.
  computeBearingPictureExtents(2, xmin, xmax, ymin, ymax);
  addPictureMargins(xmin, xmax, ymin, ymax, 8.0f, 4.0f);
  BearingWork.pictureLeft = xmin;
  BearingWork.pictureBottom = ymin;
  setWorldWindow(xmin, xmax, ymin, ymax);

  float X1 = WorldWindow.xmin, X2 = WorldWindow.xmax, Y1 = WorldWindow.ymin, Y2 = WorldWindow.ymax;
  const float dx = (X2 - X1) / 80.0f;
  float dy = (Y2 - Y1) / 40.0f;
  {
    // The window values are handed over as copies; the y axis stops a quarter of the height below
    // the top.
    float a = X1, b = X2, c = Y1, d = Y2, t = dy;
    drawAxes(kXAxis, a, b, c, d, dx, t, col(3));
  }
  {
    float a = X1, b = X2, c = Y1, d = Y2 - (Y2 - Y1) * 0.25f, t = dy;
    drawAxes(kYAxis, a, b, c, d, dx, t, col(3));
  }
  FixedText<kTextRecordLength> caption;
  caption.blank();
  int length = 0;
  readTextRecord(196, caption, length);
  drawTextAt(0, 0, X1 + dx * 0.5f, Y1 + dy, kTextAtWorldPoint, caption.c, kTextRecordLength, col(3), kTextNormal,
             kTextHorizontal);
  drawTextRecordAt(10, 20, 0.0f, 0.0f, 0, 1167, col(2), kTextLarge, kTextHorizontal);

  ProgramControl.currentSelection = -1;
  // The hooks may be unset; each is called only when present.
  if (wallViewHooks.drawLayerBoundaries) wallViewHooks.drawLayerBoundaries(col(2), col(3));
  if (wallViewHooks.drawGwLines) wallViewHooks.drawGwLines(col(5));
  drawBearingSystemSketch(mode, 3, col(7), col(3), col(6), col(2));
  gfx::flushGraphics();

  // For the second combination of a method with secondCombinationWithoutVariable, the variable
  // loads are hidden while the loads are drawn. The option word is restored right after.
  const int saved = CalcOptions.variableLoadsOn;
  if (chosenBearingMethod().secondCombinationWithoutVariable && saved == kYes && BearingWork.combination == 2)
    CalcOptions.variableLoadsOn = kNo;
  if (CalcOptions.lineLoadsOn == kYes && wallViewHooks.drawLoads) wallViewHooks.drawLoads(1, col(7), col(4));
  CalcOptions.variableLoadsOn = saved;

  const GroundCopy& s = BearingWork.substituteGround;
  if (BearingWork.substituteGroundOn == 1 && s.count >= 1) {
    // The count is capped at the capacity of the copied line.
    const int n = std::min(s.count, kFailureGroundCapacity);
    movePenTo(s.x[1], s.y[1]);
    for (int k = 2; k <= n; ++k) drawDashedLine(s.x[k], s.y[k], 1, col(6));
  }
  gfx::flushGraphics();
}

// Copies only the fields the pictures read; the rest of BearingWork stays as it was.
void loadCaseIntoWork(const BearingCaseRecord& r) {
  BearingWorkRecord& W = BearingWork;
  W.loadX = r.finalDesignX;
  W.loadY = r.finalDesignY;
  W.governingH = r.finalDesignH;
  W.governingV = r.finalDesignV;
  W.xA = r.baseLeftX;
  W.yA = r.baseLeftY;
  W.xB = r.baseRightX;
  W.yB = r.baseRightY;
  W.effectiveWidth = r.effectiveWidth;
  W.xW = r.xW;
  W.yW = r.yW;
  W.spiralCount = r.bodyCount;
  W.spiralX = r.bodyX;
  W.spiralY = r.bodyY;
  W.xP = r.xP;
  W.yP = r.yP;
  W.failureGround = r.failureGround;
  W.surchargeDepth = r.surchargeDepth;
}

void drawSurchargeBand(int colour, float minStep) {
  constexpr int kBandStrokes = 30;
  const BearingWorkRecord& W = BearingWork;
  const float h = W.surchargeDepth;
  movePenTo(W.xP, W.yP);
  drawLineTo(W.xP, W.yP + h, colour);
  drawLineTo(W.xA, W.yA + h, colour);
  drawLineTo(W.xA, W.yA, colour);
  // A minStep larger than a 30th of the span leaves fewer strokes, since strokes reaching A are
  // skipped. With P at x 0, A at x 3 and minStep 0.25, strokes fall at 0.25 to 2.75; the twelfth
  // lands on A and is skipped.
  const float step = std::max((W.xA - W.xP) / static_cast<float>(kBandStrokes), minStep);
  // A step of 0 or less, or not a number, draws only the outline.
  if (!(step > 0.0f)) return;
  for (int i = 1; i <= kBandStrokes; ++i) {
    const float x = W.xP + static_cast<float>(i) * step;
    if (!(x < W.xA)) continue;
    const float y = interpolateLinear(W.yP, W.yA, W.xP, W.xA, x);
    movePenTo(x, y);
    drawLineTo(x, y + h, colour);
  }
}
