// The application object of the GUI kit: created once at program start,
// before any window or box.
#pragma once

#include <string>

namespace gui {

// Creates the application (once). Without a display (no DISPLAY or
// WAYLAND_DISPLAY and no platform chosen in QT_QPA_PLATFORM) it runs
// offscreen, so batch runs work on a machine without a desktop. Started in
// batch mode (setBatchMode, the "-c" run) the program writes no settings
// (gfx::setRegistryWritesOff): parallel batch runs must not race on the
// settings file, and the toolkit's notes (warnings about what the platform
// lacks) stay off standard error, which carries the program's own messages
// only; critical toolkit messages still go there. A calculation the command
// line asks for that stays open afterwards (calculationRun, the "-C" run)
// drops the toolkit's notes likewise when it runs without a screen (no
// display, or the offscreen or minimal platform): nobody sees its windows,
// and its standard error is the program's own too.
void startApplication(int& argc, char** argv, bool calculationRun = false);

// Lets the application handle what is pending (repaints, posted events).
void processEvents();

// The version of the toolkit under the kit ("6.4.2"), for the program's
// information window.
std::string toolkitVersion();

}  // namespace gui
