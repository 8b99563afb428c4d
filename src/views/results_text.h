// Lettering of the results pages: texts and text-database records at cells
// of the text grid (angle 0), and the page's world window.
#pragma once

#include <string>

// Colours of the results pages: values given as a utilisation, and a check
// that is not shown to hold.
constexpr int kUtilisationColour = 11;
constexpr int kFailedCheckColour = 4;

// The world window 0..10 by 0..8 fitted to the page.
void fitResultsPageWindow();

// A Windows-1252 text at the cell (col, row); all its characters are drawn.
void drawResultText(int col, int row, const std::string& text, int colour, int sizeClass);

// Text record `record` at the cell (col, row); with `characters` > 0 only its
// first that many characters.
void drawResultRecord(int col, int row, int record, int colour, int sizeClass, int characters = 0);
