// Callback values and the action loop of the GUI kit, driven offscreen by
// posted actions and by QTest clicks and keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/frames.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"

namespace {

constexpr int kSelectEventBase = 50000;
constexpr int kMove = 100000;
constexpr int kNothingCame = -999;

// The next action, or kNothingCame after two seconds (a failing test must
// not hang).
int next() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { gui::postAction(kNothingCame); });
  guard.start(2000);
  return gui::action();
}

class GuiActions : public ::testing::Test {
 protected:
  void SetUp() override {
    gui::closeMenu();
    gui::flushCallbackQueue();
    master = gui::createMasterWindow(20, 20, 700, 500, "Test");
    gui::defineCallback(master, 100000);
  }
  void TearDown() override {
    gui::flushCallbackQueue();
    gui::closeMenu();
  }
  // Shows the master window and drops the events of showing it.
  void show() {
    gui::drawWindow(master);
    QWidget* w = gui::detail::widgetOf(master);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    gui::flushCallbackQueue();
  }
  int master = 0;
};

TEST_F(GuiActions, PostedActionsComeInOrderAndFlushDropsThem) {
  show();
  gui::postAction(7);
  gui::postAction(8);
  gui::postCallback(master);
  gui::postCallback(master, 1);
  EXPECT_EQ(gui::pendingActions(), 4);
  EXPECT_EQ(next(), 7);
  EXPECT_EQ(next(), 8);
  EXPECT_EQ(next(), 100000);
  EXPECT_EQ(gui::enqActionState().indicator, 0);
  EXPECT_EQ(next(), 100000);
  EXPECT_EQ(gui::enqActionState().indicator, 1);
  EXPECT_EQ(gui::enqActionState().widget, master);
  gui::postAction(9);
  gui::flushCallbackQueue();
  EXPECT_EQ(gui::pendingActions(), 0);
  // A widget without a plain callback posts nothing.
  const int button = gui::createPushButton(master, 10, 10, 100, 25, "x", 0, "");
  gui::postCallback(button);
  EXPECT_EQ(gui::pendingActions(), 0);
}

TEST_F(GuiActions, NothingToWaitForReturnsMinusOne) {
  // The master window is not shown: nothing could ever arrive.
  EXPECT_EQ(gui::action(), gui::kActionWindowClosed);
  EXPECT_EQ(gui::waitForAction(5), gui::kActionWindowClosed);
  EXPECT_EQ(gui::pendingActions(), 0);
}

TEST_F(GuiActions, ButtonsReportOnlyTheCallbacksRegistered) {
  const int plainOnly = gui::createPushButton(master, 10, 10, 100, 25, "Zeile", 0, "");
  const int selectOnly = gui::createPushButton(master, 10, 40, 100, 25, "Kote einfügen", 0, "");
  const int none = gui::createPushButton(master, 10, 70, 100, 25, "export", 0, "");
  const int toggle = gui::createToggleButton(master, 10, 100, 100, 25, "ja", 0, "");
  gui::defineCallback(plainOnly, plainOnly);
  gui::defineSelectCallback(selectOnly, selectOnly + kSelectEventBase);
  gui::defineCallback(toggle, toggle);
  show();
  QTest::mouseClick(gui::detail::widgetOf(plainOnly), Qt::LeftButton);
  QTest::mouseClick(gui::detail::widgetOf(none), Qt::LeftButton);
  QTest::mouseClick(gui::detail::widgetOf(selectOnly), Qt::LeftButton);
  QTest::mouseClick(gui::detail::widgetOf(toggle), Qt::LeftButton, {}, QPoint(8, 12));  // on the box
  EXPECT_EQ(next(), plainOnly);
  EXPECT_EQ(gui::enqActionState().event, gui::kEventPlain);
  EXPECT_EQ(next(), selectOnly + kSelectEventBase);
  EXPECT_EQ(gui::enqActionState().event, gui::kEventSelect);
  EXPECT_EQ(next(), toggle);
  EXPECT_EQ(gui::enqToggleSwitch(toggle), 1);
  EXPECT_EQ(gui::pendingActions(), 0);
  // A disabled button reports nothing.
  gui::setWidgetStatus(plainOnly, 0);
  QTest::mouseClick(gui::detail::widgetOf(plainOnly), Qt::LeftButton);
  EXPECT_EQ(gui::pendingActions(), 0);
}

