// Kit-internal contract between the GUI kit's graphics frames and the
// graphics kit's screen device: a graphics frame shows an image that the
// screen device paints into. Qt types are allowed here (kit only).
#pragma once

class QImage;

namespace gui {

// The image behind graphics frame `frame` (sized to the frame's pixel
// bounds), or nullptr when `frame` is no graphics frame.
QImage* graphicsFrameImage(int frame);

// Asks the frame to show its image again. Repaints are coalesced: the
// frame is repainted when the event loop next runs, once however many
// requests came before; immediate = true repaints at once (the run pause).
void requestFrameRepaint(int frame, bool immediate = false);

}  // namespace gui
