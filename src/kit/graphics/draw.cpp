// The drawing calls: moves, lines, polylines, filled polygons and strings,
// turned into primitives in device coordinates.
#include <cmath>

#include "kit/graphics/device.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/state.h"

namespace gfx {

namespace {

constexpr int kMaxPoints = 100000;  // a single call never draws more

bool finitePoint(float x, float y) { return std::isfinite(x) && std::isfinite(y); }

// The pen position and then the n points, in device coordinates; false when
// one of them is not finite.
bool addPenAndPoints(Primitive& p, const float* x, const float* y, int n) {
  // points[0] is always the pen, so n given points make n + 1. Finiteness is checked on the user
  // coordinates, before toDevice.
  const KitState& s = state();
  p.points.reserve(static_cast<size_t>(n) + 1);
  p.points.push_back(toDevice(s.penX, s.penY));
  bool ok = finitePoint(s.penX, s.penY);
  for (int i = 0; i < n; ++i) {
    ok = ok && finitePoint(x[i], y[i]);
    p.points.push_back(toDevice(x[i], y[i]));
  }
  return ok;
}

}  // namespace

void moveTo2D(float x, float y) {
  KitState& s = state();
  s.penX = x;
  s.penY = y;
}

void drawLineTo2D(float x, float y) {
  KitState& s = state();
  Primitive p = makePrimitive(PrimKind::Line);
  p.points = {toDevice(s.penX, s.penY), toDevice(x, y)};
  s.penX = x;
  s.penY = y;
  // The pen has already moved even when a point is not finite; only the primitive is dropped.
  if (finitePoint(p.points[0].x, p.points[0].y) && finitePoint(p.points[1].x, p.points[1].y)) sendPrimitive(p);
}

void drawPolylineTo2D(const float* x, const float* y, int n) {
  if (!x || !y || n < 1) return;
  // Points past kMaxPoints are ignored, and the pen then ends at point kMaxPoints.
  if (n > kMaxPoints) n = kMaxPoints;
  KitState& s = state();
  Primitive p = makePrimitive(PrimKind::Polyline);
  const bool ok = addPenAndPoints(p, x, y, n);
  s.penX = x[n - 1];
  s.penY = y[n - 1];
  if (ok) sendPrimitive(p);
}

void fillPolygonTo2D(const float* x, const float* y, int n, int fillStyle) {
  // Two points plus the pen give three corners, the fewest a polygon needs.
  if (!x || !y || n < 2) return;
  if (n > kMaxPoints) n = kMaxPoints;
  Primitive p = makePrimitive(PrimKind::Polygon);
  // An out-of-range style falls back to a solid fill.
  p.fillStyle = fillStyle > 0 && fillStyle < kStyleCount ? fillStyle : 0;
  if (p.fillStyle > 0) {
    enqHatchStyle(p.fillStyle, p.hatch);
    const float u = patternUnit();
    // Only the lengths (first spacing, offset, second spacing) are scaled; the angles and the
    // cross flag stay. With a unit of 2, a spacing of 4 becomes 8.
    p.hatch[0] *= u, p.hatch[2] *= u, p.hatch[3] *= u;
  }
  if (addPenAndPoints(p, x, y, n)) sendPrimitive(p);
}

void displayStr(const char* text, int length) {
  if (!text || length <= 0) return;
  const KitState& s = state();
  Primitive p = makePrimitive(PrimKind::Text);
  p.points = {toDevice(s.penX, s.penY)};
  p.text.assign(text, static_cast<size_t>(length));
  // The length, not a terminator, bounds the text, so every byte is kept printable.
  for (char& ch : p.text)
    if (ch == '\0') ch = ' ';
  if (finitePoint(p.points[0].x, p.points[0].y)) sendPrimitive(p);
}

void displayStr(std::string_view text) { displayStr(text.data(), static_cast<int>(text.size())); }

}  // namespace gfx
