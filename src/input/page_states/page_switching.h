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

// While the graphics editor is open, a page change restarts it on the new
// view: zoom reset, window unlocked, new snapshot and controls, refresh; a
// pending point insertion or deletion is dropped (graphics editor).
void restartEditingOnPageChange(int frame);
