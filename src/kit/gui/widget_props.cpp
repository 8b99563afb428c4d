// Placement, text, status and visibility of any widget (kit/gui/widgets.h):
// the routines ask the widget's backend (backend.h); below them the toolkit
// and the plain bodies of those operations (backend_ops.h).
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "kit/gui/backend_ops.h"
#include "kit/gui/control_events.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text_entry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/gui/zoom.h"

namespace gui {
namespace {
using detail::Entry;
using detail::Kind;
using detail::Plain;

bool isWindowKind(Kind k) { return k == Kind::MasterWindow || k == Kind::Window; }

QTabWidget* tabBoxOf(const Entry& e) {
  if (e.kind != Kind::TabPage) return nullptr;
  return qobject_cast<QTabWidget*>(detail::widgetOf(e.parent));
}

bool isActionKind(Kind k) { return k == Kind::MenuEntry || k == Kind::MenuSeparator || k == Kind::ToolBarButton; }

// Where page `id` stands in its plain tab box (from 0); -1 when it is none of its.
int plainPageIndex(const Plain& box, int id) {
  const auto at = std::find(box.pages.begin(), box.pages.end(), id);
  return at == box.pages.end() ? -1 : static_cast<int>(at - box.pages.begin());
}

// A plain tab page is shown while it is its box's page in front.
bool plainPageInFront(int page) {
  const Entry* e = detail::find(page);
  const Plain* box = e ? detail::plainOf(e->parent) : nullptr;
  return box && box->current >= 0 && plainPageIndex(*box, page) == box->current;
}

// The text of a toolkit widget (not an action, not a tree entry: their
// backends have their own).
QString textOf(const Entry& e) {
  QWidget* w = e.widget;
  if (!w) return {};
  if (isWindowKind(e.kind)) return w->windowTitle();
  if (QTabWidget* box = tabBoxOf(e)) return box->tabText(box->indexOf(w));
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (qobject_cast<QStatusBar*>(w)) return {};
  return w->windowTitle();
}

void setTextOf(const Entry& e, const QString& text) {
  QWidget* w = e.widget;
  if (!w) return;
  if (isWindowKind(e.kind)) {
    w->setWindowTitle(text);
  } else if (QTabWidget* box = tabBoxOf(e)) {
    box->setTabText(box->indexOf(w), text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(text);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
  } else if (auto* l = qobject_cast<QLineEdit*>(w)) {
    l->setText(text);
  }
}

// Tab pages are placed by their tab box, tree entries by their tree, menu
// entries and toolbar buttons by their menu or bar; everything else where it
// is told.
bool placeable(Kind kind) { return !isActionKind(kind) && kind != Kind::TabPage && kind != Kind::TreeEntry; }

// Where a toolkit widget stands: a window on the screen, everything inside
// one in design units (kit/gui/zoom.h).
QRect placementOf(QWidget* w) { return w->isWindow() ? QRect(w->pos(), w->size()) : detail::designOf(w); }

// Copies a placement into a WidgetProp or a WidgetInfo.
template <class Out>
void putPlacement(int x, int y, int width, int height, Out& out) {
  out.x = x;
  out.y = y;
  out.width = width;
  out.height = height;
}

void placePlain(Plain& p, Kind kind, int x, int y, int width, int height) {
  if (!placeable(kind)) return;
  if (x != kUnset) p.x = x;
  if (y != kUnset) p.y = y;
  if (width != kUnset) p.width = std::max(0, width);
  if (height != kUnset) p.height = std::max(0, height);
}

void placeToolkit(const Entry& e, int x, int y, int width, int height) {
  if (!e.widget || !placeable(e.kind)) return;
  QWidget* w = e.widget;
  const QRect g = placementOf(w);
  const int nx = x == kUnset ? g.x() : x;
  const int ny = y == kUnset ? g.y() : y;
  const int nw = width == kUnset ? g.width() : std::max(0, width);
  const int nh = height == kUnset ? g.height() : std::max(0, height);
  if (w->isWindow()) {
    w->move(nx, ny);
    w->resize(nw, nh);
  } else {
    detail::placeDesigned(w, QRect(nx, ny, nw, nh));
  }
}
}  // namespace

WidgetProp enqWidgetProp(int widget) {
  WidgetProp p;
  p.x = p.y = p.width = p.height = 0;
  p.state = 0;
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->prop(widget, p);
  return p;
}

void setWidgetProp(int widget, const WidgetProp& prop) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setProp(widget, prop);
}

void enqWidgetInfo(int widget, WidgetInfo& info) {
  info = WidgetInfo{};
  Entry* e = detail::find(widget);
  if (!e || !e->backend) {
    info.status = 0;
    info.visible = false;
    return;
  }
  info.kind = static_cast<int>(e->kind);
  info.decimals = e->decimals;
  e->backend->info(widget, info);
}

void setWidgetInfo(int widget, const WidgetInfo& info) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setInfo(widget, info);
}

