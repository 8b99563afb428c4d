// What a user does on the pages, through real events: pages brought to the
// front by their tabs, cells clicked and typed into with the keyboard, rows
// chosen, buttons and switches clicked, entries typed into, list entries
// chosen with the arrow keys, a point of the graphics editor dragged. Each
// runs the callbacks it posts (drain).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "input/grapheditor/graphics_editor.h"
#include "input/tasks/task_commands_fixture.h"
#include "kit/gui/actions.h"
#include "kit/gui/tables.h"
#include "model/records/shell_state.h"

namespace tasktest {

// Brings the pages that hold `widget` to the front, the outer tab box first,
// as clicks on their tabs do (each posts the box's page change). False when
// a tab on the way is greyed.
inline bool showPageOf(int widget) {
  std::vector<std::pair<QTabWidget*, QWidget*>> chain;
  for (QWidget* w = qt(widget); w != nullptr; w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* box = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (box) chain.push_back({box, w});
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const int index = it->first->indexOf(it->second);
    if (index < 0 || !it->first->isTabEnabled(index)) return false;
    if (it->first->currentIndex() != index) {
      it->first->setCurrentIndex(index);
      drain();
    }
  }
  return true;
}

// Keys for the characters of `text` (UTF-8); a character beyond ASCII
// (ä, ß) is a key event that carries it as its text, as a keyboard with
// that key sends.
inline void typeKeys(QWidget* w, const std::string& text) {
  for (const QChar ch : QString::fromUtf8(text.c_str())) {
    if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
      QTest::keyClick(w, static_cast<char>(ch.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

inline QTableWidget* tableWidget(int id) { return qobject_cast<QTableWidget*>(qt(id)); }

// The open cell editor of a table, or nullptr.
inline QLineEdit* cellEditor(QTableWidget* t) {
  for (QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}

// The press on a cell as a user makes it: the table scrolls the cell into
// view, the press makes it the active cell and posts the table's select
// callback (also for the cell that is active already), which stays queued.
inline void pressCell(QTableWidget* t, int row, int column) {
  const QModelIndex index = t->model()->index(row - 1, column - 1);
  t->scrollTo(index);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(index).center());
}

// Clicks a cell as a user does (pressCell) and runs what it posted.
inline void clickCell(QTableWidget* t, int row, int column) {
  pressCell(t, row, column);
  drain();
}

// The keys of a user's edit of the active cell: F2 opens its editor where
// the cell takes typing, the old text is selected and replaced, Return ends
// the editing. A cell that takes no typing gets the keys all the same. The
// callbacks the edit posts stay queued.
inline void replaceActiveCellText(QTableWidget* t, const std::string& text) {
  QTest::keyClick(t, Qt::Key_F2);
  if (QLineEdit* editor = cellEditor(t)) {
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeKeys(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
  } else {
    typeKeys(t, text);
    QTest::keyClick(t, Qt::Key_Return);
  }
}

// Types `text` into a cell as a user does: a click on the cell
// (clickCell), then the edit of replaceActiveCellText.
inline void typeIntoTableCell(int id, int row, int column, const std::string& text) {
  QTableWidget* t = tableWidget(id);
  ASSERT_NE(t, nullptr);
  t->setFocus();
  clickCell(t, row, column);
  replaceActiveCellText(t, text);
  drain();
}

// A row chosen for the row buttons: a click on its first cell.
inline void selectRow(int id, int row) {
  QTableWidget* t = tableWidget(id);
  ASSERT_NE(t, nullptr);
  clickCell(t, row, 1);
}

inline void clickButton(int id) {
  auto* b = qobject_cast<QAbstractButton*>(qt(id));
  ASSERT_NE(b, nullptr);
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(8, b->height() / 2));
  drain();
}

// A value or text typed into an entry and Return pressed.
inline void typeIntoEntry(int id, const std::string& text) {
  auto* edit = qobject_cast<QLineEdit*>(qt(id));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  drain();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Backspace);
  typeKeys(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  drain();
}

// The next or previous entry of a list chosen with the arrow keys.
inline void stepList(int id, bool down) {
  auto* box = qobject_cast<QComboBox*>(qt(id));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
  drain();
}

inline bool usable(int id) {
  QWidget* w = qt(id);
  return w != nullptr && w->isVisible() && w->isEnabled();
}

// What a cell of a table shows: its value (0 for a text cell) and its text.
struct CellShown {
  float value = 0;
  std::string text;
};
inline CellShown cellShown(int table, int column, int row) {
  CellShown c;
  gui::enqCellSetting(table, column, row, c.value, c.text);
  return c;
}
inline float cellValueOf(int table, int column, int row) { return cellShown(table, column, row).value; }
inline std::string cellTextOf(int table, int column, int row) { return cellShown(table, column, row).text; }

// A frame event of the graphics editor at a world point (m), as the kit
// posts a press, move or release of the first button.
inline void editorFrameEvent(int offset, int event, float x, float y) {
  int px = 0, py = 0;
  worldToPointer(x, y, px, py);
  gui::ActionState a;
  const int frame = GraphicsFrames.editorFrame;
  a.value = frame + offset;
  a.widget = frame;
  a.event = event;
  a.x = px;
  a.y = py;
  a.button = 1;
  gui::postCallbackWithState(frame + offset, a);
  drain();
}

// The last ground-line point dragged down by 0.6 m in the editor opened on
// "Schichten" from the toolbar, the editor window active.
inline void dragLastGroundPoint() {
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.groundLineTable));
  post(CallbackWidgetIds.graphicsEditorIcon + kSelectOffset);
  ASSERT_EQ(UiState.editorOpen, 1);
  QWidget* editor = qt(WidgetIds.graphicsEditorWindow);
  ASSERT_TRUE(editor != nullptr && editor->isVisible());
  editor->resize(990, 682);
  editor->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
  drain();
  const int n = SoilLayers.groundLinePointCount;
  const float x = SoilLayers.groundLineX[n], y = SoilLayers.groundLineY[n];
  editorFrameEvent(kSelectOffset, gui::kMousePress, x, y);
  QTest::qWait(420);
  editorFrameEvent(kMoveOffset, gui::kMouseMove, x, y - 0.6f);
  editorFrameEvent(0, gui::kMouseRelease, x, y - 0.6f);
  ASSERT_NE(SoilLayers.groundLineY[n], y) << "the drag moved nothing";
}

}  // namespace tasktest
