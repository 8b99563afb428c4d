/*
 * Draws the results pages' lettering on a text grid 320 columns across the frame: plain texts,
 * text-database records cut or padded to a set length, and texts shrunk to end before a given
 * column. drawResultText copies each text into a writable buffer before handing it to drawTextAt.
 * drawResultTextWithin measures the text with resultTextColumns and scales
 * ViewScale.textSizeFactor for that one draw only.
 */
#include "views/results_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "draw/texts.h"
#include "draw/world_window.h"
#include "kit/graphics/graphics.h"
#include "model/texts/text_database.h"

namespace {

constexpr int kGridCell = 1;
constexpr int kAngleNone = 0;
constexpr float kGridColumns = 320.0f;  // across the frame (drawTextAt)

}  // namespace

void fitResultsPageWindow() {
  float xmin = 0.0f, xmax = 10.0f, ymin = 0.0f, ymax = 8.0f;
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
}

void drawResultText(int col, int row, const std::string& text, int colour, int sizeClass) {
  // An empty text draws nothing and leaves the grid untouched.
  if (text.empty()) return;
  // drawTextAt rewrites its text in place (decimal commas).
  std::vector<char> buffer(text.begin(), text.end());
  const int length = static_cast<int>(buffer.size());
  drawTextAt(col, row, 0.0f, 0.0f, kGridCell, buffer.data(), length, colour, sizeClass, kAngleNone);
}

void drawResultRecord(int col, int row, int record, int colour, int sizeClass, int characters) {
  if (characters <= 0) {
    drawTextRecordAt(col, row, 0.0f, 0.0f, kGridCell, record, colour, sizeClass, kAngleNone);
    return;
  }
  std::string text = textRecord(record);
  // Pads a shorter record with blanks and cuts a longer one, so a 12-character record with
  // `characters` 5 shows its first 5 characters.
  text.resize(static_cast<std::size_t>(characters), ' ');
  drawResultText(col, row, text, colour, sizeClass);
}

float resultTextColumns(const std::string& text, int sizeClass) {
  std::string_view shown(text);
  const std::size_t last = shown.find_last_not_of(" \0");
  if (last == std::string_view::npos) return 0.0f;
  shown = shown.substr(0, last + 1);
  float width = 0.0f, height = 0.0f;
  textCharSize(sizeClass, width, height);
  // One grid column is deviceX1 divided by 320: with deviceX1 960 a column is 3 units wide, so a
  // text 90 units wide takes 30 columns.
  const float cell = WorldWindow.deviceX1 / kGridColumns;
  // The negated test also catches NaN, so a frame without width measures 0 columns and its texts
  // are drawn unscaled.
  if (!(cell > 0.0f)) return 0.0f;
  return gfx::enqStrWidth(shown, height) / cell;
}

void drawResultTextWithin(int col, int row, const std::string& text, int colour, int sizeClass, int lastColumn) {
  const float columns = resultTextColumns(text, sizeClass);
  const float room = static_cast<float>(lastColumn - col);
  // A text that fits, or one with no room to its right (lastColumn at or left of col), is drawn at
  // its own size. Example: 30 columns at col 10 with lastColumn 30 gives room 20, so the factor is
  // scaled by 20/30.
  if (!(columns > room) || !(room > 0.0f)) {
    drawResultText(col, row, text, colour, sizeClass);
    return;
  }
  // The letters' size follows the text-size factor: smaller for this text
  // alone.
  const float factor = ViewScale.textSizeFactor;
  ViewScale.textSizeFactor = (factor > 0.0f ? factor : 1.0f) * room / columns;
  drawResultText(col, row, text, colour, sizeClass);
  // Restored at once, so later texts keep the page's letter size.
  ViewScale.textSizeFactor = factor;
}
