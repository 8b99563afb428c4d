// The toolkit backend of value and text tables (table_backends.h): a
// QTableWidget whose items keep the value, decimals, embedded widget and
// text-cell mark of each cell; and the making of such a table with the
// callbacks the user's gestures post (tables.h).
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "kit/gui/actions.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/control_events.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/table_backends.h"
#include "kit/gui/table_cells.h"
#include "kit/gui/zoom.h"

namespace gui::detail {
namespace {

constexpr int kValueRole = Qt::UserRole + 1;     // float, value tables
constexpr int kDecimalsRole = Qt::UserRole + 2;  // int
constexpr int kWidgetRole = Qt::UserRole + 3;    // embedded widget id
constexpr int kTextCellRole = Qt::UserRole + 4;  // int, value tables: 1 a text cell

// Set while the kit itself writes cells or moves the active cell.
bool g_kitWrites = false;

struct KitWrite {
  KitWrite() : before(g_kitWrites) { g_kitWrites = true; }
  ~KitWrite() { g_kitWrites = before; }
  bool before;
};

// The item of a cell, made when first asked for; nullptr outside the table.
QTableWidgetItem* cell(QTableWidget* t, int column, int row) {
  if (!t || column < 1 || row < 1 || column > t->columnCount() || row > t->rowCount()) return nullptr;
  QTableWidgetItem* item = t->item(row - 1, column - 1);
  if (!item) {
    KitWrite guard;
    item = new QTableWidgetItem;
    item->setData(kDecimalsRole, 2);
    t->setItem(row - 1, column - 1, item);
  }
  return item;
}

QStringList splitBars(const std::string& text) { return toQ(text).split('|'); }

void showCellValue(QTableWidgetItem* item, float value) {
  item->setData(kValueRole, value);
  item->setText(toQ(formatValue(value, item->data(kDecimalsRole).toInt())));
}

int colourOf(const QBrush& brush, int none) {
  return brush.style() == Qt::NoBrush ? none : static_cast<int>(brush.color().rgb() & 0xFFFFFF);
}

// Shows widget `widgetId` in the cell, or takes a shown one out (0).
void embed(QTableWidget* t, QTableWidgetItem* item, int widgetId) {
  const int before = item->data(kWidgetRole).toInt();
  if (before == widgetId) return;
  if (before != 0) {
    if (QWidget* old = widgetOf(before)) {
      Entry* e = find(before);
      old->hide();
      old->setParent(containerOfWidget(e->parent));
      placeDesigned(old, designOf(old));
    }
    t->removeCellWidget(item->row(), item->column());  // deletes only the holder
  }
  item->setData(kWidgetRole, widgetId);
  QWidget* w = widgetOf(widgetId);
  if (!w) {
    item->setData(kWidgetRole, 0);
    return;
  }
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(w);
  w->show();
  t->setCellWidget(item->row(), item->column(), holder);
}

void applyAttribs(QTableWidget* t, QTableWidgetItem* item, int column, int row, const CellAttribs& a) {
  if (a.width > 0) setDesignColumnWidth(t, column - 1, a.width);
  if (a.height > 0) setDesignRowHeight(t, row - 1, a.height);
  const int oldDecimals = item->data(kDecimalsRole).toInt();
  item->setData(kDecimalsRole, std::clamp(a.decimals, 0, 9));
  if (oldDecimals != a.decimals && !item->text().isEmpty() && item->data(kValueRole).isValid())
    showCellValue(item, item->data(kValueRole).toFloat());
  item->setBackground(QColor::fromRgb(static_cast<QRgb>(a.background & 0xFFFFFF)));
  item->setForeground(QColor::fromRgb(static_cast<QRgb>(a.textColour & 0xFFFFFF)));
  Qt::ItemFlags flags = item->flags();
  if (a.editable) flags |= Qt::ItemIsEditable;
  else flags &= ~Qt::ItemIsEditable;
  // Qt tells the table of every setFlags, also of one that changes nothing
  // (the row shading sets the attributes of thousands of cells per task).
  if (flags != item->flags()) item->setFlags(flags);
  item->setData(kTextCellRole, a.textCell);
  embed(t, item, a.widget);
}

class ToolkitTable : public ToolkitOps<TableBackend> {
 public:
  ToolkitTable(QTableWidget* table, bool values) : ToolkitOps(table), t_(table), values_(values) {}
  int columnCount() const override { return t_ ? t_->columnCount() : 0; }
  int rowCount() const override { return t_ ? t_->rowCount() : 0; }
  void cellAttribs(int column, int row, CellAttribs& a) override {
    QTableWidgetItem* item = cell(t_, column, row);
    if (!item) return;
    a.width = designColumnWidth(t_, column - 1);
    a.height = designRowHeight(t_, row - 1);
    a.decimals = item->data(kDecimalsRole).toInt();
    a.background = colourOf(item->background(), 0xFFFFFF);
    a.textColour = colourOf(item->foreground(), 0);
    a.editable = (item->flags() & Qt::ItemIsEditable) ? 1 : 0;
    a.widget = item->data(kWidgetRole).toInt();
    a.textCell = item->data(kTextCellRole).toInt();
  }
  void setCellAttribs(int column, int row, const CellAttribs& a) override {
    KitWrite guard;
    if (QTableWidgetItem* item = cell(t_, column, row)) applyAttribs(t_, item, column, row, a);
  }
  void setCellColours(int column, int row, int background, int textColour) override {
    QTableWidgetItem* item = cell(t_, column, row);
    if (!item) return;
    if (colourOf(item->background(), 0xFFFFFF) == background && colourOf(item->foreground(), 0) == textColour) return;
    KitWrite guard;
    item->setBackground(QColor::fromRgb(static_cast<QRgb>(background & 0xFFFFFF)));
    item->setForeground(QColor::fromRgb(static_cast<QRgb>(textColour & 0xFFFFFF)));
  }
  void setCellValue(int column, int row, float value) override {
    QTableWidgetItem* item = cell(t_, column, row);
    if (!item) return;
    KitWrite guard;
    if (values_) {
      showCellValue(item, value);
    } else {
      // A text table shows the value rounded but keeps it, so that reading the
      // untouched cell gives the value back unchanged (element rows).
      item->setText(toQ(formatValue(value, item->data(kDecimalsRole).toInt())));
      item->setData(kValueRole, value);
    }
  }
  void setCellText(int column, int row, const std::string& text) override {
    QTableWidgetItem* item = cell(t_, column, row);
    if (!item) return;
    KitWrite guard;
    item->setText(toQ(text));
    float v = 0;
    item->setData(kValueRole, parseValue(text, v) ? v : 0.0f);
  }
  void takeText(int column, int row, const std::string& text) override {
    QTableWidgetItem* item = cell(t_, column, row);  // made also for a text that is no number
    float v = 0;
    if (!item) return;
    if (!values_) {
      setCellText(column, row, text);
    } else if (parseValue(text, v)) {
      KitWrite guard;
      showCellValue(item, v);
    }
  }
  void clearCell(int column, int row) override {
    QTableWidgetItem* item = cell(t_, column, row);
    if (!item) return;
    KitWrite guard;
    item->setText(QString());
    item->setData(kValueRole, 0.0f);
  }
  bool cellContent(int column, int row, CellContent& content) override {
    QTableWidgetItem* item = cell(t_, column, row);
    if (!item) return false;
    content.text = fromQ(item->text());
    content.value = item->data(kValueRole).toFloat();
    content.hasValue = item->data(kValueRole).isValid();
    content.decimals = item->data(kDecimalsRole).toInt();
    return true;
  }
  // Reading a block makes no items for the cells never written.
  bool shownText(int column, int row, std::string& text, float& value) const override {
    if (!t_ || column < 1 || row < 1 || column > t_->columnCount() || row > t_->rowCount()) return false;
    const QTableWidgetItem* item = t_->item(row - 1, column - 1);
    if (!item || item->text().isEmpty()) return false;
    text = fromQ(item->text());
    value = item->data(kValueRole).toFloat();
    return true;
  }
  void setActiveCell(int column, int row) override {
    if (!t_ || column < 1 || row < 1 || column > t_->columnCount() || row > t_->rowCount()) return;
    KitWrite guard;
    t_->setCurrentCell(row - 1, column - 1);
  }
  void showFromTop() override {
    if (!t_ || t_->rowCount() < 1 || t_->columnCount() < 1) return;
    KitWrite guard;
    t_->setCurrentCell(0, 0);
    t_->verticalScrollBar()->setValue(t_->verticalScrollBar()->minimum());
    t_->horizontalScrollBar()->setValue(t_->horizontalScrollBar()->minimum());
  }
  void activeCell(int& column, int& row) const override {
    if (!t_) return;
    column = t_->currentColumn() + 1;
    row = t_->currentRow() + 1;
  }
  bool editorOpen(int column, int row) const override {
    if (!t_ || row < 1 || column < 1 || row > t_->rowCount() || column > t_->columnCount()) return false;
    // The editor is the index's widget while it is open; a cell that shows a
    // widget (a toggle, a choice) has that widget there instead.
    const QTableWidgetItem* item = t_->item(row - 1, column - 1);
    if (item && item->data(kWidgetRole).toInt() != 0) return false;
    return t_->indexWidget(t_->model()->index(row - 1, column - 1)) != nullptr;
  }
  void markedBlock(int& firstColumn, int& firstRow, int& columns, int& rows) const override {
    if (!t_) return;
    const QList<QTableWidgetSelectionRange> ranges = t_->selectedRanges();
    if (ranges.isEmpty()) {
      if (t_->currentRow() < 0) return;
      firstColumn = t_->currentColumn() + 1;
      firstRow = t_->currentRow() + 1;
      columns = rows = 1;
      return;
    }
    const QTableWidgetSelectionRange& r = ranges.back();  // the block marked last
    firstColumn = r.leftColumn() + 1;
    firstRow = r.topRow() + 1;
    columns = r.columnCount();
    rows = r.rowCount();
  }

