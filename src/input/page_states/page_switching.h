// Changing pages of the input tab boxes: the input check of the main page
// being left, the new current main page (WindowSettings.currentMainTab), and
// the new page's help text, help sketch and drawing.
#pragma once

// Handler of every callback of the main input tab box and of the tab boxes
// of "Mauer", "Schichten", "Lasten", "Nachweise" and "Ausgabeumf.". Clears
// the world-window lock and the zoom; runs checkInputData for the current
// main page (state word reset to 0 first); remembers a newly entered main
// page; shows the new page's help, sketch and view.
void onInputPageChanged();

// Ends point editing in the drawing frame when the page changes. Stand-in
// until the graphics editor's point editing exists: does nothing.
void restartEditingOnPageChange(int frame);
