#include "input/tasks/text_commands.h"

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
constexpr int kUsableLineLength = 66;
constexpr int kTextSketch = 45;
constexpr int kTrackingOn = 1;
}  // namespace

void editGeneralText() {
  trackActiveCell();
  const int table = CallbackWidgetIds.generalTextTable;
  for (int r = 1; r <= kGeneralLineCount; ++r) {
    readTextCellTracked(table, 1, r, TaskTexts.generalLines[r], kTrackingOn);
    if (TaskTexts.generalLines[r].trimmedLength() > kUsableLineLength) {
      gui::displayErrorBox("Eingabefehler", W("Maximal können 66 Zeichen eingegeben werden. Überzählige Zeichen "
                                              "werden abgeschnitten"));
      gui::setCellText(table, 1, r, std::string(TaskTexts.generalLines[r].view().substr(0, kUsableLineLength)));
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
