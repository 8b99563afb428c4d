/*
 * Derives the world window of a model view from the outline and layer-boundary points and the
 * frame's shape, and draws the shared axes, caption and heading. An input view calls
 * frameViewWindow (extents plus margins, set as the world window), then drawViewAxesAndCaption,
 * then drawViewHeading. Fitted frames take given extents instead and add the same margins. A
 * device or frame size of 0 is read through ratio as 0, so it counts as unknown or small.
 */
#include "views/view_frame.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/base/fixed_text.h"
#include "kit/base/fortran_format.h"
#include "model/records/records.h"
#include "model/texts/text_database.h"

namespace {

// Start values of the min/max box; a box that no point widened keeps x1 > x2.
constexpr float kNone = 1e11f;

void widenBy(float x, float y, float& xmin, float& xmax, float& ymin, float& ymax) {
  xmin = std::min(xmin, x);
  xmax = std::max(xmax, x);
  ymin = std::min(ymin, y);
  ymax = std::max(ymax, y);
}

// A zero divisor gives 0, which callers treat as "size not known".
float ratio(int a, int b) { return b != 0 ? static_cast<float>(a) / static_cast<float>(b) : 0.0f; }

// The caption: for a report figure at a set scale, "M 1:" and that scale
// (its digits ended by a NUL); for any other picture the text record.
void captionText(int record, char (&text)[kTextRecordLength]) {
  // Example: printScale 500 is written as right-justified I10 digits, the leading blanks are
  // skipped, and the text becomes "M 1:500" followed by NUL, with blanks after it.
  std::memset(text, ' ', sizeof text);
  if (UiState.printLayout == 1 && UiState.printScale != 0) {
    const std::string digits = ftn::writeI(UiState.printScale, 10);
    const size_t first = std::min(digits.find_first_not_of(' '), digits.size());
    const std::string title = "M 1:" + digits.substr(first);
    std::memcpy(text, title.data(), title.size());
    text[title.size()] = '\0';
    return;
  }
  // The text record is copied whole; its length is not used.
  FixedText<kTextRecordLength> buffer;
  buffer.blank();
  int length = 0;
  readTextRecord(record, buffer, length);
  std::memcpy(text, buffer.c, sizeof text);
}

// Axes over the current world window and the caption, with the tick
// divisors and the share of the height left free above the vertical axis.
void axesAndCaption(float tickDivX, float tickDivY, float topDivisor, int captionRecord, int colour) {
  const float wx1 = WorldWindow.xmin, wx2 = WorldWindow.xmax;
  const float wy1 = WorldWindow.ymin, wy2 = WorldWindow.ymax;
  const float dx = (wx2 - wx1) / tickDivX;
  float dy = (wy2 - wy1) / tickDivY;
  float x1 = wx1, x2 = wx2, y1 = wy1, y2 = wy2;
  drawAxes(kXAxis, x1, x2, y1, y2, dx, dy, colour);
  // The bounds and dy are set afresh before each later use, so the vertical axis and the caption
  // are placed from the world window, not from what the first drawAxes call leaves in the
  // variables.
  dy = (wy2 - wy1) / tickDivY;
  x1 = wx1, x2 = wx2, y1 = wy1;
  // Example: a height of 12 with topDivisor 6 ends the vertical axis 2 below the top.
  y2 = wy2 - (wy2 - wy1) / topDivisor;
  drawAxes(kYAxis, x1, x2, y1, y2, dx, dy, colour);
  dy = (wy2 - wy1) / tickDivY;
  char text[kTextRecordLength];
  captionText(captionRecord, text);
  drawTextAt(0, 0, wx1 + dx / 2.0f, wy1 + dy, kTextAtWorldPoint, text, kTextRecordLength, colour, kTextNormal,
             kTextHorizontal);
}

}  // namespace

// An out-of-range slot is clamped to the nearest of 1..kDrawingColourCount.
int viewColour(int k) { return ProgramControl.drawingColours.colour[std::clamp(k, 1, kDrawingColourCount)]; }