 private:
  QPointer<QTableWidget> t_;
  bool values_;  // a value table; else a text table
};

void reportCell(int id, QTableWidget* t, int Entry::*field, int event) {
  Entry* e = find(id);
  if (!e || e->*field == 0) return;
  ActionState s;
  s.widget = id;
  s.event = event;
  s.column = t->currentColumn() + 1;
  s.row = t->currentRow() + 1;
  postCallbackWithState(e->*field, s);
}

// A table without Qt's keyboard search: keys typed on a cell that takes no
// typing (a grey spare row) go nowhere, instead of moving the active cell to
// one whose text starts with them, where the next key would start editing a
// value the user never chose.
class KitTable : public DesignedTable {
 public:
  using DesignedTable::DesignedTable;
  void keyboardSearch(const QString&) override {}
  int kitId = 0;

 protected:
  // Typing (a key, F2) on a cell that takes none, a grey spare row below a
  // list, is told to the program as a refusal with the cell's row, so that
  // the user reads why nothing happened.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    const bool editing = QTableWidget::edit(index, trigger, event);
    if (editing || g_kitWrites || kitId == 0 || !index.isValid() || !isEnabled()) return editing;
    if (trigger != QAbstractItemView::AnyKeyPressed && trigger != QAbstractItemView::EditKeyPressed) return editing;
    if (model()->flags(index) & Qt::ItemIsEditable) return editing;
    ValueRefusal refusal;
    refusal.widget = kitId;
    refusal.lockedRow = index.row() + 1;
    if (event && event->type() == QEvent::KeyPress) refusal.typed = fromQ(static_cast<QKeyEvent*>(event)->text());
    reportValueRefusal(refusal);
    return editing;
  }
};

class ActivationFilter : public QObject {
 public:
  ActivationFilter(int id, QTableWidget* table) : QObject(table), id_(id), table_(table) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == table_ && event->type() == QEvent::KeyPress && QApplication::focusWidget() == table_) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentRow() >= 0) {
        reportCell(id_, table_, &Entry::callback, kEventPlain);
        return true;
      }
    }
    return false;
  }

 private:
  int id_;
  QTableWidget* table_;
};

