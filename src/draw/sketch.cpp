/*
 * Draws the help sketches through gfx in device coordinates, mapping sketch points with the
 * current world-window fit. While SketchExtent.measuring is 1, the same calls draw nothing and
 * only grow SketchExtent around what they would draw. The measuring pass and the drawing pass
 * therefore follow the same path through the mapping and the pen. WorldWindow's pen carries the
 * current device point from call to call. Lines and dashed lines start where the previous move,
 * line, polygon or text left it, so a sketch must begin with a move.
 */
#include "draw/sketch.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/geometry/clamped_int.h"
#include "model/records/program_control.h"

// The one box shared by all primitives; startSketchMeasuring resets it, and the sketch interpreter
// reads it after the measuring pass.
SketchExtentRecord SketchExtent;

namespace {
constexpr int kSketchColourEntry = 20;
constexpr int kSketchPolygonCapacity = 1000;

// The first point after the box was emptied sets all four bounds; later points only push them out.
// For example, (5, 7) then (2, 9) gives x 2..5 and y 7..9.
void widenExtent(float x, float y) {
  SketchExtentRecord& e = SketchExtent;
  if (e.marked == 0) {
    e.xmin = e.xmax = x;
    e.ymin = e.ymax = y;
    e.marked = 1;
    return;
  }
  e.xmin = std::min(e.xmin, x);
  e.xmax = std::max(e.xmax, x);
  e.ymin = std::min(e.ymin, y);
  e.ymax = std::max(e.ymax, y);
}

// The pixel height of a sketch text of size factor s in the current fit;
// 0 when it is too small to be drawn.
float sketchTextHeight(float s) {
  // Grows with the frame width, the size factor and the fit's scale. For example, a 640-wide frame
  // with s = 2 and scale 1 gives 640 * 2 / 320 * 0.5 = 2.
  float f = (WorldWindow.deviceX1 - WorldWindow.deviceX0) * s * WorldWindow.scale / 320.0f * 0.5f;
  // The negated test also rejects NaN, so a degenerate fit draws no text rather than text of
  // undefined size.
  if (!(f > 1.0f)) return 0.0f;
  // Above 18 the height is damped logarithmically: f = 20 gives 20 * log10(9) = 19.1, and f = 30
  // gives 23.3, which the cap below turns into 22.
  if (f > 18.0f) f = f * std::log10(180.0f / f);
  // From 180 on the damping would give no height at all: a very large pane
  // takes the largest size instead.
  return f > 0.0f ? std::min(f, 22.0f) : 22.0f;
}
}  // namespace

void startSketchMeasuring() {
  // Value-initialising the record also clears marked and the bounds, so the first widened point
  // starts a fresh box.
  SketchExtent = SketchExtentRecord{};
  SketchExtent.measuring = 1;
}

float mapSketchToDeviceX(const float& x) {
  return WorldWindow.xMargin + WorldWindow.deviceX0 + (x - WorldWindow.xmin) * WorldWindow.scale;
}

float mapSketchToDeviceY(const float& y) {
  // Sketch y grows downwards, so it is subtracted from the frame's top rather than added to its
  // bottom as in mapWorldToDeviceY.
  return WorldWindow.deviceY1 - WorldWindow.yMargin - WorldWindow.deviceY0 - (y - WorldWindow.ymin) * WorldWindow.scale;
}

void setSketchColourRgb(const int& red, const int& green, const int& blue) {
  // Entry 20 is redefined on every call, so each call replaces the colour of everything drawn
  // afterwards in the sketch colour.
  gfx::defineRGB(kSketchColourEntry, static_cast<float>(red) / 256.0f, static_cast<float>(green) / 256.0f,
                 static_cast<float>(blue) / 256.0f);
  gfx::setLineColour(kSketchColourEntry);
}

void moveSketchPenTo(const float& x, const float& y) {
  WorldWindow.penX = mapSketchToDeviceX(x);
  WorldWindow.penY = mapSketchToDeviceY(y);
  // A bare move does not widen the box; only what is drawn from it counts.
  if (SketchExtent.measuring == 1) return;
  gfx::moveTo2D(WorldWindow.penX, WorldWindow.penY);
}

void drawSketchLineTo(const float& x, const float& y) {
  const float dx = mapSketchToDeviceX(x);
  const float dy = mapSketchToDeviceY(y);
  if (SketchExtent.measuring == 1) {
    // Both ends widen the box, because the start point may come from a move that did not.
    widenExtent(WorldWindow.penX, WorldWindow.penY);
    widenExtent(dx, dy);
    WorldWindow.penX = dx;
    WorldWindow.penY = dy;
    return;
  }
  // Draws from the pen explicitly, so the segment starts at the sketch's current point even if the
  // graphics library's own point was moved.
  gfx::moveTo2D(WorldWindow.penX, WorldWindow.penY);
  gfx::drawLineTo2D(dx, dy);
  WorldWindow.penX = dx;
  WorldWindow.penY = dy;
}

