/*
 * Draws the polylines of the input views: the groundwater line as a numbered dashed polyline, each
 * soil layer as a filled polygon between two consecutive boundaries with the boundary lines and
 * the layer names, and a dot at one outline point. Boundary points lie in flat arrays, boundary b
 * in a row of pointCapacity slots addressed 1-based by k, which Boundaries wraps.
 * drawLayerBoundaries copies SoilLayers into static arrays of that layout and hands them to
 * drawLayerPolygons. ProgramControl's selections choose the polyline or boundary drawn again in
 * colour 12 with its point numbers.
 */
#include "views/input_polylines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "draw/layer_colours.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "model/records/records.h"

namespace {

constexpr int kSelectedColour = 12;
constexpr int kLayerNameColour = 15;

// i as a 2-digit integer followed by a NUL, at the world point.
void drawPointNumber(int i, float x, float y, int colour, int sizeClass) {
  // Only the first two characters of the written number are kept, with a closing NUL, as the
  // three-character text drawTextAt receives.
  const std::string s = ftn::writeI(i, 2);
  char text[3] = {s[0], s[1], '\0'};
  drawTextAt(0, 0, x, y, kTextAtWorldPoint, text, 3, colour, sizeClass, kTextHorizontal);
}

// The boundary store handed to drawLayerPolygons: boundary b, point k.
struct Boundaries {
  int pointCapacity;
  const int* counts;
  const float* x;
  const float* y;
  // The clamp keeps X and Y inside boundary b's row even when a stored count is negative or too
  // large.
  int count(int b) const { return std::clamp(counts[b], 0, pointCapacity); }
  // Point k of boundary b: with a capacity of 50, boundary 2 and k = 1 give index 100.
  float X(int b, int k) const { return x[b * pointCapacity + k - 1]; }
  float Y(int b, int k) const { return y[b * pointCapacity + k - 1]; }
};

// y of boundary b at x on the segment whose x range holds x; yLast stays
// when the boundary does not reach x.
void inputPolylinesBoundaryHeightAt(const Boundaries& B, int b, float x, float& yLast) {
  const int n = B.count(b);
  for (int k = 2; k <= n; ++k) {
    const float xa = B.X(b, k - 1), xb = B.X(b, k);
    if (xa <= x && x <= xb) {
      // Linear interpolation; a vertical segment gives its first point's y. The first segment
      // whose x range holds x answers, so at a shared vertex the earlier segment decides.
      yLast = xb == xa ? B.Y(b, k - 1) : B.Y(b, k - 1) + (B.Y(b, k) - B.Y(b, k - 1)) / (xb - xa) * (x - xa);
      return;
    }
  }
}

// The name of layer i at the middle of the scan positions where it has
// thickness.
void drawLayerName(const Boundaries& B, int i, const char* name, int nameLength) {
  const int n0 = B.count(0);
  if (n0 < 1 || B.count(i) < 2) return;
  const float x0 = B.X(0, 1);
  const float range = B.X(0, n0) - x0;
  if (!(range > 0.0f) || !std::isfinite(range)) return;  // a ground line without extent has no scan
  // The scan steps by a hundredth of the ground line's x range: a 20 m range gives 0.2 m steps and
  // about 101 positions from x0, the truncating cast possibly dropping the last.
  const float s = range / 100.0f;
  if (!(s > 0.0f)) return;  // an extent so small that its hundredth is no step
  const float span = range + s;
  if (!std::isfinite(span)) return;  // an extent at the float maximum: its last step overflows
  const int positions = static_cast<int>(span / s);
  float sumX = 0.0f, sumY = 0.0f, yTop = 0.0f, yBottom = 0.0f;
  int count = 0;
  // Only the first run of positions with thickness counts: the loop stops at the first thin
  // position after it. Each thick position adds x twice and both heights, so the label sits at the
  // mean of those positions' midpoints. A boundary that does not reach x keeps its height from the
  // previous position.
  for (int j = 0; j < positions; ++j) {
    const float x = x0 + static_cast<float>(j) * s;
    inputPolylinesBoundaryHeightAt(B, i - 1, x, yTop);
    inputPolylinesBoundaryHeightAt(B, i, x, yBottom);
    if (std::fabs(yTop - yBottom) >= 0.001f) {
      sumX = sumX + 2.0f * x;
      sumY = sumY + yTop + yBottom;
      count += 2;
    } else if (count > 0) {
      break;
    }
  }
  if (count == 0) return;
  // The name need not end in a NUL; exactly nameLength characters are taken.
  std::string text(name, static_cast<size_t>(nameLength));
  drawTextAt(0, 0, sumX / static_cast<float>(count), sumY / static_cast<float>(count), kTextAtWorldPoint,
             text.data(), nameLength, kLayerNameColour, kTextSmall, kTextHorizontal);
}

void drawBoundaryLine(const Boundaries& B, int b, int colour) {
  const int n = B.count(b);
  if (n < 1) return;
  movePenTo(B.X(b, 1), B.Y(b, 1));
  for (int k = 1; k <= n; ++k) drawLineTo(B.X(b, k), B.Y(b, k), colour);
}

}  // namespace

