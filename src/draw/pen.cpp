/*
 * Turns world-coordinate drawing calls into gfx device calls. Each point goes through the world
 * window's mapping and the drawing colour is applied. The pen position kept in WorldWindow is then
 * updated, so a following drawLineTo starts where the last call ended. Filled shapes go through
 * PolygonBuffer: drawHatchedPolygon maps its points 1..n to device units, fills them solid or with
 * a hatch style it defines on the spot, and then strokes the outline.
 */
#include "draw/pen.h"

#include <algorithm>
#include <cmath>

#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/clamped_int.h"

PolygonBufferRecord PolygonBuffer;

namespace {
constexpr float kCirclePi = 3.14159274f;
constexpr int kBrokenLineHatch = 32;
constexpr int kHatchStyle = 32;
}  // namespace

void movePenTo(const float& x, const float& y) {
  WorldWindow.penX = x;
  WorldWindow.penY = y;
}

void drawLineTo(const float& x, const float& y, const int& c) {
  // Both ends are mapped before movePenTo below overwrites the pen, because the start of the line
  // is read from it.
  const float px = mapWorldToOutputX(WorldWindow.penX);
  const float py = mapWorldToOutputY(WorldWindow.penY);
  const float qx = mapWorldToOutputX(x);
  const float qy = mapWorldToOutputY(y);
  applyDrawingColour(c, kLineColourUse);
  gfx::moveTo2D(px, py);
  gfx::drawLineTo2D(qx, qy);
  movePenTo(x, y);
}

void drawDashedLine(const float& x, const float& y, const int& style, const int& c) {
  const float oldX = WorldWindow.penX;
  const float oldY = WorldWindow.penY;
  const float newX = x, newY = y;
  movePenTo(newX, newY);
  if (newX == oldX && newY == oldY) return;
  const float px = mapWorldToOutputX(oldX);
  const float py = mapWorldToOutputY(oldY);
  const float qx = mapWorldToOutputX(newX);
  const float qy = mapWorldToOutputY(newY);
  applyDrawingColour(c, kLineColourUse);
  gfx::setBrokenLine(style == 1 || style == 2 ? style : 0);
  gfx::moveTo2D(px, py);
  gfx::drawLineTo2D(qx, qy);
  gfx::setBrokenLine(0);
}

void drawPatternedLine(const float& x1, const float& y1, const float& x2, const float& y2, const int& c) {
  // h is the stroke spacing: the larger of 1/100 of the window width and five pixels, capped at a
  // tenth of the line's x run. For example, a window 100 wide and a run of 50 give h 1 and 50
  // strokes, while a short run still gets about ten.
  const float w5 = mapPixelToWorldX(5) - mapPixelToWorldX(0);
  const float h = std::min(std::max((WorldWindow.xmax - WorldWindow.xmin) / 100.0f, w5), (x2 - x1) / 10.0f);
  if (!(h != 0.0f) || !std::isfinite(h)) return;  // a line without length has no strokes
  // At most 100,000 strokes: a line of 1e30 m would count more than an int holds.
  const int n = clampedInt((x2 - x1) / h, 1, 100000, 1);
  const float s = (x2 - x1) / static_cast<float>(n);
  const float dy = (y2 - y1) / static_cast<float>(n);
  // The first stroke starts h in from x1 and slants down-left by s across and 2s down.
  float px = x1 + h;
  float py = y1;
  for (int i = 1; i <= n; ++i) {
    movePenTo(px, py);
    drawLineTo(px - s, py - 2.0f * s, c);
    // Every third stroke except the last gets three cross strokes stepping down its length, and
    // the row then skips one extra step.
    if (i % 3 == 0 && i != n) {
      float bx = px, by = py;
      for (int j = 1; j <= 3; ++j) {
        movePenTo(bx + 4.0f * s / 3.0f, by - 2.0f * s / 3.0f);
        drawLineTo(bx, by, c);
        bx -= s / 3.0f;
        by -= 2.0f * s / 3.0f;
      }
      px += s;
      py += dy;
    }
    px += s;
    py += dy;
  }
}

void drawCircle(const float& xc, const float& yc, const float& r, const int& c, const int& fillColour,
                const int& fillStyle) {
  const float cx = xc, cy = yc, radius = r;
  movePenTo(cx + radius, cy);
  for (int i = 1; i <= 72; ++i) {
    // Points come in 5-degree steps, so i = 72 reaches 360 degrees and the last chord ends back at
    // (cx + r, cy) within rounding.
    const float a = static_cast<float>(5 * i) / 180.0f * kCirclePi;
    PolygonBuffer.x[i] = cx + radius * std::cos(a);
    PolygonBuffer.y[i] = cy + radius * std::sin(a);
    drawLineTo(PolygonBuffer.x[i], PolygonBuffer.y[i], c);
  }
  // With a fill style set, the fill strokes the outline again in c over the chords just drawn.
  if (fillStyle != 0) drawHatchedPolygon(72, c, fillColour, fillStyle);
}

