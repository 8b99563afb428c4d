#include "input/wall/value_refusal.h"

#include <string>

#include "kit/base/cp1252.h"
#include "kit/gui/boxes.h"
#include "kit/gui/entries.h"
#include "model/messages/message_catalogue.h"
#include "model/messages/messages.h"
#include "model/records/editing_state.h"
#include "model/records/wall.h"
#include "model/input_rules/element_value_ranges.h"
#include "model/texts/text_database.h"

namespace {

// Text records of the refusal boxes.
constexpr int kTextInputErrorTitle = 7301;     // "Eingabefehler"
constexpr int kTextTheValue = 7302;            // before the value typed
constexpr int kTextNotTaken = 7303;            // after it, before the reason
constexpr int kTextOldValueStands = 7304;      // the box's last line
constexpr int kTextElementRow = 7305;          // before the row's number
constexpr int kTextOutsideCheckedRange = 7306; // before the message number, where the catalogue has no text
constexpr int kTextValueDoesNotFit = 7307;     // a box without its catalogue message
constexpr int kTextElementCountInRow = 7315;   // a count of 0 or less: before the row's number
constexpr int kTextMustExceedZero = 7316;      // after it
constexpr int kTextHowToRemoveElement = 7317;
constexpr int kTextRowBeginsAboveZero = 7383;  // a 0 below the list in a column whose range holds 0

}  // namespace

void showRefusedValueBox(int number, int row, int column) {
  showRefusalBox(number, row, column, textRecord(kTextValueDoesNotFit));
}

void showRefusalBox(int number, int row, int column, const std::string& fallback) {
  MessageEntry entry;
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) != CatalogueLookup::Found) {
    gui::displayErrorBox(textRecord(kTextInputErrorTitle), fallback);
    return;
  }
  // Lines with a placeholder take the row, then the column.
  const int values[2] = {row, column};
  int next = 0;
  std::string text;
  for (FixedText<kCatalogueLineLength>& line : entry.lines) {
    const int used = line.trimmedLength();
    if (next < 2 && line.view().substr(0, static_cast<size_t>(used)).find("$(") != std::string_view::npos)
      substituteMessagePlaceholders(line, used, kMessageInt, values[next++], 0.0f);
    text.append(line.trimmed());
    text.push_back('|');
  }
  gui::displayErrorBox(std::string(entry.title.trimmed()), text);
}

namespace {

// A value of an element row the input check's range refuses, said where
// the user looks: in a box (as the fields that refuse with a catalogue
// message do), and in the status line until the next value is taken.
void sayRefusal(const gui::ValueRefusal& refusal) {
  gui::reportValueRefusal(refusal);
  gui::displayErrorBox(textRecord(kTextInputErrorTitle), textRecord(kTextTheValue) + " " + refusal.typed + " " +
                                                            textRecord(kTextNotTaken) + "|" + refusal.reason + ".||" +
                                                            textRecord(kTextOldValueStands));
}

}  // namespace

bool refuseCatalogueCount(int widget, int row, float typed, float old) {
  if (typed > 0.0f || typed == old || UndoBuffer.undoRunning == 1) return false;
  gui::ValueRefusal refusal;
  refusal.widget = widget;
  refusal.typed = gui::formatValue(typed, 2);
  refusal.reason = textRecord(kTextElementCountInRow) + " " + std::to_string(row) + " " +
                   textRecord(kTextMustExceedZero) + " " + textRecord(kTextHowToRemoveElement);
  gui::reportValueRefusal(refusal);
  return true;
}

namespace {

// The text lines of catalogue message `number` in one line, without its
// closing full stop; `fallback` when the catalogue cannot give it.
std::string messageInOneLine(int number, const std::string& fallback) {
  MessageEntry entry;
  if (readMessageCatalogueEntry(messageCataloguePath(), number, entry) != CatalogueLookup::Found) return fallback;
  std::string text;
  for (const FixedText<kCatalogueLineLength>& line : entry.lines) {
    if (line.trimmedLength() == 0) continue;
    if (!text.empty()) text.push_back(' ');
    text.append(line.trimmed());
  }
  // The notice goes on after it ("; der vorige Wert gilt.").
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text.empty() ? fallback : text;
}

// The column heads of the element-row table.
const char* const kRowColumnNames[] = {"", "El.Anz.", "Breite", "Höhe", "Gewicht", "V.vol.", "Reib.bwt."};

}  // namespace

namespace {

// The refusal of `typed` in cell (row, column) of the element-row table,
// with the reason after the row and the column's head.
void sayElementRowRefusal(int widget, int row, int column, float typed, const std::string& reason) {
  gui::ValueRefusal refusal;
  refusal.widget = widget;
  refusal.typed = gui::formatValue(typed, 2);
  refusal.reason = textRecord(kTextElementRow) + " " + std::to_string(row) + ", " + W(kRowColumnNames[column]) + ": " +
                   reason;
  sayRefusal(refusal);
}

std::string rangeMessage(int message) {
  return messageInOneLine(message, textRecord(kTextOutsideCheckedRange) + " " + std::to_string(message) + ")");
}

}  // namespace

bool refuseElementRowValue(int widget, int row, int column, float typed, float old) {
  if (typed == old || UndoBuffer.undoRunning == 1 || column < kRowElementCount || column > kRowFriction) return false;
  int message = elementValueBelowLeast(column, typed);
  if (message == 0) message = elementValueBeyondMost(column, typed);
  if (message == 0) return false;
  sayElementRowRefusal(widget, row, column, typed, rangeMessage(message));
  return true;
}

bool refuseZeroBeginningRow(int widget, int row, int column) {
  if (UndoBuffer.undoRunning == 1 || column < kRowElementCount || column > kRowFriction) return false;
  const int message = elementValueBelowLeast(column, 0.0f);
  sayElementRowRefusal(widget, row, column, 0.0f,
                       message != 0 ? rangeMessage(message) : textRecord(kTextRowBeginsAboveZero));
  return true;
}
