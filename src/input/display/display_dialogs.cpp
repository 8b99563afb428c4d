/*
 * Runs the dialogs for the widget font, the font size, the grid step and the parallel shift, each
 * handler taking the widget whose callback arrived. The font dialog keeps the size and face it
 * found on opening in FontDialogState. It changes UiState.widgetFontSize and WidgetFont.fontFace
 * at once but shows them only on its two sample widgets. "OK" gives them to every widget and lays
 * out the main window, and "abbrechen" puts the kept values back. Font sizes are always clamped by
 * boundedSize, and the parallel shift moves the task and redraws its view.
 */
#include "input/display/display_dialogs.h"

#include <cmath>
#include <string>

#include "draw/world_window.h"
#include "input/grapheditor/graphics_editor.h"
#include "input/help_text.h"
#include "input/page_states/page_switching.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/hooks/task_ui_hooks.h"
#include "model/records/records.h"
#include "model/records/settings_records.h"
#include "model/records/widget_ids.h"
#include "shell/view_layout.h"
#include "views/view_dispatch.h"

FontDialogStateRecord FontDialogState;

namespace {

// Value written into the sample number entry on every font change, so that the sample shows digits
// in the tried font.
constexpr float kSampleNumber = 32.5f;
constexpr int kGridStepEntryValue = 1;
constexpr int kGridStepOk = 2;

// Clamps to kSmallestWidgetFont..kLargestWidgetFont, so a step can never leave the range; for
// example 32 + 1 gives 32.
int boundedSize(int size) {
  if (size < kSmallestWidgetFont) return kSmallestWidgetFont;
  if (size > kLargestWidgetFont) return kLargestWidgetFont;
  return size;
}

// The help of a dialog (window), until the dialog is closed.
void showHelp(const char* key, int window) {
  showDialogHelpText(key, window);
  // Redraws one of the world window's help panes after the help text is set.
  gui::drawWidget(WorldWindow.helpPaneIds[3]);
}

// A list selection of 0 means no entry is chosen, and then the current face is kept unchanged.
std::string selectedFont() {
  const int combo = CallbackWidgetIds.fontCombo;
  const int e = gui::enqListSelection(combo);
  return e > 0 ? gui::enqListEntry(combo, e) : std::string(WidgetFont.fontFace.trimmed());
}

}  // namespace

// With step 0 this only gives the current size and face to every widget again, which is how "OK"
// of the font dialog uses it.
void applyFontToEveryWidget(int step) {
  UiState.widgetFontSize = boundedSize(UiState.widgetFontSize + step);
  const std::string face(WidgetFont.fontFace.trimmed());
  gui::setFontOfEveryWidget(face, UiState.widgetFontSize);
}

void handleFontDialog(int widget) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  if (widget == 0) {
    FontDialogState.sizeAtOpening = UiState.widgetFontSize;
    FontDialogState.faceAtOpening = WidgetFont.fontFace;
    // When nothing is selected, the entry equal to the current face is selected so that
    // selectedFont returns it. If no entry matches, the selection stays 0 and the fallback in
    // selectedFont gives the same face.
    if (gui::enqListSelection(c.fontCombo) == 0) {
      const std::string face(WidgetFont.fontFace.trimmed());
      for (int e = 1; e <= gui::enqListCount(c.fontCombo); ++e)
        if (gui::enqListEntry(c.fontCombo, e) == face) {
          gui::setListEntry(c.fontCombo, gui::kListSelect, e, "");
          break;
        }
    }
    return;
  }
  // The list and the two size buttons change the stored size and face right away, but only the
  // sample label and sample entry get the font. Every other widget waits for "OK", and "abbrechen"
  // restores the values kept at opening.
  if (widget == c.fontCombo || widget == c.fontLargerButton || widget == c.fontSmallerButton) {
    if (widget == c.fontLargerButton) UiState.widgetFontSize = boundedSize(UiState.widgetFontSize + 1);
    if (widget == c.fontSmallerButton) UiState.widgetFontSize = boundedSize(UiState.widgetFontSize - 1);
    WidgetFont.fontFace = selectedFont();
    gui::setValueSetting(WidgetIds.fontSampleNumberEntry, kSampleNumber);
    const std::string face(WidgetFont.fontFace.trimmed());
    gui::setWidgetFont(WidgetIds.fontSampleLabel, face, UiState.widgetFontSize);
    gui::setWidgetFont(WidgetIds.fontSampleNumberEntry, face, UiState.widgetFontSize);
    gui::drawWidget(WidgetIds.fontSampleLabel);
    showHelp("[HELP Font]", c.fontWindow);
    return;
  }
  if (widget == c.fontOkButton) {
    WidgetFont.fontFace = selectedFont();
    // Step 0 applies the size already set by the size buttons; the window is removed before the
    // main window is laid out again.
    applyFontToEveryWidget(0);
    gui::removeWindow(c.fontWindow);
    layOutMainWindow();
    return;
  }
  if (widget == c.fontCancelButton) {
    // What the dialog tried is taken back: the sample changed, nothing else.
    UiState.widgetFontSize = FontDialogState.sizeAtOpening;
    WidgetFont.fontFace = FontDialogState.faceAtOpening;
    gui::removeWindow(c.fontWindow);
  }
}

