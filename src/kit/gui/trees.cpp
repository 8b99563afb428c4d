// Tree views (kit/gui/trees.h).
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "kit/gui/actions.h"
#include "kit/gui/backend_ops.h"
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

namespace {
// A tree view or one of its entries: the entries under it.
class TreeBackend : public detail::Backend {
 public:
  // A new entry under this one at `position` (trees.h); its identifier, 0
  // when none could be made. `self` is this widget's own identifier.
  virtual int addEntry(int self, int position, const std::string& label) = 0;
  // Number of entries right under it.
  virtual int entryCount() const = 0;
  // Opens or closes the branch of an entry (a tree view: nothing).
  virtual void setExpanded(bool expanded) = 0;
  // Makes an entry the tree's current one (a tree view: nothing).
  virtual void select() = 0;
};

// A toolkit entry under `under` (nullptr: top level) of `tree`.
int insertToolkitEntry(QTreeWidget* tree, QTreeWidgetItem* under, int parent, int position, const std::string& label);

class ToolkitTreeView : public detail::ToolkitOps<TreeBackend> {
 public:
  explicit ToolkitTreeView(QTreeWidget* tree) : ToolkitOps(tree), tree_(tree) {}
  int addEntry(int self, int position, const std::string& label) override {
    return tree_ ? insertToolkitEntry(tree_, nullptr, self, position, label) : 0;
  }
  int entryCount() const override { return tree_ ? tree_->topLevelItemCount() : 0; }
  void setExpanded(bool) override {}  // the view itself has no branch
  void select() override {}           // the view itself is no entry

 private:
  QPointer<QTreeWidget> tree_;
};

// An entry lives as an item of its tree, found by its identifier.
class ToolkitTreeEntry : public detail::ToolkitOps<TreeBackend> {
 public:
  ToolkitTreeEntry(QTreeWidget* tree, int id) : ToolkitOps(tree), tree_(tree), id_(id) {}
  int addEntry(int self, int position, const std::string& label) override {
    QTreeWidgetItem* item = detail::treeItem(id_);
    return tree_ && item ? insertToolkitEntry(tree_, item, self, position, label) : 0;
  }
  int entryCount() const override {
    QTreeWidgetItem* item = detail::treeItem(id_);
    return item ? item->childCount() : 0;
  }
  void setExpanded(bool expanded) override {
    if (QTreeWidgetItem* item = detail::treeItem(id_)) item->setExpanded(expanded);
  }
  void select() override {
    QTreeWidgetItem* item = detail::treeItem(id_);
    if (!item) return;
    QTreeWidget* tree = item->treeWidget();
    QSignalBlocker block(tree);
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
  }
  // Placed by its tree: no placement of its own.
  void prop(int, WidgetProp&) const override {}
  void setProp(int, const WidgetProp&) override {}
  void info(int, WidgetInfo& info) const override {
    QTreeWidgetItem* item = detail::treeItem(id_);
    info.text = item ? detail::fromQ(item->text(0)) : std::string();
    info.status = item && !item->isDisabled() ? 1 : 0;
    info.visible = item && !item->isHidden();
    if (!item) info.kind = 0;
  }
  void setInfo(int, const WidgetInfo& info) override {
    QTreeWidgetItem* item = detail::treeItem(id_);
    if (!item) return;
    item->setText(0, detail::toQ(info.text));
    item->setDisabled(info.status == 0);
    item->setHidden(!info.visible);
  }
  void setStatus(int, int status) override {
    if (QTreeWidgetItem* item = detail::treeItem(id_)) {
      item->setHidden(status < 0);
      item->setDisabled(status == 0);
    }
  }
  void erase(int) override { delete detail::treeItem(id_); }  // with its child entries

 private:
  QPointer<QTreeWidget> tree_;
  int id_;
};

// A plain tree view or entry: its entries' identifiers in order.
class PlainTree : public detail::PlainOps<TreeBackend> {
 public:
  PlainTree(detail::Plain* plain, detail::Kind kind) : PlainOps(plain, kind), p_(plain) {}
  int addEntry(int self, int position, const std::string& label) override {
    detail::Plain* entry = nullptr;
    const int id = detail::addPlain(detail::Kind::TreeEntry, self, &entry);
    if (id == 0) return 0;
    entry->text = label;
    detail::setBackend(id, std::make_shared<PlainTree>(entry, detail::Kind::TreeEntry));
    const int count = static_cast<int>(p_->pages.size());
    const int at = (position >= 1 && position <= count) ? position - 1 : count;
    p_->pages.insert(p_->pages.begin() + at, id);
    return id;
  }
  int entryCount() const override { return static_cast<int>(p_->pages.size()); }
  // Whether a branch is open only shows on a screen: nothing to keep.
  void setExpanded(bool) override {}
  // The current entry only shows on a screen; the program never reads it back.
  void select() override {}

 private:
  detail::Plain* p_;  // the widget's record: it lives as long as the widget
};

int insertToolkitEntry(QTreeWidget* tree, QTreeWidgetItem* under, int parent, int position, const std::string& label) {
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
  detail::setBackend(id, std::make_shared<ToolkitTreeEntry>(tree, id));
  return id;
}
}  // namespace

int createTreeViewBox(int parent, int x, int y, int width, int height) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    detail::Plain* p = nullptr;
    const int id = detail::addPlainIn(detail::Kind::TreeView, parent, x, y, width, height, &p);
    if (id != 0) detail::setBackend(id, std::make_shared<PlainTree>(p, detail::Kind::TreeView));
    return id;
  }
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
  detail::setBackend(id, std::make_shared<ToolkitTreeView>(tree));
  QObject::connect(tree, &QTreeWidget::itemClicked, tree, [](QTreeWidgetItem* item) {
    const int entry = detail::itemId(item);
    detail::report(entry, &detail::Entry::callback, kEventPlain);
  });
  return id;
}

int createTreeEntry(int parent, int position, const std::string& label) {
  auto* b = detail::backendOf<TreeBackend>(parent);
  return b ? b->addEntry(parent, position, label) : 0;
}

void setTreeEntryExpanded(int entry, bool expanded) {
  if (auto* b = detail::backendOf<TreeBackend>(entry)) b->setExpanded(expanded);
}

void selectTreeEntry(int entry) {
  if (auto* b = detail::backendOf<TreeBackend>(entry)) b->select();
}

int enqTreeEntryCount(int widget) {
  auto* b = detail::backendOf<TreeBackend>(widget);
  return b ? b->entryCount() : 0;
}

}  // namespace gui
