/*
 * Draws the report wall figure's dimension lines, angle marks and layer names into the current
 * world window. drawWallDimensions derives the wall's key heights and widths in metres (widths are
 * stored in cm and divided by 100) from the outline points and WallElements, and places the
 * dimension lines in a column right of the wall. It then calls the private helpers for the
 * inclination marks, the layer names and the ground slope. Every outline index is checked through
 * hasPoint before use. Boundary heights come from boundaryAt, which interpolates within the first
 * non-vertical segment that holds x.
 */
#include "views/wall_dimensions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "draw/load_symbols.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "model/geometry/angle_units.h"
#include "model/geometry/interpolate_linear.h"
#include "model/records/records.h"
#include "views/label_room.h"

namespace {

constexpr int kDimensionText = 40;
constexpr int kNameLength = 80;
constexpr float kSmallestDimension = 0.0005f;  // m; below it F6.3 shows 0,000

int outlineCount() { return std::clamp(WallModel.outlineCount, 0, kOutlineCapacity); }
// Guards every outline index so that a missing point skips its mark instead of reading outside the
// outline.
bool hasPoint(int k) { return k >= 1 && k <= outlineCount(); }
float X(int k) { return GroundPoints.outlineX[k]; }
float Y(int k) { return GroundPoints.outlineY[k]; }

// A dimension line with its value in m; a dimension that would read 0,000
// is left out.
void dimension(int kind, float x1, float y1, float x2, float y2, float level, int colour, float value) {
  // The negated test also rejects NaN. Example: 0.0004 is skipped and 0.0005 is drawn.
  if (!(std::fabs(value) >= kSmallestDimension)) return;
  char text[kDimensionText];
  std::memset(text, ' ', sizeof text);
  // F6.3 plus " (m)" fits the 40-character buffer; the rest stays blank after the NUL.
  const std::string v = ftn::writeF(value, 6, 3) + " (m)";
  std::memcpy(text, v.data(), v.size());
  text[v.size()] = '\0';
  drawDimensionLine(kind, x1, y1, x2, y2, level, colour, text, kDimensionText);
}

// Height of boundary b at x in the segment that holds x; false when none does.
bool boundaryAt(int b, float x, float& y, int& segment) {
  // Vertical segments are skipped, so interpolation never divides by zero. The segment returned is
  // the index of the right-hand end point.
  const int m = std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints);
  for (int j = 2; j <= m; ++j) {
    const float xa = SoilLayers.boundaryX(b, j - 1), xb = SoilLayers.boundaryX(b, j);
    if (xa <= x && x <= xb && xa != xb) {
      y = interpolateLinear(SoilLayers.boundaryY(b, j - 1), SoilLayers.boundaryY(b, j), xa, xb, x);
      segment = j;
      return true;
    }
  }
  return false;
}

// The inclination marks of wall type 2: per section a reference line along
// the inclined face and the angle arc.
void drawInclinationMarks(float B1, float c, float s) {
  const int sections = std::clamp(WallModel.inclinationSectionCount, 0, kInclinationSectionCapacity);
  if (WallModel.wallType != kWallTypeLomavera || sections < 1) return;
  const int F = WallModel.firstWallPoint, E = WallModel.lastWallPoint, M = outlineCount();
  const bool doubled = WallModel.doubleElementRows > 0;
  const bool back = WallModel.inclinationFace == kInclinationBack;
  auto z = [](int i) { return WallElements.sectionElevation[i]; };
  for (int i = 1; i <= sections; ++i) {
    int P = 0, Q = 0;
    // Back face: P is the first point at or above z(i), searched downward in steps of two from
    // F−2. Q is two before the first point below z(i+1), searched upward from 2. If point 2 itself
    // is below z(i+1), Q becomes 0 and the section is skipped.
    if (back) {
      if (sections == 1) {
        Q = 2, P = F - 2;
      } else {
        if (i == 1) {
          P = F - 2;
        } else {
          for (int k = F - 2; k >= 1 && P == 0; k -= 2)
            if (hasPoint(k) && Y(k) >= z(i)) P = k;
        }
        if (i == sections) {
          Q = 2;
        } else {
          for (int k = 2; k <= F - 2 && Q == 0; k += 2)
            if (hasPoint(k) && Y(k) < z(i + 1)) Q = k - 2;
        }
      }
    } else {
      // Front face: P is two before the first point above z(i), searched upward from E+3. Q is the
      // first point at or below z(i+1), searched downward from M.
      if (sections == 1) {
        Q = M, P = E + 3;
      } else {
        if (i == 1) {
          P = E + 3;
        } else {
          for (int k = E + 3; k <= M && P == 0; k += 2)
            if (hasPoint(k) && Y(k) > z(i)) P = k - 2;
        }
        if (i == sections) {
          Q = M;
        } else {
          for (int k = M; k >= E + 3 && Q == 0; k -= 2)
            if (hasPoint(k) && Y(k) <= z(i + 1)) Q = k;
        }
      }
    }
    if (!hasPoint(P) || !hasPoint(Q)) continue;  // no face point qualifies
    float px = X(P), py = Y(P);
    // With one section and double rows, the line's end is moved by the first row's width along the
    // foundation-top inclination.
    if (sections == 1 && doubled) px -= B1 * c, py += B1 * s;
    movePenTo(X(Q), Y(Q));
    drawLineTo(px, py, 0);
    const float angle = -degreesToRadians(WallElements.sectionAngle[i]);
    if (back)
      drawAngleArc(X(Q), Y(Q), angle, -4, 1.0f);
    else
      drawAngleArc(px, py, angle, -3, 1.0f);
  }
}

