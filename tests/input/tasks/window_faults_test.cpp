// test-timeout: 300
// Smaller faults of the main window, each through the program's real
// start-up and real events: the reason for a refused entry is shown whole in
// the status bar and goes with the next entry taken; a failed open leaves no
// drawing, sketch or help of the task before on the screen; the recent-task
// dialog closes with its button and with Escape; opening a task keeps a
// maximised main window maximised.
#include "input/tasks/task_commands_fixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "draw/world_window.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"

namespace tasktest {
namespace {

QMainWindow* mainWindow() { return qobject_cast<QMainWindow*>(qt(WidgetIds.masterWindow)); }

// What the status bar shows of the refusal reason: its text, the pixels it
// needs and the pixels it has ("" when it shows none).
struct ShownReason {
  std::string text;
  int needed = 0, room = 0;
};

ShownReason shownReason() {
  ShownReason r;
  QStatusBar* bar = mainWindow()->statusBar();
  const QString marker = QStringLiteral("nicht übernommen");
  if (bar->currentMessage().contains(marker)) {
    r.text = bar->currentMessage().toStdString();
    r.needed = bar->fontMetrics().horizontalAdvance(bar->currentMessage());
    r.room = bar->width() - 8;  // the bar's margins
    return r;
  }
  for (QLabel* label : bar->findChildren<QLabel*>())
    if (label->isVisible() && label->text().contains(marker)) {
      r.text = label->text().toStdString();
      r.needed = label->fontMetrics().horizontalAdvance(label->text());
      r.room = label->contentsRect().width();
    }
  return r;
}

class WindowFaults : public TaskCommands {
 protected:
  void openCopyOf(const std::string& sample) {
    dir_ = folder("fenster");
    fs::copy_file(example(sample), dir_ + "/" + sample, fs::copy_options::overwrite_existing);
    openFromMenu(dir_ + "/" + sample);
    ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/" + sample);
  }
  std::string dir_;
};

// A refused value at the window's first size: the whole reason stands in
// the status bar; the next value taken takes it away.
TEST_F(WindowFaults, TheReasonForARefusalShowsWholeAndGoesWithTheNextEntryTaken) {
  openCopyOf("beispiel.lmv");
  QMainWindow* window = mainWindow();
  window->show();
  window->resize(1022, 643);
  drain();
  gui::setWidgetStatus(WidgetIds.wallPage, 2);
  drain();
  typeInto(CallbackWidgetIds.foundationWidthEntry, "einhundertzwanzig Zentimeter");
  ShownReason r = shownReason();
  ASSERT_NE(r.text, "");
  EXPECT_NE(r.text.find("einhundertzwanzig Zentimeter"), std::string::npos) << r.text;
  EXPECT_LE(r.needed, r.room) << r.text;
  // A value out of the entry's limits: the limits are part of the reason.
  typeInto(CallbackWidgetIds.foundationWidthEntry, "-5");
  r = shownReason();
  EXPECT_NE(r.text.find("10000,00"), std::string::npos) << r.text;
  EXPECT_LE(r.needed, r.room) << r.text;

  typeInto(CallbackWidgetIds.foundationWidthEntry, "120");
  EXPECT_FLOAT_EQ(WallElements.foundationWidth, 120.0f);
  EXPECT_EQ(shownReason().text, "");
  EXPECT_EQ(gui::enqStatusNotice(WidgetIds.statusBar), "");
  // The task's folder and file show again.
  EXPECT_NE(cp1252::toUtf8(gui::enqStatusBarText(WidgetIds.statusBar, 2)).find("beispiel.lmv"), std::string::npos);

  // A cell of a value table: letters are refused, a number afterwards clears.
  editCell(CallbackWidgetIds.groundLineTable, 2, 2, "zehn");
  EXPECT_NE(shownReason().text, "");
  editCell(CallbackWidgetIds.groundLineTable, 2, 2, "10,5");
  EXPECT_EQ(shownReason().text, "");
}

bool allOneColour(int frame) {
  QWidget* w = qt(frame);
  if (!w) return false;
  const QImage image = w->grab().toImage();
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != first) return false;
  return true;
}

// A task that does not read, chosen while another was open: the drawing,
// the help sketch and the help text of the task before are gone.
TEST_F(WindowFaults, AFailedOpenLeavesNothingOfTheTaskBeforeOnTheScreen) {
  openCopyOf("beispiel.lmv");
  QMainWindow* window = mainWindow();
  window->show();
  window->resize(1280, 900);
  drain();
  // The layer page shows the drawing, a click into the ground-line table
  // its help and sketch.
  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  drain();
  auto* table = qobject_cast<QTableWidget*>(qt(CallbackWidgetIds.groundLineTable));
  ASSERT_NE(table, nullptr);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(1, 1)).center());
  drain();
  ASSERT_FALSE(allOneColour(GraphicsFrames.viewFrame));
  ASSERT_NE(gui::enqTextSetting(WorldWindow.helpPaneIds[3]).find_first_not_of(' '), std::string::npos);

  testenv::writeFile(dir_ + "/kaputt.lmv", "keine Aufgabe");
  boxes.clear();
  openFromMenu(dir_ + "/kaputt.lmv");  // the reader's box, then the browser again, cancelled
  ASSERT_TRUE(TaskPaths.taskPath.isBlank());
  ASSERT_FALSE(boxes.empty());
  drain();
  EXPECT_TRUE(allOneColour(GraphicsFrames.viewFrame));
  EXPECT_TRUE(allOneColour(GraphicsFrames.sketchFrame));
  EXPECT_EQ(gui::enqTextSetting(WorldWindow.helpPaneIds[3]).find_first_not_of(' '), std::string::npos);
}