TEST_F(GuiActions, MenuEntriesAndToolbarButtons) {
  const int bar = gui::createMenuBar(master);
  const int title = gui::createMenuEntry(bar, "Datei", 68, "");
  const int menu = gui::createPulldownMenu(title);
  const int entry = gui::createMenuEntry(menu, "Aufgabe berechnen", 114, "Aufgabe berechnen");
  gui::defineCallback(entry, entry);
  const int tools = gui::createToolBar(master, "ToolBar 4");
  const int copy = gui::createToolBarButton(tools, "mstd1005", "Markierte Angaben kopieren");
  const int bere = gui::createToolBarButton(tools, "bere", "Aufgabe berechnen");
  gui::defineSelectCallback(copy, copy + kSelectEventBase);
  gui::defineMoveCallback(copy, copy + kMove);
  gui::defineCallback(bere, bere);
  show();

  gui::detail::find(entry)->action->trigger();
  EXPECT_EQ(next(), entry);

  auto* toolBar = static_cast<QToolBar*>(gui::detail::widgetOf(tools));
  QWidget* copyButton = toolBar->widgetForAction(gui::detail::find(copy)->action);
  QWidget* bereButton = toolBar->widgetForAction(gui::detail::find(bere)->action);
  ASSERT_NE(copyButton, nullptr);
  EXPECT_EQ(static_cast<QToolButton*>(copyButton)->toolTip(), "Markierte Angaben kopieren");
  gui::detail::find(copy)->action->hover();  // the mouse enters the icon
  QTest::mouseClick(copyButton, Qt::LeftButton);
  QTest::mouseClick(bereButton, Qt::LeftButton);
  EXPECT_EQ(next(), copy + kMove);
  EXPECT_EQ(next(), copy + kSelectEventBase);
  EXPECT_EQ(next(), bere);
  // A disabled menu entry reports nothing.
  gui::setWidgetStatus(entry, 0);
  gui::detail::find(entry)->action->trigger();
  EXPECT_EQ(gui::pendingActions(), 0);
}

TEST_F(GuiActions, TabBoxReportsTheUsersPageChoiceOnly) {
  const int box = gui::createTabBox(master, 10, 0, 650, 480);
  const int p1 = gui::createPanel(box, 0, 0, 175, 125, "Texte");
  const int p2 = gui::createPanel(box, 0, 0, 175, 125, "Mauer");
  gui::defineCallback(box, box);
  show();
  gui::setWidgetStatus(p2, 2);  // the program turns the page: no callback
  EXPECT_EQ(gui::pendingActions(), 0);
  auto* tabs = static_cast<QTabWidget*>(gui::detail::widgetOf(box));
  QTabBar* tabBar = tabs->tabBar();
  QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(0).center());
  EXPECT_EQ(next(), box);
  EXPECT_EQ(gui::enqActionState().page, p1);
}

