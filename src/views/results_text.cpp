#include "views/results_text.h"

#include <vector>

#include "draw/texts.h"
#include "draw/world_window.h"
#include "model/texts/text_database.h"

namespace {

constexpr int kGridCell = 1;
constexpr int kAngleNone = 0;

}  // namespace

void fitResultsPageWindow() {
  float xmin = 0.0f, xmax = 10.0f, ymin = 0.0f, ymax = 8.0f;
  fitWorldWindowToPage(xmin, xmax, ymin, ymax);
}

void drawResultText(int col, int row, const std::string& text, int colour, int sizeClass) {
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
  text.resize(static_cast<std::size_t>(characters), ' ');
  drawResultText(col, row, text, colour, sizeClass);
}