// The recent-task dialog has a button that closes it, and Escape closes it.
TEST_F(WindowFaults, TheRecentTaskDialogClosesWithItsButtonAndWithEscape) {
  openCopyOf("beispiel.lmv");
  post(CallbackWidgetIds.recentTasksEntry);
  QWidget* dialog = qt(WidgetIds.recentWindow);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  auto* button = qobject_cast<QAbstractButton*>(qt(WidgetIds.recentDialogCloseButton));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(button->text().remove(QLatin1Char('&')).toStdString(), "Schließen");
  QTest::mouseClick(button, Qt::LeftButton);
  drain();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(TaskPaths.taskPath.str(), dir_ + "/beispiel.lmv");

  post(CallbackWidgetIds.recentTasksEntry);
  ASSERT_TRUE(dialog->isVisible());
  QTest::keyClick(dialog, Qt::Key_Escape);
  drain();
  EXPECT_FALSE(dialog->isVisible());
  // The button follows the dialog's size.
  post(CallbackWidgetIds.recentTasksEntry);
  dialog->resize(500, 400);
  drain();
  EXPECT_LE(button->geometry().bottom(), 400);
  EXPECT_LE(button->geometry().right(), 500);
  QTest::keyClick(dialog, Qt::Key_Escape);
  drain();
}

// A main window the user maximised stays maximised when a task is opened.
TEST_F(WindowFaults, OpeningATaskKeepsTheWindowMaximised) {
  gui::setWindowsOnScreen(1);
  QMainWindow* window = mainWindow();
  window->showMaximized();
  drain();
  ASSERT_TRUE(window->isMaximized());
  openCopyOf("beispiel.lmv");
  drain();
  EXPECT_TRUE(window->isMaximized());
  openCopyOf("schichten-grundwasser-lasten.lmv");
  drain();
  EXPECT_TRUE(window->isMaximized());
}

// "A+" and "A-" leave the page the user was on in front (each click brought
// the page "Texte" forward).
TEST_F(WindowFaults, LargerOrSmallerLettersKeepThePageInFront) {
  openCopyOf("schichten-grundwasser-lasten.lmv");
  mainWindow()->show();
  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  drain();
  QWidget* layers = qt(WidgetIds.layersPage);
  QWidget* texts = qt(CallbackWidgetIds.textsPage);
  ASSERT_TRUE(layers->isVisibleTo(mainWindow()));
  for (int icon : {CallbackWidgetIds.fontLargerIcon, CallbackWidgetIds.fontSmallerIcon}) {
    post(icon + kSelectOffset);
    EXPECT_TRUE(layers->isVisibleTo(mainWindow())) << icon;
    EXPECT_FALSE(texts->isVisibleTo(mainWindow())) << icon;
  }
}

}  // namespace
}  // namespace tasktest
