#pragma once
// Texts that do not fit their widget: for every widget shown inside a
// window, the width its text needs in the widget's own font against the room
// the widget gives it (labels, buttons, check boxes, framed panels, entries,
// choice lists, table headings and cells, tab rows). What does not fit is cut
// on the screen (or, in a right-aligned entry, loses its first digits).

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <string>
#include <vector>

namespace textfit {

struct Cut {
  std::string where;  // the widget's kind and its text, UTF-8
  int needed, room;   // pixels
};

inline int advance(const QWidget* w, const QString& text) { return w->fontMetrics().horizontalAdvance(text); }

inline void check(std::vector<Cut>& cuts, const char* kind, const QString& text, int needed, int room) {
  if (needed > room) cuts.push_back({std::string(kind) + " \"" + text.toStdString() + "\"", needed, room});
}

// A table's headings and the texts of its cells (with the cell's padding).
inline void checkTable(std::vector<Cut>& cuts, const QTableWidget* t) {
  const QHeaderView* h = t->horizontalHeader();
  // The table's font measured once, for the cells without a font of their own.
  const QFontMetrics tableMetrics(t->font());
  for (int c = 0; c < t->columnCount(); ++c) {
    if (t->isColumnHidden(c)) continue;
    const int room = t->columnWidth(c);
    if (const QTableWidgetItem* head = t->horizontalHeaderItem(c); head && h->isVisible())
      for (const QString& line : head->text().split('\n'))
        check(cuts, "table heading", line.trimmed(), h->fontMetrics().horizontalAdvance(line.trimmed()) + 4, room);
    for (int r = 0; r < t->rowCount(); ++r) {
      if (t->isRowHidden(r)) continue;
      const QTableWidgetItem* item = t->item(r, c);
      if (!item) continue;
      const QString text = item->text().trimmed();
      if (text.isEmpty()) continue;
      const int needed = item->data(Qt::FontRole).isValid() ? QFontMetrics(item->font()).horizontalAdvance(text)
                                                             : tableMetrics.horizontalAdvance(text);
      check(cuts, "table cell", text, needed + 6, room);
    }
  }
  const QHeaderView* v = t->verticalHeader();
  if (v->isVisible())
    for (int r = 0; r < t->rowCount(); ++r)
      if (const QTableWidgetItem* head = t->verticalHeaderItem(r); head && !t->isRowHidden(r))
        check(cuts, "table row heading", head->text().trimmed(),
              v->fontMetrics().horizontalAdvance(head->text().trimmed()) + 4, v->width());
}

// Every widget shown inside `top` (itself included).
inline std::vector<Cut> cutTexts(QWidget* top) {
  std::vector<Cut> cuts;
  QList<QWidget*> all = top->findChildren<QWidget*>();
  all.prepend(top);
  for (QWidget* w : all) {
    if (!w->isVisibleTo(top) || w->width() <= 1) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      const QString text = l->text();
      if (text.isEmpty() || l->wordWrap() || Qt::mightBeRichText(text)) continue;
      // A part of the status bar cut at the screen's width shows its whole
      // text as its tool tip (the window stays on the screen).
      if (l->toolTip() == text) continue;
      for (const QString& line : text.split('\n'))
        check(cuts, "label", line.trimmed(), advance(l, line.trimmed()), l->contentsRect().width() - 2 * l->margin());
    } else if (auto* b = qobject_cast<QCheckBox*>(w); b || qobject_cast<QRadioButton*>(w)) {
      auto* button = static_cast<QAbstractButton*>(w);
      if (button->text().isEmpty()) continue;
      check(cuts, "switch", button->text(), button->sizeHint().width(), button->width());
    } else if (auto* p = qobject_cast<QAbstractButton*>(w)) {
      if (p->text().isEmpty() || !p->icon().isNull()) continue;
      check(cuts, "button", p->text(), advance(p, p->text()) + 8, p->width());
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (g->title().trimmed().isEmpty()) continue;
      check(cuts, "panel caption", g->title().trimmed(), advance(g, g->title().trimmed()) + 16, g->width());
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->text().isEmpty() || qobject_cast<QComboBox*>(e->parentWidget())) continue;
      const QMargins m = e->textMargins();
      check(cuts, "entry", e->text(), advance(e, e->text()) + m.left() + m.right() + 8, e->width());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      if (c->currentText().isEmpty()) continue;
      check(cuts, "choice", c->currentText(), advance(c, c->currentText()) + 26, c->width());
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem* item = *it;
        int depth = 0;
        bool shown = !item->isHidden();
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
          ++depth;
          shown = shown && up->isExpanded();
        }
        if (!shown) continue;  // under a closed entry
        const int indent = tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
        check(cuts, "tree entry", item->text(0), indent + advance(tree, item->text(0)) + 4, tree->columnWidth(0));
      }
    } else if (auto* t = qobject_cast<QTableWidget*>(w)) {
      checkTable(cuts, t);
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
      // (a row of more pages scrolls, as the 20 layer pages do)
      if (bar->count() <= 10)
        check(cuts, "tab row", bar->tabText(0) + " ...", bar->sizeHint().width(),
              bar->parentWidget() ? bar->parentWidget()->width() : 0);
      // each tab as wide and the row as high as its text in the row's font
      for (int i = 0; i < bar->count(); ++i)
        check(cuts, "tab", bar->tabText(i), advance(bar, bar->tabText(i)) + 8, bar->tabRect(i).width());
      check(cuts, "tab row height", bar->tabText(0), bar->fontMetrics().height(), bar->height());
    }
  }
  // Buttons of one panel lying on each other hide each other's text or
  // picture.
  QList<QAbstractButton*> buttons = top->findChildren<QAbstractButton*>();
  for (int i = 0; i < buttons.size(); ++i)
    for (int j = i + 1; j < buttons.size(); ++j) {
      QAbstractButton* a = buttons[i];
      QAbstractButton* b = buttons[j];
      if (a->parentWidget() != b->parentWidget() || !a->isVisibleTo(top) || !b->isVisibleTo(top)) continue;
      if (qobject_cast<QCheckBox*>(a) || qobject_cast<QCheckBox*>(b)) continue;
      if (qobject_cast<QTabBar*>(a->parentWidget())) continue;  // a tab row's scroll arrows
      if (a->geometry().intersects(b->geometry()))
        cuts.push_back({"button \"" + a->text().toStdString() + "\" " + a->toolTip().toStdString() + " on button \"" +
                            b->text().toStdString() + "\" " + b->toolTip().toStdString(),
                        0, 0});
    }
  return cuts;
}

inline std::string describe(const std::vector<Cut>& cuts) {
  std::string s;
  for (const Cut& c : cuts) s += "  " + c.where + ": needs " + std::to_string(c.needed) + ", has " + std::to_string(c.room) + "\n";
  return s;
}

}  // namespace textfit
