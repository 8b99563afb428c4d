// The layout of the main window's views on the real window at the widths
// and heights where the formulas change (drawing panels W - 684/904/1154,
// recent-task panel hidden/214/464, help pane capped at 310 above H = 790,
// input tab box growing with H), a very low window without negative sizes,
// the viewer, the graphics editor frame and the recent-task dialog; and
// screenshots of the main window at 1280 x 1024 and maximised on a
// 1920 x 1200 screen.
// test-timeout: 120
#include "shell/shell_window_fixture.h"

#include "draw/world_window.h"
#include "kit/gui/controls.h"
#include "kit/gui/windows.h"
#include "shell/view_layout.h"

namespace {

const shelltest::ScreenOfSize kViewLayoutScreen(1920, 1200);

class ViewLayout : public ::testing::Test {
 protected:
  void SetUp() override { shelltest::startProgram(); }
  void TearDown() override { shelltest::endProgram(); }

  // The main window in its normal state at width x height, laid out as a
  // resize lays it out.
  static void resizeWindow(int width, int height) {
    gui::WidgetProp p;
    p.state = gui::kStateNormal;
    gui::setWidgetProp(WidgetIds.masterWindow, p);
    p = gui::WidgetProp{};
    p.width = width;
    p.height = height;
    gui::setWidgetProp(WidgetIds.masterWindow, p);
    QApplication::processEvents();
    gui::flushCallbackQueue();
    gui::ActionState s;
    s.indicator = gui::kIndicatorResized;
    gui::postCallbackWithState(kMasterWindowValue, s);
    runMainLoopPass();
  }
  // The height of the window's client area (below the menu bar and the
  // toolbars, above the status bar).
  static int clientHeight() {
    int width = 0, height = 0;
    gui::enqLayoutSize(WidgetIds.masterWindow, width, height);
    return height;
  }
  // The main window sized so that its views are laid out for the height H
  // of the formulas: its client area is H - 53 high (the views end 53
  // above H), whatever height its bars take.
  static void resizeMainWindow(int width, int layoutHeight) {
    resizeWindow(width, layoutHeight);
    const int bars = layoutHeight - clientHeight();
    resizeWindow(width, layoutHeight - 53 + bars);
    ASSERT_EQ(clientHeight() + 53, layoutHeight);
  }
  static gui::WidgetProp prop(int widget) { return gui::enqWidgetProp(widget); }
};

TEST_F(ViewLayout, DrawingAndRecentPanelsFollowTheWidth) {
  struct Case {
    int width;
    int panelWidth;   // drawing panels: W - R
    int recentWidth;  // 0: hidden
  };
  const Case cases[] = {{1299, 1299 - 684, 0}, {1300, 1300 - 904, 214}, {1799, 1799 - 904, 214},
                        {1800, 1800 - 1154, 464}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    resizeMainWindow(c.width, 900);
    ASSERT_EQ(prop(WidgetIds.masterWindow).width, c.width);
    const int half = (900 - 83) / 2;
    EXPECT_EQ(prop(PageWidgetIds.viewPanel).width, c.panelWidth);
    EXPECT_EQ(prop(PageWidgetIds.viewPanel).height, half);
    EXPECT_EQ(prop(PageWidgetIds.sketchPanel).width, c.panelWidth);
    EXPECT_EQ(prop(PageWidgetIds.sketchPanel).y, half + 30);
    EXPECT_EQ(prop(GraphicsFrames.viewFrame).width, c.panelWidth - 20);
    EXPECT_EQ(prop(GraphicsFrames.sketchFrame).height, half - 40);
    if (c.recentWidth == 0) {
      if (PageWidgetIds.recentPanel != 0) {
        EXPECT_FALSE(shelltest::visible(PageWidgetIds.recentPanel));
      }
    } else if (PageWidgetIds.recentPanel != 0) {
      EXPECT_TRUE(shelltest::visible(PageWidgetIds.recentPanel));
      EXPECT_EQ(prop(PageWidgetIds.recentPanel).width, c.recentWidth);
    }
  }
}

// The recent-task panel comes with the recent-task list; laid out here on a
// panel of its own.
TEST_F(ViewLayout, RecentPanelWidths) {
  const int panel = gui::createPanel(WidgetIds.mainPanel, 0, 0, 100, 100, "");
  const int heading = gui::createLabel(panel, 20, 3, 100, 25, "Zuletzt verwendet ");
  const int tree = gui::createPanel(panel, 10, 30, 50, 50, "");
  const int ids[] = {WidgetIds.masterWindow, panel, heading, tree};
  struct Case {
    int width, panelWidth, treeWidth;
  };
  for (const Case& c : {Case{1299, 0, 0}, Case{1300, 214, 194}, Case{1799, 214, 194}, Case{1800, 464, 444}}) {
    SCOPED_TRACE(c.width);
    resizeMainWindow(c.width, 900);
    layoutViewWidgets(21, ids, 4);
    if (c.panelWidth == 0) {
      EXPECT_FALSE(shelltest::visible(panel));
      EXPECT_FALSE(shelltest::visible(tree));
      continue;
    }
    EXPECT_TRUE(shelltest::visible(panel));
    EXPECT_EQ(prop(panel).width, c.panelWidth);
    EXPECT_EQ(prop(panel).x, c.width - (c.panelWidth == 214 ? 904 : 1154) + 680);
    EXPECT_EQ(prop(panel).height, 2 * ((900 - 83) / 2) + 10);
    EXPECT_EQ(prop(tree).width, c.treeWidth);
  }
}

TEST_F(ViewLayout, HelpPaneAndTabBoxFollowTheHeight) {
  struct Case {
    int height, helpHeight, helpY, tabHeight;
  };
  // H = 790: cap 400, the pane gets H - 543; H = 900: cap 310, the rest goes
  // to the tab box (480 + 357 - 310).
  for (const Case& c : {Case{790, 247, 490, 480}, Case{900, 310, 537, 527}}) {
    SCOPED_TRACE(c.height);
    resizeMainWindow(1300, c.height);
    const gui::WidgetProp help = prop(WorldWindow.helpPaneIds[2]);
    EXPECT_EQ(help.height, c.helpHeight);
    EXPECT_EQ(help.y, c.helpY);
    EXPECT_EQ(prop(WorldWindow.helpPaneIds[3]).height, c.helpHeight - 40);
    EXPECT_EQ(prop(WorldWindow.helpPaneIds[3]).width, help.width - 20);
    EXPECT_EQ(prop(CallbackWidgetIds.inputTabBox).height, c.tabHeight);
    EXPECT_EQ(prop(PageWidgetIds.textsPanel).height, c.tabHeight - 50);
  }
}

// Whatever height the window's bars take, the lowest views (the lower
// drawing panel with the help sketch, the help pane) end at the bottom of
// the client area: nothing of them lies under the status bar.
TEST_F(ViewLayout, LowestViewsEndAboveTheStatusBar) {
  for (int height : {700, 900, 1024}) {
    SCOPED_TRACE(height);
    resizeWindow(1300, height);
    const int bottom = clientHeight();
    // (H - 83) / 2 twice and 30: the panel ends at H - 53 or one above
    const int panelBottom = prop(PageWidgetIds.sketchPanel).y + prop(PageWidgetIds.sketchPanel).height;
    EXPECT_LE(panelBottom, bottom);
    EXPECT_GE(panelBottom, bottom - 1);
    const gui::WidgetProp help = prop(WorldWindow.helpPaneIds[2]);
    EXPECT_LE(help.y + help.height, bottom);
    QWidget* frame = gui::detail::widgetOf(GraphicsFrames.sketchFrame);
    QWidget* status = gui::detail::widgetOf(WidgetIds.statusBar);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_LT(frame->mapToGlobal(QPoint(0, frame->height())).y(), status->mapToGlobal(QPoint(0, 0)).y());
  }
}

TEST_F(ViewLayout, ALowWindowGivesNoNegativeSize) {
  resizeMainWindow(1000, 400);
  const int ids[] = {WidgetIds.mainPanel, PageWidgetIds.viewPanel, GraphicsFrames.viewFrame,
                     PageWidgetIds.sketchPanel, GraphicsFrames.sketchFrame, WorldWindow.helpPaneIds[2],
                     WorldWindow.helpPaneIds[3], CallbackWidgetIds.inputTabBox, PageWidgetIds.textsPanel,
                     PageWidgetIds.listsPanel, CallbackWidgetIds.xkListTable, PageWidgetIds.calculationPanel,
                     GraphicsFrames.calcFrame, PageWidgetIds.progressBar, CallbackWidgetIds.loadsTabBox};
  for (int id : ids) {
    SCOPED_TRACE(id);
    const gui::WidgetProp p = prop(id);
    EXPECT_GE(p.width, 0);
    EXPECT_GE(p.height, 0);
  }
  EXPECT_EQ(prop(WorldWindow.helpPaneIds[2]).height, 0);  // no cap below H = 601
  EXPECT_EQ(prop(CallbackWidgetIds.inputTabBox).height, 480);
}

TEST_F(ViewLayout, ViewerAndRecentDialogFollowTheirWindow) {
  gui::WidgetProp p;
  p.width = 1200;
  p.height = 800;
  gui::setWidgetProp(WidgetIds.viewerWindow, p);
  const int viewer[] = {WidgetIds.viewerWindow, WidgetIds.viewerText, WidgetIds.viewerTree};
  layoutViewWidgets(7, viewer, 3);
  EXPECT_EQ(prop(WidgetIds.viewerText).width, 950);
  EXPECT_EQ(prop(WidgetIds.viewerText).height, 760);
  EXPECT_EQ(prop(WidgetIds.viewerTree).height, 760);

  gui::setWidgetProp(WidgetIds.recentWindow, p);
  const int recent[] = {WidgetIds.recentWindow, WidgetIds.recentDialogTree, WidgetIds.recentDialogCloseButton};
  layoutViewWidgets(22, recent, 3);
  EXPECT_EQ(prop(WidgetIds.recentDialogTree).width, 1160);
  EXPECT_EQ(prop(WidgetIds.recentDialogTree).height, 705);
  // "Schließen" in the lower right corner, below the list.
  EXPECT_EQ(prop(WidgetIds.recentDialogCloseButton).x, 1080);
  EXPECT_EQ(prop(WidgetIds.recentDialogCloseButton).y, 755);
}

TEST_F(ViewLayout, ScreenshotsOfTheMainWindow) {
  resizeWindow(1280, 1024);
  EXPECT_EQ(shelltest::saveScreenshot(WidgetIds.masterWindow, "main_window_1280x1024"), QSize(1280, 1024));
  gui::WidgetProp p;
  p.state = gui::kStateMaximised;
  gui::setWidgetProp(WidgetIds.masterWindow, p);
  QApplication::processEvents();
  gui::flushCallbackQueue();
  gui::ActionState s;
  s.indicator = gui::kIndicatorResized;
  gui::postCallbackWithState(kMasterWindowValue, s);
  runMainLoopPass();
  const QSize shot = shelltest::saveScreenshot(WidgetIds.masterWindow, "main_window_1920x1200");
  EXPECT_GE(shot.width(), 1900);  // the screen less the window frame
}

}  // namespace