void computeViewExtents(const int& code, float& xmin, float& xmax, float& ymin, float& ymax, const int&) {
  float x1 = kNone, x2 = -kNone, y1 = kNone, y2 = -kNone;
  const int n = std::clamp(WallModel.outlineCount, 0, kOutlineCapacity);
  for (int i = 1; i <= n; ++i) widenBy(GroundPoints.outlineX[i], GroundPoints.outlineY[i], x1, x2, y1, y2);
  // The wall views frame the wall alone.
  const int layers = code == kExtentsWall ? -1 : std::clamp(SoilLayers.layerCount, 0, kLayerCapacity);
  for (int b = 0; b <= layers; ++b) {
    const int m = std::clamp(SoilLayers.boundaryPointCount[b], 0, kPolylinePoints);
    for (int k = 1; k <= m; ++k) widenBy(SoilLayers.boundaryX(b, k), SoilLayers.boundaryY(b, k), x1, x2, y1, y2);
  }
  // Only grid corner 1's x and corner 3's x and y widen the box.
  if (code == kExtentsChecks && CalcOptions.slopeCheckOn == kYes && CalcOptions.centreDefinition == kSlipCentresGrid) {
    x1 = std::min(x1, CalcParameters.gridCornerX[1]);
    x2 = std::max(x2, CalcParameters.gridCornerX[3]);
    y2 = std::max(y2, CalcParameters.gridCornerY[3]);
  }
  // A task without any point is framed around the origin.
  if (x1 > x2) x1 = x2 = 0.0f;
  if (y1 > y2) y1 = y2 = 0.0f;
  // Example: code 2 with y from 0 to 10 raises y2 to 10 + 2 × 0.25 × 10 = 15. Codes 11 and 12 are
  // not raised.
  if (code >= 2 && code <= 9) y2 = y2 + static_cast<float>(code) * 0.25f * (y2 - y1);
  if (x2 - x1 == 0.0f) x1 = x1 - 1.0f, x2 = x2 + 1.0f;
  if (y2 - y1 == 0.0f) y1 = y1 - 1.0f, y2 = y2 + 1.0f;

  // The frame's shape; a size not known yet counts as 1.
  float r = 1.0f;
  // r is the device's height/width ratio, scaled below by the frame's share of the device.
  if (WorldWindow.rememberedDeviceX1 > 0.0f && WorldWindow.rememberedDeviceY1 > 0.0f)
    r = WorldWindow.rememberedDeviceY1 / WorldWindow.rememberedDeviceX1;
  const float fh = ratio(ProgramControl.frameHeight, ProgramControl.deviceHeight);
  const float fw = ratio(ProgramControl.deviceWidth, ProgramControl.frameWidth);
  if (fh > 0.0f && fw > 0.0f) r = r * fh * fw;
  float w = x2 - x1;
  const float h = 1.1f * (y2 - y1);
  float H = h;
  // Whichever side is short is stretched so that H = w × r. Example: w 20, h 11, r 0.5 gives w × r
  // = 10 < 11, so w becomes 22, ymin = y1 − 1.1 and ymax = ymin + 13.2.
  if (w * r > h)
    H = w * r;
  else
    w = h / r;
  ymin = y1 - H / 10.0f;
  ymax = ymin + 1.2f * H;
  if (code == kExtentsWall) {
    const float c = (x1 + x2) / 2.0f;
    xmin = c - 0.6f * w;
    xmax = c + 0.6f * w;
  } else {
    // The right edge keeps 0.1 w of margin and the left gets 1.1 w.
    xmin = x2 - 1.1f * w;
    xmax = x2 + 0.1f * w;
  }
}

int viewMarginDivisor() {
  const float w = ratio(ProgramControl.frameWidth, ProgramControl.deviceWidth);
  const float h = ratio(ProgramControl.frameHeight, ProgramControl.deviceHeight);
  return (w > 0.75f || h > 0.75f) ? 16 : 8;
}

void drawViewFrame(const int& captionRecord, const int& colour) {
  axesAndCaption(50.0f, 40.0f, 6.0f, captionRecord, colour);
}

void drawViewFrameFitted(float& xmin, float& xmax, float& ymin, float& ymax, const int& captionRecord,
                         const int& colour) {
  // Example: with d = 8 and a width of 16, xmin drops by 2; the height margin is twice as large.
  if (ymin > ymax) std::swap(ymin, ymax);
  const float d = static_cast<float>(viewMarginDivisor());
  xmin = xmin - (xmax - xmin) / d;
  ymin = ymin - (ymax - ymin) / (d / 2.0f);
  setWorldWindow(xmin, xmax, ymin, ymax);
  drawViewFrame(captionRecord, colour);
}

void frameViewWindow(const int& code) {
  // The main frame is selected first so that the world window is set on it.
  selectGraphicsWindow(kInputViewWindow, 0);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  computeViewExtents(code, xmin, xmax, ymin, ymax, 0);
  const float d = static_cast<float>(viewMarginDivisor());
  xmin = xmin - (xmax - xmin) / d;
  ymin = ymin - (ymax - ymin) / (d / 2.0f);
  setWorldWindow(xmin, xmax, ymin, ymax);
}

void drawViewAxesAndCaption(const float& tickDivX, const float& tickDivY, const float& topDivisor) {
  axesAndCaption(tickDivX, tickDivY, topDivisor, kViewCaptionRecord, viewColour(3));
}

void drawViewHeading(const int& record, const int& row) {
  drawTextRecordAt(10, row, 0.0f, 0.0f, 0, record, viewColour(2), kTextLarge, kTextHorizontal);
}
