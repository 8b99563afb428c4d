/*
 * Reads widget content into the caller's variables and, when tracking, records the old content for
 * undo. Each reader queries the kit and compares the result with the variable. On a difference it
 * sets the modified flag and calls pushUndoEntry, and only then overwrites the variable. The set
 * and clear helpers read once untracked into a scratch, change the widget, and read again tracked
 * against that scratch, so the undo entry holds the widget's previous value. Texts are brought to
 * a comparable form on both sides before they are compared.
 */
#include "input/tracking/tracked_readers.h"

#include <cmath>
#include <cstring>
#include <string>

#include "input/tracking/undo_buffer.h"
#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "kit/gui/menus.h"
#include "kit/gui/widgets.h"
#include "model/records/message_records.h"
#include "model/records/widget_ids.h"

namespace {

constexpr int kTrackedReadersTrack = 1;
constexpr int kTrackedReadersChoiceMode = 1;
constexpr int kTrackedReadersChoiceOn = 1;
constexpr int kChoiceOff = 2;
constexpr int kWidgetText = 255;  // characters a reader takes of a widget's text

// The text as the readers compare it: NUL counts as a blank, and only the
// first 255 characters count.
std::string comparable(std::string_view text) {
  // Example: a never-set field of NULs becomes blanks, so it compares like an empty field.
  std::string s(text.substr(0, kWidgetText));
  for (char& ch : s)
    if (ch == '\0') ch = ' ';
  return s;
}

// The used part of a text: trailing blanks and NULs dropped.
std::string_view usedPart(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return text.substr(0, n);
}

// A float truncated toward zero as an integer, kept inside the int range.
int truncatedInt(float x) {
  // NaN and infinities give 0. Truncated values from 2147483520, which is 2^31 minus 128 and the
  // largest float below 2^31, upward give INT_MAX. Values at -2^31 or below give INT_MIN.
  if (!std::isfinite(x)) return 0;
  const float t = std::trunc(x);
  if (t >= 2147483520.0f) return 2147483647;
  if (t <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(t);
}

void markModified() { MessageLog.inputModified = 1; }

// Whether two values are the same float, bit for bit (0 and -0 differ, and
// so do a value and the one its widget shows rounded): what undo must give
// back.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void readRealCellTracked(int table, int column, int row, float& value, int track) {
  float current = 0.0f;
  std::string text;
  gui::enqCellSetting(table, column, row, current, text);
  if (track == kTrackedReadersTrack && !sameBits(current, value)) {
    markModified();
    pushUndoEntry(table, kUndoRealCell, column, row, value);
  }
  value = current;
}

void readCoordinateCellTracked(int table, int column, int row, float& value, int track) {
  float current = 0.0f;
  std::string text;
  gui::enqCellSetting(table, column, row, current, text);
  // Refused only when the typed value is beyond the limit while the stored one is not. Example:
  // stored 12, typed 15000, and the cell shows 12 again. Stored 20000 from a file, typed 25000,
  // and it is accepted. The tracked read that follows sees the restored cell.
  if (std::fabs(current) > kCoordinateLimit && std::fabs(value) <= kCoordinateLimit) {
    gui::setCellValue(table, column, row, value);
    const std::string why = W("Die Koordinate ") + gui::formatValue(current, 2) +
                            W(" m liegt weiter als 10000 m vom Ursprung entfernt und wird nicht übernommen.");
    gui::showStatusNotice(WidgetIds.statusBar, why);
    gui::displayErrorBox(W("Eingabefehler"), why);
  }
  readRealCellTracked(table, column, row, value, track);
}

void readIntegerCellTracked(int table, int column, int row, int& value, int track) {
  float real = 0.0f;
  std::string text;
  gui::enqCellSetting(table, column, row, real, text);
  const int current = truncatedInt(real);
  // Compared after truncation: with a stored 3, a cell holding 3.7 reads as 3 and records nothing.
  if (track == kTrackedReadersTrack && current != value) {
    markModified();
    pushUndoEntry(table, kUndoIntegerCell, column, row, static_cast<float>(value));
  }
  value = current;
}

void readTextCellTracked(int table, int column, int row, char* text, int track, int length) {
  float real = 0.0f;
  std::string current;
  gui::enqCellSetting(table, column, row, real, current);
  current = current.substr(0, kWidgetText);
  // A length of 0 or less gives an empty view of the old text.
  const std::string_view old(text, static_cast<size_t>(length > 0 ? length : 0));
  if (track == kTrackedReadersTrack && !equalPadded(comparable(old), comparable(current))) {
    markModified();
    // The old text is stored in comparable form, with NULs turned into blanks.
    pushUndoEntry(table, kUndoTextCell, column, row, 0.0f, comparable(old));
  }
  assignPadded(text, length, current);
}

void readValueTracked(int entry, float& value, int track) {
  const float current = gui::enqValueSetting(entry);
  if (track == kTrackedReadersTrack && !sameBits(current, value)) {
    markModified();
    pushUndoEntry(entry, kUndoValueEntry, 0, 0, value);
  }
  value = current;
}

void readToggleTracked(int toggle, int& value, int choiceMode, int track) {
  const int state = gui::enqToggleSwitch(toggle) == 1 ? 1 : 0;
  if (track == kTrackedReadersTrack) {
    // In choice mode 1 counts as on and anything else, such as 2 or an old 0, counts as off. The
    // entry keeps the raw word, and restoreUndoEntry turns the toggle on only for 1.
    const int oldState = choiceMode == kTrackedReadersChoiceMode ? (value == kTrackedReadersChoiceOn ? 1 : 0) : value;
    if (state != oldState) {
      markModified();
      pushUndoEntry(toggle, kUndoToggle, 0, 0, static_cast<float>(value));
    }
  }
  if (choiceMode == kTrackedReadersChoiceMode)
    value = state == 1 ? kTrackedReadersChoiceOn : kChoiceOff;
  else
    value = state;
}

void readListTracked(int list, int& selection, int track) {
  const int current = gui::enqListSelection(list);
  if (track == kTrackedReadersTrack && current != selection) {
    markModified();
    pushUndoEntry(list, kUndoList, 0, 0, static_cast<float>(selection));
  }
  selection = current;
}

void readTextFieldTracked(int entry, char* text, int track, int length) {
  const std::string current = gui::enqTextSetting(entry).substr(0, kWidgetText);
  const std::string_view old(text, static_cast<size_t>(length > 0 ? length : 0));
  // Trailing blanks and NULs are dropped on both sides, so padding differences alone record
  // nothing.
  if (track == kTrackedReadersTrack && usedPart(comparable(old)) != usedPart(comparable(current))) {
    markModified();
    pushUndoEntry(entry, kUndoTextField, 0, 0, 0.0f, comparable(old));
  }
  assignPadded(text, length, current);
}

void refreshToggleStatus(int toggle, int apply) {
  if (apply != 1) return;
  // The status follows the toggle's current state, not the caller's variable.
  gui::setWidgetStatus(toggle, gui::enqToggleSwitch(toggle) == 1 ? 2 : 1);
}

void setRealCellTracked(int table, int column, int row, float value) {
  float scratch = 0.0f;
  // This first read only copies the cell into scratch, so the tracked read below records the
  // cell's old value.
  readRealCellTracked(table, column, row, scratch, 0);
  gui::setCellValue(table, column, row, value);
  readRealCellTracked(table, column, row, scratch, kTrackedReadersTrack);
}

void syncValueAndCell(int entry, float& value, int table, int row, int column) {
  // A change in the entry and a change in the cell can each push their own undo entry.
  readValueTracked(entry, value, kTrackedReadersTrack);
  setRealCellTracked(table, column, row, value);
  gui::drawWidget(table);
}

void setValueTracked(int entry, float value) {
  float scratch = 0.0f;
  readValueTracked(entry, scratch, 0);
  gui::setValueSetting(entry, value);
  readValueTracked(entry, scratch, kTrackedReadersTrack);
}

void clearRealCellTracked(int table, int column, int row) {
  float scratch = 0.0f;
  readRealCellTracked(table, column, row, scratch, 0);
  gui::clearArrayCell(table, column, row);
  readRealCellTracked(table, column, row, scratch, kTrackedReadersTrack);
}
