#include "input/rows/text_lines.h"

#include <algorithm>
#include <string>

#include "input/rows/row_work.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/tables.h"
#include "kit/gui/widgets.h"
#include "shell/refusal_notice.h"

namespace {

constexpr int kTextColumn = 1;

// The active line (0 counts as 1); the table's lines into the task lines and
// the pre-image, which starts blank.
int readLines(int table, GeneralTextLines& lines) {
  for (int j = 1; j <= kGeneralLineCount; ++j) RowEditWork.linePreImage[j].blank();
  int column = 0;
  int row = 0;
  gui::enqActiveCell(table, column, row);
  row = std::clamp(row, 1, kGeneralLineCount);
  for (int j = 1; j <= kGeneralLineCount; ++j) {
    readTextCellTracked(table, kTextColumn, j, lines[j], 0);
    RowEditWork.linePreImage[j] = lines[j];
  }
  return row;
}

// All lines back into the table, each changed line recorded in one undo
// group, and the cursor on line `row`.
void writeLines(int table, GeneralTextLines& lines, int row) {
  for (int j = 1; j <= kGeneralLineCount; ++j) gui::setCellText(table, kTextColumn, j, lines[j].str());
  beginUndoGroup();
  for (int j = 1; j <= kGeneralLineCount; ++j) {
    lines[j] = RowEditWork.linePreImage[j];
    readTextCellTracked(table, kTextColumn, j, lines[j], 1);
  }
  endUndoGroup();
  gui::drawWidget(table);
  gui::setActiveCell(table, kTextColumn, row);
}

}  // namespace

void deleteTextLine(int table, GeneralTextLines& lines) {
  const int row = readLines(table, lines);
  for (int j = row; j < kGeneralLineCount; ++j) lines[j] = lines[j + 1];
  lines[kGeneralLineCount].blank();
  writeLines(table, lines, row);
  clearValueRefusal(table);  // an accepted action: a refusal shown before is old
}

void insertTextLine(int table, GeneralTextLines& lines) {
  const int row = readLines(table, lines);
  if (!lines[kGeneralLineCount].isBlank()) {
    gui::displayErrorBox("Eingabefehler",
                         W("Die Zeile 25 ist nicht leer, daher kann keine Zeile eingefügt werden"));
    return;
  }
  for (int j = kGeneralLineCount - 1; j >= row; --j) lines[j + 1] = lines[j];
  lines[row].blank();
  writeLines(table, lines, row);
  clearValueRefusal(table);
}
