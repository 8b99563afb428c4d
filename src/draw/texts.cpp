/*
 * Places, sizes, turns and colours lettering, then hands it to gfx::displayStr. Both public
 * routines run the same sequence: placement, size, angle, colour, text editing, display. placeText
 * chooses between a world point, a screen grid cell and a report-picture grid cell, reading report
 * mode on each call. textCharSize and convertDecimalPointToComma are shared with the help sketches
 * and other drawing code.
 */
#include "draw/texts.h"

#include <algorithm>
#include <cstring>

#include "draw/world_window.h"
#include "kit/base/fixed_text.h"
#include "kit/graphics/graphics.h"
#include "model/records/program_control.h"
#include "model/records/shell_state.h"
#include "model/texts/text_database.h"
#include "model/texts/trimmed_length.h"

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A screen grid cell scales col by deviceX1 / 320 and counts row down from the top. For example,
// deviceX1 640, deviceY1 500, col 160, row 25 gives (320, 450). In report mode the cell goes grid
// to picture pixel to world to picture.
void placeText(int col, int row, float x, float y, int mode) {
  float X = 0, Y = 0;
  if (mode == kTextAtWorldPoint) {
    X = mapWorldToOutputX(x);
    Y = mapWorldToOutputY(y);
  } else if (inReportMode()) {
    X = mapWorldToPictureX(mapPixelToWorldX(mapGridToPictureX(col)));
    Y = mapWorldToPictureY(mapPixelToWorldY(mapGridToPictureY(row)));
  } else {
    X = WorldWindow.deviceX1 / 320.0f * static_cast<float>(col);
    Y = WorldWindow.deviceY1 - WorldWindow.deviceY1 / 250.0f * static_cast<float>(row);
  }
  gfx::moveTo2D(X, Y);
}

void setTextSize(int sizeClass) {
  float width = 0, height = 0;
  textCharSize(sizeClass, width, height);
  gfx::setCharSize(width, height);
}

void setTextAngle(int angleCode) {
  float angle = angleCode == 2 ? 90.0f : angleCode == 3 ? 180.0f : angleCode == 4 ? 270.0f : 0.0f;
  // Landscape output turns every text a further quarter turn, so code 2 becomes 180 degrees.
  if (UiState.landscape > 0) angle += 90.0f;
  gfx::setStrAngle(angle);
}

void textsSetTextColour(int colour) {
  // Sets both the line colour and the fill work entry 18 to the text colour.
  applyDrawingColour(colour, kLineColourUse);
  applyDrawingColour(colour, kFillColourUse);
}

}  // namespace

void textCharSize(int sizeClass, float& width, float& height) {
  const float H = static_cast<float>(ProgramControl.frameHeight);
  // A frame over 400 pixels high gives 15; otherwise H / 40 * 1.5. For example, H = 200 gives 7.5,
  // and H = 80 gives 3, which is raised to 6. A result between 0 and 1 is kept unchanged; only a
  // non-positive one becomes 6.
  float h = H > 400.0f ? 15.0f : H / 40.0f * 1.5f;
  if (h > 1.0f)
    h = h < 4.0f ? 6.0f : std::min(h, 20.0f);
  else if (h <= 0.0f)
    h = 6.0f;
  if (sizeClass == kTextLarge)
    h = h * 1.3f;
  else if (sizeClass == kTextSmall)
    h = h / 1.3f;
  if (ProgramControl.deviceHeight == 600 && UiState.smallPicture == 1) h = 2.0f * h;
  // A zero factor is written back as 1, so later calls see 1 too.
  if (ViewScale.textSizeFactor == 0.0f) ViewScale.textSizeFactor = 1.0f;
  const float f = ViewScale.textSizeFactor;
  if (!inReportMode()) {
    // Screen: for h = 7.5, height 6.25 and width 3.75. Report: h becomes 9, giving height 9 and
    // width 7.2 (halved first for a small picture).
    height = h / 1.2f * f;
    width = 0.6f * h / 1.2f * f;
  } else {
    h = h * 1.2f;
    if (UiState.smallPicture == 1) h = h / 2.0f;
    height = h * f;
    width = 0.8f * h * f;
  }
}

void convertDecimalPointToComma(char* text, const int& length) {
  const int n = forwardTrimmedLength(text, length);
  if (n < 3) return;
  bool madeComma = false;
  // i is a 1-based position, so ch is character i, with its left neighbour at text[i-2] and its
  // right one at text[i]. Because the scan runs forward, "1.5 2." becomes "1,5 2,", while "2. 1.5"
  // keeps its first point.
  for (int i = 2; i <= n - 1; ++i) {
    char& ch = text[i - 1];
    if (ch != '.' || !isDigit(text[i - 2])) continue;
    const char right = text[i];
    if (isDigit(right)) {
      ch = ',';
      madeComma = true;
    } else if ((right == ' ' || right == '{' || right == '}') && madeComma) {
      ch = ',';
    }
  }
}

void drawTextAt(const int& col, const int& row, const float& x, const float& y, const int& mode, char* text,
                const int& length, const int& colour, const int& sizeClass, const int& angleCode) {
  placeText(col, row, x, y, mode);
  const int used = forwardTrimmedLength(text, length);
  // Bytes past the used length are blanked, so whatever they held shows as blanks.
  for (int i = used; i < length; ++i) text[i] = ' ';
  setTextSize(sizeClass);
  setTextAngle(angleCode);
  textsSetTextColour(colour);
  convertDecimalPointToComma(text, length);
  gfx::displayStr(text, length);
}

void drawTextRecordAt(const int& col, const int& row, const float& x, const float& y, const int& mode,
                      const int& record, const int& colour, const int& sizeClass, const int& angleCode) {
  placeText(col, row, x, y, mode);
  setTextSize(sizeClass);
  setTextAngle(angleCode);
  textsSetTextColour(colour);
  FixedText<kTextRecordLength> buffer;
  buffer.blank();
  int used = 0;
  readTextRecord(record, buffer, used);
  // The reported length is clamped to the buffer before it is used as an index.
  used = std::clamp(used, 0, kTextRecordLength);
  if (used < kTextRecordLength) buffer.c[used] = ' ';
  convertDecimalPointToComma(buffer.c, kTextRecordLength);
  // A record with no used characters is shown as a full blank line.
  if (forwardTrimmedLength(buffer.c, kTextRecordLength) == 0) buffer.blank();
  gfx::displayStr(buffer.c, kTextRecordLength);
}
