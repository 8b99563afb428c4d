// Kit-internal: what the GUI kit's graphics frames call in the graphics kit.
// The GUI kit owns the frames and their images (kit/gui/frame_surface.h); the
// graphics kit's screen device paints into the image of the frame activated
// last, in the coordinate range that the frame was given.
#pragma once

namespace gfx {

// gmActivateGraphicsFrame: the screen device draws into this frame from now
// on (also while a picture is open: the screen output then resumes there).
void activateFrameDevice(int frame);
// gmSetGraphicsFrameBounds: the frame's coordinate range; device x from x1
// (left edge) to x2 (right), device y from y1 (bottom edge) to y2 (top).
// Until set, a frame's range is its image's pixel size from (0, 0).
void setFrameDeviceBounds(int frame, float x1, float x2, float y1, float y2);
// gmClearGraphicsFrame: fills the frame's image with palette entry 0 and
// asks for a repaint.
void clearFrameDevice(int frame);
// The frame the screen device draws into (0 = none).
int activeFrameDevice();

}  // namespace gfx
