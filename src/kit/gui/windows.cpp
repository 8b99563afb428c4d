// Master window and dialog windows (kit/gui/windows.h).
#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

#include "kit/gui/actions.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/boxes_qt.h"
#include "kit/gui/icons.h"
#include "kit/gui/keyboard_routing.h"
#include "kit/gui/registry.h"
#include "kit/gui/table_cells.h"
#include "kit/gui/window_widgets.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/gui/zoom.h"

namespace gui {
namespace detail {
void reportResize(QWidget* window) {
  Entry* e = find(idOf(window));
  if (!e || e->callback == 0 || !window->isVisible()) return;
  ActionState s;
  s.widget = idOf(window);
  s.event = kEventResize;
  s.indicator = kIndicatorResized;
  postCallbackWithState(e->callback, s);
}

Canvas::Canvas() : scroller_(new QScrollArea), canvas_(new QWidget) {
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);  // the canvas follows the window; its least size makes it scroll
  scroller_->setWidget(canvas_);
}

Canvas* canvasOfWindow(QWidget* window) { return dynamic_cast<Canvas*>(window); }

QRect TabBox::pageArea() const {
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  option.rect = rect();
  return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
}

void TabBox::remeasureTabs() {
  QEvent change(QEvent::FontChange);
  QCoreApplication::sendEvent(tabBar(), &change);
}

void TabBox::showEvent(QShowEvent* event) {
  remeasureTabs();
  QTabWidget::showEvent(event);
}

MasterWindow::MasterWindow() { setCentralWidget(scroller()); }

void MasterWindow::closeEvent(QCloseEvent* event) {
  // The program decides: the loop receives -1 and runs its shutdown.
  event->ignore();
  ActionState s;
  s.widget = idOf(this);
  s.event = kEventClose;
  postCallbackWithState(kActionWindowClosed, s);
}

void MasterWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  fitCanvas(this);
  reportResize(this);
}

namespace {
// A secondary window of the master window is its dialog: the window system
// keeps it above the master window (a transient of it), so that a click in
// the master window does not bury it where nothing brings it back. It keeps
// the buttons of a window (it may be made as large as the screen).
Qt::WindowFlags dialogFlags(QWidget* owner) {
  if (owner == nullptr) return Qt::Window;
  return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
         Qt::WindowCloseButtonHint;
}
}  // namespace

DialogWindow::DialogWindow(QWidget* owner) : QWidget(owner, dialogFlags(owner)) { scroller()->setParent(this); }

void DialogWindow::closeEvent(QCloseEvent* event) {
  Entry* e = detail::find(idOf(this));
  if (!e || e->callback == 0) {
    event->accept();  // a window without callback just goes away (hidden)
    return;
  }
  event->ignore();
  ActionState s;
  s.widget = idOf(this);
  s.event = kEventClose;
  s.indicator = kIndicatorCloseRequest;
  postCallbackWithState(e->callback, s);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();  // as the close box: the window's callback decides
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The canvas fills the window, and the window's base panel (a panel at
  // 0, 0 that filled the window) keeps filling it, so that what the
  // program lays out inside stays in view.
  fitCanvas(this);
  reportResize(this);
}

QWidget* containerOfWidget(int id) { return containerOf(id); }

QWidget* containerOf(int id) {
  Entry* e = find(id);
  if (!e || !e->widget) return nullptr;
  if (Canvas* c = canvasOfWindow(e->widget)) return c->canvas();
  return e->widget;
}
}  // namespace detail

void initializeMenu() {
  if (!detail::haveApplication()) return;
  installQtBoxDisplay();
  detail::applyKitWidgetFont();
  detail::installKeyboardRouting();
}

void closeMenu() {
  detail::setZoomForPointSize(detail::kDesignPointSize);  // the next windows start unmagnified
  detail::clear();
  detail::resetFrames();
  detail::resetActions();
}

