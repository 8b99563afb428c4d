/*
 * Handles the two inputs of the text page. Each handler reads its widget with undo tracking, then
 * shows the help text and sketch 45, redraws the system view and flushes the graphics. The
 * general-text handler copies all lines before reading them. It uses that copy to tell a newly
 * typed over-long line, which it cuts, from one the task already held, which it keeps.
 */
#include "input/tasks/text_commands.h"

#include <string>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/rows/active_cell.h"
#include "input/tracking/tracked_readers.h"
#include "kit/base/cp1252.h"
#include "kit/graphics/graphics.h"
#include "kit/gui/boxes.h"
#include "kit/gui/tables.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "views/system_view.h"

namespace {
// Lines are stored in 80 characters, but only the first 66 are kept when a longer line is newly
// typed.
constexpr int kUsableLineLength = 66;
constexpr int kTextSketch = 45;
constexpr int kTrackingOn = 1;
}  // namespace

namespace {

// Whether `line` is one of the lines the task held before the reading (a
// line that came with the task file, or that moved with an inserted or
// deleted line).
bool heldBefore(const Arr<FixedText<80>, 1, kGeneralLineCount>& before, const FixedText<80>& line) {
  // A match at any row counts, so a long line that moved to another row still passes.
  for (int r = 1; r <= kGeneralLineCount; ++r)
    if (before[r] == line) return true;
  return false;
}

}  // namespace

void editGeneralText() {
  trackActiveCell();
  const int table = CallbackWidgetIds.generalTextTable;
  // The copy is taken before any row is read, because the reads below overwrite generalLines row
  // by row.
  const Arr<FixedText<80>, 1, kGeneralLineCount> before = TaskTexts.generalLines;
  for (int r = 1; r <= kGeneralLineCount; ++r) {
    FixedText<80>& line = TaskTexts.generalLines[r];
    readTextCellTracked(table, 1, r, line, kTrackingOn);
    // Example: a 70-character line typed into row 3 that matches no line in the copy is cut to its
    // first 66 characters. The same line, if the copy held it in row 5, would pass.
    if (line.trimmedLength() > kUsableLineLength && !heldBefore(before, line)) {
      gui::displayErrorBox("Eingabefehler", W("Maximal können 66 Zeichen eingegeben werden. Überzählige Zeichen "
                                              "werden abgeschnitten"));
      const std::string cut(line.view().substr(0, kUsableLineLength));
      // The cell and the record both take the cut text. The undo entry from the read keeps the
      // text from before the typing.
      gui::setCellText(table, 1, r, cut);
      line = cut;
    }
  }
  showHelpText("[HELP AllgemText]");
  showHelpSketch(kTextSketch, 0);
  drawSystemView();
  gfx::flushGraphics();
}

void editProjectText() {
  readTextFieldTracked(CallbackWidgetIds.projectNameEntry, TaskTexts.projectName, kTrackingOn);
  showHelpText("[HELP ProjText]");
  showHelpSketch(kTextSketch, 0);
  drawSystemView();
  gfx::flushGraphics();
}
