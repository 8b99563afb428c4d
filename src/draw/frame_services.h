// Graphics-frame services of the application shell that the drawings use:
// activating a frame as the current device window, the standard colours, and
// squeezing the blanks out of a label.
#pragma once

// Asks the GUI kit for the frame's pixel bounds, stores them as the device
// window of WorldWindow and as the frame origin and size of ProgramControl,
// activates the frame with those bounds as its coordinate range, sets the
// background (palette entry 0) and clears the frame, unless the screen is
// kept off (gfx::screenOff: a batch run whose windows no one sees) and
// nothing else takes the output (gfx::outputTaken), when the clearing would
// only repaint an image nobody looks at; a grid of centres activates the
// frame once per centre and element row.
//  mode 1: grey 0.5, or 0.4 with the graphics editor open; the world window
//          is kept;
//  other:  white (grey 0.7 for mode 9) and a fresh world window of x 0..100,
//          y 0..100 / sketch aspect (0..100 for an aspect of 0).
void activateGraphicsFrame(const int& frame, const int& mode);

// Palette entries 20 and 22 grey (0.74902), 21 dark blue (0, 0, 0.627451).
void defineStandardColours();

// Squeezes the blanks out of text[0..min(n, length)): what is left keeps its
// order at the front, and blanks pad the freed tail. Nothing past that range
// changes; a NUL is kept like any other character.
void removeBlanks(char* text, const int& n, const int& length);
