/*
 * Draws load arrows, dimension lines and angle arcs from pen moves, sizing arrowheads, ticks and
 * text cells from WorldWindow's range at call time. Numbers are formatted with ftn::writeF into
 * fixed char labels that are blank-filled and end in NUL. forwardTrimmedLength then gives each
 * label's used length, which sets its placement. A load label is handed to drawTextAt only where
 * the inside test finds its start within the window, less margins for its extent.
 */
#include "draw/load_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "draw/frame_services.h"
#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/cp1252.h"
#include "kit/base/fortran_format.h"
#include "model/geometry/clamped_int.h"
#include "model/texts/trimmed_length.h"

namespace {

constexpr int kLoadLabelLength = 20;
constexpr int kDimensionLabelLength = 80;
constexpr int kAngleLabelLength = 10;
constexpr float kSymbolPi = 3.14159274f;
constexpr float kOneDegree = 0.017453292f;

// value as F10.2 with a NUL behind, in a 20-character label whose first 11
// characters have their blanks squeezed out: the number starts in column 1.
void loadLabel(float value, char (&label)[kLoadLabelLength]) {
  // The blank fill comes first so that columns 11..19 hold blanks, not stack contents. For
  // example, 3.5 becomes "      3.50", and the squeeze turns it into "3.50" with the NUL at index
  // 4.
  std::memset(label, ' ', sizeof label);
  const std::string number = ftn::writeF(value, 10, 2);
  std::memcpy(label, number.data(), 10);
  label[10] = '\0';
  removeBlanks(label, 11, kLoadLabelLength);
}

// The tail is at (xt, yt) and the tip at (xb, yb). The head is a triangle of base a that opens
// upward from the tip, so with the tail above the tip the arrow points down.
void arrow(float xt, float yt, float xb, float yb, float a, int c) {
  movePenTo(xt, yt);
  drawLineTo(xb, yb, c);
  drawLineTo(xb - 0.5f * a, yb + 0.5f * a, c);
  drawLineTo(xb + 0.5f * a, yb + 0.5f * a, c);
  drawLineTo(xb, yb, c);
}

// Left and right bounds are inclusive, bottom and top exclusive. Callers pass upper limits already
// reduced by the label's extent.
bool inside(float x, float y, float xHigh, float yHigh) {
  return WorldWindow.xmin <= x && x <= xHigh && WorldWindow.ymin < y && y < yHigh;
}

}  // namespace

