// Kit-internal contract between the GUI kit's graphics frames and the
// graphics kit's screen device: a graphics frame shows an image that the
// screen device paints into. Qt types are allowed here (kit only).
#pragma once

#include <QRgb>
#include <functional>

class QImage;

namespace gui {

// The image behind graphics frame `frame` (sized to the frame's pixel
// bounds), or nullptr when `frame` is no graphics frame.
QImage* graphicsFrameImage(int frame);

// Asks the frame to show its image again. Repaints are coalesced: the
// frame is repainted when the event loop next runs, once however many
// requests came before; immediate = true repaints at once (the run pause).
void requestFrameRepaint(int frame, bool immediate = false);

// The frame made current by activateGraphicsFrame (0 when none or when it
// no longer exists). The screen device draws into this frame's image.
int activeGraphicsFrame();

// The coordinate range given to the frame by setGraphicsFrameBounds (the
// pixel bounds until then). False when `frame` is no graphics frame.
bool graphicsFrameBounds(int frame, float& x1, float& x2, float& y1, float& y2);

// Where clearGraphicsFrame takes its colour from: the graphics kit installs
// a source that returns its background colour (palette entry 0). Without a
// source frames are cleared to white.
void setFrameClearColourSource(std::function<QRgb()> source);

// Where the screen device ends the painting it keeps open on a frame's image
// between two drawings (a painter begun for every line cost more than the
// line). The frames call it before an image is replaced (the frame was
// resized) and when a frame with an image goes; the device ends it itself
// when it flushes and when it draws into another image.
void setFramePaintingCloser(std::function<void()> closer);

}  // namespace gui
