// Coordinate axes and the scale bar.
#include <cmath>
#include <cstring>
#include <string>

#include "draw/pen.h"
#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fortran_format.h"
#include "kit/graphics/graphics.h"
#include "model/records/shell_state.h"
#include "model/texts/text_database.h"
#include "model/texts/trimmed_length.h"

namespace {

// No loop of the tick and bar search runs longer than this (a range or window
// that is not finite, or a reversed range, would otherwise never end).
constexpr int kSearchLimit = 200;

float powerOfTen(int e) { return std::pow(10.0f, static_cast<float>(e)); }

// Tick step over the range R with the window extent Wn; 0 (no ticks) for a
// range that is not finite, whose decade no int can hold.
float tickStep(float R, float Wn) {
  if (!std::isfinite(R)) return 0.0f;
  const int e = R > 0.0f ? static_cast<int>(std::log10(R)) : 1;
  float s = powerOfTen(e);
  if (R / s < 3.0f) s = powerOfTen(e - 1);
  for (int i = 0; R / s >= 10.0f && i < kSearchLimit; ++i) s *= 2.0f;
  for (int i = 0; R / s < 4.0f && i < kSearchLimit; ++i) s /= 2.0f;
  for (int i = 0; Wn / s >= 10.0f && i < kSearchLimit; ++i) s *= 2.0f;
  return s;
}

// The value as (F12.1, A1) with a NUL, in a 15-character field shifted left
// over its leading blanks.
void axisLabel(float value, char (&label)[15]) {
  std::string s = ftn::writeF(value, 12, 1);
  s.push_back('\0');
  const size_t first = s.find_first_not_of(' ');
  s = first == std::string::npos ? std::string() : s.substr(first);
  std::memset(label, ' ', sizeof label);
  std::memcpy(label, s.data(), std::min(s.size(), sizeof label));
}

struct Ticks {
  float start = 0, end = 0, step = 0;
  int count = 0;
};

Ticks ticks(float mn, float mx, float Wn, bool isX) {
  Ticks t;
  const float s = tickStep(mx - mn, Wn);
  t.step = s;
  if (!std::isfinite(s) || s <= 0.0f) return t;
  t.start = std::trunc(mn / s) * s;
  t.end = std::trunc(mx / s) * s;
  if (isX) {
    if (t.start < 0.0f) t.start = 0.0f;
  } else if (t.start < 0.0f && std::fabs(t.end) > std::fabs(t.start)) {
    t.start = 0.0f;
  }
  if (std::fabs(t.end - mx) > 0.75f * s) t.end = t.end + s;
  for (int i = 0; mn - s / 2.0f > t.start && i < kSearchLimit; ++i) t.start = t.start + s;
  const float n = std::trunc((t.end + s - t.start) / s);
  t.count = std::isfinite(n) && n > 0.0f ? static_cast<int>(std::min(n, 1000.0f)) : 0;
  return t;
}

}  // namespace

