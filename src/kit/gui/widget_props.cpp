// Placement, text, status and visibility of any widget (kit/gui/widgets.h).
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "kit/gui/backend_ops.h"
#include "kit/gui/control_events.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text_entry.h"
#include "kit/gui/tree_items.h"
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
bool plainPageInFront(const Entry& e) {
  const Plain* box = detail::plainOf(e.parent);
  return box && box->current >= 0 && plainPageIndex(*box, e.id) == box->current;
}

QString textOf(const Entry& e) {
  if (e.kind == Kind::TreeEntry) {
    QTreeWidgetItem* item = detail::treeItem(e.id);
    return item ? item->text(0) : QString();
  }
  if (e.action) return e.action->text();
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
  if (e.kind == Kind::TreeEntry) {
    if (QTreeWidgetItem* item = detail::treeItem(e.id)) item->setText(0, text);
    return;
  }
  if (e.action) {
    e.action->setText(text);
    return;
  }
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

// Tab pages are placed by their tab box, tree entries by their tree;
// everything else where it is told.
bool placeable(const Entry& e) {
  return (e.widget || (e.plain && !isActionKind(e.kind))) && e.kind != Kind::TabPage && e.kind != Kind::TreeEntry;
}

void place(const Entry& e, int x, int y, int width, int height) {
  if (!placeable(e)) return;
  if (Plain* p = e.plain.get()) {
    if (x != kUnset) p->x = x;
    if (y != kUnset) p->y = y;
    if (width != kUnset) p->width = std::max(0, width);
    if (height != kUnset) p->height = std::max(0, height);
    if (e.widget) e.widget->setGeometry(p->x, p->y, p->width, p->height);  // a frame's image follows
    return;
  }
  QWidget* w = e.widget;
  // A window is placed on the screen, everything inside one in design
  // units (kit/gui/zoom.h).
  const QRect g = w->isWindow() ? QRect(w->pos(), w->size()) : detail::designOf(w);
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
  Entry* e = detail::find(widget);
  if (!e || e->kind == Kind::TreeEntry) return p;
  if (const Plain* q = e->plain.get()) {
    if (isActionKind(e->kind)) return p;
    p.x = q->x;
    p.y = q->y;
    p.width = q->width;
    p.height = q->height;
    if (isWindowKind(e->kind)) p.state = q->maximised ? kStateMaximised : kStateNormal;
    return p;
  }
  if (!e->widget) return p;
  QWidget* w = e->widget;
  const QRect g = w->isWindow() ? QRect(w->pos(), w->size()) : detail::designOf(w);
  p.x = g.x();
  p.y = g.y();
  p.width = g.width();
  p.height = g.height();
  if (isWindowKind(e->kind)) p.state = (w->windowState() & Qt::WindowMaximized) ? kStateMaximised : kStateNormal;
  return p;
}

void setWidgetProp(int widget, const WidgetProp& prop) {
  Entry* e = detail::find(widget);
  if (!e) return;
  if (Plain* p = e->plain.get()) {
    place(*e, prop.x, prop.y, prop.width, prop.height);
    if (isWindowKind(e->kind) && prop.state != kUnset) p->maximised = prop.state == kStateMaximised;
    return;
  }
  if (!e->widget) return;
  place(*e, prop.x, prop.y, prop.width, prop.height);
  if (isWindowKind(e->kind) && prop.state != kUnset) {
    QWidget* w = e->widget;
    if (prop.state == kStateMaximised)
      w->setWindowState(w->windowState() | Qt::WindowMaximized);
    else if (prop.state == kStateNormal)
      w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  }
}

void enqWidgetInfo(int widget, WidgetInfo& info) {
  info = WidgetInfo{};
  Entry* e = detail::find(widget);
  if (!e) {
    info.status = 0;
    info.visible = false;
    return;
  }
  info.kind = static_cast<int>(e->kind);
  info.decimals = e->decimals;
  if (const Plain* p = e->plain.get()) {
    info.text = e->kind == Kind::ComboBox ? enqTextSetting(widget) : p->rich ? std::string() : p->text;
    // A toolkit action out of view is not enabled either.
    info.status = p->enabled && !(isActionKind(e->kind) && p->hidden) ? 1 : 0;
    if (e->kind == Kind::TabPage) {
      info.visible = plainPageInFront(*e);
      return;
    }
    info.visible = !p->hidden;
    if (e->kind == Kind::TreeEntry || isActionKind(e->kind)) return;
    info.x = p->x;
    info.y = p->y;
    info.width = p->width;
    info.height = p->height;
    if (isWindowKind(e->kind)) info.state = p->maximised ? kInfoMaximised : kInfoNormal;
    return;
  }
  info.text = detail::fromQ(textOf(*e));
  if (e->kind == Kind::TreeEntry) {
    QTreeWidgetItem* item = detail::treeItem(widget);
    info.status = item && !item->isDisabled() ? 1 : 0;
    info.visible = item && !item->isHidden();
    if (!item) info.kind = 0;
    return;
  }
  if (e->action) {
    info.status = e->action->isEnabled() ? 1 : 0;
    info.visible = e->action->isVisible();
    return;
  }
  QWidget* w = e->widget;
  const QRect g = w->isWindow() ? QRect(w->pos(), w->size()) : detail::designOf(w);
  info.x = g.x();
  info.y = g.y();
  info.width = g.width();
  info.height = g.height();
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

void setWidgetInfo(int widget, const WidgetInfo& info) {
  Entry* e = detail::find(widget);
  if (!e) return;
  if (Plain* p = e->plain.get()) {
    if (e->kind != Kind::ComboBox && !p->rich) p->text = info.text;
    p->enabled = info.status != 0;
    if (e->kind == Kind::TabPage) return;  // a page is greyed with its tab and stays where it is
    if (e->kind == Kind::TreeEntry || isActionKind(e->kind)) {
      p->hidden = !info.visible;
      return;
    }
    place(*e, info.x, info.y, info.width, info.height);
    if (!isWindowKind(e->kind)) {
      p->hidden = !info.visible;
      p->followsWindow = false;
    }
    return;
  }
  setTextOf(*e, detail::toQ(info.text));
  if (e->kind == Kind::TreeEntry) {
    if (QTreeWidgetItem* item = detail::treeItem(widget)) {
      item->setDisabled(info.status == 0);
      item->setHidden(!info.visible);
    }
    return;
  }
  if (e->action) {
    e->action->setEnabled(info.status != 0);
    e->action->setVisible(info.visible);
    return;
  }
  place(*e, info.x, info.y, info.width, info.height);
  QWidget* w = e->widget;
  if (QTabWidget* box = tabBoxOf(*e)) {
    // A page is greyed with its tab, and the box stays on the page it shows.
    detail::setPageEnabledQuietly(box, box->indexOf(w), info.status != 0);
    return;
  }
  w->setEnabled(info.status != 0);
  // Windows are shown and hidden by drawWindow and removeWindow only.
  if (!w->isWindow() && e->kind != Kind::TabPage) w->setVisible(info.visible);
}

void drawWidget(int widget) {
  Entry* e = detail::find(widget);
  if (!e) return;
  if (e->plain) {
    if (isWindowKind(e->kind)) drawWindow(widget);  // shown, with its bars the first time
    return;
  }
  if (!e->widget) return;
  QWidget* w = e->widget;
  if (w->isWindow() && w->isHidden()) {
    w->show();
    return;
  }
  w->update();
}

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
  detail::Entry* e = detail::find(widget);
  if (!e) return;
  if (detail::Plain* p = e->plain.get()) {
    p->enabled = status != 0;
    if (e->kind == detail::Kind::TabPage) {
      detail::Plain* box = detail::plainOf(e->parent);
      const int at = box ? plainPageIndex(*box, widget) : -1;
      if (status == 2 && at >= 0) box->current = at;
      return;
    }
    if (e->kind != detail::Kind::MasterWindow && e->kind != detail::Kind::Window) {
      p->hidden = status < 0;
      p->followsWindow = false;  // shown or hidden by the program itself
    }
    if (status == 2 && e->kind == detail::Kind::ToggleButton) p->checked = 1;
    return;
  }
  if (e->kind == detail::Kind::TreeEntry) {
    if (QTreeWidgetItem* item = detail::treeItem(widget)) {
      item->setHidden(status < 0);
      item->setDisabled(status == 0);
    }
    return;
  }
  if (e->action) {
    e->action->setVisible(status >= 0);
    e->action->setEnabled(status != 0);
    return;
  }
  QWidget* w = e->widget;
  if (e->kind == detail::Kind::TabPage) {
    auto* box = qobject_cast<QTabWidget*>(detail::widgetOf(e->parent));
    if (box) {
      const int index = box->indexOf(w);
      box->setTabVisible(index, status >= 0);
      detail::setPageEnabledQuietly(box, index, status != 0);
      if (status == 2) detail::showPageQuietly(box, index);
    }
    return;
  }
  w->setEnabled(status != 0);
  if (!w->isWindow()) w->setVisible(status >= 0);
  // Status 2 marks a toggle that is on.
  if (status == 2 && e->kind == detail::Kind::ToggleButton) static_cast<QAbstractButton*>(w)->setChecked(true);
}
}  // namespace gui

namespace gui {
void eraseWidget(int widget) {
  detail::Entry* e = detail::find(widget);
  if (!e) return;
  if (e->plain) {
    if (e->kind == detail::Kind::TreeEntry) {
      if (detail::Plain* parent = detail::plainOf(e->parent)) std::erase(parent->pages, widget);
      const std::vector<int> entries = e->plain->pages;
      for (int child : entries) eraseWidget(child);  // with its child entries
      e = detail::find(widget);
    }
    if (e && e->widget) e->widget->deleteLater();  // a frame's image
    if (e) *e = detail::Entry{};
    return;
  }
  if (e->kind == detail::Kind::TreeEntry) {
    delete detail::treeItem(widget);  // with its child entries
  } else if (e->action) {
    delete e->action.data();
  } else if (e->widget) {
    e->widget->hide();
    e->widget->deleteLater();
  }
  *e = detail::Entry{};
}

int enqHighestWidgetId() { return detail::haveApplication() ? detail::count() : 0; }
}  // namespace gui