void drawSketchDashedLineTo(const float& x, const float& y) {
  const float sx = WorldWindow.penX, sy = WorldWindow.penY;
  const float ex = mapSketchToDeviceX(x), ey = mapSketchToDeviceY(y);
  if (SketchExtent.measuring == 1) {
    widenExtent(sx, sy);
    widenExtent(ex, ey);
    WorldWindow.penX = ex;
    WorldWindow.penY = ey;
    return;
  }
  // One dash is 6 frame pixels converted to device units. For example, a device width of 640 over
  // a frame width of 640 gives 6 units, so a 60-unit line yields 10 pieces.
  const float piece =
      6.0f * (WorldWindow.deviceX1 - WorldWindow.deviceX0) / static_cast<float>(ProgramControl.frameWidth);
  const float length = std::hypot(ex - sx, ey - sy);
  const float pieces = length / piece;
  // A zero piece length gives an infinite or NaN count, and an enormous count is rejected too;
  // both fall back to a single piece, which is a solid line.
  const int n = std::isfinite(pieces) && pieces < 100000.0f ? clampedInt(pieces, 1, 99999, 1) : 1;
  const float stepX = (ex - sx) / static_cast<float>(n);
  const float stepY = (ey - sy) / static_cast<float>(n);
  float px = sx, py = sy;
  gfx::moveTo2D(px, py);
  for (int i = 1; i <= n; ++i) {
    px += stepX;
    py += stepY;
    // Odd pieces are drawn and even ones skipped, so the line starts with a dash; the 10 pieces
    // above give 5 dashes.
    if (i % 2 == 1)
      gfx::drawLineTo2D(px, py);
    else
      gfx::moveTo2D(px, py);
  }
  // The pen ends at the accumulated point, which float rounding can leave a hair off the exact
  // end.
  WorldWindow.penX = px;
  WorldWindow.penY = py;
}

void drawSketchPolygon(const int& n, const float* X, const float* Y, const int& fill) {
  // Scratch off the stack, filled and used within this call.
  static float dx[kSketchPolygonCapacity + 1];
  static float dy[kSketchPolygonCapacity + 1];
  // Points past the 1000th are ignored; a count below 1 draws nothing and leaves the pen where it
  // was.
  const int count = std::min(n, kSketchPolygonCapacity);
  if (count < 1) return;
  if (SketchExtent.measuring == 1) {
    // In the measuring pass every point counts and the pen ends at point 1, as in the drawing
    // pass.
    for (int k = 0; k < count; ++k) widenExtent(mapSketchToDeviceX(X[k]), mapSketchToDeviceY(Y[k]));
    moveSketchPenTo(X[0], Y[0]);
    return;
  }
  const float x1 = mapSketchToDeviceX(X[0]);
  const float y1 = mapSketchToDeviceY(Y[0]);
  gfx::moveTo2D(x1, y1);
  // Slots 0..count-2 take points 2..count, and slot count-1 takes point 1. A triangle thus becomes
  // [p2, p3, p1], drawn from p1.
  for (int k = 2; k <= count; ++k) {
    dx[k - 2] = mapSketchToDeviceX(X[k - 1]);
    dy[k - 2] = mapSketchToDeviceY(Y[k - 1]);
  }
  dx[count - 1] = x1;  // the first point again closes the outline
  dy[count - 1] = y1;
  gfx::drawPolylineTo2D(dx, dy, count);
  if (fill == 1) {
    gfx::moveTo2D(x1, y1);
    // For the fill, every point but the closing one is shifted 1 unit in y. The shift is undone
    // afterwards so the arrays hold the outline again.
    for (int k = 0; k < count - 1; ++k) dy[k] += 1.0f;
    gfx::fillPolygonTo2D(dx, dy, count, 0);
    for (int k = 0; k < count - 1; ++k) dy[k] -= 1.0f;
  }
  moveSketchPenTo(X[0], Y[0]);
}

void drawSketchText(const float& x, const float& y, char* text, const int& length, const float& s) {
  // A text too small to show is neither drawn nor measured, and the pen is not moved.
  const float height = sketchTextHeight(s);
  if (height == 0.0f) return;
  moveSketchPenTo(x, y);
  // The comma conversion edits the caller's buffer before measuring, so the measured width matches
  // the drawn text.
  convertDecimalPointToComma(text, length);
  if (SketchExtent.measuring == 1) {
    // A negative length is measured as an empty text.
    const float width = gfx::enqStrWidth(std::string_view(text, static_cast<size_t>(std::max(0, length))), height);
    widenExtent(WorldWindow.penX, WorldWindow.penY - 0.25f * height);
    widenExtent(WorldWindow.penX + width, WorldWindow.penY + height);
    return;
  }
  // Characters are half as wide as they are high and always level.
  gfx::setCharSize(height / 2.0f, height);
  gfx::setStrAngle(0.0f);
  gfx::displayStr(text, length);
}
