// Menu bar, pull-down menus, toolbars and the status bar of the master
// window. Texts are Windows-1252. Menu entries report their plain callback
// when chosen; toolbar buttons report their plain and select callbacks when
// clicked and their move callback when the mouse enters them.
#pragma once

#include <string>
#include <vector>

namespace gui {

// The menu bar of a window (the master window).
int createMenuBar(int window);

// A menu entry in the menu bar (a menu title) or in a pull-down menu.
// mnemonic: a character code of the text's letters to underline, 0 for none;
// the help text shows in the status bar while the entry is highlighted.
int createMenuEntry(int parent, const std::string& text, int mnemonic, const std::string& helpText);

// The pull-down menu of a menu title (an entry of the menu bar).
int createPulldownMenu(int titleEntry);

// A separator line at the end of a pull-down menu.
int createMenuSeparator(int menu);

// A toolbar of the master window, docked at the top, after the ones before.
int createToolBar(int window, const std::string& name);

// An icon button at the end of a toolbar (icon by name, see icons.h); the
// help text is its tooltip.
int createToolBarButton(int toolBar, const std::string& iconName, const std::string& helpText);

// The status bar of a window, split into parts whose right edges lie at the
// given pixel positions.
int createStatusBar(int window, const std::vector<int>& rightEdges);

// Text of status-bar part `part` (counted from 1).
void setStatusBarText(int statusBar, int part, const std::string& text);
std::string enqStatusBarText(int statusBar, int part);

// A notice across the whole status bar, over its parts, until it is cleared
// (the parts keep their texts and show again); "" when none is shown.
void showStatusNotice(int statusBar, const std::string& text);
void clearStatusNotice(int statusBar);
std::string enqStatusNotice(int statusBar);

}  // namespace gui
