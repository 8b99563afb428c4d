/*
 * Draws the wall figure from the outline points in GroundPoints. drawWall outlines the element
 * rows, or a noise barrier's panel with its joints, and then fills the foundation between the
 * points above its two base ends. drawBaseResultantAndCentreGrid adds the foundation load's arrow
 * and the rectangle of slip-circle centres. Both draw through the shared pen, so each run of lines
 * starts with movePenTo. Outline indices start at 1 and are checked against the clamped outline
 * count before use.
 */
#include "views/wall_drawing.h"

#include <algorithm>
#include <cmath>

#include "bearing/records/bearing_records.h"
#include "draw/pen.h"
#include "draw/world_window.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/ties.h"
#include "model/messages/messages.h"
#include "model/records/records.h"

namespace {
constexpr int kMostDrawnGridDivisions = 1000;  // the calculation page's entries take no more
float wallDrawingOx(int k) { return GroundPoints.outlineX[k]; }
float wallDrawingOy(int k) { return GroundPoints.outlineY[k]; }
}  // namespace

void drawWall(const int& colour, const int& mode) {
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  const int first = WallModel.firstWallPoint;
  const int last = WallModel.lastWallPoint;
  if (WallModel.wallType != kWallTypeNoise) {
    const int rows = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
    for (int k = 1; k <= rows; ++k) {
      // Row k takes two points from each end of the outline: with n 20, k 1 uses 1, 2, 19, 20 and
      // k 2 uses 3, 4, 17, 18; the first row whose points fall out of range ends the loop.
      const int p[4] = {2 * k - 1, 2 * k, n - 2 * k + 1, n - 2 * k + 2};
      bool inside = true;
      for (int q : p) inside = inside && q >= 1 && q <= n;
      if (!inside) break;
      // Rows are numbered from the far end, so with 5 rows k 1 is row 5; the selection and
      // double-row tests use this number.
      const int r = rows - k + 1;
      // Mode 3 draws every row in colour 15; otherwise only the selected row takes colour 4.
      const int c = mode == 3 ? 15 : (r == ProgramControl.currentSelection ? 4 : colour);
      movePenTo(wallDrawingOx(p[0]), wallDrawingOy(p[0]));
      for (int i = 1; i < 4; ++i) drawLineTo(wallDrawingOx(p[i]), wallDrawingOy(p[i]), c);
      drawLineTo(wallDrawingOx(p[0]), wallDrawingOy(p[0]), c);
      // A double element row gets one more line joining the midpoints of its two sides.
      if (r <= WallModel.doubleElementRows) {
        movePenTo((wallDrawingOx(p[1]) + wallDrawingOx(p[2])) / 2.0f, (wallDrawingOy(p[1]) + wallDrawingOy(p[2])) / 2.0f);
        drawLineTo((wallDrawingOx(p[0]) + wallDrawingOx(p[3])) / 2.0f, (wallDrawingOy(p[0]) + wallDrawingOy(p[3])) / 2.0f, c);
      }
    }
  } else if (first >= 1 && first <= n) {
    const int e = std::clamp(WallModel.selectedElement, 1, kCatalogueCapacity);
    const float B = ElementCatalogue.elementWidth[e] / 100.0f;
    const float H = ElementCatalogue.elementHeight[e] / 100.0f;
    // The panel is B wide, with its edges at x1 and x1 - B; catalogue sizes and the offset are
    // divided by 100 before use.
    const float x1 = wallDrawingOx(first) - WallElements.elementOffset / 100.0f + B / 2.0f;
    const float x2 = x1 - B;
    const float height = WallElements.wallHeight;
    // Joints of the panel at every element height; a height that is not finite
    // or absurd against the element (a damaged task) draws none.
    constexpr float kMostJointsDrawn = 1000.0f;
    // The +0.5 rounds to the nearest count of element heights: height 3 and H 0.5 give 6.5, so 6
    // rows and 5 joints.
    const float rows = H > 0.0f ? height / H + 0.5f : 0.0f;
    const int joints = std::isfinite(rows) && rows >= 1.0f && rows <= kMostJointsDrawn ? static_cast<int>(rows) - 1 : 0;
    float y = wallDrawingOy(first) + WallElements.foundationHeight / 100.0f;
    for (int j = 1; j <= joints; ++j) {
      y += H;
      movePenTo(x1, y);
      drawLineTo(x2, y, colour);
    }
    // The panel's frame runs from referenceY up by the full wall height, independent of the
    // joints' start level.
    const float yr = WallElements.referenceY;
    movePenTo(x1, yr);
    drawLineTo(x1, yr + height, colour);
    drawLineTo(x2, yr + height, colour);
    drawLineTo(x2, yr, colour);
  }

  // The foundation between the points above its two base ends.
  if (first < 1 || first > n || last < 1 || last > n) return;
  const float h = WallElements.foundationHeight / 100.0f;
  auto above = [&](int k, int base) {
    return ties::samePoint(wallDrawingOx(k), wallDrawingOy(k), wallDrawingOx(base), wallDrawingOy(base) + h);
  };
  // Each search takes the outermost outline point lying h above its base end, scanning inward from
  // its end of the outline.
  int front = first - 1;
  for (int k = 1; k <= first; ++k)
    if (above(k, first)) {
      front = k;
      break;
    }
  int back = last + 1;
  for (int k = n; k >= last; --k)
    if (above(k, last)) {
      back = k;
      break;
    }
  // The polygon must lie within the outline with its front end not after its back end.
  if (front < 1 || back > n || back < front) return;
  const int count = back - front + 1;
  if (count > kPolygonBufferCapacity) return;
  for (int k = front; k <= back; ++k) {
    // PolygonBuffer is filled from index 1; count was checked against its capacity just above.
    PolygonBuffer.x[k - front + 1] = wallDrawingOx(k);
    PolygonBuffer.y[k - front + 1] = wallDrawingOy(k);
  }
  // Mode 0 leaves the foundation unfilled, 2 hatches it with style 3, and 3 fills it solid with
  // the outline in colour 15; any other mode fills it solid.
  switch (mode) {
    case 0:
      drawHatchedPolygon(count, colour, colour, kNoFill);
      break;
    case 2:
      drawHatchedPolygon(count, colour, colour, 3);
      break;
    case 3:
      drawHatchedPolygon(count, 15, colour, kSolidFill);
      break;
    default:
      drawHatchedPolygon(count, colour, colour, kSolidFill);
      break;
  }
}

