// Why the program did not take what the user typed: a value entry or a cell
// of a value table that put its previous value back says so in the status
// line of the main window, instead of reverting without a word; the next
// accepted action on the task clears it (an entry or cell taken, a row
// inserted or deleted, the task saved).
#pragma once

#include <string>

#include "kit/gui/entries.h"

// The status-line text of a refusal (Windows-1252): the typed text, cut to 40
// characters, and whether it was no number or outside the limits (shown with
// two decimals); a refusal with a reason of the program's own gives that; a
// key on a cell that takes no typing names the grey row and where a new
// value goes.
std::string valueRefusalText(const gui::ValueRefusal& refusal);

// Shows valueRefusalText as the notice across the status bar
// (WidgetIds.statusBar), whole, over its parts.
void showValueRefusal(const gui::ValueRefusal& refusal);

// Takes the notice off again once an entry or a cell takes what was typed,
// a table row is inserted or deleted, or the task is saved (`widget` is not
// used): the status bar shows its parts again.
void clearValueRefusal(int widget);

// Installs both as the kit's refusal and acceptance handlers (at start-up).
void installValueRefusalNotice();
