// The main window's placement in the settings: "winsize" read with its
// bounds and fitted onto the screen (a first start taking the screen), kept through restore - save - restore, "wintype" maximising when
// missing, a resize of the maximised window writing "1" and leaving
// "winsize", an offscreen run writing neither; and the viewer placed on
// screens of 1024, 1280 and 1920 pixels.
// test-timeout: 120
#include "shell/shell_window_fixture.h"

#include <QRect>
#include <algorithm>
#include <filesystem>

#include "kit/base/fixed_text.h"
#include "kit/gui/windows.h"
#include "kit/settings/registry.h"
#include "shell/window_placement.h"

namespace {

const shelltest::ScreenOfSize kWindowPlacementScreen(1920, 1200);

std::string value(const char* name) {
  FixedText<256> text;
  text.blank();
  if (gfx::enqRegistryValue(0, "Software\\Tornvik", name, text.c, text.length) < 0) return "<missing>";
  return std::string(text.trimmed());
}

void setValue(const char* name, const char* text) {
  ASSERT_EQ(gfx::createRegistryValue(0, "software\\Tornvik", name, text), 0);
}

class WindowPlacement : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(gfx::registryFilePath()); }
  void TearDown() override { shelltest::endProgram(); }

  static void resizePass() {
    QApplication::processEvents();
    gui::flushCallbackQueue();
    gui::ActionState s;
    s.indicator = gui::kIndicatorResized;
    gui::postCallbackWithState(kMasterWindowValue, s);
    runMainLoopPass();
  }
};

TEST_F(WindowPlacement, StoredPlacementIsReadWithItsBounds) {
  struct Case {
    const char* stored;  // nullptr: no value
    int x, y, width, height;
  };
  const Case cases[] = {
      {"        20        30       800       600", 50, 100, 800, 600},
      // the position as stored (no frame correction), the size at least 640 x 480
      {"       200       300       600       400", 200, 300, 640, 480},
      // a first start: the available area of the 1920 x 1200 screen
      {nullptr, 0, 0, 1920, 1200},
      {"kein Fenster", 0, 0, 1920, 1200},
      // wider or higher than the screen, or beyond its edge: all of it on it
      {"       600       500      1600      1000", 320, 200, 1600, 1000},
      {"        50       100      2400      1300", 0, 0, 1920, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "missing");
    std::filesystem::remove(gfx::registryFilePath());
    if (c.stored) setValue("winsize", c.stored);
    int x = 0, y = 0, w = 0, h = 0;
    loadWindowPlacement(x, y, w, h);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    EXPECT_EQ(WindowSettings.mainWindowX, c.x);
    EXPECT_EQ(WindowSettings.mainWindowY, c.y);
  }
}

TEST_F(WindowPlacement, RestoreSaveRestoreKeepsThePlacement) {
  gui::setWindowsOnScreen(1);
  const char* stored = "       120       140       900       700";
  setValue("winsize", stored);
  setValue("wintype", "0");
  shelltest::startProgram();
  const gui::WidgetProp p = gui::enqWidgetProp(WidgetIds.masterWindow);
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.y, 140);
  EXPECT_EQ(p.width, 900);
  EXPECT_EQ(p.height, 700);
  resizePass();  // saves the placement
  EXPECT_EQ(value("winsize"), stored);
  EXPECT_EQ(value("wintype"), "0");
  int x = 0, y = 0, w = 0, h = 0;
  loadWindowPlacement(x, y, w, h);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 140);
  EXPECT_EQ(w, 900);
  EXPECT_EQ(h, 700);
}

TEST_F(WindowPlacement, MissingWindowTypeMaximisesAndResizingKeepsTheSize) {
  gui::setWindowsOnScreen(1);
  const char* stored = "       120       140       900       700";
  setValue("winsize", stored);
  shelltest::startProgram();
  gui::WidgetInfo info;
  gui::enqWidgetInfo(WidgetIds.masterWindow, info);
  EXPECT_EQ(info.state, gui::kInfoMaximised);
  resizePass();
  EXPECT_EQ(value("wintype"), "1");
  EXPECT_EQ(value("winsize"), stored);
}

