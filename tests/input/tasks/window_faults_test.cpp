// test-timeout: 300
// Smaller faults of the main window, each through the program's real
// start-up and real events: the reason for a refused entry is shown whole in
// the status bar and goes with the next entry taken or another task opened;
// a failed open leaves no drawing, sketch or help of the task before on the
// screen; the recent-task dialog closes with its button and with Escape;
// opening a task keeps a maximised main window maximised; every point
// table of a task opened shows from its first row, and deleting the last
// point keeps the points above in view; with no task open (a failed read,
// a deleted task) the pages show nothing of any task.
#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QScrollBar>
#include <QStatusBar>

#include "draw/world_window.h"
#include "kit/gui/entries.h"
#include "kit/gui/menus.h"

namespace tasktest {
namespace {

QMainWindow* mainWindowWindowFaults() { return qobject_cast<QMainWindow*>(qt(WidgetIds.masterWindow)); }

// What the status bar shows of the refusal reason: its text, the pixels it
// needs and the pixels it has ("" when it shows none).
struct ShownReason {
  std::string text;
  int needed = 0, room = 0;
};

ShownReason shownReason() {
  ShownReason r;
  QStatusBar* bar = mainWindowWindowFaults()->statusBar();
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
  QMainWindow* window = mainWindowWindowFaults();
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

  // A refusal left standing goes with its task: another task opened shows
  // no reason of the one before.
  typeInto(CallbackWidgetIds.foundationWidthEntry, "breit");
  ASSERT_NE(shownReason().text, "");
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), dir_ + "/andere.lmv", fs::copy_options::overwrite_existing);
  boxAnswers = {gui::kAnswerNo};
  openFromMenu(dir_ + "/andere.lmv");
  ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/andere.lmv");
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
  QMainWindow* window = mainWindowWindowFaults();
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

// The point tables of the page "GOK, GW" and of layer page 1.
std::vector<int> pointTables() {
  return {CallbackWidgetIds.groundLineTable, CallbackWidgetIds.waterLineTable, PageWidgetIds.layerPolygonTables[1]};
}

// A layer's last point deleted: the table is not scrolled past the points
// above it (it went to its last row and back, which put the active row at
// the top and the points above out of sight).
TEST_F(WindowFaults, DeletingTheLastPointKeepsThePointsAboveInView) {
  openCopyOf("schichten-grundwasser-lasten.lmv");
  QMainWindow* window = mainWindowWindowFaults();
  window->show();
  window->resize(1280, 900);
  drain();
  const int table = PageWidgetIds.layerPolygonTables[1];
  ASSERT_TRUE(showPageOf(table));
  ASSERT_EQ(SoilLayers.boundaryPointCount[1], 3);
  QTableWidget* t = tableWidget(table);
  ASSERT_GE(t->rowAt(t->viewport()->height() - 1), 3) << "the page shows too few rows for this test";
  selectRow(table, 3);
  clickButton(PageWidgetIds.deleteLayerPointButtons[1]);
  ASSERT_EQ(SoilLayers.boundaryPointCount[1], 2);
  EXPECT_EQ(t->rowAt(0), 0);
  EXPECT_EQ(t->currentRow(), 2);  // the active row stays where the point was
}

// Tables scrolled down (as the wheel does) in one task: a task opened next
// shows every point table from its first row, with the first cell active,
// the tables on pages behind others too; the same for a new task.
TEST_F(WindowFaults, EveryPointTableShowsFromItsFirstRowInATaskOpenedOrMadeNew) {
  openCopyOf("schichten-grundwasser-lasten.lmv");
  QMainWindow* window = mainWindowWindowFaults();
  window->show();
  window->resize(1280, 900);
  drain();
  auto scrollAllDown = [] {
    for (int id : pointTables()) {
      ASSERT_TRUE(showPageOf(id));
      QScrollBar* bar = tableWidget(id)->verticalScrollBar();
      bar->setValue(bar->maximum());
      ASSERT_GT(bar->value(), 0) << id;
      drain();
    }
  };
  auto expectAllFromTop = [](const char* when) {
    for (int id : pointTables()) {
      QTableWidget* t = tableWidget(id);
      EXPECT_EQ(t->verticalScrollBar()->value(), 0) << when << " " << id;
      int column = 0, row = 0;
      gui::enqActiveCell(id, column, row);
      EXPECT_EQ(row, 1) << when << " " << id;
      ASSERT_TRUE(showPageOf(id));
      EXPECT_EQ(t->rowAt(0), 0) << when << " " << id;
    }
  };
  scrollAllDown();
  fs::copy_file(example("beispiel.lmv"), dir_ + "/beispiel.lmv", fs::copy_options::overwrite_existing);
  boxAnswers = {gui::kAnswerNo};
  openFromMenu(dir_ + "/beispiel.lmv");
  ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/beispiel.lmv");
  expectAllFromTop("geöffnet");

  scrollAllDown();
  boxAnswers = {gui::kAnswerNo};  // no copy of the open task
  choices.push_back({dir_, "neu.lmv"});
  post(CallbackWidgetIds.newTaskEntry);
  ASSERT_EQ(TaskPaths.taskPath.str(), dir_ + "/neu.lmv");
  expectAllFromTop("neu");
}

std::string trimmed(std::string text) {
  const size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Nothing of a task on the pages: project name and general text blank,
// every point table empty.
void expectNoTaskShown(const char* when) {
  EXPECT_EQ(trimmed(gui::enqTextSetting(CallbackWidgetIds.projectNameEntry)), "") << when;
  for (int r = 1; r <= kGeneralLineCount; ++r)
    EXPECT_EQ(trimmed(cellTextOf(CallbackWidgetIds.generalTextTable, 1, r)), "") << when << " Zeile " << r;
  for (int id : pointTables())
    for (int r = 1; r <= 30; ++r)
      for (int c = 1; c <= 2; ++c)
        EXPECT_EQ(cellTextOf(id, c, r), "") << when << " Tabelle " << id << " Zeile " << r << " Spalte " << c;
}

// A task file cut short fails to read: the pages show no values of the
// task before nor any made up; after "Aufgabe löschen" the same.
TEST_F(WindowFaults, WithNoTaskOpenThePagesShowNoTasksValues) {
  openCopyOf("schichten-grundwasser-lasten.lmv");
  mainWindowWindowFaults()->show();
  drain();
  const std::string whole = bytes(dir_ + "/schichten-grundwasser-lasten.lmv");
  ASSERT_GT(whole.size(), 3000u);
  testenv::writeFile(dir_ + "/kurz.lmv", whole.substr(0, 3000));
  boxes.clear();
  openFromMenu(dir_ + "/kurz.lmv");
  ASSERT_TRUE(TaskPaths.taskPath.isBlank());
  ASSERT_FALSE(boxes.empty());
  expectNoTaskShown("nach Lesefehler");

  openCopyOf("schichten-grundwasser-lasten.lmv");
  ASSERT_NE(trimmed(gui::enqTextSetting(CallbackWidgetIds.projectNameEntry)), "");
  ASSERT_EQ(trimmed(gui::enqTextSetting(PageWidgetIds.layerNameEntries[2])), "Schluff, steif");
  boxAnswers = {gui::kAnswerYes};
  post(CallbackWidgetIds.deleteTaskIcon);
  ASSERT_TRUE(TaskPaths.taskPath.isBlank());
  expectNoTaskShown("nach Löschen");
  // The other pages neither: the second layer's name is gone with the task.
  EXPECT_NE(trimmed(gui::enqTextSetting(PageWidgetIds.layerNameEntries[2])), "Schluff, steif");
  EXPECT_EQ(MessageLog.inputModified, 0);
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
  QMainWindow* window = mainWindowWindowFaults();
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
  mainWindowWindowFaults()->show();
  gui::setWidgetStatus(WidgetIds.layersPage, 2);
  drain();
  QWidget* layers = qt(WidgetIds.layersPage);
  QWidget* texts = qt(CallbackWidgetIds.textsPage);
  ASSERT_TRUE(layers->isVisibleTo(mainWindowWindowFaults()));
  for (int icon : {CallbackWidgetIds.fontLargerIcon, CallbackWidgetIds.fontSmallerIcon}) {
    post(icon + kSelectOffset);
    EXPECT_TRUE(layers->isVisibleTo(mainWindowWindowFaults())) << icon;
    EXPECT_FALSE(texts->isVisibleTo(mainWindowWindowFaults())) << icon;
  }
}

}  // namespace
}  // namespace tasktest
