/*
 * Makes a program-driven change to a toggle or list look like a user edit: an untracked read
 * captures what the widget showed, the GUI call sets the new content, and a tracked read records
 * the change for undo.
 */
#include "input/settings/tracked_sets.h"

#include "input/tracking/tracked_readers.h"
#include "kit/gui/controls.h"

namespace {
constexpr int kTrackedSetsTrack = 1;
constexpr int kTrackedSetsUntracked = 0;
constexpr int kTrackedSetsChoiceMode = 1;
constexpr int kChoiceOn = 1;
}  // namespace

void setToggleTracked(int toggle, int choice) {
  int shown = 0;
  readToggleTracked(toggle, shown, kTrackedSetsChoiceMode, kTrackedSetsUntracked);
  gui::setToggleSwitch(toggle, choice == kChoiceOn ? 1 : 0);
  readToggleTracked(toggle, shown, kTrackedSetsChoiceMode, kTrackedSetsTrack);
}

void setListTracked(int list, int entry) {
  int shown = 0;
  readListTracked(list, shown, kTrackedSetsUntracked);
  gui::setListEntry(list, gui::kListSelect, entry, "");
  readListTracked(list, shown, kTrackedSetsTrack);
}
