// Kit-internal: finding the Qt item of a tree entry.
#pragma once

class QTreeWidgetItem;

namespace gui::detail {

// The item of tree entry `id`, or nullptr when it is gone.
QTreeWidgetItem* treeItem(int id);

}  // namespace gui::detail