void handleTextSizeDialog(int widget) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // Choosing in the list only shows help; the size changes only on "OK".
  if (widget == c.fontSizeCombo) {
    showHelp("[HELP Schr]", WidgetIds.fontSizeWindow);
    return;
  }
  if (widget == c.fontSizeOkButton) {
    // Entry 1 makes the font one point smaller, entry 2 one point larger, and any other selection
    // keeps the size; for example, entry 1 at size 4 stays at 4.
    const int e = gui::enqListSelection(c.fontSizeCombo);
    int size = UiState.widgetFontSize;
    if (e == 1) --size;
    if (e == 2) ++size;
    UiState.widgetFontSize = boundedSize(size);
    gui::setFontOfEveryWidget("", UiState.widgetFontSize);  // the face stays
    gui::removeWindow(WidgetIds.fontSizeWindow);
    layOutMainWindow();
    return;
  }
  if (widget == c.fontSizeCancelButton) gui::removeWindow(WidgetIds.fontSizeWindow);
}

void handleGridSpacingDialog(int which) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // Only a positive, finite step is taken. Zero, a negative value, NaN or infinity put the kept
  // step back into the entry instead.
  if (which == kGridStepEntryValue) {
    const float step = gui::enqValueSetting(c.gridStepEntry);
    if (step > 0.0f && std::isfinite(step))
      EditPoints.gridStep = step;
    else
      gui::setValueSetting(c.gridStepEntry, EditPoints.gridStep);
  } else if (which == kGridStepOk) {
    // "OK" only closes the window, since each value report has already stored the step.
    gui::removeWindow(c.gridStepWindow);
  }
}

void handleParallelShiftDialog(int widget) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  // Opening the dialog needs no action.
  if (widget == 0) return;
  // Editing either entry only shows help; the shift happens on "OK".
  if (widget == c.parallelShiftX0Entry || widget == c.parallelShiftY0Entry) {
    showHelp("[HELP Para]", c.parallelShiftWindow);
    return;
  }
  if (widget == c.parallelShiftOkButton) {
    const float dx = gui::enqValueSetting(c.parallelShiftX0Entry);
    const float dy = gui::enqValueSetting(c.parallelShiftY0Entry);
    // A non-finite offset shifts nothing, but the window is still closed.
    if (std::isfinite(dx) && std::isfinite(dy)) shiftModelCoordinates(dx, dy);
    gui::removeWindow(c.parallelShiftWindow);
    // The pictures follow the moved task: the page in front draws its view
    // anew in the main window, and an open graphics editor starts again on
    // it (its world window and edit points were the task's before the
    // shift: a point dragged there was written where the task no longer is).
    if (!showPageOfEditedView()) redrawCurrentView();
    gui::drawWidget(WidgetIds.masterWindow);
    return;
  }
  if (widget == c.parallelShiftCancelButton) gui::removeWindow(c.parallelShiftWindow);
}
