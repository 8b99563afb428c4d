// Numbered messages of the program and two small text routines.
//
// Every error and warning that a check or calculation raises is a number; its
// kind, caption and text stand in the message catalogue "90/HskError.txt"
// under the program root. Raising a number:
//  - does nothing when the number (reportMessageInt: the number with its
//    integer) was already met since the last reset of ShownMessages;
//  - shows the text in a box while the program is interactive (output mode
//    word 0 of ProgramControl): errors in an error box, warnings in an
//    information box unless warning boxes are switched off;
//  - records it in MessageLog / MessageValues (+N error, -N warning) and sets
//    the state word of ProgramControl (1 an error was recorded, -1 warnings
//    only). Only entries whose kind line contains "Warnung" or "Fehler"
//    count; any other entry is a note, neither shown nor recorded.
// Placeholders $(Iw) and $(Fw.d) in the catalogue text take the values given.
#pragma once

#include <string>
#include <string_view>

#include "kit/base/fixed_text.h"

// The message that markFailedCheckLine records: a check of the report failed.
constexpr int kMsgFailedCheckLine = 21;

// Value kinds recorded with every message.
constexpr int kMessageNoValue = 0;
constexpr int kMessageInt = 1;
constexpr int kMessageReal = 2;
constexpr int kMessageIntReal = 3;

// The four entry points; they share one body and differ in the values carried.
void reportMessage(int number);
void reportMessageInt(int number, int value);
void reportMessageIntReal(int number, int intValue, float realValue);
void reportMessageReal(int number, float value);

// Starts a new run of the once-per-run rule: the shown list emptied and
// displayOn set as given (1: messages are looked up, shown and recorded; 0:
// silent until the next reset, as after a new task). Called where a task is
// opened, deleted or computed and where a report ends.
void resetShownMessages(int displayOn = 1);

// Empties the record list of MessageLog / MessageValues and sets the state
// word of ProgramControl to 0: the start of a calculation.
void resetMessageLog();

// Appends one entry to MessageLog / MessageValues and sets state: 1 for an
// error, for more than 100 recorded messages, or for a warning after an error
// of this run; -1 for a warning otherwise. The count goes on past 100, only
// the first 100 entries are stored.
void recordMessage(int& state, int signedNumber, int valueKind, int intValue, float realValue);

// Fills the $(...) placeholders within the first `length` characters of a
// catalogue text line (see the catalogue format). Kind 1 puts the integer
// into every placeholder, kind 2 the real, kind 3 the integer into the first
// placeholder of the line and the real into the later ones. Value characters
// that land beyond `length` are written but not used by the caller.
void substituteMessagePlaceholders(FixedText<255>& line, int length, int valueKind, int intValue, float realValue);

// True when word occurs in text at one of the positions 1 .. T - W (T, W the
// full lengths of text and word; a word at the very end of the text is not
// found, a text no longer than the word gives false).
bool containsSubstring(std::string_view text, std::string_view word);

// Marks a report line as a failed check: the byte 1 at `position` (1-based)
// and the byte 2 at position + 1 of the line (positions beyond the line are
// skipped), then records kMsgFailedCheckLine without a box and leaves the
// state word at 0; the output mode word is restored.
void markFailedCheckLine(char* line, int lineLength, int position);
template <int N>
void markFailedCheckLine(FixedText<N>& line, int position) {
  markFailedCheckLine(line.c, N, position);
}

// Path of the message catalogue: the program root followed by "90/HskError.txt"
// (a native UTF-8 path to open).
std::string messageCataloguePath();

// Start-up check: true when the catalogue can be read. Otherwise shows the box
// "Fehler mit Datei" and ends the program through gui::exitProgram.
bool requireMessageCatalogue();
