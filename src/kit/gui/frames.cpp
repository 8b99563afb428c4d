// Graphics frames (kit/gui/frames.h, kit/gui/frame_surface.h).
#include <memory>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "kit/gui/actions.h"
#include "kit/gui/frame_surface.h"
#include "kit/gui/frame_widget.h"
#include "kit/gui/frames.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/zoom.h"

namespace gui {
namespace detail {

namespace {
std::function<void()>& paintingCloser() {
  static std::function<void()> c;
  return c;
}

// Ends the screen device's painting before an image it may paint on goes.
void closePainting() {
  if (paintingCloser()) paintingCloser()();
}
}  // namespace

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
}

FrameWidget::~FrameWidget() {
  if (!image_.isNull()) closePainting();
}

void FrameWidget::scheduleRepaint() {
  if (repaintPending_) return;
  repaintPending_ = true;
  QTimer::singleShot(0, this, [this] {
    repaintPending_ = false;
    update();
  });
}

void FrameWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image());
}

QImage& FrameWidget::image() {
  syncImage();
  return image_;
}

void FrameWidget::resizeEvent(QResizeEvent*) {
  if (!image_.isNull())
    syncImage();
  else
    takeDefaultBounds();
}

void FrameWidget::takeDefaultBounds() {
  if (boundsSet) return;
  bx1 = 0;
  bx2 = static_cast<float>(width());
  by1 = 0;
  by2 = static_cast<float>(height());
}

void FrameWidget::clearTo(QRgb colour) {
  if (image_.isNull())
    fillColour_ = colour;
  else
    image().fill(colour);
}

void FrameWidget::syncImage() {
  const QSize size(std::max(1, width()), std::max(1, height()));
  if (image_.size() == size) return;
  QImage grown(size, QImage::Format_RGB32);
  if (!image_.isNull()) {
    closePainting();
    grown.fill(Qt::white);
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
  } else {
    grown.fill(fillColour_);
  }
  image_ = grown;  // the same QImage object: pointers handed out stay valid
  takeDefaultBounds();
}

void FrameWidget::reportMouse(QMouseEvent* event, int kind) {
  const int id = idOf(this);
  Entry* e = detail::find(id);
  if (!e) return;
  // A press reports the select callback, a move the move callback and a
  // release the plain callback.
  const int value = kind == kMousePress ? e->selectCallback : kind == kMouseMove ? e->moveCallback : e->callback;
  if (value == 0) return;
  const QPoint p = event->position().toPoint();
  int button = 0;
  const Qt::MouseButtons b = kind == kMouseRelease ? event->button() : event->buttons();
  if (b & Qt::LeftButton) button = 1;
  else if (b & Qt::RightButton) button = 3;
  else if (b & Qt::MiddleButton) button = 2;
  ActionState s;
  s.widget = id;
  s.x = p.x();
  s.y = p.y();
  s.event = kind;
  s.button = button;
  postCallbackWithState(value, s);
}

void FrameWidget::mousePressEvent(QMouseEvent* event) { reportMouse(event, kMousePress); }
void FrameWidget::mouseReleaseEvent(QMouseEvent* event) { reportMouse(event, kMouseRelease); }
void FrameWidget::mouseMoveEvent(QMouseEvent* event) { reportMouse(event, kMouseMove); }

}  // namespace detail

namespace {
int g_active = 0;

std::function<QRgb()>& clearSource() {
  static std::function<QRgb()> s;
  return s;
}

detail::FrameWidget* frameOf(int frame) {
  detail::Entry* e = detail::find(frame);
  if (!e || e->kind != detail::Kind::GraphicsFrame) return nullptr;
  return static_cast<detail::FrameWidget*>(e->widget.data());
}
}  // namespace