void drawBaseResultantAndCentreGrid(const int& colour, const int& mode) {
  const float H = FoundationLoad.resultantH, V = FoundationLoad.resultantV;
  if (mode != 2 && CalcOptions.switch10 != kYes && (H != 0.0f || V != 0.0f)) {
    // f scales the arrow to a quarter of the window's height whatever the load's size: H 30 and V
    // 40 give a resultant of 50, so on a window 10 high f is 0.05 and the arrow 2.5 long.
    const float f = (WorldWindow.ymax - WorldWindow.ymin) * 0.25f / std::sqrt(H * H + V * V);
    const float x0 = FoundationLoad.resultantX;
    const int first = std::max(WallModel.firstWallPoint, 1);
    const int last = std::min(WallModel.lastWallPoint, kOutlineCapacity);
    int seg = 0;
    // The base segment holding x0 is the first one whose x falls from point i to point i + 1
    // across it.
    for (int i = first; i <= last - 1; ++i)
      if (wallDrawingOx(i) >= x0 && x0 >= wallDrawingOx(i + 1)) {
        seg = i;
        break;
      }
    if (seg == 0) {
      // The load is not one on the base (the record holds a joint's load
      // after the checks of the joints above it): the arrow is left out,
      // with the warning, and the grid is drawn as without it.
      reportMessage(kMsgBaseArrowLeftOut);
    } else {
      const float y0 =
          interpolateLinear(wallDrawingOy(seg), wallDrawingOy(seg + 1), wallDrawingOx(seg), wallDrawingOx(seg + 1), x0);
      const float tx = x0 + H * f, ty = y0 + V * f;
      movePenTo(x0, y0);
      drawLineTo(tx, ty, colour);
      const float dx = tx - x0, dy = ty - y0;
      movePenTo(x0, y0);
      // The two barbs start at the base point and reach a fifth of the shaft along it, a tenth of
      // its length to either side, so the head sits on the base.
      drawLineTo(x0 + dx / 5.0f - dy / 10.0f, y0 + dy / 5.0f + dx / 10.0f, colour);
      movePenTo(x0, y0);
      drawLineTo(x0 + dx / 5.0f + dy / 10.0f, y0 + dy / 5.0f - dx / 10.0f, colour);
    }
  }
  if (CalcOptions.slopeCheckOn == kNo || CalcOptions.centreDefinition == kSlipCentresSearch) return;
  const CalcParametersRecord& P = CalcParameters;
  // Corners 1 and 3 are taken as opposite corners of the grid's frame.
  const float left = P.gridCornerX[1], right = P.gridCornerX[3];
  const float bottom = P.gridCornerY[1], top = P.gridCornerY[3];
  movePenTo(left, bottom);
  drawLineTo(right, bottom, colour);
  drawLineTo(right, top, colour);
  drawLineTo(left, top, colour);
  drawLineTo(left, bottom, colour);
  // More divisions than the calculation page takes (a damaged task; the input
  // check refuses them) would draw for hours: the frame alone then.
  if (P.gridDivisionsX > kMostDrawnGridDivisions || P.gridDivisionsY > kMostDrawnGridDivisions) return;
  for (int i = 1; i <= P.gridDivisionsX; ++i) {
    // The divisions are interior lines: 4 divisions over a width of 10 put lines at 2, 4, 6 and 8
    // from the left edge.
    const float x = left + static_cast<float>(i) * (right - left) / static_cast<float>(P.gridDivisionsX + 1);
    movePenTo(x, bottom);
    drawLineTo(x, top, colour);
  }
  for (int j = 1; j <= P.gridDivisionsY; ++j) {
    const float y = bottom + static_cast<float>(j) * (top - bottom) / static_cast<float>(P.gridDivisionsY + 1);
    movePenTo(left, y);
    drawLineTo(right, y, colour);
  }
}
