// The program's HTML manual in the desktop's browser.
#pragma once

#include <string>

// The manual of the product code ("lmva"): the help folder with its last
// part "Hilf" replaced by "Doku", then "<code>.htm" (native path, UTF-8).
// The help folder is InstallFolders.helpRoot, or "Hilf" of the installed
// program data when that is blank.
std::string manualPagePath(const char* productCode);

// Opens the manual with "xdg-open" and the path as its one argument
// (gui::executeSysCommand, no shell). A program that does not start shows the
// box "Fehler beim Programmaufruf".
void openManualPage(const char* productCode);