void drawWidget(int widget) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->draw(widget);
}

namespace detail {
void toolkitProp(int self, WidgetProp& p) {
  Entry* e = find(self);
  if (!e || !e->widget) return;
  QWidget* w = e->widget;
  const QRect g = placementOf(w);
  putPlacement(g.x(), g.y(), g.width(), g.height(), p);
  if (isWindowKind(e->kind)) p.state = (w->windowState() & Qt::WindowMaximized) ? kStateMaximised : kStateNormal;
}

void setToolkitProp(int self, const WidgetProp& prop) {
  Entry* e = find(self);
  if (!e || !e->widget) return;
  placeToolkit(*e, prop.x, prop.y, prop.width, prop.height);
  if (isWindowKind(e->kind) && prop.state != kUnset) {
    QWidget* w = e->widget;
    if (prop.state == kStateMaximised)
      w->setWindowState(w->windowState() | Qt::WindowMaximized);
    else if (prop.state == kStateNormal)
      w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  }
}

void plainProp(const Plain& q, Kind kind, WidgetProp& p) {
  if (isActionKind(kind) || kind == Kind::TreeEntry) return;
  putPlacement(q.x, q.y, q.width, q.height, p);
  if (isWindowKind(kind)) p.state = q.maximised ? kStateMaximised : kStateNormal;
}

void setPlainProp(Plain& p, Kind kind, const WidgetProp& prop) {
  placePlain(p, kind, prop.x, prop.y, prop.width, prop.height);
  if (isWindowKind(kind) && prop.state != kUnset) p.maximised = prop.state == kStateMaximised;
}

void toolkitInfo(int self, WidgetInfo& info) {
  Entry* e = find(self);
  if (!e || !e->widget) return;
  info.text = fromQ(textOf(*e));
  QWidget* w = e->widget;
  const QRect g = placementOf(w);
  putPlacement(g.x(), g.y(), g.width(), g.height(), info);
  // The widget's own state: a widget on a greyed page or in a greyed box is
  // reported as enabled when it was not greyed itself, so that writing the
  // information back (setWidgetInfo) does not grey it for good.
  info.status = w->testAttribute(Qt::WA_ForceDisabled) ? 0 : 1;
  info.visible = !w->isHidden();
  if (isWindowKind(e->kind)) {
    const Qt::WindowStates st = w->windowState();
    info.state = (st & Qt::WindowMaximized) ? kInfoMaximised : (st & Qt::WindowMinimized) ? kInfoMinimised : kInfoNormal;
  }
}

void setToolkitInfo(int self, const WidgetInfo& info) {
  Entry* e = find(self);
  if (!e || !e->widget) return;
  setTextOf(*e, toQ(info.text));
  placeToolkit(*e, info.x, info.y, info.width, info.height);
  QWidget* w = e->widget;
  if (QTabWidget* box = tabBoxOf(*e)) {
    // A page is greyed with its tab, and the box stays on the page it shows.
    setPageEnabledQuietly(box, box->indexOf(w), info.status != 0);
    return;
  }
  w->setEnabled(info.status != 0);
  // Windows are shown and hidden by drawWindow and removeWindow only.
  if (!w->isWindow() && e->kind != Kind::TabPage) w->setVisible(info.visible);
}

void plainInfo(int self, const Plain& p, Kind kind, WidgetInfo& info) {
  info.text = kind == Kind::ComboBox ? plainTextSetting(p, kind) : p.rich ? std::string() : p.text;
  // A toolkit action out of view is not enabled either.
  info.status = p.enabled && !(isActionKind(kind) && p.hidden) ? 1 : 0;
  if (kind == Kind::TabPage) {
    info.visible = plainPageInFront(self);
    return;
  }
  info.visible = !p.hidden;
  if (kind == Kind::TreeEntry || isActionKind(kind)) return;
  putPlacement(p.x, p.y, p.width, p.height, info);
  if (isWindowKind(kind)) info.state = p.maximised ? kInfoMaximised : kInfoNormal;
}

void setPlainInfo(Plain& p, Kind kind, const WidgetInfo& info) {
  if (kind != Kind::ComboBox && !p.rich) p.text = info.text;
  p.enabled = info.status != 0;
  if (kind == Kind::TabPage) return;  // a page is greyed with its tab and stays where it is
  if (kind == Kind::TreeEntry || isActionKind(kind)) {
    p.hidden = !info.visible;
    return;
  }
  placePlain(p, kind, info.x, info.y, info.width, info.height);
  if (!isWindowKind(kind)) {
    p.hidden = !info.visible;
    p.followsWindow = false;
  }
}

// A hidden window is shown; another widget is drawn anew.
void drawToolkitWidget(QWidget* w) {
  if (!w) return;
  if (w->isWindow() && w->isHidden()) {
    w->show();
    return;
  }
  w->update();
}
}  // namespace detail

