#pragma once
// The steps every test of the started program takes around startUpMainProgram:
// the routine tables and the program's data put in place by the routine main
// calls (installProgram, input/program_routines.h; a test that needs a
// recorder sets it after that call and says which entry it replaces), the identifier
// records a start-up fills emptied first, and afterwards the callbacks of the
// test dropped and the box handler, menu and handler table given back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTableWidget>
#include <QTest>

#include "input/program_routines.h"
#include "input/tasks/task_transfer.h"
#include "kit/gui/actions.h"
#include "kit/gui/boxes.h"
#include "kit/gui/registry.h"
#include "kit/gui/windows.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"
#include "shell/main_loop.h"

namespace startedprogram {

// Empties the widget identifier records and the window settings, so a
// start-up in the same test process builds its widgets afresh.
inline void clearStartUpRecords() {
  CallbackWidgetIds = CallbackWidgetIdsRecord{};
  WidgetIds = WidgetIdsRecord{};
  PageWidgetIds = PageWidgetIdsRecord{};
  WindowSettings = WindowSettingsRecord{};
}

// Makes the task widgets usable as opening a task does; start-up greys them
// while no task is open, and tests that drive the pages without reading a
// task call this after start-up.
inline void enableTaskWidgets() { ::enableTaskWidgets(); }

// Puts `text` into a cell of table `table` as a user does: the cell becomes
// the current one and takes the text; the table posts its select and change
// callbacks, which the caller runs. False when `table` is no table.
inline bool typeIntoCell(int table, int column, int row, const char* text) {
  auto* t = qobject_cast<QTableWidget*>(gui::detail::widgetOf(table));
  if (!t) return false;
  t->setCurrentCell(row - 1, column - 1);
  QTableWidgetItem* item = t->item(row - 1, column - 1);
  if (!item) {
    t->setItem(row - 1, column - 1, new QTableWidgetItem);
    item = t->item(row - 1, column - 1);
  }
  item->setText(QString::fromUtf8(text));
  return true;
}

// Runs what is queued through the main loop (at most 50 passes).
inline void drain() {
  QApplication::processEvents();
  for (int guard = 0; guard < 50 && gui::pendingActions() > 0; ++guard) {
    runMainLoopPass();
    QApplication::processEvents();
  }
}

// Edits a table cell as a user does (typeIntoCell) and runs the callbacks
// the table posts.
inline void editCell(int table, int column, int row, const char* text) {
  ASSERT_TRUE(typeIntoCell(table, column, row, text));
  drain();
}

// Types into a value entry and presses Return: the entry posts its plain
// callback, the main loop runs the page's handler.
inline void typeInto(int entry, const char* text) {
  auto* edit = qobject_cast<QLineEdit*>(gui::detail::widgetOf(entry));
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_Return);
  drain();
}

// Drops the test's queued callbacks, puts back the box handler the test
// replaced, closes an open menu and empties the handler table.
inline void release(gui::BoxHandler previousBox) {
  gui::flushCallbackQueue();
  gui::setBoxHandler(previousBox);
  gui::closeMenu();
  inputHandlers = InputHandlerTable{};
}

}  // namespace startedprogram