void drawRing(const float& x, const float& y, const float& r, const int& chords, const int& c) {
  const int n = std::clamp(chords, 3, kRingChordsMax);
  // dx and dy hold device coordinates, so the ring is mapped once and sent as one polyline from
  // angle 0 round to 2π at i = n.
  float dx[kRingChordsMax], dy[kRingChordsMax];
  for (int i = 1; i <= n; ++i) {
    const float a = 2.0f * kCirclePi * static_cast<float>(i) / static_cast<float>(n);
    dx[i - 1] = mapWorldToOutputX(x + r * std::cos(a));
    dy[i - 1] = mapWorldToOutputY(y + r * std::sin(a));
  }
  applyDrawingColour(c, kLineColourUse);
  gfx::moveTo2D(mapWorldToOutputX(x + r), mapWorldToOutputY(y));
  gfx::drawPolylineTo2D(dx, dy, n);
  movePenTo(x + r, y);
}

void drawRectangle(const float& xc, const float& yc, const float& hx, const float& hy, const int& c,
                   const int& fillColour, const int& fillStyle) {
  const float x0 = xc, y0 = yc, ax = hx, ay = hy;
  PolygonBuffer.x[1] = x0 + ax, PolygonBuffer.y[1] = y0 + ay;
  PolygonBuffer.x[2] = x0 - ax, PolygonBuffer.y[2] = y0 + ay;
  PolygonBuffer.x[3] = x0 - ax, PolygonBuffer.y[3] = y0 - ay;
  PolygonBuffer.x[4] = x0 + ax, PolygonBuffer.y[4] = y0 - ay;
  movePenTo(PolygonBuffer.x[1], PolygonBuffer.y[1]);
  for (int k = 2; k <= 4; ++k) drawLineTo(PolygonBuffer.x[k], PolygonBuffer.y[k], c);
  drawLineTo(PolygonBuffer.x[1], PolygonBuffer.y[1], c);
  if (fillStyle != 0) drawHatchedPolygon(4, c, fillColour, fillStyle);
}

void drawHatchedPolygon(const int& n, const int& outlineColour, const int& fillColour, const int& fillStyle) {
  // Device points 2..n and the closing copy of point 1 (index n + 1); [0] unused.
  // Scratch off the stack, filled and used within this call.
  static float dx[kPolygonBufferCapacity + 2];
  static float dy[kPolygonBufferCapacity + 2];
  // A count above capacity is cut to the capacity. dx and dy use PolygonBuffer's numbering, so
  // point k lands in dx[k].
  const int count = std::min(n, kPolygonBufferCapacity);
  if (count < 1) return;
  const float x1 = mapWorldToOutputX(PolygonBuffer.x[1]);
  const float y1 = mapWorldToOutputY(PolygonBuffer.y[1]);
  gfx::moveTo2D(x1, y1);
  for (int k = 2; k <= count; ++k) {
    dx[k] = mapWorldToOutputX(PolygonBuffer.x[k]);
    dy[k] = mapWorldToOutputY(PolygonBuffer.y[k]);
  }
  // The copy of point 1 at count + 1 lets the fill pass count points from dx + 2, ending back at
  // the start. Point 1 itself goes only through moveTo2D.
  dx[count + 1] = x1;
  dy[count + 1] = y1;
  applyDrawingColour(fillColour, kLineColourUse);
  if (fillStyle >= 1) {
    // On the screen the fill is raised by one device unit so that it meets the
    // outline drawn over it.
    const bool raise = !inReportMode();
    if (raise)
      for (int k = 2; k <= count; ++k) dy[k] += 1.0f;
    if (fillStyle == 1) {
      gfx::fillPolygonTo2D(dx + 2, dy + 2, count, 0);
    } else {
      const float F = static_cast<float>(fillStyle);
      const float dash[2] = {2.0f * F, F};
      gfx::defineBrokenLineStyle(kBrokenLineHatch, 2, dash);
      gfx::setBrokenLine(kBrokenLineHatch);
      gfx::HatchValues values{};
      gfx::enqHatchStyle(1, values);
      values[0] = F;
      values[5] = 0.0f;
      gfx::defineHatchStyle(kHatchStyle, values);
      gfx::fillPolygonTo2D(dx + 2, dy + 2, count, kHatchStyle);
      gfx::setBrokenLine(0);
    }
    // The raise is undone so that the outline is drawn through the unshifted points.
    if (raise)
      for (int k = 2; k <= count; ++k) dy[k] -= 1.0f;
  }
  if (outlineColour >= 0) {
    applyDrawingColour(outlineColour, kLineColourUse);
    gfx::moveTo2D(x1, y1);
    gfx::drawPolylineTo2D(dx + 2, dy + 2, count - 1);
    gfx::drawLineTo2D(x1, y1);
  }
  // The pen is left at point 1 in world units, whatever was drawn.
  movePenTo(PolygonBuffer.x[1], PolygonBuffer.y[1]);
}
