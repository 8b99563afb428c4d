// Kit-internal: the Qt classes behind the kit's windows. Both report their
// resize (and a dialog window its close box) as callbacks; closing the master
// window makes action() return -1.
#pragma once

#include <QMainWindow>
#include <QWidget>

namespace gui::detail {

class MasterWindow : public QMainWindow {
 public:
  MasterWindow();
  QWidget* clientArea() const { return client_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* client_;
};

// A secondary window. Escape that no widget inside takes is its close box.
class DialogWindow : public QWidget {
 public:
  explicit DialogWindow(QWidget* owner);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

// Marks a dialog window's base panel (made at 0, 0 with the window's size),
// which follows the window's size.
constexpr const char* kBasePanelProperty = "lmvBasePanel";

// The widget that children of `id` are placed in (the master window's client
// area, a panel, a page, a window), or nullptr.
QWidget* containerOf(int id);

}  // namespace gui::detail
