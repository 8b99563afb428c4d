// test-timeout: 300
// A calculation started with "nach Graphiken unterbrechen" waits after each
// of its drawings until "Berechnung fortsetzen" is clicked. Through the
// program's real start-up and real mouse and key events a user, at the
// first wait, tries to change a layer's friction angle on "Listen": the
// pages take no input while the run waits (their tabs greyed, the menus and
// toolbars with them), the status line says why, and after the run the page shows what the task holds;
// "Beenden" then has nothing to ask and the task file is the one opened.
// Before, the tab switched, the cell took the value while the wait dropped
// its callback: the page showed 40, the task kept 35, no undo entry, no
// change noted, and "Beenden" quit without a question.
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "input/tasks/user_actions.h"
#include "kit/gui/menus.h"
#include "model/records/soil_layers.h"

namespace tasktest {
namespace {

// A tab clicked with the mouse, without running the callbacks it posts (the
// run's wait takes them as the program does).
void clickTabOfPausedRun(int tabBox, int page) {
  auto* box = qobject_cast<QTabWidget*>(qt(tabBox));
  ASSERT_NE(box, nullptr);
  const int index = box->indexOf(qt(page));
  ASSERT_GE(index, 0);
  QTest::mouseClick(box->tabBar(), Qt::LeftButton, Qt::NoModifier, box->tabBar()->tabRect(index).center());
  QApplication::processEvents();
}

// A cell clicked, opened with F2 and typed into as a user does, without
// running the callbacks it posts.
void typeIntoCellOfPausedRun(int table, int row, int column, const std::string& text) {
  QTableWidget* t = tableWidget(table);
  ASSERT_NE(t, nullptr);
  pressCell(t, row, column);
  replaceActiveCellText(t, text);
  QApplication::processEvents();
}

TEST_F(TaskCommands, WhileARunWaitsThePagesTakeNoInputAndNothingTypedIsLost) {
  const std::string dir = folder("pause-eingabe");
  const std::string task = dir + "/beispiel.lmv";
  fs::copy_file(example("beispiel.lmv"), task, fs::copy_options::overwrite_existing);
  openFromMenu(task);
  ASSERT_EQ(TaskPaths.taskPath.str(), task);
  const std::string opened = bytes(task);
  const float phi = SoilLayers.parameters(1, kSoilPhi);
  ASSERT_NE(phi, 40.0f);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.pauseAfterGraphicsToggle));
  clickButton(CallbackWidgetIds.pauseAfterGraphicsToggle);
  ASSERT_EQ(UiState.stepOption, 1);

  int waits = 0;
  bool listsTabUsable = true, menusUsable = true;
  std::string notice;
  QTimer user;
  user.setInterval(20);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* start = qobject_cast<QAbstractButton*>(qt(CallbackWidgetIds.startButton));
    if (start == nullptr || start->text() != QStringLiteral("Berechnung fortsetzen")) return;
    if (++waits == 1) {
      notice = cp1252::toUtf8(gui::enqStatusNotice(WidgetIds.statusBar));
      auto* box = qobject_cast<QTabWidget*>(qt(CallbackWidgetIds.inputTabBox));
      listsTabUsable = box->isTabEnabled(box->indexOf(qt(PageWidgetIds.listsPage)));
      menusUsable = qt(WidgetIds.menuBar)->isEnabled();
      clickTabOfPausedRun(CallbackWidgetIds.inputTabBox, PageWidgetIds.listsPage);
      typeIntoCellOfPausedRun(CallbackWidgetIds.layerPropertyTable, 1, kSoilPhi, "40");
    }
    QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, QPoint(8, start->height() / 2));
  });
  user.start();
  const auto previous = fs::current_path();
  fs::current_path(dir);
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.computeTaskEntry);
  fs::current_path(previous);
  user.stop();
  ASSERT_GE(waits, 1) << "the run never waited";
  EXPECT_FALSE(listsTabUsable) << "the pages take input while the run waits";
  EXPECT_FALSE(menusUsable) << "the menus look usable while the run drops their commands";
  EXPECT_NE(notice.find("Berechnung fortsetzen"), std::string::npos) << notice;
  EXPECT_NE(notice.find("keine Eingabe"), std::string::npos) << notice;

  // After the run the page shows what the task holds, and the pages take
  // input again.
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), phi);
  EXPECT_EQ(cellValueOf(CallbackWidgetIds.layerPropertyTable, kSoilPhi, 1), SoilLayers.parameters(1, kSoilPhi));
  EXPECT_EQ(MessageLog.inputModified, 0);
  EXPECT_TRUE(showPageOf(CallbackWidgetIds.layerPropertyTable));
  EXPECT_TRUE(usable(CallbackWidgetIds.layerPropertyTable));
  EXPECT_TRUE(qt(WidgetIds.menuBar)->isEnabled());
  EXPECT_TRUE(gui::enqStatusNotice(WidgetIds.statusBar).empty());

  // "Beenden": nothing to ask, the file as it was opened.
  boxes.clear();
  post(CallbackWidgetIds.quitEntry);
  EXPECT_TRUE(boxes.empty()) << boxes.front().caption;
  EXPECT_EQ(MainLoopState.stopRequested, 1);
  EXPECT_EQ(firstDifference(bytes(task), opened), -1);
  MainLoopState.stopRequested = 0;
}

// Typed after the run, the same value is a change with its undo entry, and
// "Beenden" asks before it goes; the answer "Nein" leaves the file as it was.
TEST_F(TaskCommands, AfterAPausedRunATypedValueIsAChangeThatBeendenAsksAbout) {
  const std::string dir = folder("pause-danach");
  const std::string task = dir + "/beispiel.lmv";
  fs::copy_file(example("beispiel.lmv"), task, fs::copy_options::overwrite_existing);
  openFromMenu(task);
  const std::string opened = bytes(task);
  ASSERT_TRUE(showPageOf(CallbackWidgetIds.pauseAfterGraphicsToggle));
  clickButton(CallbackWidgetIds.pauseAfterGraphicsToggle);
  QTimer user;
  user.setInterval(20);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* start = qobject_cast<QAbstractButton*>(qt(CallbackWidgetIds.startButton));
    if (start != nullptr && start->text() == QStringLiteral("Berechnung fortsetzen"))
      QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, QPoint(8, start->height() / 2));
  });
  user.start();
  const auto previous = fs::current_path();
  fs::current_path(dir);
  post(CallbackWidgetIds.computeTaskEntry);
  fs::current_path(previous);
  user.stop();

  ASSERT_TRUE(showPageOf(CallbackWidgetIds.layerPropertyTable));
  const int entries = UndoBuffer.entryCount;
  typeIntoTableCell(CallbackWidgetIds.layerPropertyTable, 1, kSoilPhi, "40");
  EXPECT_EQ(SoilLayers.parameters(1, kSoilPhi), 40.0f);
  EXPECT_GT(UndoBuffer.entryCount, entries);
  EXPECT_NE(MessageLog.inputModified, 0);
  boxes.clear();
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.quitEntry);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Daten speichern");
  EXPECT_EQ(firstDifference(bytes(task), opened), -1);
  MainLoopState.stopRequested = 0;
}

}  // namespace
}  // namespace tasktest
