/*
 * Creates the help pane's display-only rich-text entry in the given panel and returns its
 * identifier.
 */
#include "shell/help_pane.h"

#include "kit/gui/entries.h"

namespace {
constexpr int kHelpTextCapacity = 255000;
}  // namespace

int createHelpTextEntry(int helpPanel) {
  return gui::createTextEntry(helpPanel, 10, 10, 630, 190, "", kHelpTextCapacity,
                              gui::kEntryRichText + gui::kEntryDisplayOnly, "");
}
