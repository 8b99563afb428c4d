// The callback queue and the action loop (kit/gui/actions.h).
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>
#include <deque>
#include <map>
#include <vector>

#include "kit/gui/actions.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/registry.h"
#include "kit/gui/table_cells.h"

namespace gui {
namespace {
struct Queued {
  int value;
  ActionState state;
};

// Bounds the queue: a flood of events that nobody takes (a test that never
// calls action()) must not grow without end.
constexpr size_t kMaxQueued = 10000;

std::deque<Queued>& queue() {
  static std::deque<Queued> q;
  return q;
}
std::vector<QEventLoop*>& loops() {
  static std::vector<QEventLoop*> l;
  return l;
}
ActionState g_current;

std::map<int, int>& keyValues() {
  static std::map<int, int> k;
  return k;
}

// Tab and Ctrl+letter reach the program as key callbacks. Ctrl keys the
// program registered are taken away from the widgets; Tab still moves on.
class KeyFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    int code = 0;
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    if (key->key() == Qt::Key_Tab && !ctrl)
      code = 9;
    else if (ctrl && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
      code = key->key() - Qt::Key_A + 1;
    if (code == 0) return false;
    auto it = keyValues().find(code);
    if (it == keyValues().end() || it->second == 0) return false;
    ActionState s;
    for (QWidget* w = QApplication::focusWidget(); w && s.widget == 0; w = w->parentWidget())
      s.widget = detail::idOf(w);  // the kit's widget around a cell editor
    detail::fillCellState(QApplication::focusWidget(), s);
    s.event = kEventKey;
    s.key = code;
    postCallbackWithState(it->second, s);
    return code != 9;
  }
};

void wakeLoops() {
  for (QEventLoop* l : loops()) l->quit();
}

// Whether a window of the kit (toolkit or plain) is on show.
bool anyWindowShown() {
  for (int id = 1; id <= detail::count(); ++id)
    if (auto* b = detail::backendOf<detail::Backend>(id); b && b->windowShown()) return true;
  return false;
}

bool setCallback(int widget, int value, int detail::Entry::*field) {
  detail::Entry* e = detail::find(widget);
  if (!e) return false;
  e->*field = value;
  return true;
}
}  // namespace

void defineCallback(int widget, int value) { setCallback(widget, value, &detail::Entry::callback); }
void defineSelectCallback(int widget, int value) { setCallback(widget, value, &detail::Entry::selectCallback); }
void defineMoveCallback(int widget, int value) {
  if (!setCallback(widget, value, &detail::Entry::moveCallback)) return;
  // Frames report moves without a pressed button only while a move callback
  // is registered.
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->trackPointer(widget, value != 0);
}
void detail::setToolkitPointerTracking(int self, bool on) {
  if (QWidget* w = widgetOf(self)) w->setMouseTracking(on);
}
void defineChangeCallback(int widget, int value) { setCallback(widget, value, &detail::Entry::changeCallback); }

void defineKeyCallback(int keyCode, int value) {
  keyValues()[keyCode] = value;
  static KeyFilter* filter = nullptr;
  if (!filter && detail::haveApplication()) {
    filter = new KeyFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
  }
}

void postCallbackWithState(int value, const ActionState& state) {
  auto& q = queue();
  // Mouse moves and resizes come in floods: a new one replaces a queued one
  // of the same value that nobody has taken yet.
  const bool replaceable = state.event == kMouseMove || state.event == kEventResize;
  if (replaceable && !q.empty() && q.back().value == value && q.back().state.event == state.event) {
    q.back().state = state;
    q.back().state.value = value;
  } else {
    if (q.size() >= kMaxQueued) q.pop_front();
    q.push_back({value, state});
    q.back().state.value = value;
  }
  wakeLoops();
}

void postAction(int value) {
  ActionState s;
  s.event = kEventPosted;
  postCallbackWithState(value, s);
}

void postCallback(int widget, int a1, int a2, int a3, int a4) {
  detail::Entry* e = detail::find(widget);
  if (!e || e->callback == 0) return;
  ActionState s;
  s.widget = widget;
  s.event = kEventPosted;
  s.indicator = a1;
  s.x = a2;
  s.y = a3;
  s.button = a4;
  postCallbackWithState(e->callback, s);
}

void flushCallbackQueue() { queue().clear(); }

namespace detail {
void resetActions() {
  queue().clear();
  keyValues().clear();
  g_current = ActionState{};
}
}  // namespace detail

int pendingActions() { return static_cast<int>(queue().size()); }

int action() {
  auto& q = queue();
  while (q.empty()) {
    if (!detail::haveApplication() || !anyWindowShown()) {
      g_current = ActionState{};
      g_current.value = kActionWindowClosed;
      return kActionWindowClosed;
    }
    QEventLoop loop;
    loops().push_back(&loop);
    const int rc = loop.exec();
    loops().pop_back();
    if (q.empty() && rc != 0) {  // the application is quitting
      g_current = ActionState{};
      g_current.value = kActionWindowClosed;
      return kActionWindowClosed;
    }
  }
  Queued next = q.front();
  q.pop_front();
  g_current = next.state;
  g_current.value = next.value;
  return next.value;
}

ActionState enqActionState() { return g_current; }

int waitForAction(int value) {
  for (;;) {
    auto& q = queue();
    if (!q.empty() && q.front().value == kActionWindowClosed) return kActionWindowClosed;
    if (q.empty() && (!detail::haveApplication() || !anyWindowShown())) return kActionWindowClosed;
    const int got = action();
    if (got == value) return value;
    if (got == kActionWindowClosed) {
      // Keep the close request for the main loop.
      ActionState s = enqActionState();
      queue().push_front({kActionWindowClosed, s});
      return kActionWindowClosed;
    }
  }
}

}  // namespace gui
