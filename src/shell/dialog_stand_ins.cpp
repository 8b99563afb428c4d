#include "shell/dialog_stand_ins.h"

#include "kit/gui/windows.h"
#include "model/records/widget_ids.h"

namespace {
// The value the grid-step handler gets for OK; any other value leaves the window open.
constexpr int kGridStepOk = 2;
}  // namespace

void hideParallelShiftDialog(int widget) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // A zero widget never closes the window, even while the button identifiers are still zero.
  if (widget != 0 && (widget == c.parallelShiftOkButton || widget == c.parallelShiftCancelButton))
    gui::removeWindow(c.parallelShiftWindow);
}

void hideFontSizeDialog(int widget) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (widget != 0 && (widget == c.fontSizeOkButton || widget == c.fontSizeCancelButton))
    gui::removeWindow(WidgetIds.fontSizeWindow);
}

void hideFontDialog(int widget) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (widget != 0 && (widget == c.fontOkButton || widget == c.fontCancelButton)) gui::removeWindow(c.fontWindow);
}

void hideGridStepDialog(int which) {
  if (which == kGridStepOk) gui::removeWindow(CallbackWidgetIds.gridStepWindow);
}
