// Windows of the GUI kit: the master window (identifier 1, with menu bar,
// toolbars and status bar) and dialog windows. Windows are created hidden;
// drawWindow shows one, removeWindow hides it.
#pragma once

#include <string>

namespace gui {

// Starts the kit: needs a running QApplication (made by the program's main);
// installs the real box display (German buttons) unless in batch mode.
// Harmless to call more than once.
void initializeMenu();

// Closes every window of the kit and forgets all widgets, the queued and the
// key callbacks; identifiers start again at 1 and the magnification of a
// larger widget font is gone (the program's end, and tests that build a
// fresh window).
void closeMenu();

// The master window at (x, y), width x height pixels, with its title
// (Windows-1252). Returns its identifier (1 when it is the first widget).
int createMasterWindow(int x, int y, int width, int height, const std::string& title);

// A dialog window of the master window at (x, y) on the screen. A panel made
// in it at 0, 0 with the window's full size (its base panel) follows the
// window's size. While it is on show it stays above the master window (the
// window system takes it for a dialog of it, with the buttons of a window).
int createWindow(int x, int y, int width, int height, const std::string& title);

// The size of a window's client area (the master window's below its
// menu bar and toolbars, above its status bar) in the units its widgets are
// placed in, for laying them out: its size in pixels while the widget font
// is at most 8 points; at a larger font (controls.h, setFontOfEveryWidget)
// its size over the font's size over 8, but never less than the size the
// contents are laid out for (a dialog: the size it was made with; the master
// window: 1000 x 640), so that they are shown magnified and scroll. Any
// other widget: its size. Windows themselves are placed and sized in screen
// pixels (enqWidgetProp, setWidgetProp).
void enqLayoutSize(int window, int& width, int& height);

// Positions and sizes are always pixels: the layout grid of the old kit is
// accepted and ignored (mode 0, pixels, is the only one).
void defineGuiGrid(int columns, int rows);
void setGuiGridMode(int mode);

// Shows the master window and starts handing its events to action().
void manage(int window);

// The mouse cursor: shape 1 arrow, 2 cross, 3 busy, 4 pointing hand; on = 1
// sets it over all windows, 0 restores the previous one.
void setGuiCursor(int shape, int on);

// Shows a window (raising it) and repaints it; removeWindow hides it.
void drawWindow(int window);
void removeWindow(int window);
// The window of ours that is active (has the keyboard), 0 for none or a
// window the program did not create.
int windowInFront();
// Whether the window is on show (shown and not hidden again; for a plain
// window what drawWindow and removeWindow left). False for no window.
bool windowOnShow(int window);

// The part of a widget on show, in screen pixels: its rectangle on the
// screen cut by every widget it lies in (its window's client area, a
// scroll area's viewport). False, and all 0, when nothing of it is on show
// (no such widget, a hidden one, plain widgets, no application).
bool enqShownScreenRect(int widget, int& x, int& y, int& width, int& height);

// Size of the primary screen in pixels (0 x 0 without an application).
void enqScreenSize(int& width, int& height);

// The part of a screen that windows may cover (the screen less its task bars
// and docks), in pixels: of the screen under the middle of the rectangle
// x, y, width, height, else of the screen that `window` is on, else of the
// primary screen. All zero without an application or a screen.
void enqAvailableScreenArea(int window, int x, int y, int width, int height, int& areaX, int& areaY,
                            int& areaWidth, int& areaHeight);

// Fits a placement of `window` (x, y of its frame's top left corner, width and
// height of the window without the frame the window system draws around it)
// wholly into the available area of its screen (enqAvailableScreenArea):
// a size larger than the area less that frame is cut to it, then the window
// is moved the least distance that brings its far edges onto the area, and
// its near edges stay on it. The frame counts as far as the window system has
// told it (nothing before a window manager framed the window). Unchanged
// without a screen.
void fitPlacementIntoScreen(int window, int& x, int& y, int& width, int& height);

// True when the windows appear on a real screen (not on the offscreen or
// minimal platform of batch runs and tests): only then does the program keep
// the main window's placement. setWindowsOnScreen(1 or 0) overrides what the
// platform says (tests of the placement); -1 goes back to the platform.
bool windowsOnScreen();
void setWindowsOnScreen(int mode);

// The window's icon, by the icon name the program gives (see icons.h).
void setWindowIcon(int window, const std::string& iconName);

}  // namespace gui
