// test-timeout: 240
// The views at a large widget font on a screen of 1,600 x 1,000 pixels
// (this test program's offscreen screen), through the program's real
// start-up from settings as a user leaves them.
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "draw/world_window.h"
#include "input/tasks/task_commands_fixture.h"
#include "kit/graphics/graphics.h"
#include "kit/graphics/recording.h"
#include "kit/settings/registry.h"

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

// At a widget font of 16 points in a main window of 1,600 x 1,000 pixels the
// view frame stands in the window's visible part, and the system view of the
// opened task draws its wall and layers there: every point it draws in the frame lies in
// the part of the frame that is in view. Before, the window was laid out for
// 1,280 x 640 magnified (2,560 pixels wide), the frame began at 1,368 pixels
// and the view showed its axes alone, the model lying in the part scrolled
// off.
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

}  // namespace
}  // namespace tasktest