TEST_F(WindowPlacement, NarrowWindowGoesBackToTheStoredSize) {
  gui::setWindowsOnScreen(1);
  setValue("winsize", "       120       140       900       700");
  setValue("wintype", "0");
  shelltest::startProgram();
  gui::WidgetProp narrow;
  narrow.width = 700;
  gui::setWidgetProp(WidgetIds.masterWindow, narrow);
  resizePass();
  EXPECT_EQ(gui::enqWidgetProp(WidgetIds.masterWindow).width, 900);
  EXPECT_EQ(value("wintype"), "0");
  EXPECT_EQ(value("winsize"), "       120       140       900       700");
}

TEST_F(WindowPlacement, AnOffscreenRunWritesNoPlacement) {
  shelltest::startProgram();
  for (int state : {gui::kStateMaximised, gui::kStateNormal}) {
    gui::WidgetProp p;
    p.state = state;
    gui::setWidgetProp(WidgetIds.masterWindow, p);
    resizePass();
    EXPECT_EQ(value("winsize"), "<missing>");
    EXPECT_EQ(value("wintype"), "<missing>");
  }
}

// The part of a widget on show, in screen pixels.
QRect shownOnScreen(int widget) {
  int x = 0, y = 0, width = 0, height = 0;
  gui::enqShownScreenRect(widget, x, y, width, height);
  return QRect(x, y, width, height);
}

TEST_F(WindowPlacement, ViewerIsPlacedWideEnoughAndOnTheScreen) {
  shelltest::startProgram();
  struct Case {
    int screenWidth, screenHeight, x, height;
  };
  // 1920 and 1280: the right edge of the 1800 x 1000 main window (of the
  // screen on 1280) would put the viewer over the input pages and the
  // system view; it stands clear of both (x -1 below: right of the pages,
  // below the view) where the screen leaves it 600 x 300 pixels, else
  // (1920 x 900) right of the pages over the view, the run then leaving it
  // closed; 1024: at the right edge of the screen, kept on it (no room
  // beside the pages). A main window higher than the screen leaves the
  // viewer's bottom on it.
  for (const Case& c : {Case{1920, 1200, -1, 1000}, Case{1920, 900, -1, 830},
                        Case{1280, 1024, -1, 874}, Case{1024, 768, 0, 618}}) {
    SCOPED_TRACE(c.screenWidth);
    WindowSettings.screenWidth = c.screenWidth;
    WindowSettings.screenHeight = c.screenHeight;
    gui::WidgetProp main;
    main.state = gui::kStateNormal;
    gui::setWidgetProp(WidgetIds.masterWindow, main);
    main = gui::WidgetProp{};
    main.width = 1800;
    main.height = 1000;
    gui::setWidgetProp(WidgetIds.masterWindow, main);
    placeInputResultsViewer(WidgetIds.viewerWindow);
    const gui::WidgetProp v = gui::enqWidgetProp(WidgetIds.viewerWindow);
    const QRect viewer(v.x, v.y, v.width, v.height);
    const QRect pages = shownOnScreen(CallbackWidgetIds.inputTabBox);
    const QRect view = shownOnScreen(GraphicsFrames.viewFrame);
    if (c.x >= 0) {
      EXPECT_EQ(v.x, c.x);
      EXPECT_EQ(v.y, 70);
      EXPECT_EQ(v.height, c.height);
    } else {
      ASSERT_FALSE(pages.isEmpty());
      EXPECT_FALSE(viewer.intersects(pages));
      if (WindowSettings.viewerWithoutRoom == 0) {
        EXPECT_FALSE(viewer.intersects(view));
        EXPECT_GE(v.height, 300);
      } else {
        EXPECT_EQ(v.y, 70);
        EXPECT_EQ(v.height, c.height);
      }
    }
    EXPECT_GE(v.width, 600);
    EXPECT_GE(v.x, 0);
    EXPECT_LE(v.x + v.width, c.screenWidth);
    EXPECT_LE(v.y + v.height, c.screenHeight);
    // text and tree follow the new height
    EXPECT_EQ(gui::enqWidgetProp(WidgetIds.viewerText).height, v.height - 40);
    EXPECT_EQ(gui::enqWidgetProp(WidgetIds.viewerTree).height, v.height - 40);
  }
}

}  // namespace