// The ticks are found and labelled in site coordinates: the coordinates
// handed in, and the world window, are measured from WorldWindow's axis
// origin (0 but while the wall check works relative to the wall), and each
// tick is drawn back where that frame has it.
void drawAxes(const int& kind, float& xmin, float& xmax, float& ymin, float& ymax, const float& L, float& T,
              const int& colour) {
  if (UiState.landscape > 0) T = T / 2.0f;
  if (xmax == xmin) xmax = xmin + 1.0f;
  if (ymax == ymin) ymax = ymin + 1.0f;
  const double ox = WorldWindow.axisOriginX, oy = WorldWindow.axisOriginY;
  auto siteX = [ox](float x) { return static_cast<float>(x + ox); };
  auto siteY = [oy](float y) { return static_cast<float>(y + oy); };
  auto frameX = [ox](float x) { return static_cast<float>(x - ox); };
  auto frameY = [oy](float y) { return static_cast<float>(y - oy); };
  const float wxmin = siteX(WorldWindow.xmin), wxmax = siteX(WorldWindow.xmax);
  const float wymin = siteY(WorldWindow.ymin), wymax = siteY(WorldWindow.ymax);
  char label[15];
  if (kind == kXAxis && xmax > xmin) {
    const Ticks t = ticks(siteX(xmin), siteX(xmax), wxmax - wxmin, true);
    const float s = t.step;
    const float B = ymin + 2.0f * T;
    movePenTo(frameX(t.start), B - T);
    for (int i = 0; i < t.count; ++i) {
      const float x = t.start + static_cast<float>(i) * s;
      if (x < wxmin + 2.0f * s / 3.0f && wxmin >= 0.0f) {
        movePenTo(frameX(x + s), B - T);
        continue;
      }
      if (x + L > wxmax) continue;
      drawLineTo(frameX(x), B, colour);
      drawLineTo(frameX(x), B - T, colour);
      axisLabel(x, label);
      drawTextAt(0, 0, frameX(x + L), B + T, kTextAtWorldPoint, label, 15, colour, kTextSmall, kTextUpward);
      movePenTo(frameX(x), B);
    }
  } else if (kind == kYAxis && ymax > ymin) {
    const Ticks t = ticks(siteY(ymin), siteY(ymax), wymax - wymin, false);
    const float s = t.step;
    const float A = xmin + 2.0f * L;
    movePenTo(A - L, frameY(t.start));
    for (int i = 0; i < t.count; ++i) {
      const float y = t.start + static_cast<float>(i) * s;
      if (y < wymin + s / 3.0f) {
        movePenTo(A - L, frameY(y + s));
        continue;
      }
      if (y + T > wymax) continue;
      drawLineTo(A, frameY(y), colour);
      drawLineTo(A - L, frameY(y), colour);
      axisLabel(std::fabs(y), label);
      drawTextAt(0, 0, WorldWindow.xmin + 3.0f * L, frameY(y - T), kTextAtWorldPoint, label, 15, colour, kTextSmall,
                 kTextHorizontal);
      movePenTo(A, frameY(y));
      gfx::flushGraphics();
    }
  }
}

void drawScaleBar(const int& col, const int& row, const float& V, const float& Wv, const int& unitRecord,
                  const int& captionRecord, const int& colour) {
  if (!(V > 0.0f) || !std::isfinite(V)) return;  // no decade for a value that is not positive
  const float p = powerOfTen(static_cast<int>(std::log10(V)));
  float Lb = Wv * p / V;
  float k = 1.0f;
  const float limit = (WorldWindow.xmax - WorldWindow.xmin) / 5.0f;
  for (int i = 0; Lb > limit && i < kSearchLimit; ++i) Lb /= 2.0f, k /= 2.0f;
  for (int i = 0; 2.0f * Lb < limit && i < kSearchLimit; ++i) Lb *= 2.0f, k *= 2.0f;

  const float value = k * p;
  std::string number;
  if (value >= 1.0f)
    number = ftn::writeF(value, 10, 1);
  else if (value >= 0.1f)
    number = ftn::writeF(value, 10, 2);
  else if (value >= 0.01f)
    number = ftn::writeF(value, 10, 3);
  else
    number = ftn::writeE(value, 10, 2);
  number.push_back('\0');

  const float wx = mapPixelToWorldX(mapGridToPictureX(col));
  const float wy = mapPixelToWorldY(mapGridToPictureY(row));
  const float e = Lb / 20.0f;
  const float bx[3] = {mapWorldToOutputX(wx), mapWorldToOutputX(wx + Lb), mapWorldToOutputX(wx + Lb)};
  const float by[3] = {mapWorldToOutputY(wy), mapWorldToOutputY(wy), mapWorldToOutputY(wy + e)};
  applyDrawingColour(colour, kLineColourUse);
  gfx::moveTo2D(mapWorldToOutputX(wx), mapWorldToOutputY(wy + e));
  gfx::drawPolylineTo2D(bx, by, 3);

  char label[kTextRecordLength];
  std::memset(label, ' ', sizeof label);
  const size_t first = number.find_first_not_of(' ');
  const std::string shifted = number.substr(first == std::string::npos ? number.size() : first);
  std::memcpy(label, shifted.data(), std::min(shifted.size(), sizeof label));
  const int used = forwardTrimmedLength(label, kTextRecordLength);
  FixedText<kTextRecordLength> unit;
  unit.blank();
  int unitLength = 0;
  readTextRecord(unitRecord, unit, unitLength);
  const std::string tail = " " + std::string(unit.view());
  for (int i = 0; i < static_cast<int>(tail.size()) && used + i < kTextRecordLength; ++i) label[used + i] = tail[i];
  drawTextAt(col + 5, row - 8, 0.0f, 0.0f, 0, label, kTextRecordLength, colour, kTextSmall, kTextHorizontal);
  drawTextRecordAt(col + 5, row + 12, 0.0f, 0.0f, 0, captionRecord, colour, kTextSmall, kTextHorizontal);
}
