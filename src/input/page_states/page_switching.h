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

// No line, row or load drawn highlighted (ProgramControl.currentSelection
// and currentSubSelection none): a page entered, a task opened or made new
// and the pictures of a calculation start so; a page's own clicks select.
void clearPageHighlight();

// Shows help, sketch and view of `page` as entering it does, for a page a
// command brings to the front itself (the kit turns a page without a
// callback): the help in the pane is then the page's, not the one of the
// page the command was started from.
void showEnteredPage(int page);

// After the graphics editor closed: help, sketch and view of the page in
// front, the one whose view the editor worked on last (ProgramControl.
// currentView chooses it: the wall, "Schichten", the loads on the ground or
// on the wall, the slope check, "Listen"). False for a view of no such
// page (nothing shown).
bool showPageOfEditedView();

// While the graphics editor is open, a page change restarts it on the new
// view: zoom reset, window unlocked, new snapshot and controls, refresh; a
// pending point insertion or deletion is dropped (graphics editor).
void restartEditingOnPageChange(int frame);
