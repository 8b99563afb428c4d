// Alt + letter, F10 and the widget face (kit/gui/keyboard_routing.h).
#include "kit/gui/keyboard_routing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace gui::detail {
namespace {

constexpr int kWidgetFontPoints = 8;

// The letter key of Alt + letter (Shift allowed), or 0.
int altLetterOf(const QKeyEvent* k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
  if (mods != Qt::AltModifier && mods != (Qt::AltModifier | Qt::ShiftModifier)) return 0;
  const int key = k->key();
  if (key == Qt::Key_Alt || key == Qt::Key_Shift || key == 0 || key >= Qt::Key_Escape) return 0;
  return key;
}

// The only visible, enabled button of `window` whose accelerator is `key`;
// nullptr when none or several carry it.
QAbstractButton* onlyButtonWithAccelerator(QWidget* window, int key) {
  QAbstractButton* found = nullptr;
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisible() || !b->isEnabled() || b->window() != window) continue;
    const QKeySequence mnemonic = QKeySequence::mnemonic(b->text());
    if (mnemonic.isEmpty() || mnemonic[0].key() != key) continue;
    if (found) return nullptr;
    found = b;
  }
  return found;
}

// The first menu title of a main window's menu bar.
QAction* firstMenuTitle(QWidget* window) {
  auto* main = qobject_cast<QMainWindow*>(window);
  if (!main || !main->menuWidget()) return nullptr;
  auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
  if (!bar) return nullptr;
  for (QAction* a : bar->actions())
    if (a->isVisible() && a->isEnabled() && a->menu()) return a;
  return nullptr;
}

class KeyboardRouter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride: return routeShortcut(watched, static_cast<QKeyEvent*>(event));
      case QEvent::KeyPress: return keyPressed(watched, static_cast<QKeyEvent*>(event));
      default: return false;
    }
  }

 private:
  static QWidget* focusWindowOf(QObject* watched) {
    if (QApplication::activePopupWidget()) return nullptr;  // an open menu reads its own keys
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) return nullptr;
    return w->window();
  }

  bool routeShortcut(QObject* watched, QKeyEvent* k) {
    const int key = altLetterOf(k);
    if (key == 0) return false;
    QWidget* window = focusWindowOf(watched);
    if (!window) return false;
    QAbstractButton* button = onlyButtonWithAccelerator(window, key);
    if (!button) return false;
    // The key is ours: no shortcut sees it, and its key press that follows
    // is dropped.
    k->accept();
    swallowKey_ = key;
    if (button->focusPolicy() & Qt::TabFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->animateClick();
    return true;
  }

  bool keyPressed(QObject* watched, QKeyEvent* k) {
    // Only the press that belongs to the routed Alt + letter is dropped; any
    // other key ends the wait for it.
    const bool routed = swallowKey_ != 0 && altLetterOf(k) == swallowKey_;
    swallowKey_ = 0;
    if (routed) return true;
    if (k->key() != Qt::Key_F10 || k->modifiers() != Qt::NoModifier) return false;
    QWidget* window = focusWindowOf(watched);
    QAction* title = window ? firstMenuTitle(window) : nullptr;
    if (!title) return false;
    static_cast<QMenuBar*>(static_cast<QMainWindow*>(window)->menuWidget())->setActiveAction(title);
    return true;
  }

  int swallowKey_ = 0;
};

}  // namespace

void installKeyboardRouting() {
  static QPointer<KeyboardRouter> router;
  if (router || !QCoreApplication::instance()) return;
  router = new KeyboardRouter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(router);
}

void applyKitWidgetFont() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  QFont f = QApplication::font();
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSize(kWidgetFontPoints);
  QApplication::setFont(f);
}

}  // namespace gui::detail