std::string enqTextSetting(int widget) {
  auto* b = detail::backendOf<detail::Backend>(widget);
  return b ? b->textSetting(widget) : std::string();
}

void setTextSetting(int widget, const std::string& text) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setTextSetting(widget, text);
}

namespace detail {
std::string plainTextSetting(const Plain& p, Kind kind) {
  if (kind == Kind::TextEntry || kind == Kind::ValueEntry || kind == Kind::Label) return p.text;
  if (kind == Kind::ComboBox)
    return p.current >= 0 && p.current < static_cast<int>(p.items.size()) ? p.items[static_cast<size_t>(p.current)]
                                                                         : std::string();
  return {};
}

void setPlainTextSetting(Plain& p, Kind kind, const std::string& text) {
  if (p.rich)
    p.text = richPlainText(text, p.maxLength);
  else if (kind == Kind::TextEntry || kind == Kind::ValueEntry)
    p.text = text.substr(0, static_cast<size_t>(std::max(0, p.maxLength)));
  else if (kind == Kind::Label)
    p.text = text;
}

std::string toolkitTextSetting(int self) {
  Entry* e = find(self);
  if (!e || !e->widget) return {};
  if (auto* l = qobject_cast<QLineEdit*>(e->widget.data())) return fromQ(l->text());
  if (auto* c = qobject_cast<QComboBox*>(e->widget.data())) return fromQ(c->currentText());
  if (auto* r = dynamic_cast<RichTextEntry*>(e->widget.data())) return fromQ(r->toPlainText());
  if (e->kind == Kind::Label) return fromQ(static_cast<QLabel*>(e->widget.data())->text());
  return {};
}

void setToolkitTextSetting(int self, const std::string& text) {
  Entry* e = find(self);
  if (!e || !e->widget) return;
  if (auto* l = qobject_cast<QLineEdit*>(e->widget.data())) l->setText(toQ(text));
  if (auto* r = dynamic_cast<RichTextEntry*>(e->widget.data())) r->load(text);
  if (e->kind == Kind::Label) static_cast<QLabel*>(e->widget.data())->setText(toQ(text));
}
}  // namespace detail

}  // namespace gui

namespace gui {
void setWidgetStatus(int widget, int status) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setStatus(widget, status);
}

void eraseWidget(int widget) {
  detail::Entry* e = detail::find(widget);
  if (!e) return;
  // The backend goes with the entry: it is kept until its own erase is done.
  const std::shared_ptr<detail::Backend> backend = e->backend;
  if (backend) backend->erase(widget);
  *e = detail::Entry{};  // erasing a tree entry's entries adds none: `e` still points into the table
}

namespace detail {
void setToolkitStatus(int self, int status) {
  Entry* e = find(self);
  if (!e || !e->widget) return;
  QWidget* w = e->widget;
  if (e->kind == Kind::TabPage) {
    auto* box = qobject_cast<QTabWidget*>(widgetOf(e->parent));
    if (box) {
      const int index = box->indexOf(w);
      box->setTabVisible(index, status >= 0);
      setPageEnabledQuietly(box, index, status != 0);
      if (status == 2) showPageQuietly(box, index);
    }
    return;
  }
  w->setEnabled(status != 0);
  if (!w->isWindow()) w->setVisible(status >= 0);
  // Status 2 marks a toggle that is on.
  if (status == 2 && e->kind == Kind::ToggleButton) static_cast<QAbstractButton*>(w)->setChecked(true);
}

void setPlainStatus(int self, Plain& p, Kind kind, int status) {
  p.enabled = status != 0;
  if (kind == Kind::TabPage) {
    const Entry* e = find(self);
    Plain* box = e ? plainOf(e->parent) : nullptr;
    const int at = box ? plainPageIndex(*box, self) : -1;
    if (status == 2 && at >= 0) box->current = at;
    return;
  }
  if (!isWindowKind(kind)) {
    p.hidden = status < 0;
    p.followsWindow = false;  // shown or hidden by the program itself
  }
  if (status == 2 && kind == Kind::ToggleButton) p.checked = 1;
}

void eraseToolkitWidget(QWidget* w) {
  if (!w) return;
  w->hide();
  w->deleteLater();
}

// A plain tree entry leaves its parent's entries, with its own entries.
void erasePlainWidget(int self, Plain& p, Kind kind) {
  if (kind != Kind::TreeEntry) return;
  const Entry* e = find(self);
  if (Plain* parent = e ? plainOf(e->parent) : nullptr) std::erase(parent->pages, self);
  const std::vector<int> entries = p.pages;
  for (int child : entries) eraseWidget(child);
}
}  // namespace detail

int enqHighestWidgetId() { return detail::haveApplication() ? detail::count() : 0; }
}  // namespace gui
