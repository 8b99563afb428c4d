// Tree views (kit/gui/trees.h).
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "kit/gui/actions.h"
#include "kit/gui/control_events.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/tree_items.h"
#include "kit/gui/trees.h"

namespace gui {
namespace detail {
namespace {
constexpr int kIdRole = Qt::UserRole + 1;
}

QTreeWidgetItem* treeItem(int id) {
  Entry* e = find(id);
  if (!e || e->kind != Kind::TreeEntry || !e->widget) return nullptr;
  auto* tree = static_cast<QTreeWidget*>(e->widget.data());
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if ((*it)->data(0, kIdRole).toInt() == id) return *it;
  return nullptr;
}

static int itemId(const QTreeWidgetItem* item) { return item ? item->data(0, kIdRole).toInt() : 0; }
static void setItemId(QTreeWidgetItem* item, int id) { item->setData(0, kIdRole, id); }
}  // namespace detail

int createTreeViewBox(int parent, int x, int y, int width, int height) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return detail::addPlainIn(detail::Kind::TreeView, parent, x, y, width, height);
  auto* tree = new QTreeWidget;
  tree->setHeaderHidden(true);
  tree->setColumnCount(1);
  // Entries are shown whole: the column is as wide as its longest entry and
  // the box scrolls sideways when that is wider than the box.
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  detail::placeIn(parent, x, y, width, height, tree);
  const int id = detail::add(detail::Kind::TreeView, tree, parent);
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [](QTreeWidgetItem* item) {
    const int entry = detail::itemId(item);
    detail::report(entry, &detail::Entry::callback, kEventPlain);
  });
  return id;
}

int createTreeEntry(int parent, int position, const std::string& label) {
  detail::Entry* p = detail::find(parent);
  if (!p || (p->kind != detail::Kind::TreeView && p->kind != detail::Kind::TreeEntry)) return 0;
  if (detail::Plain* under = p->plain.get()) {
    detail::Plain* entry = nullptr;
    const int id = detail::addPlain(detail::Kind::TreeEntry, parent, &entry);
    if (id == 0) return 0;
    entry->text = label;
    under = detail::plainOf(parent);  // the table may have grown
    const int count = static_cast<int>(under->pages.size());
    const int at = (position >= 1 && position <= count) ? position - 1 : count;
    under->pages.insert(under->pages.begin() + at, id);
    return id;
  }
  auto* tree = static_cast<QTreeWidget*>(p->widget.data());
  QTreeWidgetItem* under = p->kind == detail::Kind::TreeEntry ? detail::treeItem(parent) : nullptr;
  if (p->kind == detail::Kind::TreeEntry && !under) return 0;
  auto* item = new QTreeWidgetItem(QStringList(detail::toQ(label)));
  item->setToolTip(0, detail::toQ(label));  // the whole entry also where the box is scrolled
  const int count = under ? under->childCount() : tree->topLevelItemCount();
  const int at = (position >= 1 && position <= count) ? position - 1 : count;
  if (under)
    under->insertChild(at, item);
  else
    tree->insertTopLevelItem(at, item);
  const int id = detail::add(detail::Kind::TreeEntry, tree, parent);
  detail::setItemId(item, id);
  return id;
}

void setTreeEntryExpanded(int entry, bool expanded) {
  if (QTreeWidgetItem* item = detail::treeItem(entry)) item->setExpanded(expanded);
}

void selectTreeEntry(int entry) {
  QTreeWidgetItem* item = detail::treeItem(entry);
  if (!item) return;
  QTreeWidget* tree = item->treeWidget();
  QSignalBlocker block(tree);
  tree->setCurrentItem(item);
  tree->scrollToItem(item);
}

int enqTreeEntryCount(int widget) {
  detail::Entry* e = detail::find(widget);
  if (!e) return 0;
  if (e->plain)
    return e->kind == detail::Kind::TreeView || e->kind == detail::Kind::TreeEntry ? static_cast<int>(e->plain->pages.size())
                                                                                   : 0;
  if (e->kind == detail::Kind::TreeView) return static_cast<QTreeWidget*>(e->widget.data())->topLevelItemCount();
  QTreeWidgetItem* item = detail::treeItem(widget);
  return item ? item->childCount() : 0;
}

}  // namespace gui