void drawDistributedLoad(const int& kind, const float& x1, const float& y1, const float& x2, const float& y2,
                         const float& q1, const float& q2, const float& /*angle*/, const float& a, const float& s,
                         const int& colour) {
  const float Ww = WorldWindow.xmax - WorldWindow.xmin;
  const float Wh = WorldWindow.ymax - WorldWindow.ymin;
  // tx and ty are one text cell, taken as 1/80 of the window width and 1/50 of its height.
  const float tx = Ww / 80.0f;
  const float ty = Wh / 50.0f;
  const int c = colour;
  char label[kLoadLabelLength];
  if (x1 == x2) {
    arrow(x1, y1 + s * q1, x1, y1, a, c);
    loadLabel(q1, label);
    const int L = forwardTrimmedLength(label, kLoadLabelLength);
    const float px = x1 - 0.25f * a;
    const float py = y1 + s * q1 + 0.5f * a;
    // An upright label of L characters needs L + 1 cells of height above its start.
    if (kind == kLoadWithValues &&
        inside(px, py, WorldWindow.xmax - tx, WorldWindow.ymax - static_cast<float>(L + 1) * ty))
      drawTextAt(0, 0, px, py, kTextAtWorldPoint, label, kLoadLabelLength, c, kTextSmall, kTextUpward);
    return;
  }
  const float width = std::fabs(x2 - x1);
  const float count = 0.5f * width / a;
  // A head width of 0 would give no spacing: two arrows then.
  const int n = std::isfinite(count) && count < 10000.0f ? clampedInt(count, 2, 9999, 2) : 2;
  // Width 10 with a 1 gives count 5 and five arrows 10 / 4 = 2.5 apart, so the first and last
  // arrows sit on the segment's ends.
  const float d = width / static_cast<float>(n - 1);
  float t1x = 0, t1y = 0, tnx = 0, tny = 0;
  for (int i = 1; i <= n; ++i) {
    const float xi = x1 + static_cast<float>(i - 1) * d;
    // Height and scaled load are interpolated linearly along the segment. The division is defined
    // here because the x1 == x2 case has already returned.
    const float yi = y1 + (y2 - y1) / (x2 - x1) * (xi - x1);
    const float qi = s * (q1 + (q2 - q1) / (x2 - x1) * (xi - x1));
    arrow(xi, yi + qi, xi, yi, a, c);
    if (i == 1) t1x = xi, t1y = yi + qi;
    tnx = xi, tny = yi + qi;
  }
  // This line joins the first and last tails and closes the top of the load figure.
  movePenTo(t1x, t1y);
  drawLineTo(tnx, tny, c);

  loadLabel(q1, label);
  const int used = forwardTrimmedLength(label, kLoadLabelLength);
  const std::string unit = " (kN/m2)";
  // The unit overwrites the label from the number's used length onward, and the NUL goes right
  // after it.
  std::memcpy(label + used, unit.data(), unit.size());
  label[used + unit.size()] = '\0';
  const int L = forwardTrimmedLength(label, kLoadLabelLength);
  if (q1 == q2) {
    // L / 2 is integer division, and the shift is measured in head widths a rather than text
    // cells.
    const float px = (x1 + x2) / 2.0f - static_cast<float>(L / 2) * a;
    const float py = y1 + 0.5f * a + s * q1;
    if (kind != kLoadWithValues) return;
    const float xHigh = WorldWindow.xmax - static_cast<float>(L) * tx;
    // The horizontal label needs L cells to its right. If the centred spot fails the test, the
    // label falls back to one cell below the load line's left end.
    if (inside(px, py, xHigh, WorldWindow.ymax - ty))
      drawTextAt(0, 0, px, py, kTextAtWorldPoint, label, kLoadLabelLength, c, kTextSmall, kTextHorizontal);
    else if (inside(x1, y1, xHigh, WorldWindow.ymax - ty))
      drawTextAt(0, 0, x1, y1 - ty, kTextAtWorldPoint, label, kLoadLabelLength, c, kTextSmall, kTextHorizontal);
    return;
  }
  // A varying load gets an upright value at each end. Only the start label carries the unit,
  // because loadLabel rewrites the label for q2. Both labels must keep five cells below the top.
  const float yHigh = WorldWindow.ymax - 5.0f * ty;
  const float xHigh = WorldWindow.xmax - tx;
  const float sx = x1, sy = y1 + 0.25f * a + s * q1;
  if (kind == kLoadWithValues && inside(sx, sy, xHigh, yHigh))
    drawTextAt(0, 0, sx, sy, kTextAtWorldPoint, label, kLoadLabelLength, c, kTextSmall, kTextUpward);
  loadLabel(q2, label);
  // The end label starts at least one head width right of x1, so a very short load does not print
  // both values at one spot.
  const float ex = std::max(x2, x1 + a), ey = y2 + 0.25f * a + s * q2;
  if (kind == kLoadWithValues && inside(ex, ey, xHigh, yHigh))
    drawTextAt(0, 0, ex, ey, kTextAtWorldPoint, label, kLoadLabelLength, c, kTextSmall, kTextUpward);
}

void drawDimensionLine(const int& kind, const float& x1, const float& y1, const float& x2, const float& y2,
                       const float& level, const int& colour, char* text, const int& length) {
  // Leading blanks are removed in the caller's text.
  int working = std::max(length, 0);
  // Each pass shifts the text one place left, puts a blank in the last working place and shrinks
  // working. For example, "  12" with length 4 becomes "12  " with working 2, so the trimmed
  // length below ignores blanks moved to the tail.
  while (working > 0 && text[0] == ' ') {
    std::memmove(text, text + 1, static_cast<size_t>(working - 1));
    text[working - 1] = ' ';
    --working;
  }
  // L is capped at 79 so that the NUL still fits in label.
  const int L = std::min(forwardTrimmedLength(text, working), kDimensionLabelLength - 1);
  char label[kDimensionLabelLength];
  std::memset(label, ' ', sizeof label);
  std::memcpy(label, text, static_cast<size_t>(L));
  label[L] = '\0';

  const float t = (WorldWindow.xmax - WorldWindow.xmin) / 80.0f;
  const int c = colour;
  // half is half the character count, rounded down (L 5 gives 2). One character is taken as 0.85 t
  // wide when centring.
  const float half = static_cast<float>(L / 2);
  if (kind == 1 || kind == 2 || kind == -2) {
    const float h = level;
    // An extension line runs from its point to t above the line for kinds 2 and -2, or to t below
    // it for kind 1. A point that lies on the line gets a short tick across it instead.
    const float far = std::abs(kind) == 2 ? h + t : h - t;
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
      if (y == h) {
        movePenTo(x, h + t);
        drawLineTo(x, h - t, c);
      } else {
        movePenTo(x, y);
        drawLineTo(x, far, c);
      }
    }
    // The dimension line overshoots each end by t, and 45-degree ticks of length about 0.7 t mark
    // the ends.
    movePenTo(x1 - t, h);
    drawLineTo(x2 + t, h, c);
    for (float x : {x1, x2}) {
      movePenTo(x - 0.5f * t, h - 0.5f * t);
      drawLineTo(x + 0.5f * t, h + 0.5f * t, c);
    }
    if (L == 0) return;
    const float centred = (x1 + x2) / 2.0f - half * 0.85f * t;
    if (kind == 1)
      drawTextAt(0, 0, centred, h - 2.0f * t, kTextAtWorldPoint, label, kDimensionLabelLength, c, kTextSmall,
                 kTextHorizontal);
    else if (kind == 2)
      drawTextAt(0, 0, centred, h + t, kTextAtWorldPoint, label, kDimensionLabelLength, c, kTextSmall,
                 kTextHorizontal);
    else
      drawTextAt(0, 0, (x1 + x2 + t) / 2.0f, h + t, kTextAtWorldPoint, label, kDimensionLabelLength, c, kTextSmall,
                 kTextUpward);
  } else if (kind == 3) {
    const float v = level;
    // side points from x1 across v. Extension lines stop t beyond v on that side, and the label is
    // placed there too.
    const float side = x1 > v ? -1.0f : 1.0f;
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
      if (x == v) {
        movePenTo(v + t, y);
        drawLineTo(v - t, y, c);
      } else {
        movePenTo(x, y);
        drawLineTo(v + side * t, y, c);
      }
    }
    movePenTo(v, y1 + t);
    // The vertical line overshoots both ends by t when y1 lies above y2.
    drawLineTo(v, y2 - t, c);
    for (float y : {y1, y2}) {
      movePenTo(v - 0.5f * t, y - 0.5f * t);
      drawLineTo(v + 0.5f * t, y + 0.5f * t, c);
    }
    if (L == 0) return;
    drawTextAt(0, 0, v + side * t, (y1 + y2 - t) / 2.0f, kTextAtWorldPoint, label, kDimensionLabelLength, c,
               kTextSmall, kTextHorizontal);
  }
}

