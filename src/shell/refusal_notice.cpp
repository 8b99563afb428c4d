#include "shell/refusal_notice.h"

#include "kit/base/cp1252.h"
#include "kit/gui/menus.h"
#include "model/records/widget_ids.h"

namespace {
constexpr size_t kShownTypedLength = 40;
}  // namespace

std::string valueRefusalText(const gui::ValueRefusal& refusal) {
  if (!refusal.reason.empty()) return W("Eingabe nicht übernommen: ") + refusal.reason + W("; der vorige Wert gilt.");
  if (refusal.lockedRow > 0)
    return W("Eingabe nicht übernommen: die graue Zeile ") + std::to_string(refusal.lockedRow) +
           W(" unter der Liste nimmt keine Eingabe; ein neuer Wert kommt in die erste weiße Zeile.");
  std::string typed = refusal.typed;
  if (typed.size() > kShownTypedLength) typed = typed.substr(0, kShownTypedLength) + "...";
  if (refusal.outsideLimits)
    return W("Eingabe nicht übernommen: ") + typed + W(" liegt nicht zwischen ") + gui::formatValue(refusal.lower, 2) +
           " und " + gui::formatValue(refusal.upper, 2) + W("; der vorige Wert gilt.");
  return W("Eingabe nicht übernommen: \"") + typed + W("\" ist keine Zahl; der vorige Wert gilt.");
}

void showValueRefusal(const gui::ValueRefusal& refusal) {
  gui::showStatusNotice(WidgetIds.statusBar, valueRefusalText(refusal));
}

void clearValueRefusal(int) { gui::clearStatusNotice(WidgetIds.statusBar); }

void installValueRefusalNotice() {
  gui::setValueRefusalHandler(&showValueRefusal);
  gui::setValueAcceptedHandler(&clearValueRefusal);
}