namespace {
// A plain window: hidden until drawn, as a toolkit window is.
int addPlainWindow(detail::Kind kind, int owner, int x, int y, int width, int height, const std::string& title) {
  detail::Plain* p = nullptr;
  const int id = detail::addPlainIn(kind, owner, x, y, std::max(1, width), std::max(1, height), &p);
  if (id == 0) return 0;
  p->text = title;
  p->hidden = true;
  return id;
}
}  // namespace

int createMasterWindow(int x, int y, int width, int height, const std::string& title) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainWindow(detail::Kind::MasterWindow, 0, x, y, width, height, title);
  auto* w = new detail::MasterWindow;
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->setWindowTitle(detail::toQ(title));
  w->move(x, y);
  w->resize(std::max(1, width), std::max(1, height));
  w->madeSize = w->size();
  detail::fitCanvas(w);
  return detail::add(detail::Kind::MasterWindow, w, 0);
}

int createWindow(int x, int y, int width, int height, const std::string& title) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets())
    return addPlainWindow(detail::Kind::Window, detail::find(kMasterWindow) ? kMasterWindow : 0, x, y, width, height,
                          title);
  QWidget* owner = detail::widgetOf(kMasterWindow);
  auto* w = new detail::DialogWindow(owner);
  w->setWindowTitle(detail::toQ(title));
  w->move(x, y);
  w->resize(std::max(1, width), std::max(1, height));
  w->madeSize = w->size();
  detail::fitCanvas(w);
  return detail::add(detail::Kind::Window, w, owner ? kMasterWindow : 0);
}

void drawWindow(int window) {
  if (auto* b = detail::backendOf<detail::Backend>(window)) b->drawWindow(window);
}

void removeWindow(int window) {
  if (auto* b = detail::backendOf<detail::Backend>(window)) b->removeWindow();
}

bool windowOnShow(int window) {
  auto* b = detail::backendOf<detail::Backend>(window);
  return b != nullptr && b->windowShown();
}

int windowInFront() {
  if (!detail::haveApplication()) return 0;
  QWidget* w = QApplication::activeWindow();
  return w != nullptr && w->isVisible() ? detail::idOf(w) : 0;
}

bool enqShownScreenRect(int widget, int& x, int& y, int& width, int& height) {
  x = y = width = height = 0;
  if (!detail::haveApplication()) return false;
  QWidget* w = detail::widgetOf(widget);
  if (w == nullptr || !w->isVisible()) return false;
  QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
  // Each widget it lies in (a scroll area's viewport among them) cuts it.
  for (QWidget* p = w->parentWidget(); p != nullptr && !shown.isEmpty(); p = p->parentWidget())
    shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  if (shown.isEmpty()) return false;
  x = shown.x();
  y = shown.y();
  width = shown.width();
  height = shown.height();
  return true;
}

void enqLayoutSize(int window, int& width, int& height) {
  width = height = 0;
  if (auto* b = detail::backendOf<detail::Backend>(window)) b->layoutSize(width, height);
}

namespace detail {
// A plain window is shown; other plain widgets are not drawn at all.
void drawPlainWindow(int window, Plain& plain, Kind kind) {
  if (kind != Kind::MasterWindow && kind != Kind::Window) return;
  plain.hidden = false;
  if (plain.everShown) return;
  plain.everShown = true;
  // What was made in the window without being shown by itself (its bars)
  // appears with it the first time.
  for (int id = window + 1; id <= count(); ++id)
    if (Plain* p = plainOf(id); p && p->followsWindow && find(id)->parent == window) {
      p->hidden = false;
      p->followsWindow = false;
    }
}

// A toolkit window is shown and raised; another widget is drawn anew.
void drawToolkitWindow(QWidget* w) {
  if (!w) return;
  if (!w->isWindow()) {
    w->update();
    return;
  }
  if (w->isHidden()) {
    if (w->windowState() & Qt::WindowMaximized)
      w->showMaximized();
    else
      w->show();
  }
  w->raise();
  w->update();
}

void removeToolkitWindow(QWidget* w) {
  if (w && w->isWindow()) w->hide();
}
}  // namespace detail

