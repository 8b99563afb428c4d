// The layout of the resizable windows: every view's widgets follow the
// size of their window.
#pragma once

// Lays out one view's widgets from the current size of their window.
// widgets[0] is the window, widgets[1..count-1] the view's widgets in the
// order below (w1, w2, ...); a negated identifier is only measured (a page
// whose size the view reads), 0 a widget that does not exist (skipped).
// Sizes the formulas make zero or negative (a very low window) become 0.
//
// The master window's views, for a window of W x H pixels: the input and
// help keep R = 684 below W = 1300, 904 up to 1799 and 1154 from 1800 on; the
// drawing panels get the rest, d = W - R, each of them half = (H - 83) / 2
// high; the help pane's cap is c = 0 up to H = 600, H - 390 up to 790 and
// 310 above; the input tab box is T = 480 + max(0, H - 543 - c) high:
//   1  drawing panels: upper panel, view frame, lower panel, sketch frame,
//      graphics editor window (screen width - 690 wide, at least 730 and
//      then moved left to stay on the screen; then the help sketch is drawn
//      again)
//   2  help pane: its panel and text (below the pane's heading)
//   3  input tab box: tab box, "Texte" panel, its table and two buttons
//      (first the main window's placement is kept, see window_placement.h)
//   4  a table page of an inner tab box: tab box, panel, table, buttons
//   5  page "Listen": page, panel, boundary list
//   6  page "Rechnen": page, panel, frame, progress bar (keeps the page width)
//   10 the loads' inner tab box (width from the page width of view 6)
//   11 two load tables: upper panel, table, lower panel, table
//   21 recent-task panel: panel, heading, tree (hidden below W = 1300)
// The other windows: 7 the viewer (text, tree), 8 the graphics editor
// (panel, frame, two buttons, which stay right of its toolbar at 520 and
// 640 at least), 22 the recent-task dialog (tree).
void layoutViewWidgets(int view, const int* widgets, int count);

// The layout of the whole master window from its current size, after a
// resize and after a change of the widgets' font or size (which changes the
// room the pages take): every view laid out anew, the frames emptied and
// drawn again (on "Rechnen" the results page of the run and the system it
// started from, the results staying the current view; elsewhere the
// current view), the settings saved.
void layOutMainWindow();
