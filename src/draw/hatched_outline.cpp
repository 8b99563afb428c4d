// The shaded wall outline and the horizontal cuts it is built from.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "draw/pen.h"
#include "model/geometry/interpolate_linear.h"
#include "model/geometry/intersections.h"
#include "model/records/wall.h"

namespace {

constexpr int kStripCapacity = 500;

struct Strips {
  int count = 0;
  float y[kStripCapacity + 1];
  float rearX[kStripCapacity + 1];
  float frontX[kStripCapacity + 1];

  bool add(float height, float rear, float front) {
    if (count >= kStripCapacity) return false;
    ++count;
    y[count] = height;
    rearX[count] = rear;
    frontX[count] = front;
    return true;
  }
};

// Builds the horizontal strips between the earth-side face (points 1..f) and
// the air-side face (points l..n). False when a cut is missing or the strips
// run out: the shading is then left out.
bool buildStrips(const float* X, const float* Y, int n, int f, int l, Strips& strips) {
  auto px = [&](int k) { return X[k - 1]; };
  auto py = [&](int k) { return Y[k - 1]; };
  const float toeY = py(l);
  for (int i = 1; i <= f - 1; ++i) {
    const float ux = px(i), uy = py(i);
    float lx = px(i + 1), ly = py(i + 1);
    // An ascending piece of the face, or one wholly below the air-side base
    // end, holds no strip inside the outline.
    if (ly > uy || uy < toeY) continue;
    float xs = 0, ys = 0;
    int flag = 0;
    if (ly < toeY) {
      clipHatchLine(toeY, 1, 2, 1, xs, ys, flag);
      if (flag != 0) return false;
      lx = xs;
      ly = ys;
    }
    clipHatchLine(uy, 2, 2, 2, xs, ys, flag);
    if (flag != 0 || !strips.add(uy, xs, ux)) return false;
    float top = uy;
    for (;;) {
      int vertex = 0;
      for (int v = n; v >= l; --v) {
        if (py(v) > ly && py(v) < top) {
          vertex = v;
          break;
        }
      }
      if (vertex == 0) break;
      const float h = py(vertex);
      clipHatchLine(h, 2, 2, 1, xs, ys, flag);
      if (flag != 0) return false;
      const float front = interpolateLinear(lx, ux, ly, uy, h);
      if (!strips.add(h, xs, front)) return false;
      top = h;
    }
    clipHatchLine(ly, 2, 2, 1, xs, ys, flag);
    if (flag != 0 || !strips.add(ly, xs, lx)) return false;
  }
  return true;
}

// A band through the strips: (mid + w * part, y) down the strips and back up
// through (mid - w * part, y), filled solid without outline.
void drawBand(const Strips& strips, float part, int fillColour) {
  int k = 0;
  for (int j = 1; j <= strips.count; ++j) {
    const float mid = (strips.frontX[j] + strips.rearX[j]) / 2.0f;
    const float w = strips.frontX[j] - strips.rearX[j];
    ++k;
    PolygonBuffer.x[k] = mid + w * part;
    PolygonBuffer.y[k] = strips.y[j];
  }
  for (int j = strips.count; j >= 1; --j) {
    const float mid = (strips.frontX[j] + strips.rearX[j]) / 2.0f;
    const float w = strips.frontX[j] - strips.rearX[j];
    ++k;
    PolygonBuffer.x[k] = mid - w * part;
    PolygonBuffer.y[k] = strips.y[j];
  }
  drawHatchedPolygon(k, -1, fillColour, kSolidFill);
}

}  // namespace

void drawHatchedPolyline(const float* X, const float* Y, const int& n, const int& f, const int& l, const int& c,
                         const int& style) {
  const int count = std::clamp(n, 0, kPolygonBufferCapacity);
  if (count < 1) return;
  const int outline = c == 16 ? 15 : c;
  const int fill = c == 16 && style == -1 ? 92 : 90;
  for (int k = 1; k <= count; ++k) {
    PolygonBuffer.x[k] = X[k - 1];
    PolygonBuffer.y[k] = Y[k - 1];
  }
  if (count > f) drawHatchedPolygon(count, outline, fill, std::abs(style));
  if (style == -1 && f >= 2 && l >= 1 && l <= count && f <= count) {
    static Strips strips;  // scratch off the stack, filled and used within this call
    strips.count = 0;
    if (buildStrips(X, Y, count, f, l, strips) && strips.count >= 2) {
      drawBand(strips, 1.0f / 3.0f, 93);
      drawBand(strips, 1.0f / 6.0f, 94);
    }
  }
  movePenTo(X[0], Y[0]);
  for (int k = 1; k <= count; ++k) drawLineTo(X[k - 1], Y[k - 1], outline);
  if (count > f) drawLineTo(X[0], Y[0], outline);
}

void clipHatchLine(const float& y, const int& part, const int& direction, const int& pick, float& xs, float& ys,
                   int& flag) {
  flag = 1;
  xs = kNoIntersection;
  ys = kNoIntersection;
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  const int f = std::clamp(WallModel.firstWallPoint, 1, std::max(n, 1));
  const int l = std::clamp(WallModel.lastWallPoint, 1, std::max(n, 1));
  int from = 0, to = 0;
  if (part == 1 && direction == 1) from = 1, to = f;
  else if (part == 1 && direction == 2) from = f, to = 1;
  else if (part == 2 && direction == 1) from = n, to = l;
  else if (part == 2 && direction == 2) from = l, to = n;
  else return;
  if (n < 2 || from == to) return;
  const bool largest = (part == 1 && pick == 2) || (part == 2 && pick == 1);
  const float x0 = GroundPoints.outlineX[1];
  const float y0 = y;
  const float slope = 0.0f;
  const int step = from < to ? 1 : -1;
  for (int k = from; k != to; k += step) {
    float hx = 0, hy = 0;
    int hit = 0;
    intersectLineWithSegment(x0, y0, slope, GroundPoints.outlineX[k], GroundPoints.outlineY[k],
                             GroundPoints.outlineX[k + step], GroundPoints.outlineY[k + step], hx, hy, hit);
    if (hit != 1) continue;
    if (flag != 0 || (largest ? hx > xs : hx < xs)) {
      xs = hx;
      ys = hy;
    }
    flag = 0;
  }
}
