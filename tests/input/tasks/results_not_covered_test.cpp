// test-timeout: 300
// After a calculation from the menu the viewer of input and results, which
// stands above the main window, leaves the results page in view on a screen
// of 1,600 x 1,000 pixels with the main window filling it: a picture of the
// screen as the windows stand (the main window, the viewer above it) shows
// the page's rectangle as the main window draws it. Before, the viewer stood
// at the screen's right edge less 1,030 pixels and covered the right third
// of the page (the deciding sliding value and the settlement among it).
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <filesystem>
#include <string>

#include "input/tasks/task_commands_fixture.h"
#include "input/tasks/user_actions.h"
#include "report/calculation_run.h"
#include "support/office_render.h"

namespace tasktest {
namespace {

constexpr int kScreenWidth = 1600, kScreenHeight = 1000;

// The window's rectangle on the screen, with its frame.
QRect onScreen(QWidget* w) { return w->frameGeometry(); }

TEST_F(TaskCommands, AfterACalculationTheViewerLeavesTheResultsPageInView) {
  const std::string dir = folder("nicht-verdeckt");
  const std::string task = dir + "/schichten.lmv";
  fs::copy_file(example("schichten-grundwasser-lasten.lmv"), task, fs::copy_options::overwrite_existing);
  // The screen of the issue, the main window on all of it.
  WindowSettings.screenWidth = kScreenWidth;
  WindowSettings.screenHeight = kScreenHeight;
  gui::WidgetProp main;
  main.state = gui::kStateNormal;
  gui::setWidgetProp(WidgetIds.masterWindow, main);
  main = gui::WidgetProp{};
  main.x = 0;
  main.y = 0;
  main.width = kScreenWidth;
  main.height = kScreenHeight;
  gui::setWidgetProp(WidgetIds.masterWindow, main);
  drain();
  openFromMenu(task);
  ASSERT_EQ(TaskPaths.taskPath.str(), task);
  const auto previous = fs::current_path();
  fs::current_path(dir);
  boxAnswers = {gui::kAnswerNo};
  post(CallbackWidgetIds.computeTaskEntry);
  fs::current_path(previous);
  ASSERT_EQ(CalculationRun.endState, kRunComplete);

  QWidget* master = qt(WidgetIds.masterWindow);
  QWidget* viewer = qt(WidgetIds.viewerWindow);
  QWidget* page = qt(PageWidgetIds.calculationPage);
  ASSERT_TRUE(master && viewer && page);
  ASSERT_TRUE(viewer->isVisible()) << "the calculation shows the viewer";
  ASSERT_TRUE(page->isVisible()) << "the calculation brings the results page forward";

  // The screen as the windows stand: the main window, the viewer above it.
  QImage screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  screen.fill(Qt::darkGray);
  const QImage mainShot = master->grab().toImage();
  {
    QPainter p(&screen);
    p.drawImage(master->geometry().topLeft(), mainShot);
    p.drawImage(viewer->geometry().topLeft(), viewer->grab().toImage());
  }
  screen.save(QString::fromStdString(office::testOutputDir() + "ergebnisseite_nach_berechnung.png"));

  // The page's rectangle on the screen, as far as the main window shows it.
  const QRect pageRect = QRect(page->mapToGlobal(QPoint(0, 0)), page->size()) & master->geometry();
  ASSERT_FALSE(pageRect.isEmpty());
  EXPECT_FALSE(onScreen(viewer).intersects(pageRect))
      << "viewer " << onScreen(viewer).x() << ", " << onScreen(viewer).y() << " " << onScreen(viewer).width() << " x "
      << onScreen(viewer).height() << " over the page " << pageRect.x() << ".." << pageRect.right();
  // Every pixel of the page's rectangle on the screen is the main window's.
  const QPoint origin = master->geometry().topLeft();
  int covered = 0;
  for (int y = pageRect.top(); y <= pageRect.bottom(); y += 4)
    for (int x = pageRect.left(); x <= pageRect.right(); x += 4)
      if (x < kScreenWidth && y < kScreenHeight && screen.pixel(x, y) != mainShot.pixel(x - origin.x(), y - origin.y()))
        ++covered;
  EXPECT_EQ(covered, 0);
  // The viewer stays on the screen and keeps its least width.
  EXPECT_LE(viewer->geometry().right(), kScreenWidth - 1);
  EXPECT_GE(viewer->width(), 600);
}

}  // namespace
}  // namespace tasktest
