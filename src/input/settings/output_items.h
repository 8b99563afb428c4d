// The items of the "Ausgabeumf." pages in the order the page reader reads
// them: report switch k with its widget, and for the twelve report
// figures their number j, whose "groß" toggle and scale entry follow the
// switch.
#pragma once

#include <span>

#include "model/records/widget_ids.h"

struct OutputItem {
  int out;                                  // k of OutputOptions.reportSwitch[k]
  int CallbackWidgetIdsRecord::* widget;    // toggle, or list when `list`
  bool list;                                // the slip-circle lists (OUT 19 and 47)
  int figure;                               // 1..12, 0 for a switch without figure
  const char* helpKey;                      // help text of the item and its figure widgets
};

std::span<const OutputItem> outputItems();

// The item of report switch k; nullptr when the switch has no widget.
const OutputItem* outputItemOf(int k);

int outputItemWidget(const OutputItem& item);
// The widget of report switch k; 0 when it has none.
int outputSwitchWidget(int k);

// The "groß" toggle and the scale entry of figure j (1..12); 0 otherwise.
int figureLargeToggle(int figure);
int figureScaleEntry(int figure);
