#include "kit/gui/control_events.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "kit/gui/actions.h"
#include "kit/gui/window_widgets.h"
#include "kit/gui/zoom.h"

namespace gui::detail {
namespace {
class FocusReporter : public QObject {
 public:
  FocusReporter(QObject* parent, int id) : QObject(parent), id_(id) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the user's moves count (a click, Tab): the program setting the
    // focus, a page change or a window coming back report nothing.
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
      if (why == Qt::MouseFocusReason || why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
          why == Qt::ShortcutFocusReason)
        report(id_, &Entry::selectCallback, kEventSelect);
    }
    return false;
  }

 private:
  int id_;
};
}  // namespace

void report(int id, int Entry::*field, int event) {
  Entry* e = find(id);
  if (!e || e->*field == 0) return;
  ActionState s;
  s.widget = id;
  s.event = event;
  postCallbackWithState(e->*field, s);
}

void reportSelectOnFocus(QWidget* watched, int id) { watched->installEventFilter(new FocusReporter(watched, id)); }

QWidget* placeIn(int parent, int x, int y, int width, int height, QWidget* child) {
  QWidget* container = containerOf(parent);
  child->setParent(container);
  placeDesigned(child, QRect(x, y, std::max(0, width), std::max(0, height)));
  if (container) child->show();  // shown with its window
  return container;
}

}  // namespace gui::detail
