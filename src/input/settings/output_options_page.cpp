#include "input/settings/output_options_page.h"

#include <limits>

#include "input/help_text.h"
#include "input/page_states/widget_states.h"
#include "input/settings/output_items.h"
#include "input/settings/tracked_sets.h"
#include "input/tracking/tracked_readers.h"
#include "input/tracking/undo_buffer.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "model/geometry/clamped_int.h"
#include "model/records/output_options.h"
#include "model/records/program_control.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kOutputOptionsPageTrack = 1;
constexpr int kOutputOptionsPageChoiceMode = 1;
constexpr int kOutputOptionsPageStatesOutput = 4;
constexpr int kAllCircles = 1;  // "alle"
constexpr int kNoCircles = 3;   // "keine"
constexpr int kFullSize = 1;
constexpr int kNormalSize = 2;

void readItem(const OutputItem& item) {
  OutputOptionsRecord& out = OutputOptions;
  if (item.list)
    readListTracked(outputItemWidget(item), out.reportSwitch[item.out], kOutputOptionsPageTrack);
  else
    readToggleTracked(outputItemWidget(item), out.reportSwitch[item.out], kOutputOptionsPageChoiceMode, kOutputOptionsPageTrack);
  if (item.figure == 0) return;
  readToggleTracked(figureLargeToggle(item.figure), out.figureFullSize[item.figure], kOutputOptionsPageChoiceMode, kOutputOptionsPageTrack);
  // An entry that still shows the stored scale leaves it as it is; a typed
  // value beyond the int range is kept at the range's end.
  const float shown = static_cast<float>(out.figureScale[item.figure]);
  float scale = shown;
  readValueTracked(figureScaleEntry(item.figure), scale, kOutputOptionsPageTrack);
  if (scale != shown)
    out.figureScale[item.figure] = clampedInt(scale, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max(), out.figureScale[item.figure]);
}

// Stores a report switch and shows it in its widget as a tracked set; a
// switch without a widget (kSwitchPresetOnly) gets an undo entry of its own,
// so that one undo takes the whole preset back.
void presetSwitch(int k, int value) {
  const int old = OutputOptions.reportSwitch[k];
  OutputOptions.reportSwitch[k] = value;
  const OutputItem* item = outputItemOf(k);
  if (!item) {
    if (old != value) pushUndoEntry(0, kUndoReportSwitch, 0, k, static_cast<float>(old));
    return;
  }
  if (item->list)
    setListTracked(outputItemWidget(*item), value);
  else
    setToggleTracked(outputItemWidget(*item), value);
}

void presetFullSize(int figure, int value) {
  OutputOptions.figureFullSize[figure] = value;
  setToggleTracked(figureLargeToggle(figure), value);
}

// The switches both presets set to "print" (long) or "omit" (short).
bool presetPart(int k) {
  return (k >= 1 && k <= 7) || k == 10 || k == 31 || (k >= 11 && k <= 18) || (k >= 20 && k <= 27) ||
         (k >= 41 && k <= 46) || (k >= 48 && k <= 53);
}

// Both presets: parts and figures (kSwitchPresetOnly, which has no widget,
// with them), the two slip-circle lists, the two summaries, and normal size
// for the figures `firstFigure` to `lastFigure`.
void applyPreset(int parts, int circles, int summaries, int firstFigure, int lastFigure) {
  beginUndoGroup();
  for (int k = 1; k <= kReportSwitches; ++k)
    if (presetPart(k)) presetSwitch(k, parts);
  presetSwitch(kSwitchSlipCircleList, circles);
  presetSwitch(kSwitchJointSlipCircleList, circles);
  presetSwitch(kSwitchInputSummary, summaries);
  presetSwitch(kSwitchResultsSummary, summaries);
  for (int j = firstFigure; j <= lastFigure; ++j) presetFullSize(j, kNormalSize);
  endUndoGroup();
  updateInputWidgetStates(kOutputOptionsPageStatesOutput);
}

const char* helpKeyOf(int widget) {
  if (widget == 0) return nullptr;
  for (const OutputItem& item : outputItems()) {
    bool hit = outputItemWidget(item) == widget;
    if (item.figure != 0)
      hit = hit || figureLargeToggle(item.figure) == widget || figureScaleEntry(item.figure) == widget;
    if (hit) return item.helpKey;
  }
  return nullptr;
}

}  // namespace

void readOutputOptionsPage() {
  beginUndoGroup();
  for (const OutputItem& item : outputItems()) readItem(item);
  updateInputWidgetStates(kOutputOptionsPageStatesOutput);
  endUndoGroup();
}

void onOutputOptionsEvent(int widget, int) {
  ProgramControl.activeWidget = widget;
  readOutputOptionsPage();
  if (const char* key = helpKeyOf(widget)) showHelpText(key);
  if (widget == 0) return;
  if (widget == CallbackWidgetIds.shortPrintButton) applyShortReportPreset();
  if (widget == CallbackWidgetIds.longPrintButton) applyLongReportPreset();
}

void applyShortReportPreset() { applyPreset(kOmit, kNoCircles, kPrint, kFigureGeometry, kFigureGeometry); }

void applyLongReportPreset() { applyPreset(kPrint, kAllCircles, kOmit, kFigureGeometry, kReportFigures); }

void loadOutputOptionsIntoWidgets() {
  const OutputOptionsRecord& out = OutputOptions;
  for (const OutputItem& item : outputItems()) {
    const int widget = outputItemWidget(item);
    const int word = out.reportSwitch[item.out];
    if (item.list) gui::setListEntry(widget, gui::kListSelect, word, "");
    else if (word == kPrint || word == kOmit) gui::setToggleSwitch(widget, word == kPrint ? 1 : 0);
    if (item.figure == 0) continue;
    const int size = out.figureFullSize[item.figure];
    if (size == kFullSize || size == kNormalSize) gui::setToggleSwitch(figureLargeToggle(item.figure), size == kFullSize);
    gui::setValueSetting(figureScaleEntry(item.figure), static_cast<float>(out.figureScale[item.figure]));
  }
}
