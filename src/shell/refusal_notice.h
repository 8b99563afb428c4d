// Why the program did not take what the user typed: a value entry or a cell
// of a value table that put its previous value back says so in the status
// line of the main window, instead of reverting without a word.
#pragma once

#include <string>

#include "kit/gui/entries.h"

// The status-line text of a refusal (Windows-1252): the typed text, cut to 40
// characters, and whether it was no number or outside the limits (shown with
// two decimals); a refusal with a reason of the program's own gives that.
std::string valueRefusalText(const gui::ValueRefusal& refusal);

// Writes valueRefusalText into part 1 of the status bar (WidgetIds.statusBar).
void showValueRefusal(const gui::ValueRefusal& refusal);

// Installs showValueRefusal as the kit's refusal handler (at start-up).
void installValueRefusalNotice();