void drawAngleArc(const float& x0, const float& y0, const float& alpha, const int& code, const float& factor) {
  const int c = 0;
  const float Ww = WorldWindow.xmax - WorldWindow.xmin;
  const float r = Ww / 40.0f;
  const float R = 1.2f * r;
  const float u = Ww / 100.0f;
  const int which = std::abs(code);
  const float phi0 = which == 2 ? kSymbolPi : which == 3 ? kSymbolPi / 2.0f : 0.0f;
  const float sigma = code < 0 ? -1.0f : 1.0f;
  const float delta = sigma * kOneDegree;
  const float cx = x0, cy = y0, a = alpha;

  movePenTo(cx, cy);
  // The first leg is 1.2 times the arc radius, so it reaches past the arc.
  drawLineTo(cx + R * std::cos(phi0), cy + R * std::sin(phi0), c);
  // Each step in single precision, as the count depends on its rounding.
  float sum = sigma * std::fabs(a) + delta;
  sum = sum + phi0;
  sum = sum - phi0;
  // steps works out to |alpha| in degrees plus 1. An angle of 10 degrees thus gives about 11 arc
  // points, from phi0 to 10 degrees past it, in the direction of sigma.
  const float steps = sum / delta;
  // Clamped while still real: an angle of 1e30 has more steps than an int holds.
  const int m = std::isfinite(steps) ? clampedInt(steps, 0, 3600, 0) : 0;
  for (int k = 1; k <= m; ++k) {
    const float phi = phi0 + static_cast<float>(k - 1) * delta;
    drawLineTo(cx + r * std::cos(phi), cy + r * std::sin(phi), c);
  }
  movePenTo(cx, cy);
  const float ex = cx + R * std::cos(phi0 + a);
  const float ey = cy + R * std::sin(phi0 + a);
  drawLineTo(ex, ey, c);

  // This converts radians to degrees; alpha 0.5236 gives 30.0 before the sign and factor are
  // applied.
  float v = a * 180.0f / kSymbolPi;
  if (which == 3) v = -v;
  v = v * factor;
  char label[kAngleLabelLength];
  // The text is cut to the label's first 9 characters so that the NUL fits at index 9 at most.
  const std::string text = ftn::writeF(v, 5, 1) + W(" (°)");
  std::memset(label, ' ', sizeof label);
  std::memcpy(label, text.data(), std::min(text.size(), sizeof label - 1));
  label[std::min(text.size(), sizeof label - 1)] = '\0';
  const int L = forwardTrimmedLength(label, kAngleLabelLength);
  // For a leg along -x, the label is moved left by L hundredths of the window width so that it
  // ends near the leg's tip.
  if (which == 2)
    drawTextAt(0, 0, ex - static_cast<float>(L) * u, ey, kTextAtWorldPoint, label, kAngleLabelLength, c, kTextSmall,
               kTextHorizontal);
  else
    drawTextAt(0, 0, ex, ey, kTextAtWorldPoint, label, kAngleLabelLength, c, kTextSmall,
               which == 3 ? kTextUpward : kTextHorizontal);
}
