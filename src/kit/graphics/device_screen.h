// Kit-internal: the screen device. It paints into the image of the graphics
// frame that the GUI kit made current (kit/gui/frame_surface.h), mapping the
// frame's coordinate range (y up) onto the image (y down).
#pragma once

#include <functional>

#include "kit/graphics/device.h"

class QImage;

namespace gfx {

Device& screenDevice();

// Gives the GUI kit the background colour (palette entry 0) for clearing
// frames. Done by openGino and oglWin; harmless to repeat.
void installFrameClearColour();

// Test hooks. A test screen: the screen device draws into `image` (with the
// coordinate range x1..x2, y1..y2) instead of the GUI kit's frame; nullptr
// returns to the frames. The repaint hook receives what flushGraphics asks
// of the frame (frame 0 for the test screen); empty = the GUI kit.
void setTestScreen(QImage* image, float x1, float x2, float y1, float y2);
using RepaintHook = std::function<void(int frame, bool immediate)>;
void setRepaintHook(RepaintHook hook);

}  // namespace gfx
