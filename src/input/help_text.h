// The help pane: the section of the help text file that belongs to the field
// the user works in.
#pragma once

#include <string>

// Buffer for the file's header and one section, in characters.
constexpr int kHelpTextCapacity = 515000;

// Shows the section of key (the text "[HELP ", the name and "]") of the help
// text file (ProductFiles.
// helpTextPath, an RTF document) in the help pane WorldWindow.helpPaneIds[3]:
// the file's header, the section from the "{" that opens its key up to the
// "{" that opens the next key (left open), lines joined without a separator
// after their trailing blanks are dropped. key is the whole key with its
// brackets. Inside a key a word starting with "/" is left out with the blank
// after it; a key may run on to the next line.
//  - The key shown last (HelpState.lastHelpKey, trailing blanks ignored) is
//    not read again; the task defaults blank it.
//  - A file that cannot be opened: error box "Fehler beim Öffnen der Datei",
//    the pane keeps its text (the key counts as shown).
//  - A key missing from the file leaves the pane as it is.
//  - Header and section beyond kHelpTextCapacity characters are cut there.
//  - A run without a screen (the screen kept off, plain widgets: "-c" with no
//    window on a screen) shows no help to anyone: the key counts as shown
//    and nothing is read.
void showHelpText(const char* key);

// The help of a dialog window (a secondary window of the kit) in the pane,
// as showHelpText shows it, without making it the page's help: once the
// window is no longer on show, restorePageHelpText puts the help of the page
// back (HelpState.pageHelpKey, dialogHelpWindow).
void showDialogHelpText(const char* key, int window);

// After an action of the main loop: when the pane shows the help of a
// dialog window that is closed now (by its buttons, Escape or its close
// box), the help shown last for the pages and commands comes back (an empty
// pane when there was none). Nothing otherwise.
void restorePageHelpText();

// The text showHelpText hands the pane for key, read from path: false when
// the file cannot be opened or the key is not in it (text empty then);
// fileOpened, when given, tells the two apart. showHelpText reads its section
// through it, and so do the tests and the check of the shipped file.
bool readHelpSection(const char* path, const char* key, std::string& text, bool* fileOpened = nullptr);
