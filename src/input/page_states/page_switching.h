// Turning pages in the input tab boxes: the main page left behind is
// checked, the one entered is remembered (WindowSettings.currentMainTab),
// and its help, sketch and view are shown.
#pragma once

// Takes every callback of the outer input tab box and of the inner ones
// ("Mauer", "Schichten", "Lasten", "Nachweise", "Ausgabeumf."). It drops the
// world-window lock and the zoom, sets the state word to 0 and runs
// checkInputData on the main page in front (its repairs put back: a page
// turn reports, it changes nothing of the task), records a main page just
// entered, and shows help, sketch and view of the page now in front.
void onInputPageChanged();

// While the graphics editor is open, a page change restarts it on the new
// view: zoom reset, window unlocked, new snapshot and controls, refresh; a
// pending point insertion or deletion is dropped (graphics editor).
void restartEditingOnPageChange(int frame);
