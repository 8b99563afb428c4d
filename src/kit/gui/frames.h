// Graphics frames: widgets that show a picture drawn by the graphics kit.
// A mouse press in a frame reports its select callback, a move its move
// callback (also without a pressed button while a move callback is
// registered) and a release its plain callback; the action state holds the
// mouse position (pixels from the top-left corner, y downwards) and button.
#pragma once

namespace gui {

// Creates a graphics frame in `parent` at (x, y), width x height pixels.
int createGraphicsFrame(int parent, int x, int y, int width, int height);

// The frame's pixel bounds: x1 = 0, x2 = width, y1 = 0, y2 = height (all
// zero when `frame` is no graphics frame).
void enqGraphicsPixelBounds(int frame, float& x1, float& x2, float& y1, float& y2);

// Makes `frame` the frame the screen device draws into.
void activateGraphicsFrame(int frame);

// The coordinate range of the frame (stored; the screen device maps it onto
// the frame's pixels).
void setGraphicsFrameBounds(int frame, float x1, float x2, float y1, float y2);

// Fills the frame with the background colour and shows it.
void clearGraphicsFrame(int frame);

}  // namespace gui
