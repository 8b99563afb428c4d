// The end of a drawing step: report pictures, the run pause with a scripted
// button press, and the batch wait.
#include "draw/drawing_steps.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>

#include "draw_test_env.h"
#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"

using namespace drawtest;

namespace {

// Reads the widget's current text through the kit's widget-info query, so the tests can compare
// the button label before, during and after the pause.
std::string caption(int widget) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(widget, info);
  return info.text;
}

// Builds a master window with one push button whose callback value is its own id.
// finishDrawingStep is handed this id and the pause ends on it. The destructor closes the menu so
// the next test starts without this window.
struct CalcPage {
  int window = 0, button = 0, menuEntry = 0;
  CalcPage() {
    gui::closeMenu();
    window = gui::createMasterWindow(10, 10, 300, 200, "Test");
    button = gui::createPushButton(window, 10, 10, 150, 30, W("Berechnung läuft..."), 0, "");
    gui::defineCallback(button, button);
    menuEntry = button + 1000;  // a value that stands for any other command
    gui::drawWindow(window);
  }
  ~CalcPage() { gui::closeMenu(); }
};

}  // namespace

TEST(FinishDrawingStep, PauseEndsOnTheButtonAndDropsOtherActions) {
  setUpScreen(400, 400, 0, 10, 0, 10);
  CalcPage page;
  std::string captionDuringPause;
  // The timer fires only once finishDrawingStep is already waiting, so the caption is read while
  // the pause runs and the actions land in the queue it reads. The menu entry and the key come
  // before the press and are dropped. The entry posted after the press stays queued, which is why
  // one action is pending afterwards and action() returns it.
  QTimer::singleShot(50, [&] {
    captionDuringPause = caption(page.button);
    gui::postAction(page.menuEntry);
    gui::postAction(900000 + 26);  // a key
    gui::postAction(page.button);
    gui::postAction(page.menuEntry + 1);  // after the press: kept for the main loop
  });
  finishDrawingStep(kPauseAfterDrawing, page.button);
  EXPECT_EQ(captionDuringPause, W("Berechnung fortsetzen"));
  EXPECT_EQ(caption(page.button), W("Berechnung läuft..."));
  EXPECT_EQ(gui::pendingActions(), 1);
  EXPECT_EQ(gui::action(), page.menuEntry + 1);
}

TEST(FinishDrawingStep, NoPauseWithoutButtonOrStepOptionOrInReportMode) {
  setUpScreen(400, 400, 0, 10, 0, 10);
  CalcPage page;
  gui::postAction(page.menuEntry);
  // With button 0, or with kNoPause, the step returns without reading the queue, so the menu
  // action posted above is still the only pending one.
  finishDrawingStep(kPauseAfterDrawing, 0);
  finishDrawingStep(kNoPause, page.button);
  EXPECT_EQ(gui::pendingActions(), 1);  // nothing was taken from the queue

  // In report mode with colour output the pause is skipped as well. Entry 21 is set to white just
  // before, so reading it back shows that the step redefined the standard colours.
  setUpPicture(800, 600, 0, 10, 0, 10, 1);
  gfx::defineRGB(21, 1, 1, 1);
  finishDrawingStep(kPauseAfterDrawing, page.button);
  EXPECT_EQ(gui::pendingActions(), 1);
  EXPECT_EQ(caption(page.button), W("Berechnung läuft..."));
  float r, g, b;
  gfx::enqRGB(21, r, g, b);  // standard colours redefined
  EXPECT_NEAR(b, 0.627451f, 1e-6f);
  EXPECT_EQ(r, 0.0f);
  gui::flushCallbackQueue();
}

TEST(FinishDrawingStep, CloseRequestEndsThePauseAndStaysQueued) {
  setUpScreen(400, 400, 0, 10, 0, 10);
  CalcPage page;
  gui::postAction(page.menuEntry);
  // The close request ends the pause like the button does but is not consumed: it is what action()
  // yields afterwards, ahead of nothing else.
  gui::postAction(gui::kActionWindowClosed);
  finishDrawingStep(kPauseAfterDrawing, page.button);
  EXPECT_EQ(gui::action(), gui::kActionWindowClosed);
}

// The bounds allow counting by whole-second ticks: two seconds must last at least 1000 ms and at
// most 2100 ms, and zero must return within 50 ms.
TEST(WaitSeconds, TwoSecondsTakeOneToTwoSeconds) {
  const auto start = std::chrono::steady_clock::now();
  waitSeconds(2);
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(ms, 1000);
  EXPECT_LE(ms, 2100);
  const auto t0 = std::chrono::steady_clock::now();
  waitSeconds(0);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
}