// The layer names at three x beside the wall; a layer named in the first two
// passes is not named again in the third. A name stands above the labels of
// the x axis and, where its middle height would put it on a boundary or the
// wall outline, at the nearest height in its layer that is clear of them.
void drawLayerNames(float xFront, float xBack, float xMiddle, int colour) {
  const int n = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  // Names stay above the band of the x-axis labels; a layer wholly below it is skipped.
  const float wy1 = std::max(WorldWindow.ymin, axisLabelBandTop());
  bool named[kLayerCapacity + 1] = {};
  const float passes[3] = {xFront, xBack, xMiddle};
  for (int pass = 0; pass < 3; ++pass) {
    const float x = passes[pass];
    for (int i = 1; i <= n; ++i) {
      if (pass == 2 && named[i]) continue;
      float upper = 0.0f, lower = 0.0f;
      int segment = 0;
      // Layer i lies between boundary i−1 above and boundary i below; both must cover x.
      if (!boundaryAt(i - 1, x, upper, segment) || !boundaryAt(i, x, lower, segment)) continue;
      if (upper - lower < 0.01f || upper < wy1) continue;
      char name[kNameLength];
      std::memcpy(name, SoilLayers.layerName[i].c, kNameLength);
      const float floor = std::max(lower, wy1);
      float width = 0.0f, height = 0.0f;
      textBoxInWorld(kTextNormal, SoilLayers.layerName[i].trimmedLength(), width, height);
      const float y = clearLabelHeight(x, (upper + floor) / 2.0f, floor, upper, width, height);
      drawTextAt(0, 0, x, y, kTextAtWorldPoint, name, kNameLength, colour, kTextNormal, kTextHorizontal);
      // Layers named in the front or back pass are not repeated by the middle pass.
      if (pass < 2) named[i] = true;
    }
  }
}

// The ground slope in front of the wall: a patterned line and its angle.
void drawGroundSlope(float xE, float bf, int colour) {
  if (SoilLayers.boundaryPointCount[0] < 2) return;
  // Example: xE 10 and bf 2 give xa 6 and xb 7.4. xb is then capped at the end of xa's segment, so
  // the line stays on one segment.
  const float xa = std::max({xE - 2.0f * bf, WorldWindow.xmin, SoilLayers.boundaryX(0, 1)});
  float xb = xE - 1.3f * bf;
  float ya = 0.0f, yb = 0.0f;
  int sa = 0, sb = 0;
  if (!boundaryAt(0, xa, ya, sa)) return;
  xb = std::min(xb, SoilLayers.boundaryX(0, sa));
  if (!boundaryAt(0, xb, yb, sb)) return;
  drawPatternedLine(xa, ya, xb, yb, colour);
  const float dx = SoilLayers.boundaryX(0, sb) - SoilLayers.boundaryX(0, sb - 1);
  const float dy = SoilLayers.boundaryY(0, sb) - SoilLayers.boundaryY(0, sb - 1);
  // dx is nonzero, because boundaryAt never returns a vertical segment.
  const float gamma = std::atan(dy / dx);
  if (gamma != 0.0f) drawAngleArc(xb, yb, gamma, 2, 1.0f);
}

}  // namespace

