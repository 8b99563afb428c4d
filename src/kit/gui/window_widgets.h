// Kit-internal: the Qt classes behind the kit's windows. Both report their
// resize (and a dialog window its close box) as callbacks; closing the master
// window makes action() return -1.
#pragma once

#include <QMainWindow>
#include <QScrollArea>
#include <QSize>
#include <QTabWidget>
#include <QWidget>

namespace gui::detail {

// The part of a window its widgets are placed on: a canvas in a scroll
// area that fills the window's client area. The canvas follows the client
// area's size and is kept at least as large as the window's contents need
// at the current magnification (kit/gui/zoom.h); beyond the window it
// scrolls.
class Canvas {
 public:
  Canvas();
  QScrollArea* scroller() const { return scroller_; }
  QWidget* canvas() const { return canvas_; }
  // The size the window was made with, in design units.
  QSize madeSize;

 private:
  QScrollArea* scroller_;
  QWidget* canvas_;
};

class MasterWindow : public QMainWindow, public Canvas {
 public:
  MasterWindow();
  QWidget* clientArea() const { return canvas(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// A secondary window; one of the master window stays above it (a dialog of
// it for the window system). Escape that no widget inside takes is its close
// box.
class DialogWindow : public QWidget, public Canvas {
 public:
  explicit DialogWindow(QWidget* owner);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// A tab box that tells where its pages lie from its size and its tab row as
// they are now (a page that is not in front keeps the geometry it had when
// it was last shown).
class TabBox : public QTabWidget {
 public:
  QRect pageArea() const;
  // Its tab row measures its tabs again in the row's font (a row that was
  // hidden while the font changed can keep the old sizes, even after being
  // measured anew); so whenever the box is shown.
  void remeasureTabs();

 protected:
  void showEvent(QShowEvent* event) override;
};

// The canvas of a window of the kit (nullptr for any other widget).
Canvas* canvasOfWindow(QWidget* window);

// Posts the resize callback of a shown window (nothing for one without a
// callback or hidden).
void reportResize(QWidget* window);

// Marks a dialog window's base panel (made at 0, 0 with the window's size),
// which fills the window's canvas.
constexpr const char* kBasePanelProperty = "lmvBasePanel";

// The widget that children of `id` are placed in (the master window's client
// area, a panel, a page, a window), or nullptr.
QWidget* containerOf(int id);

}  // namespace gui::detail
