// Value and text tables (kit/gui/tables.h).
#include "kit/gui/tables.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "kit/gui/actions.h"
#include "kit/gui/control_events.h"
#include "kit/gui/entries.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/table_cells.h"
#include "kit/gui/zoom.h"

namespace gui {
namespace {
using detail::Entry;
using detail::Kind;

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

// Plain tables: the cells keep what a toolkit table's items keep, the header
// sizes are the toolkit's defaults until set.
constexpr int kPlainColumnWidth = 100;
constexpr int kPlainRowHeight = 30;

using detail::Plain;
using detail::PlainCell;

Plain* plainTableOf(int id, Entry** entry = nullptr) {
  Entry* e = detail::find(id);
  if (!e || !e->plain || (e->kind != Kind::ValueTable && e->kind != Kind::TextTable)) return nullptr;
  if (entry) *entry = e;
  Plain* p = e->plain.get();
  if (p->cells.empty()) p->cells.resize(static_cast<size_t>(p->rows) * static_cast<size_t>(p->columns));
  return p;
}

void showPlainValue(PlainCell& c, float value) {
  c.value = value;
  c.hasValue = true;
  c.text = formatValue(value, c.decimals);
}

void applyPlainAttribs(Plain& t, PlainCell& c, int column, int row, const CellAttribs& a) {
  if (a.width > 0) t.columnWidths[static_cast<size_t>(column - 1)] = a.width;
  if (a.height > 0) t.rowHeights[static_cast<size_t>(row - 1)] = a.height;
  const int oldDecimals = c.decimals;
  c.decimals = std::clamp(a.decimals, 0, 9);
  if (oldDecimals != a.decimals && !c.text.empty() && c.hasValue) showPlainValue(c, c.value);
  c.background = a.background & 0xFFFFFF;
  c.textColour = a.textColour & 0xFFFFFF;
  c.editable = a.editable ? 1 : 0;
  c.textCell = a.textCell;
  // A widget shown in a cell is shown; one taken out is hidden.
  if (c.widget == a.widget) return;
  if (Plain* old = detail::plainOf(c.widget)) old->hidden = true;
  Plain* shown = detail::plainOf(a.widget);
  c.widget = detail::find(a.widget) ? a.widget : 0;
  if (shown) shown->hidden = false;
}

QTableWidget* tableOf(int id, Entry** entry = nullptr) {
  Entry* e = detail::find(id);
  if (!e || (e->kind != Kind::ValueTable && e->kind != Kind::TextTable)) return nullptr;
  if (entry) *entry = e;
  return static_cast<QTableWidget*>(e->widget.data());
}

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

QStringList splitBars(const std::string& text) {
  return detail::toQ(text).split('|');
}

void showCellValue(QTableWidgetItem* item, float value) {
  item->setData(kValueRole, value);
  item->setText(detail::toQ(formatValue(value, item->data(kDecimalsRole).toInt())));
}

void reportCell(int id, QTableWidget* t, int Entry::*field, int event) {
  Entry* e = detail::find(id);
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
class KitTable : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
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
    if (event && event->type() == QEvent::KeyPress) refusal.typed = detail::fromQ(static_cast<QKeyEvent*>(event)->text());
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

int createArray(Kind kind, int parent, int x, int y, int width, int height, int columns, int rows,
                int rowNumberWidth, int headHeight, const std::string& heads, const std::string& rowLabels,
                const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  columns = std::clamp(columns, 1, 1000);
  rows = std::clamp(rows, 1, 100000);
  if (plainWidgets()) {
    Plain* p = nullptr;
    const int id = detail::addPlainIn(kind, parent, x, y, width, height, &p);
    if (id == 0) return 0;
    p->columns = columns;
    p->rows = rows;
    p->columnWidths.assign(static_cast<size_t>(columns), kPlainColumnWidth);
    p->rowHeights.assign(static_cast<size_t>(rows), kPlainRowHeight);
    return id;  // the cells are made when first used
  }
  auto* t = new KitTable(rows, columns);
  t->setHorizontalHeaderLabels(splitBars(heads));
  if (rowLabels.size() > 1 && rowLabels[0] == '*') {
    QStringList numbers;
    for (int r = 1; r <= rows; ++r) numbers << QString::number(r);
    t->setVerticalHeaderLabels(numbers);
  } else if (!rowLabels.empty()) {
    t->setVerticalHeaderLabels(splitBars(rowLabels));
  }
  detail::takeTableDesign(t);
  if (rowNumberWidth > 0) detail::setDesignRowNumberWidth(t, rowNumberWidth);
  if (headHeight > 0) detail::setDesignHeadHeight(t, headHeight);
  t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  if (!helpText.empty()) t->setToolTip(detail::toQ(helpText));
  detail::placeIn(parent, x, y, width, height, t);
  const int id = detail::add(kind, t, parent);
  t->kitId = id;
  const bool values = kind == Kind::ValueTable;
  {
    // The first cell is the active one from the start, so that the table
    // getting the focus moves nothing.
    KitWrite guard;
    t->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
  }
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
  QObject::connect(t, &QTableWidget::cellDoubleClicked, t,
                   [id, t] { reportCell(id, t, &Entry::callback, kEventPlain); });
  t->installEventFilter(new ActivationFilter(id, t));
  QObject::connect(t, &QTableWidget::itemChanged, t, [id, t, values](QTableWidgetItem* item) {
    if (g_kitWrites) return;
    if (values) {
      KitWrite guard;
      float v = 0;
      const QString typed = item->text().trimmed();
      if (item->data(kTextCellRole).toInt() == 1) {  // a name: kept as typed
        item->setData(kValueRole, parseValue(detail::fromQ(typed), v) ? v : 0.0f);
      } else if (typed.isEmpty()) {
        item->setData(kValueRole, 0.0f);
      } else if (parseValue(detail::fromQ(typed), v)) {
        showCellValue(item, v);
      } else {  // no number: the cell shows its value again, nothing changed
        showCellValue(item, item->data(kValueRole).toFloat());
        reportValueRefusal({id, detail::fromQ(typed), false, 0.0f, 0.0f, "", 0});
        return;
      }
    }
    reportValueAccepted(id);
    reportCell(id, t, &Entry::changeCallback, kEventChange);
  });
  return id;
}

// Shows widget `widgetId` in the cell, or takes a shown one out (0).
void embed(QTableWidget* t, QTableWidgetItem* item, int widgetId) {
  const int before = item->data(kWidgetRole).toInt();
  if (before == widgetId) return;
  if (before != 0) {
    if (QWidget* old = detail::widgetOf(before)) {
      Entry* e = detail::find(before);
      old->hide();
      old->setParent(detail::containerOfWidget(e->parent));
      detail::placeDesigned(old, detail::designOf(old));
    }
    t->removeCellWidget(item->row(), item->column());  // deletes only the holder
  }
  item->setData(kWidgetRole, widgetId);
  QWidget* w = detail::widgetOf(widgetId);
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
  if (a.width > 0) detail::setDesignColumnWidth(t, column - 1, a.width);
  if (a.height > 0) detail::setDesignRowHeight(t, row - 1, a.height);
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
}  // namespace

namespace detail {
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
}  // namespace detail

int createValueArray(int parent, int x, int y, int width, int height, int columns, int rows, int rowNumberWidth,
                     int headHeight, const std::string& heads, const std::string& rowLabels,
                     const std::string& helpText) {
  return createArray(Kind::ValueTable, parent, x, y, width, height, columns, rows, rowNumberWidth, headHeight, heads,
                     rowLabels, helpText);
}

int createTextArray(int parent, int x, int y, int width, int height, int columns, int rows, int rowNumberWidth,
                    int headHeight, const std::string& heads, const std::string& rowLabels,
                    const std::string& helpText) {
  return createArray(Kind::TextTable, parent, x, y, width, height, columns, rows, rowNumberWidth, headHeight, heads,
                     rowLabels, helpText);
}

void enqCellAttribs(int table, int column, int row, CellAttribs& a) {
  a = CellAttribs{0, 0, 0, 0, 0, 0, 0};
  if (Plain* p = plainTableOf(table)) {
    if (column == 0 && row == 0) column = row = 1;
    const PlainCell* c = p->cell(column, row);
    if (!c) return;
    a.width = p->columnWidths[static_cast<size_t>(column - 1)];
    a.height = p->rowHeights[static_cast<size_t>(row - 1)];
    a.decimals = c->decimals;
    a.background = c->background;
    a.textColour = c->textColour;
    a.editable = c->editable;
    a.widget = c->widget;
    a.textCell = c->textCell;
    return;
  }
  QTableWidget* t = tableOf(table);
  if (column == 0 && row == 0) column = row = 1;
  QTableWidgetItem* item = cell(t, column, row);
  if (!item) return;
  a.width = detail::designColumnWidth(t, column - 1);
  a.height = detail::designRowHeight(t, row - 1);
  a.decimals = item->data(kDecimalsRole).toInt();
  a.background = item->background().style() == Qt::NoBrush ? 0xFFFFFF
                                                             : static_cast<int>(item->background().color().rgb() & 0xFFFFFF);
  a.textColour = item->foreground().style() == Qt::NoBrush ? 0
                                                            : static_cast<int>(item->foreground().color().rgb() & 0xFFFFFF);
  a.editable = (item->flags() & Qt::ItemIsEditable) ? 1 : 0;
  a.widget = item->data(kWidgetRole).toInt();
  a.textCell = item->data(kTextCellRole).toInt();
}

void setCellColours(int table, int column, int row, int background, int textColour) {
  if (Plain* p = plainTableOf(table)) {
    if (PlainCell* c = p->cell(column, row)) {
      c->background = background & 0xFFFFFF;
      c->textColour = textColour & 0xFFFFFF;
    }
    return;
  }
  QTableWidget* t = tableOf(table);
  QTableWidgetItem* item = cell(t, column, row);
  if (!item) return;
  const QBrush back = item->background(), fore = item->foreground();
  const int backNow = back.style() == Qt::NoBrush ? 0xFFFFFF : static_cast<int>(back.color().rgb() & 0xFFFFFF);
  const int foreNow = fore.style() == Qt::NoBrush ? 0 : static_cast<int>(fore.color().rgb() & 0xFFFFFF);
  if (backNow == background && foreNow == textColour) return;
  KitWrite guard;
  item->setBackground(QColor::fromRgb(static_cast<QRgb>(background & 0xFFFFFF)));
  item->setForeground(QColor::fromRgb(static_cast<QRgb>(textColour & 0xFFFFFF)));
}

void setCellAttribs(int table, int column, int row, const CellAttribs& a) {
  if (Plain* p = plainTableOf(table)) {
    if (column == 0 && row == 0) {
      CellAttribs all = a;
      all.widget = 0;  // one widget cannot sit in every cell
      for (int r = 1; r <= p->rows; ++r)
        for (int c = 1; c <= p->columns; ++c) applyPlainAttribs(*p, *p->cell(c, r), c, r, all);
      return;
    }
    if (PlainCell* c = p->cell(column, row)) applyPlainAttribs(*p, *c, column, row, a);
    return;
  }
  QTableWidget* t = tableOf(table);
  if (!t) return;
  KitWrite guard;
  if (column == 0 && row == 0) {
    CellAttribs all = a;
    all.widget = 0;  // one widget cannot sit in every cell
    for (int r = 1; r <= t->rowCount(); ++r)
      for (int c = 1; c <= t->columnCount(); ++c) applyAttribs(t, cell(t, c, r), c, r, all);
    return;
  }
  if (QTableWidgetItem* item = cell(t, column, row)) applyAttribs(t, item, column, row, a);
}

void setCellValue(int table, int column, int row, float value) {
  // Both kinds show the value rounded and keep it (a text table, so that
  // reading the untouched cell gives the value back unchanged).
  if (Plain* p = plainTableOf(table)) {
    if (PlainCell* c = p->cell(column, row)) showPlainValue(*c, value);
    return;
  }
  Entry* e = nullptr;
  QTableWidget* t = tableOf(table, &e);
  QTableWidgetItem* item = cell(t, column, row);
  if (!item) return;
  KitWrite guard;
  if (e->kind == Kind::ValueTable) {
    showCellValue(item, value);
  } else {
    // A text table shows the value rounded but keeps it, so that reading the
    // untouched cell gives the value back unchanged (element rows).
    item->setText(detail::toQ(formatValue(value, item->data(kDecimalsRole).toInt())));
    item->setData(kValueRole, value);
  }
}

void setCellText(int table, int column, int row, const std::string& text) {
  if (Plain* p = plainTableOf(table)) {
    if (PlainCell* c = p->cell(column, row)) {
      c->text = text;
      float v = 0;
      c->value = parseValue(text, v) ? v : 0.0f;
      c->hasValue = true;
    }
    return;
  }
  QTableWidgetItem* item = cell(tableOf(table), column, row);
  if (!item) return;
  KitWrite guard;
  item->setText(detail::toQ(text));
  float v = 0;
  item->setData(kValueRole, parseValue(text, v) ? v : 0.0f);
}

bool enqCellSetting(int table, int column, int row, float& value, std::string& text) {
  value = 0;
  text.clear();
  Entry* e = nullptr;
  if (Plain* p = plainTableOf(table, &e)) {
    const PlainCell* c = p->cell(column, row);
    if (!c) return false;
    text = c->text;
    if (e->kind == Kind::ValueTable) value = c->hasValue ? c->value : 0.0f;
    else if (c->hasValue && text == formatValue(c->value, c->decimals)) value = c->value;
    else if (!parseValue(text, value)) value = 0;
    return true;
  }
  QTableWidget* t = tableOf(table, &e);
  QTableWidgetItem* item = cell(t, column, row);
  if (!item) return false;
  text = detail::fromQ(item->text());
  if (e->kind == Kind::ValueTable) {
    value = item->data(kValueRole).toFloat();
  } else if (item->data(kValueRole).isValid() &&
             text == formatValue(item->data(kValueRole).toFloat(), item->data(kDecimalsRole).toInt())) {
    value = item->data(kValueRole).toFloat();  // the value set, while the cell still shows it
  } else if (!parseValue(text, value)) {
    value = 0;
  }
  return true;
}

void clearArrayCell(int table, int column, int row) {
  if (Plain* p = plainTableOf(table)) {
    if (PlainCell* c = p->cell(column, row)) {
      c->text.clear();
      c->value = 0;
      c->hasValue = true;
    }
    return;
  }
  QTableWidgetItem* item = cell(tableOf(table), column, row);
  if (!item) return;
  KitWrite guard;
  item->setText(QString());
  item->setData(kValueRole, 0.0f);
}

void setActiveCell(int table, int column, int row) {
  if (Plain* p = plainTableOf(table)) {
    if (!p->cell(column, row)) return;
    p->activeColumn = column;
    p->activeRow = row;
    return;
  }
  QTableWidget* t = tableOf(table);
  if (!t || column < 1 || row < 1 || column > t->columnCount() || row > t->rowCount()) return;
  KitWrite guard;
  t->setCurrentCell(row - 1, column - 1);
}

void enqActiveCell(int table, int& column, int& row) {
  column = row = 0;
  if (Plain* p = plainTableOf(table)) {
    column = p->activeColumn;
    row = p->activeRow;
    return;
  }
  if (QTableWidget* t = tableOf(table)) {
    column = t->currentColumn() + 1;
    row = t->currentRow() + 1;
  }
}

bool enqCellEditorOpen(int table, int column, int row) {
  if (plainTableOf(table)) return false;  // a table not yet built has no editor
  QTableWidget* t = tableOf(table);
  if (!t || row < 1 || column < 1 || row > t->rowCount() || column > t->columnCount()) return false;
  // The editor is the index's widget while it is open; a cell that shows a
  // widget (a toggle, a choice) has that widget there instead.
  const QTableWidgetItem* item = t->item(row - 1, column - 1);
  if (item && item->data(kWidgetRole).toInt() != 0) return false;
  return t->indexWidget(t->model()->index(row - 1, column - 1)) != nullptr;
}

void enqArrayCells(int table, int& firstColumn, int& firstRow, int& columns, int& rows) {
  firstColumn = firstRow = columns = rows = 0;
  // A plain table has no block marked: the active cell is the one taken.
  if (Plain* p = plainTableOf(table)) {
    firstColumn = p->activeColumn;
    firstRow = p->activeRow;
    columns = rows = 1;
    return;
  }
  QTableWidget* t = tableOf(table);
  if (!t) return;
  const QList<QTableWidgetSelectionRange> ranges = t->selectedRanges();
  if (ranges.isEmpty()) {
    if (t->currentRow() < 0) return;
    firstColumn = t->currentColumn() + 1;
    firstRow = t->currentRow() + 1;
    columns = rows = 1;
    return;
  }
  const QTableWidgetSelectionRange& r = ranges.back();  // the block marked last
  firstColumn = r.leftColumn() + 1;
  firstRow = r.topRow() + 1;
  columns = r.columnCount();
  rows = r.rowCount();
}

void setTextArray(int table, int firstColumn, int firstRow, int columns, int rows,
                  const std::vector<std::string>& texts) {
  Entry* e = nullptr;
  if (Plain* p = plainTableOf(table, &e)) {
    if (columns <= 0 || rows <= 0) return;
    size_t k = 0;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c, ++k) {
        if (k >= texts.size()) return;
        PlainCell* item = p->cell(firstColumn + c, firstRow + r);
        if (!item) continue;
        std::string text = texts[k];
        text.erase(text.find_last_not_of(' ') + 1);
        float v = 0;
        if (e->kind == Kind::ValueTable) {
          if (parseValue(text, v)) showPlainValue(*item, v);  // no number: the cell stays as it was
        } else {
          item->text = text;
          item->value = parseValue(text, v) ? v : 0.0f;
          item->hasValue = true;
        }
      }
    }
    return;
  }
  QTableWidget* t = tableOf(table, &e);
  if (!t || columns <= 0 || rows <= 0) return;
  KitWrite guard;
  size_t k = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++k) {
      if (k >= texts.size()) return;
      QTableWidgetItem* item = cell(t, firstColumn + c, firstRow + r);
      if (!item) continue;
      std::string text = texts[k];
      text.erase(text.find_last_not_of(' ') + 1);
      float v = 0;
      if (e->kind == Kind::ValueTable) {
        if (parseValue(text, v)) showCellValue(item, v);  // no number: the cell stays as it was
      } else {
        item->setText(detail::toQ(text));
        item->setData(kValueRole, parseValue(text, v) ? v : 0.0f);
      }
    }
  }
}

