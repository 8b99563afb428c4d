// Where the main window and the viewer appear: the placement stored under
// "winsize" (x, y, width, height in four fields of 10 characters) and
// "wintype" ("1" maximised, "0" normal; missing or blank counts as "1") in
// the program's settings key.
#pragma once

// The main window's placement for its creation. Reads "winsize": x and y are
// at least 50 and 100, a size below 640 x 480 gives 640 x 480. A missing or
// unreadable value (a first start) gives the available area of the primary
// screen. Either way the placement is then fitted wholly into the screen
// (gui::fitPlacementIntoScreen) and x and y are kept in
// WindowSettings.mainWindowX/Y; the size as read (or the screen's) goes to
// ProgramControl.deviceWidth/Height. The kit reports a window's position as
// it was given, so the position is taken as stored (no frame correction), and
// restore-save-restore keeps it.
void loadWindowPlacement(int& x, int& y, int& width, int& height);

// Applies "wintype" to the master window: "1", blank or missing maximises,
// "0" gives the normal state, anything else leaves the state.
void applyWindowType(int masterWindow);

// Keeps the placement of the master window after a change of its size:
//  - narrower than 850 pixels: back to the stored "winsize" (when it can be
//    read), and "wintype" becomes "0";
//  - maximised: "wintype" = "1" ("winsize" stays as it was);
//  - normal: "wintype" = "0" and, unless just restored, "winsize" = the
//    window's x, y, width and height.
// Only while the windows appear on a screen (gui::windowsOnScreen) and not in
// a batch run: a run without a visible window never moves the user's window.
void rememberWindowPlacement(int masterWindow);

// The same without the screen and batch conditions (tests of the stored
// values).
void writeWindowPlacement(int masterWindow);

// Places the viewer window before it is shown: at the right edge of the main
// window (y 70, the main window's height) when the screen of WindowSettings
// is at least 1650 pixels wide, else at the right edge of the screen with the
// screen height - 150. The viewer is kept at least 600 pixels wide and on the
// screen: the edge formula alone would push it off a screen narrower than
// 1030 pixels; the main window's height may not reach below the screen
// either. A viewer so placed that it covers the input pages (the results
// page after a calculation: the viewer stands above the main window) is put
// right of them instead, narrower, when the screen leaves it its least width
// there (a screen of 1600 pixels with the window maximised does); else it
// keeps the edge placement. Its text and contents tree are laid out for the
// new size.
void placeInputResultsViewer(int viewerWindow);
