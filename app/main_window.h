// The main window: a menu and a graphics frame that shows the wall of the
// current task. Returns when the window is closed.
#pragma once

int runMainWindow();
