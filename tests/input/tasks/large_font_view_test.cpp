// test-timeout: 240
// The views at a large widget font on a screen of 1,600 x 1,000 pixels
// (this test program's offscreen screen), through the program's real
// start-up from settings as a user leaves them.
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "draw/world_window.h"
#include "input/tasks/task_commands_fixture.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/settings/registry.h"
#include "report/calculation_run.h"
#include "support/office_render.h"
#include "views/results_page.h"

namespace tasktest {
namespace {

// After the fixture's screen of 1,400 pixels in this file: the screen of
// this test program (no other file of it sets one).
const shelltest::ScreenOfSize kWideScreen(1600, 1000);

class LargeFontScreen : public TaskCommands {
 protected:
  // The program started anew on a fresh settings file holding `values`.
  void startWithSettings(const std::vector<std::pair<const char*, const char*>>& values) {
    gui::flushCallbackQueue();
    gui::closeMenu();
    fs::remove(gfx::registryFilePath());
    for (const auto& [name, text] : values)
      ASSERT_EQ(gfx::createRegistryValue(0, "software\\Tornvik", name, text), 0);
    startedprogram::clearStartUpRecords();
    UiState = UiStateRecord{};
    ProgramControl.programState = kStateOk;
    startUpMainProgram("");
    ASSERT_EQ(MainLoopState.stopRequested, 0);
    drain();
  }
};

// The main window's canvas scrolled so that the point `at` of `widget` (its
// own pixels) is in view, as a user scrolls to it; the point on the screen.
QPoint scrolledIntoView(QWidget* widget, QPoint at) {
  for (QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      const QPoint inCanvas = widget->mapTo(area->widget(), at);
      area->ensureVisible(inCanvas.x(), inCanvas.y(), 4, 4);
      QApplication::processEvents();
      break;
    }
  return widget->mapToGlobal(at);
}

// The part of the main window's client area on the screen (its scroll
// area's viewport).
QRect clientOnScreen(QWidget* inside) {
  for (QWidget* w = inside->parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(w))
      return QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
  return {};
}

// A picture of the screen as the windows stand (the main window, the viewer
// above it where it is shown), into the tests' output folder.
void saveScreen(QWidget* master, QWidget* viewer, const std::string& name) {
  QImage screen(1600, 1000, QImage::Format_RGB32);
  screen.fill(Qt::darkGray);
  {
    QPainter p(&screen);
    p.drawImage(master->geometry().topLeft(), master->grab().toImage());
    if (viewer->isVisible()) p.drawImage(viewer->geometry().topLeft(), viewer->grab().toImage());
  }
  screen.save(QString::fromStdString(office::testOutputDir() + name + ".png"));
}

// A point of a recording (device units, y up) in pixels of its frame.
QPoint inFrame(const gfx::Recording& r, const gfx::Point2& p, QWidget* frame) {
  return QPoint(static_cast<int>(p.x / r.width * frame->width()),
                static_cast<int>((r.height - p.y) / r.height * frame->height()));
}

// At a widget font of 16 points in a main window of 1,600 x 1,000 pixels the
// view frame is reached in the window, and the system view of the opened
// task draws its wall and layers there: every point it draws in the frame
// is in view once the canvas is scrolled to the frame (wider than the
// window's rest beside the pages, it may scroll). Before, the window was
// laid out for 1,280 x 640 magnified (2,560 pixels wide), the frame began at
// 1,368 pixels and the view showed its axes alone, the model lying in the
// part scrolled off.
TEST_F(LargeFontScreen, AtFontSixteenTheSystemViewShowsTheWall) {
  startWithSettings({{"winsize", "         0         0      1600      1000"}, {"wintype", "0"}, {"FontSize", "16"}});
  ASSERT_EQ(UiState.widgetFontSize, 16);
  QWidget* master = qt(WidgetIds.masterWindow);
  master->resize(1600, 1000);
  drain();
  const std::string task = folder("gross") + "/beispiel.lmv";
  fs::copy_file(example("beispiel.lmv"), task, fs::copy_options::overwrite_existing);
  openFromMenu(task);
  ASSERT_FALSE(TaskPaths.taskPath.isBlank());
  gfx::startRecording();
  gfx::clearRecording();
  drawSystemView();
  gfx::flushGraphics();
  const gfx::Recording drawn = gfx::recording();
  gfx::stopRecording();
  shelltest::saveScreenshot(WidgetIds.masterWindow, "systemview_font16");
  QWidget* frame = qt(GraphicsFrames.viewFrame);
  ASSERT_NE(frame, nullptr);
  scrolledIntoView(frame, QPoint(frame->width() - 1, frame->height() / 2));
  scrolledIntoView(frame, QPoint(0, frame->height() / 2));
  // The part of the window's client area in view, and of the frame in it.
  const QRect client(master->mapToGlobal(QPoint(0, 0)), master->size());
  const QRect frameRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
  const QRect inView = frameRect & client;
  ASSERT_FALSE(inView.isEmpty()) << "the frame lies wholly outside the window";
  ASSERT_GT(drawn.width, 0.0f);
  ASSERT_GT(drawn.height, 0.0f);
  // Points of the drawing, as fractions of the frame's width and height.
  const double seenLeft = double(inView.left() - frameRect.left()) / frameRect.width();
  const double seenRight = double(inView.right() + 1 - frameRect.left()) / frameRect.width();
  int points = 0, outside = 0;
  for (const auto& p : drawn.primitives)
    for (const auto& pt : p.points) {
      // What lies beyond the frame (a line the frame clips) is not shown
      // wherever the frame stands.
      const double fx = pt.x / drawn.width;
      if (fx < 0.0 || fx > 1.0) continue;
      ++points;
      if (fx < seenLeft - 0.01 || fx > seenRight + 0.01) ++outside;
    }
  ASSERT_GT(points, 50) << "the view drew nothing";
  EXPECT_EQ(outside, 0) << outside << " of " << points << " points drawn in the frame outside its part in view ("
                        << seenLeft << " to " << seenRight << " of its width)";
}

// After a calculation at the first start's widget font (8 points), at 16
// and at 18 on a screen of 1,600 x 1,000 pixels with the main window on all
// of it, the values of the results page and the wall of the system view are
// in sight: each is in the window's client area once the canvas is scrolled
// to it, and no other window (the viewer of input and results) stands over
// it. The wall is drawn no smaller than at the first start's font. Before, at 16 the
// viewer covered every value of the page and the wall was a sliver in a
// view 180 pixels wide whose axis ran to 160 m; at 8 the viewer stood over
// the system view; at 18 the view frame began at the window's right edge.
TEST_F(LargeFontScreen, AfterACalculationTheResultsAndTheWallAreInSight) {
  std::vector<int> wallHeights;  // pixels on the screen, font by font
  for (const char* font : {"8", "16", "18"}) {
    SCOPED_TRACE(std::string("font ") + font);
    startWithSettings({{"winsize", "         0         0      1600      1000"}, {"wintype", "0"}, {"FontSize", font}});
    QWidget* master = qt(WidgetIds.masterWindow);
    master->resize(1600, 1000);
    drain();
    const std::string dir = folder(std::string("gross-rechnen-") + font);
    const std::string task = dir + "/schichten.lmv";
    fs::copy_file(example("schichten-grundwasser-lasten.lmv"), task, fs::copy_options::overwrite_existing);
    openFromMenu(task);
    ASSERT_EQ(TaskPaths.taskPath.str(), task);
    const auto previous = fs::current_path();
    fs::current_path(dir);
    boxAnswers = {gui::kAnswerNo};
    post(CallbackWidgetIds.computeTaskEntry);
    fs::current_path(previous);
    ASSERT_EQ(CalculationRun.endState, kRunComplete);
    QWidget* viewer = qt(WidgetIds.viewerWindow);
    ASSERT_NE(viewer, nullptr);
    const QRect over = viewer->isVisible() ? viewer->frameGeometry() : QRect();
    saveScreen(master, viewer, std::string("ergebnisse_schrift") + font);

    // The values of the results page (the texts with a digit).
    QWidget* page = qt(GraphicsFrames.calcFrame);
    ASSERT_NE(page, nullptr);
    gfx::startRecording();
    gfx::clearRecording();
    drawResultsPage();
    gfx::flushGraphics();
    const gfx::Recording results = gfx::recording();
    gfx::stopRecording();
    int values = 0, hidden = 0;
    std::string hiddenTexts;
    for (const auto& p : results.primitives) {
      if (p.kind != gfx::PrimKind::Text || p.points.empty()) continue;
      if (std::none_of(p.text.begin(), p.text.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
      ++values;
      const QPoint at = scrolledIntoView(page, inFrame(results, p.points[0], page));
      if (!clientOnScreen(page).contains(at) || over.contains(at)) {
        ++hidden;
        hiddenTexts += p.text + "; ";
      }
    }
    EXPECT_GT(values, 10) << "the results page drew no values";
    EXPECT_EQ(hidden, 0) << hidden << " of " << values << " values out of sight: " << hiddenTexts;

    // The wall's outline (foundation and element rows) in the system view.
    drawSystemView();
    gfx::flushGraphics();
    QWidget* view = qt(GraphicsFrames.viewFrame);
    ASSERT_NE(view, nullptr);
    const WorldWindowRecord& w = WorldWindow;
    int top = 1 << 30, bottom = -(1 << 30), corners = 0, cornersHidden = 0;
    for (int i = 1; i <= std::min(WallModel.outlineCount, kOutlineCapacity); ++i) {
      const float x = GroundPoints.outlineX[i], y = GroundPoints.outlineY[i];
      const QPoint at(static_cast<int>(w.xMargin + w.deviceX0 + (x - w.xmin) * w.scale),
                      ProgramControl.frameHeight - static_cast<int>(w.yMargin + w.deviceY0 + (y - w.ymin) * w.scale));
      top = std::min(top, at.y());
      bottom = std::max(bottom, at.y());
      ++corners;
      const QPoint onScreen = scrolledIntoView(view, at);
      if (!clientOnScreen(view).contains(onScreen) || over.contains(onScreen)) ++cornersHidden;
    }
    ASSERT_GT(corners, 3);
    EXPECT_EQ(cornersHidden, 0) << cornersHidden << " of " << corners << " corners of the wall out of sight";
    wallHeights.push_back(bottom - top);
    saveScreen(master, viewer, std::string("systemansicht_schrift") + font);
  }
  // The wall is drawn no smaller at the larger fonts than at the first
  // start's, where it is drawn as the program always drew it.
  ASSERT_EQ(wallHeights.size(), 3u);
  EXPECT_GE(wallHeights[0], 20) << "the wall at 8 points";
  EXPECT_GE(wallHeights[1], wallHeights[0]) << "the wall at 16 points";
  EXPECT_GE(wallHeights[2], wallHeights[0]) << "the wall at 18 points";
}

}  // namespace
}  // namespace tasktest
