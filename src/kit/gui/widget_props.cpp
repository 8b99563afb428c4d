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

#include "kit/gui/control_events.h"
#include "kit/gui/registry.h"
#include "kit/gui/rich_text_entry.h"
#include "kit/gui/tree_items.h"
#include "kit/gui/widgets.h"

namespace gui {
namespace {
using detail::Entry;
using detail::Kind;

bool isWindowKind(Kind k) { return k == Kind::MasterWindow || k == Kind::Window; }

QTabWidget* tabBoxOf(const Entry& e) {
  if (e.kind != Kind::TabPage) return nullptr;
  return qobject_cast<QTabWidget*>(detail::widgetOf(e.parent));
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
bool placeable(const Entry& e) { return e.widget && e.kind != Kind::TabPage && e.kind != Kind::TreeEntry; }

void place(const Entry& e, int x, int y, int width, int height) {
  QWidget* w = e.widget;
  if (!placeable(e)) return;
  const QRect g = w->geometry();
  const QPoint p = w->isWindow() ? w->pos() : g.topLeft();
  const int nx = x == kUnset ? p.x() : x;
  const int ny = y == kUnset ? p.y() : y;
  const int nw = width == kUnset ? g.width() : std::max(0, width);
  const int nh = height == kUnset ? g.height() : std::max(0, height);
  if (w->isWindow()) {
    w->move(nx, ny);
    w->resize(nw, nh);
  } else {
    w->setGeometry(nx, ny, nw, nh);
  }
}
}  // namespace

WidgetProp enqWidgetProp(int widget) {
  WidgetProp p;
  p.x = p.y = p.width = p.height = 0;
  p.state = 0;
  Entry* e = detail::find(widget);
  if (!e || !e->widget || e->kind == Kind::TreeEntry) return p;
  QWidget* w = e->widget;
  const QPoint pos = w->isWindow() ? w->pos() : w->geometry().topLeft();
  p.x = pos.x();
  p.y = pos.y();
  p.width = w->width();
  p.height = w->height();
  if (isWindowKind(e->kind)) p.state = (w->windowState() & Qt::WindowMaximized) ? kStateMaximised : kStateNormal;
  return p;
}

void setWidgetProp(int widget, const WidgetProp& prop) {
  Entry* e = detail::find(widget);
  if (!e || !e->widget) return;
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
  const QPoint pos = w->isWindow() ? w->pos() : w->geometry().topLeft();
  info.x = pos.x();
  info.y = pos.y();
  info.width = w->width();
  info.height = w->height();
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
  if (!e || !e->widget) return;
  QWidget* w = e->widget;
  if (w->isWindow() && w->isHidden()) {
    w->show();
    return;
  }
  w->update();
}

std::string enqTextSetting(int widget) {
  Entry* e = detail::find(widget);
  if (!e || !e->widget) return {};
  if (auto* l = qobject_cast<QLineEdit*>(e->widget.data())) return detail::fromQ(l->text());
  if (auto* c = qobject_cast<QComboBox*>(e->widget.data())) return detail::fromQ(c->currentText());
  if (auto* r = dynamic_cast<detail::RichTextEntry*>(e->widget.data())) return detail::fromQ(r->toPlainText());
  if (e->kind == Kind::Label) return detail::fromQ(static_cast<QLabel*>(e->widget.data())->text());
  return {};
}

void setTextSetting(int widget, const std::string& text) {
  Entry* e = detail::find(widget);
  if (!e || !e->widget) return;
  if (auto* l = qobject_cast<QLineEdit*>(e->widget.data())) l->setText(detail::toQ(text));
  if (auto* r = dynamic_cast<detail::RichTextEntry*>(e->widget.data())) r->load(text);
  if (e->kind == Kind::Label) static_cast<QLabel*>(e->widget.data())->setText(detail::toQ(text));
}

}  // namespace gui

namespace gui {
void setWidgetStatus(int widget, int status) {
  detail::Entry* e = detail::find(widget);
  if (!e) return;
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