// A cell the user changed: a value table takes the typed number (a text
// cell its text), or shows its value again and reports the refusal.
void takeTyped(int id, QTableWidget* t, bool values, QTableWidgetItem* item) {
  if (g_kitWrites) return;
  if (values) {
    KitWrite guard;
    float v = 0;
    const QString typed = item->text().trimmed();
    if (item->data(kTextCellRole).toInt() == 1) {  // a name: kept as typed
      item->setData(kValueRole, parseValue(fromQ(typed), v) ? v : 0.0f);
    } else if (typed.isEmpty()) {
      item->setData(kValueRole, 0.0f);
    } else if (parseValue(fromQ(typed), v)) {
      showCellValue(item, v);
    } else {  // no number: the cell shows its value again, nothing changed
      showCellValue(item, item->data(kValueRole).toFloat());
      reportValueRefusal({id, fromQ(typed), false, 0.0f, 0.0f, "", 0});
      return;
    }
  }
  reportValueAccepted(id);
  reportCell(id, t, &Entry::changeCallback, kEventChange);
}

// The user's gestures on table `id` post its callbacks (tables.h).
void connectGestures(int id, QTableWidget* t, bool values) {
  // A mouse press on a cell selects it (also the active one again); the keys
  // move the active cell.
  QObject::connect(t, &QTableWidget::cellPressed, t, [id, t] {
    if (!g_kitWrites) reportCell(id, t, &Entry::selectCallback, kEventSelect);
  });
  QObject::connect(t, &QTableWidget::currentCellChanged, t, [id, t](int row, int column, int oldRow, int oldColumn) {
    if (g_kitWrites || row < 0 || column < 0 || (row == oldRow && column == oldColumn)) return;
    if (QApplication::mouseButtons() != Qt::NoButton) return;  // reported by cellPressed
    reportCell(id, t, &Entry::selectCallback, kEventSelect);
  });
  // Activation: a double-click, or Return on a cell that is not being edited
  // (while an editor is open it has the focus and takes the Return itself).
  QObject::connect(t, &QTableWidget::cellDoubleClicked, t, [id, t] { reportCell(id, t, &Entry::callback, kEventPlain); });
  t->installEventFilter(new ActivationFilter(id, t));
  QObject::connect(t, &QTableWidget::itemChanged, t,
                   [id, t, values](QTableWidgetItem* item) { takeTyped(id, t, values, item); });
}

}  // namespace