TEST_F(GuiActions, EntriesReportSelectOnFocusAndPlainOnAChange) {
  const int text = gui::createTextEntry(master, 10, 10, 200, 22, " ", 80, gui::kEntryEdit, "");
  const int value = gui::createValueEntry(master, 10, 40, 80, 22, 0.0f, 1, gui::kEntryEdit, -60, 60, "");
  for (int id : {text, value}) {
    gui::defineCallback(id, id);
    gui::defineSelectCallback(id, id + kSelectEventBase);
  }
  show();
  auto* valueEdit = static_cast<QLineEdit*>(gui::detail::widgetOf(value));

  QTest::mouseClick(valueEdit, Qt::LeftButton);
  EXPECT_EQ(next(), value + kSelectEventBase);
  valueEdit->selectAll();
  QTest::keyClicks(valueEdit, "12,5");
  QTest::keyClick(valueEdit, Qt::Key_Return);
  EXPECT_EQ(next(), value);
  EXPECT_FLOAT_EQ(gui::enqValueSetting(value), 12.5f);
  EXPECT_EQ(valueEdit->text(), "12,5");

  // Outside the limits: refused, the old value shows again, no callback.
  valueEdit->selectAll();
  QTest::keyClicks(valueEdit, "75");
  QTest::keyClick(valueEdit, Qt::Key_Return);
  EXPECT_EQ(gui::pendingActions(), 0);
  EXPECT_EQ(valueEdit->text(), "12,5");
  EXPECT_FLOAT_EQ(gui::enqValueSetting(value), 12.5f);

  // Return without a change reports nothing.
  QTest::keyClick(valueEdit, Qt::Key_Return);
  EXPECT_EQ(gui::pendingActions(), 0);

  // The program moving the focus reports nothing.
  gui::setActiveWidget(text);
  QApplication::processEvents();
  EXPECT_EQ(gui::pendingActions(), 0);
  // A text entry changed and left with Tab.
  auto* textEdit = static_cast<QLineEdit*>(gui::detail::widgetOf(text));
  textEdit->selectAll();
  QTest::keyClicks(textEdit, "St");
  QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QString::fromUtf8("ü"));
  QApplication::sendEvent(textEdit, &umlaut);
  QTest::keyClicks(textEdit, "tzwand");
  QTest::keyClick(textEdit, Qt::Key_Tab);
  EXPECT_EQ(next(), text);
  EXPECT_EQ(gui::enqTextSetting(text), W("Stützwand"));
  EXPECT_EQ(next(), value + kSelectEventBase);  // Tab took the user into the next entry
  EXPECT_EQ(QApplication::focusWidget(), valueEdit);
}

TEST_F(GuiActions, KeyCallbacks) {
  const int text = gui::createTextEntry(master, 10, 10, 200, 22, "abc", 80, gui::kEntryEdit, "");
  gui::createTextEntry(master, 10, 40, 200, 22, "", 80, gui::kEntryEdit, "");
  gui::defineKeyCallback(9, 900009);
  gui::defineKeyCallback(26, 900026);
  gui::defineKeyCallback(3, 900003);
  show();
  QWidget* edit = gui::detail::widgetOf(text);
  gui::setActiveWidget(text);
  QApplication::processEvents();
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_B, Qt::ControlModifier);  // not registered
  QTest::keyClick(edit, Qt::Key_Tab);
  EXPECT_EQ(next(), 900026);
  EXPECT_EQ(gui::enqActionState().key, 26);
  EXPECT_EQ(gui::enqActionState().widget, text);
  EXPECT_EQ(next(), 900003);
  EXPECT_EQ(next(), 900009);
  EXPECT_EQ(gui::pendingActions(), 0);
  // Tab still moved the focus on.
  EXPECT_NE(QApplication::focusWidget(), edit);
  gui::defineKeyCallback(9, 0);
  gui::defineKeyCallback(26, 0);
  gui::defineKeyCallback(3, 0);
}

TEST_F(GuiActions, ClosingAndResizingWindows) {
  const int dialog = gui::createWindow(100, 100, 300, 200, "Schriftgröße");
  const int plainDialog = gui::createWindow(100, 100, 300, 200, "Info");
  gui::defineCallback(dialog, 100001);
  show();
  gui::drawWindow(dialog);
  gui::drawWindow(plainDialog);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(gui::detail::widgetOf(dialog)));
  QApplication::processEvents();
  gui::flushCallbackQueue();

  // Resizes are reported with indicator 1, a flood of them once.
  gui::WidgetProp p;
  p.width = 650;
  gui::setWidgetProp(master, p);
  p.width = 640;
  gui::setWidgetProp(master, p);
  QApplication::processEvents();
  EXPECT_EQ(next(), 100000);
  EXPECT_EQ(gui::enqActionState().indicator, gui::kIndicatorResized);
  EXPECT_EQ(gui::pendingActions(), 0);

  // A dialog's close box reports indicator 2 and leaves the window to the
  // program; one without callback just hides.
  gui::detail::widgetOf(dialog)->close();
  gui::detail::widgetOf(plainDialog)->close();
  EXPECT_EQ(next(), 100001);
  EXPECT_EQ(gui::enqActionState().indicator, gui::kIndicatorCloseRequest);
  EXPECT_TRUE(gui::detail::widgetOf(dialog)->isVisible());
  EXPECT_FALSE(gui::detail::widgetOf(plainDialog)->isVisible());
  gui::removeWindow(dialog);
  EXPECT_FALSE(gui::detail::widgetOf(dialog)->isVisible());

  // Closing the master window: -1, and the window stays until the program ends.
  gui::detail::widgetOf(master)->close();
  EXPECT_EQ(next(), gui::kActionWindowClosed);
  EXPECT_TRUE(gui::detail::widgetOf(master)->isVisible());
}