void drawNumberedPolyline(const int& colour, const int& number, const int& capacity, const int& count,
                          const float* x, const float* y) {
  const int selected = ProgramControl.currentSubSelection;
  // The highlight needs a positive sub-selection equal to this polyline's number.
  const int c = (selected > 0 && selected == number) ? kSelectedColour : colour;
  const int n = std::clamp(count, 0, std::max(capacity, 0));
  for (int i = 2; i <= n; ++i) {
    // These arrays are 0-based: point i sits at index i - 1.
    movePenTo(x[i - 2], y[i - 2]);
    drawDashedLine(x[i - 1], y[i - 1], 1, c);
  }
  // Any sub-selection of 1 or more numbers the points, even when another polyline is the selected
  // one.
  if (selected >= 1)
    for (int i = 1; i <= n; ++i) drawPointNumber(i, x[i - 1], y[i - 1], c, kTextNormal);
}

void drawGwLines(const int& colour) {
  if (CalcOptions.groundwaterOn == kNo) return;
  drawNumberedPolyline(colour, kGroundwaterLineNumber, kWaterPoints, WaterLines.gwPointCount, WaterLines.gwX.data(),
                       WaterLines.gwY.data());
}

void drawLayerPolygons(const int& boundaryColour, const int& labelColour, const int& layerCapacity,
                       const int& pointCapacity, const int& layerCount, const int* counts, const float* x,
                       const float* y, const float* phi, const float* c, const char* names, const int& nameLength) {
  const int layers = std::clamp(layerCount, 0, layerCapacity);
  const Boundaries B{pointCapacity, counts, x, y};
  defineLayerColours(layers, phi, c);

  const int fillMode = ProgramControl.unitTable.colourOutput;
  if (fillMode == 1 || fillMode == 2) {
    for (int i = 1; i <= layers; ++i) {
      const int top = B.count(i - 1), bottom = B.count(i);
      if (top + bottom < 3 || top + bottom > kPolygonBufferCapacity) continue;
      int m = 0;
      // The top boundary runs forward and the bottom one backwards, so the points form one closed
      // ring in the 1-based PolygonBuffer; a layer with fewer than 3 points, or more than the
      // buffer holds, gets no fill.
      for (int k = 1; k <= top; ++k) ++m, PolygonBuffer.x[m] = B.X(i - 1, k), PolygonBuffer.y[m] = B.Y(i - 1, k);
      for (int k = bottom; k >= 1; --k) ++m, PolygonBuffer.x[m] = B.X(i, k), PolygonBuffer.y[m] = B.Y(i, k);
      drawHatchedPolygon(m, -1, (fillMode == 1 ? 20 : 60) + i, kSolidFill);
    }
  }
  // The boundaries come after the fills so that no fill covers them.
  for (int b = 0; b <= layers; ++b) drawBoundaryLine(B, b, boundaryColour);

  const int selected = ProgramControl.currentSelection;
  // Selection 0 is the ground line; a negative selection highlights nothing.
  if (selected >= 0 && selected <= layers) {
    drawBoundaryLine(B, selected, kSelectedColour);
    for (int k = 1; k <= B.count(selected); ++k)
      drawPointNumber(k, B.X(selected, k), B.Y(selected, k), labelColour, kTextSmall);
  }
  // Layer i's name starts at i * nameLength; slot 0 holds the ground line's name and is never
  // drawn.
  if (labelColour != 0)
    for (int i = 1; i <= layers; ++i) drawLayerName(B, i, names + static_cast<size_t>(i) * nameLength, nameLength);
}

void drawLayerBoundaries(const int& boundaryColour, const int& labelColour) {
  // Scratch off the stack, filled and used within this call.
  static int counts[kLayerCapacity + 1];
  // Every slot up to capacity is refilled on each call, so nothing from an earlier call carries
  // over.
  static float x[(kLayerCapacity + 1) * kPolylinePoints], y[(kLayerCapacity + 1) * kPolylinePoints];
  static float phi[kLayerCapacity], c[kLayerCapacity];
  static char names[(kLayerCapacity + 1) * 80];
  const int layers = std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int b = 0; b <= kLayerCapacity; ++b) {
    counts[b] = std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints);
    for (int k = 1; k <= kPolylinePoints; ++k) {
      x[b * kPolylinePoints + k - 1] = SoilLayers.boundaryX(b, k);
      y[b * kPolylinePoints + k - 1] = SoilLayers.boundaryY(b, k);
    }
    std::memcpy(names + b * 80, SoilLayers.layerName[b].c, 80);
  }
  for (int i = 1; i <= kLayerCapacity; ++i) {
    phi[i - 1] = SoilLayers.parameters(i, kSoilPhi);
    c[i - 1] = SoilLayers.parameters(i, kSoilC);
  }
  drawLayerPolygons(boundaryColour, labelColour, kLayerCapacity, kPolylinePoints, layers, counts, x, y, phi, c, names,
                    80);
}

void drawOutlinePointMarker(const int& colour) {
  const int first = WallModel.firstWallPoint;
  // The point before the first wall point must be an outline index from 1 to capacity, and the
  // outline must reach the first wall point.
  if (WallModel.outlineCount < first || first < 2 || first - 1 > kOutlineCapacity) return;
  // The radius is the world width of two pixels measured from the frame's left edge.
  const float r = mapPixelToWorldX(ProgramControl.frameX + 2) - mapPixelToWorldX(ProgramControl.frameX);
  const float x = GroundPoints.outlineX[first - 1], y = GroundPoints.outlineY[first - 1];
  drawCircle(x, y, r, colour, colour, kSolidFill);
  drawPointNumber(1, x, y, colour, kTextNormal);
}
