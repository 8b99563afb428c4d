/*
 * Builds the status-line notice for a typed value the kit refused, and installs the routines that
 * show and clear it. valueRefusalText checks the cases in a fixed order: a reason of the program's
 * own, then a locked row, then a value outside its limits, and anything left is reported as not a
 * number.
 */
#include "shell/refusal_notice.h"

#include "kit/base/cp1252.h"
#include "kit/gui/menus.h"
#include "model/records/widget_ids.h"
#include "model/texts/text_database.h"

namespace {
constexpr size_t kShownTypedLength = 40;

// Text records of the notice.
constexpr int kTextInputNotTaken = 7308;     // the notice's opening, a colon at its end
constexpr int kTextPreviousValueStands = 7309;
constexpr int kTextTheGreyRow = 7310;        // before the grey row's number
constexpr int kTextRowTakesNoInput = 7311;   // after it
constexpr int kTextNewValueGoesTo = 7312;
constexpr int kTextNotBetween = 7313;        // between the typed text and the limits
constexpr int kTextNoNumber = 7314;          // after the typed text in quotes
}  // namespace

std::string valueRefusalText(const gui::ValueRefusal& refusal) {
  const std::string opening = textRecord(kTextInputNotTaken) + " ";
  const std::string closing = "; " + textRecord(kTextPreviousValueStands);
  // A non-empty reason wins over every other field of the refusal.
  if (!refusal.reason.empty()) return opening + refusal.reason + closing;
  // This text has no closing part; it ends on where a new value goes.
  if (refusal.lockedRow > 0)
    return opening + textRecord(kTextTheGreyRow) + " " + std::to_string(refusal.lockedRow) + " " +
           textRecord(kTextRowTakesNoInput) + " " + textRecord(kTextNewValueGoesTo);
  std::string typed = refusal.typed;
  // A 50-character entry shows as its first 40 characters followed by "...".
  if (typed.size() > kShownTypedLength) typed = typed.substr(0, kShownTypedLength) + "...";
  if (refusal.outsideLimits)
    return opening + typed + " " + textRecord(kTextNotBetween) + " " + gui::formatValue(refusal.lower, 2) + " und " +
           gui::formatValue(refusal.upper, 2) + closing;
  return opening + "\"" + typed + "\" " + textRecord(kTextNoNumber) + closing;
}

void showValueRefusal(const gui::ValueRefusal& refusal) {
  gui::showStatusNotice(WidgetIds.statusBar, valueRefusalText(refusal));
}

void clearValueRefusal(int) { gui::clearStatusNotice(WidgetIds.statusBar); }

void installValueRefusalNotice() {
  gui::setValueRefusalHandler(&showValueRefusal);
  gui::setValueAcceptedHandler(&clearValueRefusal);
}