void enqScreenSize(int& width, int& height) {
  width = height = 0;
  if (!detail::haveApplication()) return;
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  width = s->geometry().width();
  height = s->geometry().height();
}

namespace {
const QScreen* screenFor(QWidget* w, const QRect& placement) {
  if (placement.isValid())
    if (const QScreen* s = QGuiApplication::screenAt(placement.center())) return s;
  if (w && w->screen()) return w->screen();
  return QGuiApplication::primaryScreen();
}
}  // namespace

void enqAvailableScreenArea(int window, int x, int y, int width, int height, int& areaX, int& areaY,
                            int& areaWidth, int& areaHeight) {
  areaX = areaY = areaWidth = areaHeight = 0;
  if (!detail::haveApplication()) return;
  const QScreen* s = screenFor(detail::widgetOf(window), QRect(x, y, width, height));
  if (!s) return;
  const QRect a = s->availableGeometry();
  areaX = a.x();
  areaY = a.y();
  areaWidth = a.width();
  areaHeight = a.height();
}

void fitPlacementIntoScreen(int window, int& x, int& y, int& width, int& height) {
  int ax = 0, ay = 0, aw = 0, ah = 0;
  enqAvailableScreenArea(window, x, y, width, height, ax, ay, aw, ah);
  if (aw <= 0 || ah <= 0) return;
  int frameWidth = 0, frameHeight = 0;
  if (const auto* b = detail::backendOf<detail::Backend>(window)) b->frameExtent(window, frameWidth, frameHeight);
  width = std::max(1, std::min(width, aw - frameWidth));
  height = std::max(1, std::min(height, ah - frameHeight));
  x = std::max(ax, std::min(x, ax + aw - width - frameWidth));
  y = std::max(ay, std::min(y, ay + ah - height - frameHeight));
}

namespace {
int g_onScreenOverride = -1;  // the tests' word on windowsOnScreen; -1 none
}  // namespace

bool windowsOnScreen() {
  if (g_onScreenOverride >= 0) return g_onScreenOverride == 1;
  if (!detail::haveApplication()) return false;
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

void setWindowsOnScreen(int mode) { g_onScreenOverride = mode < 0 ? -1 : (mode == 1 ? 1 : 0); }

void setWindowIcon(int window, const std::string& iconName) {
  if (auto* b = detail::backendOf<detail::Backend>(window)) b->setWindowIcon(window, iconName);
}

namespace detail {
void setToolkitWindowIcon(int self, const std::string& iconName) {
  QWidget* w = widgetOf(self);
  if (w && w->isWindow()) w->setWindowIcon(kitIcon(iconName));
}

// The frame as the window system reports it: the frame's size less the
// window's (nothing for a window that has never been framed).
void toolkitFrameExtent(int self, int& width, int& height) {
  if (QWidget* w = widgetOf(self); w && w->isWindow()) {
    width = std::max(0, w->frameGeometry().width() - w->width());
    height = std::max(0, w->frameGeometry().height() - w->height());
  }
}
}  // namespace detail

}  // namespace gui

namespace gui {
void defineGuiGrid(int, int) {}
void setGuiGridMode(int) {}

void manage(int window) { drawWindow(window); }

void setGuiCursor(int shape, int on) {
  if (!detail::haveApplication()) return;
  static int overrides = 0;
  if (on == 0) {
    if (overrides > 0) {
      QApplication::restoreOverrideCursor();
      --overrides;
    }
    return;
  }
  Qt::CursorShape cursor = Qt::ArrowCursor;
  if (shape == 2) cursor = Qt::CrossCursor;
  else if (shape == 3) cursor = Qt::WaitCursor;
  else if (shape == 4) cursor = Qt::PointingHandCursor;
  QApplication::setOverrideCursor(QCursor(cursor));
  ++overrides;
}
}  // namespace gui