std::vector<std::string> enqTextArray(int table, int firstColumn, int firstRow, int columns, int rows) {
  std::vector<std::string> texts;
  if (columns <= 0 || rows <= 0) return texts;
  texts.resize(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  Entry* e = nullptr;
  Plain* p = plainTableOf(table, &e);
  QTableWidget* t = p ? nullptr : tableOf(table, &e);
  if (!t && !p) return texts;
  size_t k = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c, ++k) {
      const int column = firstColumn + c, row = firstRow + r;
      float value = 0;
      if (p) {
        const PlainCell* c = p->cell(column, row);
        if (!c || c->text.empty()) continue;
        texts[k] = c->text;
        value = c->hasValue ? c->value : 0.0f;
      } else {
        if (column < 1 || row < 1 || column > t->columnCount() || row > t->rowCount()) continue;
        QTableWidgetItem* item = t->item(row - 1, column - 1);
        if (!item || item->text().isEmpty()) continue;
        texts[k] = detail::fromQ(item->text());
        value = item->data(kValueRole).toFloat();
      }
      float shown = 0;
      if (e->kind != Kind::ValueTable || !parseValue(texts[k], shown)) continue;  // a text cell
      // The value itself, in the fewest digits that give it back exactly.
      char buf[32];
      const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
      std::string text(buf, ec == std::errc() ? end : buf);
      std::replace(text.begin(), text.end(), '.', ',');
      texts[k] = text;
    }
  }
  return texts;
}

}  // namespace gui