int makeToolkitTable(Kind kind, int parent, int x, int y, int width, int height, int columns, int rows,
                     int rowNumberWidth, int headHeight, const std::string& heads, const std::string& rowLabels,
                     const std::string& helpText) {
  auto* t = new KitTable(rows, columns);
  t->setHorizontalHeaderLabels(splitBars(heads));
  if (rowLabels.size() > 1 && rowLabels[0] == '*') {
    QStringList numbers;
    for (int r = 1; r <= rows; ++r) numbers << QString::number(r);
    t->setVerticalHeaderLabels(numbers);
  } else if (!rowLabels.empty()) {
    t->setVerticalHeaderLabels(splitBars(rowLabels));
  }
  takeTableDesign(t);
  if (rowNumberWidth > 0) setDesignRowNumberWidth(t, rowNumberWidth);
  if (headHeight > 0) setDesignHeadHeight(t, headHeight);
  t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  if (!helpText.empty()) t->setToolTip(toQ(helpText));
  placeIn(parent, x, y, width, height, t);
  const int id = add(kind, t, parent);
  t->kitId = id;
  const bool values = kind == Kind::ValueTable;
  setBackend(id, std::make_shared<ToolkitTable>(t, values));
  {
    // The first cell is the active one from the start, so that the table
    // getting the focus moves nothing.
    KitWrite guard;
    t->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
  }
  connectGestures(id, t, values);
  return id;
}

bool fillCellState(QWidget* focus, ActionState& state) {
  for (QWidget* w = focus; w; w = w->parentWidget()) {
    auto* t = qobject_cast<QTableWidget*>(w);
    if (t && idOf(t) != 0) {
      state.column = t->currentColumn() + 1;
      state.row = t->currentRow() + 1;
      return true;
    }
  }
  return false;
}

}  // namespace gui::detail
