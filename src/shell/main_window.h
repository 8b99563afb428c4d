// The master window of the program and everything in it.
#pragma once

// Builds the master window (hidden), its status bar ("Bereit"), menus,
// toolbars, the input tab box with its pages, the help pane and the graphics
// frames, and keeps every identifier in CallbackWidgetIds, WidgetIds,
// PageWidgetIds, GraphicsFrames and WorldWindow.helpPaneIds.
void buildMainWindow();
