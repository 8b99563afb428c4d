// Rich-text entries: a text entry made with kEntryRichText (entries.h) shows
// RTF as formatted text with its pictures. The report viewer, the help pane
// and the footer window use one each.
//
// Positions count characters of the shown document from 0. Hidden text (RTF
// \v, the report's heading anchors) is not shown and takes no room, but
// findText finds it: its position is the place in the shown text where it
// stands. Texts are Windows-1252.
//
// setTextSetting (widgets.h) on a rich-text entry takes an RTF document
// ("{\rtf1..."); any other text is shown as plain text. enqTextSetting gives
// the shown text, without hidden text, lines separated by '\n'.
#pragma once

#include <string>

namespace gui {

// The position past the end of any document: selecting it scrolls the text to
// its end. Positions beyond the end are taken as the end.
constexpr int kTextEnd = 2000000;

// findText's result when the text does not occur.
constexpr int kTextNotFound = -1;

// Loads a file into a rich-text entry: RTF when it starts with "{\rtf", plain
// Windows-1252 text otherwise. The file may still be open in its writer (the
// report streams are); what was written so far is read. A file that cannot be
// read leaves the entry as it was and gives false; so does a widget that is
// no rich-text entry.
bool getTextFromFile(int widget, const std::string& path);

// The position of the first occurrence of `text` (shown or hidden) at or
// after position `from`; kTextNotFound when none, also for a widget that is no
// rich-text entry or an empty text. matchCase false compares letters without
// regard to case. The report finds its anchor "[HEAD001]" with
// findText(viewer, "HEAD001").
int findText(int widget, const std::string& text, int from = 0, bool matchCase = true);

// Selects the characters from `start` up to `end` (equal: only the cursor
// goes there) and scrolls so that they are in view. Coming from further down
// (after selecting kTextEnd) the line of `start` becomes the top line.
// Negative positions are taken as 0, positions past the end as the end.
void setSelectedTextRange(int widget, int start, int end);

// The selection of a rich-text entry (start == end when nothing is
// selected); both 0 for any other widget.
void enqSelectedTextRange(int widget, int& start, int& end);

}  // namespace gui