TEST_F(GuiActions, WaitForActionDropsEverythingElse) {
  const int button = gui::createPushButton(master, 10, 10, 200, 25, "Berechnung fortsetzen", 0, "");
  gui::defineCallback(button, button);
  show();
  gui::postAction(5);
  gui::postAction(7);
  gui::postAction(button);
  gui::postAction(9);
  EXPECT_EQ(gui::waitForAction(button), button);
  EXPECT_EQ(gui::pendingActions(), 1);  // what came after the button stays
  gui::flushCallbackQueue();

  // Waiting on the event loop: a menu choice meanwhile is dropped, the
  // button's click ends the wait.
  QTimer::singleShot(20, [] { gui::postAction(4711); });
  QTimer::singleShot(40, [button] { QTest::mouseClick(gui::detail::widgetOf(button), Qt::LeftButton); });
  EXPECT_EQ(gui::waitForAction(button), button);
  EXPECT_EQ(gui::pendingActions(), 0);

  // A close request ends the wait and stays queued for the main loop.
  QTimer::singleShot(20, [this] { gui::detail::widgetOf(master)->close(); });
  EXPECT_EQ(gui::waitForAction(button), gui::kActionWindowClosed);
  EXPECT_EQ(gui::waitForAction(button), gui::kActionWindowClosed);
  EXPECT_EQ(next(), gui::kActionWindowClosed);
}

TEST_F(GuiActions, NestedActionCallsBothGetTheirValues) {
  show();
  int inner = 0;
  QTimer::singleShot(10, [&inner] { inner = gui::action(); });
  QTimer::singleShot(40, [] {
    gui::postAction(1);
    gui::postAction(2);
  });
  const int outer = gui::action();
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 2);
}

TEST_F(GuiActions, GraphicsFrameMouseEvents) {
  const int frame = gui::createGraphicsFrame(master, 10, 30, 320, 250);
  gui::defineCallback(frame, frame);
  gui::defineSelectCallback(frame, frame + kSelectEventBase);
  gui::defineMoveCallback(frame, frame + kMove);
  show();
  QWidget* w = gui::detail::widgetOf(frame);
  QTest::mousePress(w, Qt::LeftButton, {}, QPoint(50, 60));
  QTest::mouseMove(w, QPoint(70, 80));
  QTest::mouseMove(w, QPoint(90, 100));  // coalesced with the move before
  QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(90, 100));
  EXPECT_EQ(next(), frame + kSelectEventBase);
  gui::ActionState s = gui::enqActionState();
  EXPECT_EQ(s.x, 50);
  EXPECT_EQ(s.y, 60);
  EXPECT_EQ(s.button, 1);
  EXPECT_EQ(s.widget, frame);
  EXPECT_EQ(next(), frame + kMove);
  s = gui::enqActionState();
  EXPECT_EQ(s.x, 90);
  EXPECT_EQ(s.y, 100);
  EXPECT_EQ(next(), frame);
  EXPECT_EQ(gui::enqActionState().event, gui::kMouseRelease);
  EXPECT_EQ(gui::pendingActions(), 0);
  // Without a move callback, moves report nothing.
  gui::defineMoveCallback(frame, 0);
  QTest::mouseMove(w, QPoint(10, 10));
  EXPECT_EQ(gui::pendingActions(), 0);
}

}  // namespace

namespace {
// QCoreApplication::exit ends every event loop for good; the action loop then
// answers -1 instead of spinning. Run in a child process: the exit state would
// break every later test of this process.
TEST(GuiActionsDeathTest, ApplicationExitEndsTheWait) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        gui::closeMenu();
        const int master = gui::createMasterWindow(0, 0, 300, 200, "T");
        gui::drawWindow(master);
        QTimer::singleShot(20, [] { QCoreApplication::exit(3); });
        const int first = gui::action();
        const int second = gui::action();  // every later wait ends at once
        std::exit(first == gui::kActionWindowClosed && second == gui::kActionWindowClosed ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
}  // namespace
