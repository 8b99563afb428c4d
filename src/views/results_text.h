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

// The columns of the text grid (320 across the frame) that a text takes when
// drawn in size class sizeClass, its trailing blanks not counted.
float resultTextColumns(const std::string& text, int sizeClass);

// drawResultText for a text that must end before column lastColumn (the next
// text of its line, or the frame's edge): one that would reach further is
// drawn as much smaller as it must be. The frame's width sets the grid, the
// frame's height the letters, so a narrow frame would cut or overlap them.
void drawResultTextWithin(int col, int row, const std::string& text, int colour, int sizeClass, int lastColumn);
