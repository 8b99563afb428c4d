// Text and value entries. An editable entry reports its select callback when
// the user moves into it (a click, Tab) and its plain callback when the user
// has changed it and leaves it or presses Return. Texts are Windows-1252.
#pragma once

#include <functional>
#include <string>

namespace gui {

constexpr int kEntryEdit = 0;
constexpr int kEntryDisplayOnly = 19;
// Added to the mode (kEntryRichText + kEntryDisplayOnly, kEntryRichText +
// kEntryEdit): a scrolling rich-text entry that shows RTF (rich_text.h).
constexpr int kEntryRichText = 1000;

// A one-line text entry with its initial text and the most characters it
// takes (0: no limit). mode kEntryDisplayOnly makes it read-only.
// A rich-text entry takes an RTF document as its initial text, in which "|"
// stands for a line break (as in the texts of boxes); its maxLength is the most
// characters it shows (0: no limit), a longer document is cut. Its plain
// callback reports an edit the user made when the entry loses the focus.
int createTextEntry(int parent, int x, int y, int width, int height, const std::string& text, int maxLength,
                    int mode, const std::string& helpText);

// A real value entry showing `decimals` decimals (decimal comma). The limits
// apply only when they differ: a value outside them is refused and the entry
// shows its previous value again. A comma or a point is taken as the decimal
// separator.
int createValueEntry(int parent, int x, int y, int width, int height, float value, int decimals, int mode,
                     float lower, float upper, const std::string& helpText);

// The value of a value entry (0 when none); setting shows it with the
// entry's decimals (the value itself is kept as given).
void setValueSetting(int widget, float value);
float enqValueSetting(int widget);

// Empties a value entry; its value becomes 0.
void clearValueEntry(int widget);

// Text entry content: see enqTextSetting / setTextSetting in widgets.h.

// The text a value shows with `decimals` decimals and a decimal comma.
std::string formatValue(float value, int decimals);

// Reads a number with a decimal comma or point; false when it is none or
// beyond the range of a float.
bool parseValue(const std::string& text, float& value);

// A value entry or a cell of a value table that put back what it showed
// instead of what the user typed: the typed text (Windows-1252) is no number,
// or (outsideLimits) a number outside the entry's limits lower..upper, or a
// number the program itself does not take, for the reason it gives
// (Windows-1252; empty for the refusals of the kit), or (lockedRow > 0) a key
// typed on a table cell that takes no typing (a grey spare row), its row.
struct ValueRefusal {
  int widget = 0;
  std::string typed;
  bool outsideLimits = false;
  float lower = 0, upper = 0;
  std::string reason;
  int lockedRow = 0;
};
using ValueRefusalHandler = std::function<void(const ValueRefusal&)>;

// Installs the routine told of every refusal (the program says why in its
// status line); returns the one before. None is installed at first.
ValueRefusalHandler setValueRefusalHandler(ValueRefusalHandler handler);
// Tells the installed routine of a refusal (the entries and tables call it).
void reportValueRefusal(const ValueRefusal& refusal);

// The routine told when an entry or a table cell takes what the user typed
// (before the widget's callback is posted), so that a refusal shown before
// can go; returns the one before. None is installed at first.
using ValueAcceptedHandler = std::function<void(int widget)>;
ValueAcceptedHandler setValueAcceptedHandler(ValueAcceptedHandler handler);
void reportValueAccepted(int widget);

}  // namespace gui
