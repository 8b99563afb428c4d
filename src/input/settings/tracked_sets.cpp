#include "input/settings/tracked_sets.h"

#include "input/tracking/tracked_readers.h"
#include "kit/gui/controls.h"

namespace {
constexpr int kTrack = 1;
constexpr int kUntracked = 0;
constexpr int kChoiceMode = 1;
constexpr int kChoiceOn = 1;
}  // namespace

void setToggleTracked(int toggle, int choice) {
  int shown = 0;
  readToggleTracked(toggle, shown, kChoiceMode, kUntracked);
  gui::setToggleSwitch(toggle, choice == kChoiceOn ? 1 : 0);
  readToggleTracked(toggle, shown, kChoiceMode, kTrack);
}

void setListTracked(int list, int entry) {
  int shown = 0;
  readListTracked(list, shown, kUntracked);
  gui::setListEntry(list, gui::kListSelect, entry, "");
  readListTracked(list, shown, kTrack);
}
