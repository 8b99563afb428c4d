// The builders of the master window's parts, in the order buildMainWindow
// calls them (shell-internal).
#pragma once

// Master window, status bar, menus, main panel and ToolBar 1.
void buildMainWindowFrame();
// The input tab box, its pages and inner tab boxes, the pages "Listen" and
// "Rechnen".
void buildInputTabFrame();
// Help pane, help-sketch and view panels with their frames, ToolBars 4, 5, 7.
void buildMainWindowSidePanels();

// A display-only label shown emphasised (text in UTF-8 source form).
int createHeading(int parent, int x, int y, int width, int height, const char* text);
// The calculation page's graphics frame, with the drawing limits of all frames.
int createCalcFrame(int parent);