void drawWallDimensions(const int& dimensionColour, const int& nameColour) {
  const int F = WallModel.firstWallPoint, E = WallModel.lastWallPoint;
  if (!hasPoint(1) || !hasPoint(F) || !hasPoint(E)) return;
  WallElementsRecord& w = WallElements;
  const float xr = w.referenceX, yr = w.referenceY;
  const int type = WallModel.wallType;
  // Types 1 and 2 dimension the outline's first point over the reference
  // point; the task's wall height (the outline builder's) is left as it is.
  const float H = type != kWallTypeNoise ? Y(1) - yr : w.wallHeight;
  const float hf = w.foundationHeight / 100.0f, bf = w.foundationWidth / 100.0f;
  const int rows = std::clamp(WallModel.elementRowCount, 0, kElementRowCapacity);
  // B1 is the width of row 1 and Bt that of the last row, both in m; with no rows both are 0.
  const float B1 = rows >= 1 ? w.elementRows(1, kRowWidth) / 100.0f : 0.0f;
  const float Bt = rows >= 1 ? w.elementRows(rows, kRowWidth) / 100.0f : 0.0f;
  const float alpha = degreesToRadians(w.foundationTopInclination), beta = degreesToRadians(w.foundationBaseInclination);
  const float c = std::cos(alpha), s = std::sin(alpha);
  const int N = WallModel.doubleElementRows;
  const int e = WallModel.selectedElement;
  const bool element = e >= 1 && e <= kCatalogueCapacity;
  float tx = X(1), ty = Y(1);
  // Wall type 3 takes its top from the catalogue element: half its width (cm/200) right of the
  // reference point less the offset, at the wall height.
  if (type == kWallTypeNoise) {
    if (!element) return;
    tx = ElementCatalogue.elementWidth[e] / 200.0f + xr - w.elementOffset / 100.0f;
    ty = H + yr;
  }
  const float wx1 = WorldWindow.xmin, wx2 = WorldWindow.xmax;
  const float xc = X(F) + hf * s;
  const float xm = std::max(tx, xc);
  // The dimension column sits a quarter of the window's room right of point 1 beyond the wall.
  // Example: 8 m of room puts it 2 m out; xv is a further bf/8 left of it.
  const float xd = xm + (wx2 - X(1)) / 4.0f;
  const float xv = xd - w.foundationWidth / 800.0f;
  const float y84 = Y(F) + hf * c;
  const float x88 = tx - Bt * c;
  const float x70 = X(E) + hf * s;
  const float y68 = ty + hf / 2.0f;
  const float y64 = Y(F) - hf / 2.0f;
  const float y60 = H / 6.0f + hf * c + Y(E);
  const int col = dimensionColour;

  // The height chain runs from the wall top to the foundation top, then on down to the foundation
  // base at point E.
  dimension(3, xv, ty, xv, y84, xd, col, H);
  dimension(3, xv, y84, xv, Y(E), xd, col, hf * c);
  dimension(1, X(E), y64, X(F), y64, y64, col, bf * c);
  dimension(2, x88, y68, tx, y68, y68, col, Bt * c);
  // The foundation widths and the gap between the first row and the foundation's front edge need
  // point F−1. Horizontal values are scaled by cos(alpha).
  if (hasPoint(F - 1)) {
    const float x80 = X(F - 1) - (B1 / 2.0f + w.elementOffset / 100.0f) * c;
    dimension(-2, x70, y60, x80, y60, y60, col, (x80 - x70) * c);
    if (type == kWallTypeLomavera) dimension(1, x80, y68, x88, y68, y68, col, (x88 - x80) * c);
  }
  if (N > 0 && element) {
    // The total height of the N double rows is stacked above the foundation top, in a column 3 %
    // of the window width right of xd.
    const float value = ElementCatalogue.elementHeight[e] / 100.0f * static_cast<float>(N) * c;
    const float x7 = xd + 3.0f * (wx2 - wx1) / 100.0f;
    dimension(3, x7, Y(F) + hf + value, x7, Y(F) + hf, x7, col, value);
  }

  drawInclinationMarks(B1, c, s);
  // The foundation-top inclination is drawn as a horizontal reference line from point E+1 to above
  // point E, with the angle arc there.
  if (alpha > 0.0f && hasPoint(E + 1)) {
    movePenTo(X(E + 1), Y(E + 1));
    drawLineTo(X(E), Y(E + 1), 0);
    drawAngleArc(X(E), Y(E + 1), -alpha, -1, -1.0f);
  }
  if (beta > 0.0f) drawAngleArc(X(E), Y(E), -beta, -1, -1.0f);
  // The three name positions are one foundation width in front of the wall, half a width behind
  // it, and midway between points F and E.
  drawLayerNames(X(E) - bf, X(F) + bf / 2.0f, (X(F) + X(E)) / 2.0f, nameColour);
  drawGroundSlope(X(E), bf, nameColour);
}