namespace {
// A graphics frame made among plain widgets: a toolkit widget that is never
// shown (it keeps the image and takes help texts, colours and fonts), placed
// and sized by its plain record as the plain widgets are.
class FrameAmongPlain : public detail::ToolkitOps<detail::Backend> {
 public:
  FrameAmongPlain(QWidget* frame, detail::Plain* plain) : ToolkitOps(frame), plain_(plain) {}
  void drawWindow(int) override {}  // never shown: nothing to draw
  void removeWindow() override {}   // no window
  void layoutSize(int& width, int& height) const override {
    width = plain_->width;
    height = plain_->height;
  }
  // Placement and state are the record's, and the image follows its size.
  void prop(int, WidgetProp& prop) const override { detail::plainProp(*plain_, kKind, prop); }
  void setProp(int, const WidgetProp& prop) override {
    detail::setPlainProp(*plain_, kKind, prop);
    follow();
  }
  void info(int self, WidgetInfo& info) const override { detail::plainInfo(self, *plain_, kKind, info); }
  void setInfo(int, const WidgetInfo& info) override {
    detail::setPlainInfo(*plain_, kKind, info);
    follow();
  }
  void draw(int) override {}  // never shown: nothing to draw
  void setStatus(int self, int status) override { detail::setPlainStatus(self, *plain_, kKind, status); }
  void erase(int) override {
    if (widget_) widget_->deleteLater();
  }
  bool windowShown() const override { return false; }  // no window

 private:
  static constexpr detail::Kind kKind = detail::Kind::GraphicsFrame;
  void follow() {
    if (widget_) widget_->setGeometry(plain_->x, plain_->y, plain_->width, plain_->height);
  }
  detail::Plain* plain_;  // the frame's record: it lives as long as the frame's entry
};
}  // namespace

int createGraphicsFrame(int parent, int x, int y, int width, int height) {
  QWidget* p = detail::widgetOf(parent);
  if (!detail::haveApplication()) return 0;
  auto* w = new detail::FrameWidget(p);
  detail::placeDesigned(w, QRect(x, y, std::max(1, width), std::max(1, height)));
  const int id = detail::add(detail::Kind::GraphicsFrame, w, parent);
  // Among plain widgets a frame keeps its image (never shown) and holds its
  // placement and state as the plain widgets do.
  if (id != 0 && plainWidgets()) {
    detail::Entry* e = detail::find(id);
    e->plain = std::make_shared<detail::Plain>();
    e->plain->x = x;
    e->plain->y = y;
    e->plain->width = std::max(1, width);
    e->plain->height = std::max(1, height);
    e->plain->hidden = detail::find(parent) == nullptr;
    detail::setBackend(id, std::make_shared<FrameAmongPlain>(w, e->plain.get()));
    return id;
  }
  if (p && p->isVisible()) w->show();
  return id;
}

QImage* graphicsFrameImage(int frame) {
  detail::FrameWidget* w = frameOf(frame);
  return w ? &w->image() : nullptr;
}

void requestFrameRepaint(int frame, bool immediate) {
  detail::FrameWidget* w = frameOf(frame);
  if (!w) return;
  if (immediate)
    w->repaint();
  else
    w->scheduleRepaint();
}

namespace detail {
void resetFrames() { g_active = 0; }
}  // namespace detail

int activeGraphicsFrame() { return frameOf(g_active) ? g_active : 0; }

bool graphicsFrameBounds(int frame, float& x1, float& x2, float& y1, float& y2) {
  detail::FrameWidget* w = frameOf(frame);
  if (!w) return false;
  x1 = w->bx1;
  x2 = w->bx2;
  y1 = w->by1;
  y2 = w->by2;
  return true;
}

void setFrameClearColourSource(std::function<QRgb()> source) { clearSource() = std::move(source); }

void setFramePaintingCloser(std::function<void()> closer) { detail::paintingCloser() = std::move(closer); }

void enqGraphicsPixelBounds(int frame, float& x1, float& x2, float& y1, float& y2) {
  x1 = x2 = y1 = y2 = 0;
  detail::FrameWidget* w = frameOf(frame);
  if (!w) return;
  // The size the image has or will have: asking makes none.
  x2 = static_cast<float>(std::max(1, w->width()));
  y2 = static_cast<float>(std::max(1, w->height()));
  // Unless set, the coordinate range follows the size (as a resized image's does).
  w->takeDefaultBounds();
}

void activateGraphicsFrame(int frame) {
  if (frameOf(frame)) g_active = frame;
}

void setGraphicsFrameBounds(int frame, float x1, float x2, float y1, float y2) {
  detail::FrameWidget* w = frameOf(frame);
  if (!w) return;
  w->bx1 = x1;
  w->bx2 = x2;
  w->by1 = y1;
  w->by2 = y2;
  w->boundsSet = true;
}

void clearGraphicsFrame(int frame) {
  detail::FrameWidget* w = frameOf(frame);
  if (!w) return;
  const QRgb colour = clearSource() ? clearSource()() : qRgb(255, 255, 255);
  w->clearTo(colour);
  w->scheduleRepaint();
}

}  // namespace gui
