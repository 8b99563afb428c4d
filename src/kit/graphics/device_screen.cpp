// The screen device: paints into the image of the active graphics frame and
// asks the frame to show it on flush, at once at most every flush interval
// and otherwise when the event loop next runs (coalesced), so that a
// calculation that flushes after every slip circle is not slowed down by
// repaints. One painter stays open on the image from one drawing to the next
// (beginning a painter for every line cost more than most lines); it ends on
// flush, on another image, and when the frames replace or drop the image.
#include "kit/graphics/device_screen.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include "kit/graphics/graphics.h"
#include "kit/graphics/painter_render.h"
#include "kit/graphics/state.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frames.h"

namespace gfx {

namespace {

struct Target {
  int frame = 0;
  QImage* image = nullptr;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class ScreenDevice : public Device {
 public:
  ScreenDevice() {
    gui::setFramePaintingCloser([this] { endPainting(); });
  }
  ~ScreenDevice() override {
    endPainting();
    gui::setFramePaintingCloser(nullptr);
  }

  QImage* testImage = nullptr;
  float tx1 = 0, tx2 = 0, ty1 = 0, ty2 = 0;
  RepaintHook repaintHook;
  QElapsedTimer sinceShown;
  int flushInterval = 100;
  QPainter painter;           // open on `painted` between drawings
  QImage* painted = nullptr;  // the image the painter is open on

  void endPainting() {
    if (painter.isActive()) painter.end();
    painted = nullptr;
  }

  bool target(Target& t) const {
    if (testImage) {
      t = {0, testImage, tx1, tx2, ty1, ty2};
    } else {
      t.frame = gui::activeGraphicsFrame();
      if (t.frame <= 0) return false;
      t.image = gui::graphicsFrameImage(t.frame);
      if (!gui::graphicsFrameBounds(t.frame, t.x1, t.x2, t.y1, t.y2)) return false;
    }
    if (!t.image || t.image->isNull()) return false;
    if (t.x2 == t.x1 || t.y2 == t.y1) {
      t.x1 = t.y1 = 0;
      t.x2 = static_cast<float>(t.image->width());
      t.y2 = static_cast<float>(t.image->height());
    }
    return true;
  }

  void draw(const Primitive& p) override {
    Target t;
    if (!target(t)) return;
    DeviceMap map;
    map.x0 = t.x1;
    map.y0 = t.y1;
    map.sx = t.image->width() / static_cast<double>(t.x2 - t.x1);
    map.sy = t.image->height() / static_cast<double>(t.y2 - t.y1);
    map.height = t.image->height();
    if (painted != t.image || !painter.isActive()) {
      endPainting();
      if (!painter.begin(t.image)) return;
      painted = t.image;
      // Crisp lines as on a plotter screen; smooth letters.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing);
    }
    // Every primitive sets the pen and brush it uses, and a text or a
    // clearing restores the transformation it changed: an open painter
    // draws as a new one.
    paintPrimitive(painter, p, map);
  }

  void flush() override {
    endPainting();  // what the frame shows and what a reader sees is complete
    Target t;
    if (!target(t)) return;
    bool immediate = false;
    if (flushInterval <= 0 || !sinceShown.isValid() || sinceShown.elapsed() >= flushInterval) {
      immediate = true;
      sinceShown.start();
    }
    if (repaintHook)
      repaintHook(t.frame, immediate);
    else if (t.frame > 0)
      gui::requestFrameRepaint(t.frame, immediate);
  }

  void limits(float& x, float& y) const override {
    x = y = 0;
    if (testImage) {
      Target t;
      if (!target(t)) return;
      x = t.x2 - t.x1;
      y = t.y2 - t.y1;
      return;
    }
    // The frame's range, or its size in pixels where it has none: asking
    // makes no image (a screen kept off still answers with its frame's range).
    const int frame = gui::activeGraphicsFrame();
    if (frame <= 0) return;
    float px1 = 0, px2 = 0, py1 = 0, py2 = 0;
    gui::enqGraphicsPixelBounds(frame, px1, px2, py1, py2);
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!gui::graphicsFrameBounds(frame, x1, x2, y1, y2)) return;
    if (x2 == x1 || y2 == y1) {
      x = px2;
      y = py2;
      return;
    }
    x = x2 - x1;
    y = y2 - y1;
  }

  void setLimits(float, float) override {}  // the frame's range is the GUI kit's

  bool takesOutput() const override {
    Target t;
    return target(t);
  }
};

ScreenDevice& screen() {
  static ScreenDevice s;
  return s;
}

}  // namespace

Device& screenDevice() { return screen(); }

void installFrameClearColour() {
  gui::setFrameClearColourSource([] {
    Primitive clear;
    clear.kind = PrimKind::Clear;
    clear.colour = 0;
    clear.rgb = paletteRgb(0);
    tapPrimitive(clear);
    return qRgb(clear.rgb.r, clear.rgb.g, clear.rgb.b);
  });
}

void setTestScreen(QImage* image, float x1, float x2, float y1, float y2) {
  ScreenDevice& s = screen();
  s.endPainting();
  s.testImage = image;
  s.tx1 = x1, s.tx2 = x2, s.ty1 = y1, s.ty2 = y2;
}

void setRepaintHook(RepaintHook hook) { screen().repaintHook = std::move(hook); }

void setFlushInterval(int milliseconds) {
  screen().flushInterval = milliseconds < 0 ? 0 : milliseconds;
  screen().sinceShown.invalidate();
}

}  // namespace gfx
