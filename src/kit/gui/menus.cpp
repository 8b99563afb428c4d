// Menus, toolbars and the making of the status bar (kit/gui/menus.h; its
// parts and notice: status_bar.cpp).
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "kit/gui/actions.h"
#include "kit/gui/icons.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/status_bar.h"
#include "kit/gui/zoom.h"

namespace gui {
namespace {
using detail::Entry;
using detail::Kind;

// Only an entry of kind MasterWindow counts; any other window, or a dead identifier, gives
// nullptr, so the bar creators return 0.
QMainWindow* mainWindowOf(int window) {
  Entry* e = detail::find(window);
  if (!e || e->kind != Kind::MasterWindow) return nullptr;
  return static_cast<QMainWindow*>(e->widget.data());
}

// `field` selects which callback value of the entry to report. The entry is looked up at each
// trigger, so a callback set after creation is still posted, while a value of 0 or a dead entry
// posts nothing.
void reportAction(int id, int Entry::*field, int event) {
  Entry* e = detail::find(id);
  if (!e || e->*field == 0) return;
  ActionState s;
  s.widget = id;
  s.event = event;
  postCallbackWithState(e->*field, s);
}

void connectTriggers(QAction* a, int id) {
  // The action is the connection's context, so the connection ends with the action. One trigger
  // posts the plain callback and then the select callback.
  QObject::connect(a, &QAction::triggered, a, [id] {
    reportAction(id, &Entry::callback, kEventPlain);
    reportAction(id, &Entry::selectCallback, kEventSelect);
  });
}

// Plain menus, toolbars and status bars hold the texts the toolkit's show.
int addPlainPart(Kind kind, int parent, const std::string& text, detail::Plain** plain = nullptr) {
  detail::Plain* p = nullptr;
  const int id = detail::addPlain(kind, parent, &p);
  // When the table is full, 0 is returned before `plain` is written, so callers keep their own
  // null.
  if (id == 0) return 0;
  if (plain) *plain = p;
  p->text = text;
  if (kind == Kind::PulldownMenu) {
    p->hidden = true;  // it opens from its title
  } else if (kind == Kind::MenuBar || kind == Kind::ToolBar || kind == Kind::StatusBar) {
    // A bar appears with its window when made before the window was drawn.
    const detail::Plain* window = detail::plainOf(parent);
    p->hidden = true;
    // A bar follows its window only when the parent has a plain record that has never been shown;
    // otherwise it stays hidden.
    p->followsWindow = window && !window->everShown;
  }
  return id;
}

// A menu part or bar is of its parent's world: where it is made, a plain
// parent (of `kind`, None: any) makes it plain.
bool plainParent(int id, Kind kind) {
  Entry* e = detail::find(id);
  // Kind::None accepts a plain parent of any kind; a toolkit or dead parent gives false and sends
  // the caller down its toolkit branch.
  return e && e->plain && (kind == Kind::None || e->kind == kind);
}
}  // namespace

int createMenuBar(int window) {
  if (plainParent(window, Kind::MasterWindow)) return addPlainPart(Kind::MenuBar, window, {});
  QMainWindow* w = mainWindowOf(window);
  if (!w) return 0;
  // QMainWindow::menuBar makes the bar on the first call and returns the same one afterwards, so a
  // second call registers that bar again under a new identifier.
  return detail::add(Kind::MenuBar, w->menuBar(), window);
}

int createMenuEntry(int parent, const std::string& text, int mnemonic, const std::string& helpText) {
  if (plainParent(parent, Kind::None))
    return addPlainPart(Kind::MenuEntry, parent, detail::fromQ(detail::withMnemonic(text, mnemonic)));
  Entry* p = detail::find(parent);
  // The parent must hold a live widget (a menu bar or a pull-down menu); a parent that is itself
  // an action gives 0.
  if (!p || !p->widget) return 0;
  QWidget* owner = p->widget;
  auto* a = new QAction(detail::withMnemonic(text, mnemonic), owner);
  if (!helpText.empty()) {
    a->setStatusTip(detail::toQ(helpText));
    a->setToolTip(detail::toQ(helpText));
  }
  owner->addAction(a);  // QMenuBar and QMenu show the actions added to them
  // The identifier is registered before the connection is made, because the lambda captures it.
  const int id = detail::addAction(Kind::MenuEntry, a, parent);
  connectTriggers(a, id);
  return id;
}

int createPulldownMenu(int titleEntry) {
  if (plainParent(titleEntry, Kind::MenuEntry)) return addPlainPart(Kind::PulldownMenu, titleEntry, {});
  Entry* t = detail::find(titleEntry);
  if (!t || !t->action) return 0;
  QWidget* bar = detail::widgetOf(t->parent);
  // The menu belongs to the widget that holds the title entry, and setMenu makes the title open
  // it; the title text, marker included, is copied.
  auto* menu = new QMenu(bar);
  menu->setTitle(t->action->text());
  t->action->setMenu(menu);
  return detail::add(Kind::PulldownMenu, menu, titleEntry);
}

int createMenuSeparator(int menu) {
  if (plainParent(menu, Kind::PulldownMenu)) return addPlainPart(Kind::MenuSeparator, menu, {});
  Entry* m = detail::find(menu);
  // Separators go only into pull-down menus; a menu bar or any other kind gives 0.
  if (!m || m->kind != Kind::PulldownMenu) return 0;
  QAction* a = static_cast<QMenu*>(m->widget.data())->addSeparator();
  return detail::addAction(Kind::MenuSeparator, a, menu);
}

int createToolBar(int window, const std::string& name) {
  if (plainParent(window, Kind::MasterWindow)) return addPlainPart(Kind::ToolBar, window, name);
  QMainWindow* w = mainWindowOf(window);
  if (!w) return 0;
  auto* bar = new QToolBar(detail::toQ(name), w);
  bar->setObjectName(detail::toQ(name));
  // Toolbars stay fixed, and each one joins the top area after those added before it.
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  w->addToolBar(Qt::TopToolBarArea, bar);
  return detail::add(Kind::ToolBar, bar, window);
}

int createToolBarButton(int toolBar, const std::string& iconName, const std::string& helpText) {
  if (plainParent(toolBar, Kind::ToolBar))
    return addPlainPart(Kind::ToolBarButton, toolBar, helpText.empty() ? iconName : helpText);
  Entry* t = detail::find(toolBar);
  if (!t || t->kind != Kind::ToolBar) return 0;
  auto* bar = static_cast<QToolBar*>(t->widget.data());
  QAction* a = bar->addAction(detail::kitIcon(iconName), detail::toQ(helpText.empty() ? iconName : helpText));
  a->setToolTip(detail::toQ(helpText));
  a->setStatusTip(detail::toQ(helpText));
  a->setObjectName(detail::toQ(iconName));
  const int id = detail::addAction(Kind::ToolBarButton, a, toolBar);
  connectTriggers(a, id);
  // Hovering reports only the move callback; clicks go through connectTriggers.
  QObject::connect(a, &QAction::hovered, a, [id] { reportAction(id, &Entry::moveCallback, kEventMove); });
  return id;
}

int createStatusBar(int window, const std::vector<int>& rightEdges) {
  if (plainParent(window, Kind::MasterWindow)) {
    detail::Plain* p = nullptr;
    const int id = addPlainPart(Kind::StatusBar, window, {}, &p);
    if (id == 0) return 0;
    // The part count is clamped to 1 to 16: no edges give one part, and 20 edges give 16. Each
    // item holds the text of one part.
    p->items.resize(std::max<size_t>(1, std::min<size_t>(rightEdges.size(), 16)));
    detail::setBackend(id, detail::makePlainStatusBar(p));
    return id;
  }
  QMainWindow* w = mainWindowOf(window);
  if (!w) return 0;
  QStatusBar* bar = w->statusBar();
  int left = 0;
  const size_t parts = std::max<size_t>(1, std::min<size_t>(rightEdges.size(), 16));
  for (size_t i = 0; i < parts; ++i) {
    auto* label = new QLabel(bar);
    // A part paints its own background: a status tip shown over it while
    // the bar changed size leaves nothing behind its text.
    label->setAutoFillBackground(true);
    // An edge is missing only when rightEdges is empty, and that single part is then 100 wide.
    // Edges {120, 300} give widths 120 and 180; a falling edge gives the minimum of 10.
    const int right = i < rightEdges.size() ? rightEdges[i] : left + 100;
    detail::setDesignStatusPartWidth(label, std::max(10, right - left));
    label->setObjectName(QStringLiteral("part%1").arg(i + 1));
    // The last part gets stretch 1, so it takes the rest of the bar's width.
    bar->addWidget(label, i + 1 == parts ? 1 : 0);
    left = right;
  }
  const int id = detail::add(Kind::StatusBar, bar, window);
  detail::setBackend(id, detail::makeToolkitStatusBar(bar));
  return id;
}

}  // namespace gui
