#include "shell/view_layout.h"

#include <algorithm>
#include <cstdlib>

#include "kit/gui/controls.h"
#include "kit/gui/frames.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "model/records/records.h"
#include "shell/input_handlers.h"
#include "shell/window_placement.h"
#include "views/view_dispatch.h"

namespace {

constexpr int kUnset = gui::kUnset;
// The graphics editor's toolbar ends at 510 (its last icon at 480, 30 wide):
// its buttons start right of it, and the window is wide enough for them.
constexpr int kEditorButtonsLeast = 520;
constexpr int kEditorLeastWidth = 730;
// The master window's views end this far above the height they are laid
// out for (the lower drawing panel and the help pane at height - 53): the
// room the window's bars took when the height was the whole window's. They
// are given the client area's height plus this, so that they end at its
// bottom, above the status bar, whatever height the bars have.
constexpr int kBarsAllowance = 53;

// The derived sizes of the master window's views.
struct MainSizes {
  int width = 0, height = 0;
  int rightPart = 0;   // R
  int panelWidth = 0;  // d
  int half = 0;
  int helpCap = 0;     // c
  int tabHeight = 0;   // T
};

MainSizes mainSizes(int width, int height) {
  MainSizes s;
  s.width = width;
  s.height = height;
  s.rightPart = width < 1300 ? 684 : width < 1800 ? 904 : 1154;
  s.panelWidth = width - s.rightPart;
  s.half = (height - 83) / 2;
  s.helpCap = height <= 600 ? 0 : height <= 790 ? height - 390 : 310;
  s.tabHeight = height - 543 > s.helpCap ? 480 + (height - 543 - s.helpCap) : 480;
  return s;
}

// The height of the loads' inner tab box (views 10 and 11).
int loadsHeight(const MainSizes& s) { return std::max(480, s.height - s.helpCap - 70); }

int nonNegative(int v) { return v < 0 ? 0 : v; }

// Sets what is given of a widget's place and size (kUnset keeps a value);
// a widget that is absent (0) or only measured (negative) stays as it is.
void place(int widget, int x, int y, int width, int height) {
  if (widget <= 0) return;
  gui::WidgetProp p;
  p.x = x;
  p.y = y;
  p.width = width == kUnset ? kUnset : nonNegative(width);
  p.height = height == kUnset ? kUnset : nonNegative(height);
  gui::setWidgetProp(widget, p);
}

gui::WidgetProp measure(int widget) { return gui::enqWidgetProp(std::abs(widget)); }

void redraw(int widget) {
  if (widget > 0) gui::drawWidget(widget);
}

void clearFrame(int frame) {
  if (frame > 0) gui::clearGraphicsFrame(frame);
}

void setStatus(int widget, int status) {
  if (widget > 0) gui::setWidgetStatus(widget, status);
}

// The view's widgets w1..w6 (0 past the end of the list).
struct ViewWidgets {
  int window = 0;
  int w[7] = {};
};

void layOutDrawingPanels(const MainSizes& s, const ViewWidgets& v) {
  const int frameWidth = s.panelWidth - 20;
  const int frameHeight = s.half - 40;
  place(v.w[1], kUnset, kUnset, s.panelWidth, s.half);
  place(v.w[2], 10, 30, frameWidth, frameHeight);
  clearFrame(v.w[2]);
  if (v.w[5] > 0) {
    const int screenWidth = WindowSettings.screenWidth;
    const int screenHeight = WindowSettings.screenHeight;
    const float k = std::max(0.6f, static_cast<float>(frameHeight) / static_cast<float>(frameWidth));
    const int height = std::min(static_cast<int>(static_cast<float>(screenWidth - 680) * k), screenHeight - 100);
    // On a screen narrower than 1420 pixels the editor keeps its least width
    // and moves left to stay on the screen.
    const int width = std::max(screenWidth - 690, kEditorLeastWidth);
    place(v.w[5], std::max(0, std::min(680, screenWidth - width)), 70, width, height);
  }
  place(v.w[3], kUnset, s.half + 30, s.panelWidth, s.half);
  place(v.w[4], 10, 30, frameWidth, frameHeight);
  clearFrame(v.w[4]);
  callHandler(&InputHandlerTable::redrawHelpSketch);
}

void layOutHelpPane(const MainSizes& s, const ViewWidgets& v) {
  const bool grown = s.height - 543 > s.helpCap;
  const int height = nonNegative(std::min(s.height - 543, s.helpCap));
  place(v.w[1], kUnset, grown ? s.height - s.helpCap - 53 : 490, kUnset, height);
  redraw(v.w[1]);
  // The text starts below the pane's heading (at 3, 25 high), as the
  // graphics frames below theirs; at y 10 it would hide the heading.
  const gui::WidgetProp panel = measure(v.w[1]);
  place(v.w[2], 10, 30, panel.width - 20, height - 40);
  redraw(v.w[2]);
}

void layOutInputTabBox(const MainSizes& s, const ViewWidgets& v) {
  rememberWindowPlacement(v.window);
  const int t = s.tabHeight;
  place(v.w[1], kUnset, kUnset, kUnset, t);
  place(v.w[2], 10, 10, measure(v.w[1]).width - 20, t - 50);
  place(v.w[3], kUnset, kUnset, kUnset, t - measure(v.w[3]).y - 100);
  place(v.w[4], kUnset, t - 90, kUnset, kUnset);
  place(v.w[5], kUnset, t - 90, kUnset, kUnset);
}

void layOutTablePage(const MainSizes& s, const ViewWidgets& v) {
  const int grown = s.height - 493 - s.helpCap;
  const int boxHeight = grown > 0 ? 390 + grown : 435;
  place(v.w[1], kUnset, kUnset, kUnset, boxHeight);
  place(v.w[2], kUnset, 10, kUnset, boxHeight - 45);
  const bool buttons = v.w[4] != 0 || v.w[5] != 0;
  const int tableY = measure(v.w[3]).y;
  const int tableHeight = nonNegative(boxHeight - tableY - (buttons ? 90 : 60));
  place(v.w[3], kUnset, kUnset, kUnset, tableHeight);
  place(v.w[4], kUnset, tableY + tableHeight + 10, kUnset, kUnset);
  place(v.w[5], kUnset, tableY + tableHeight + 10, kUnset, kUnset);
}

void layOutListsPage(const MainSizes& s, const ViewWidgets& v) {
  const int t = s.tabHeight;
  place(v.w[2], 10, 10, measure(v.w[1]).width - 20, t - 45);
  place(v.w[3], kUnset, kUnset, kUnset, t - measure(v.w[3]).y - 60);
}

void layOutCalculationPage(const MainSizes& s, const ViewWidgets& v) {
  const int grown = s.height - 453 - s.helpCap;
  const int u = grown > 0 ? 390 + grown : 480;
  const int pageWidth = measure(v.w[1]).width;
  WindowSettings.layoutPageWidth = pageWidth;
  place(v.w[2], 10, 10, pageWidth - 20, u - 45);
  const int frameHeight = u - measure(v.w[3]).y - 60;
  place(v.w[3], kUnset, kUnset, kUnset, frameHeight);
  place(v.w[4], kUnset, kUnset, kUnset, frameHeight);
  redraw(v.w[4]);
}

void layOutLoadsTabBox(const MainSizes& s, const ViewWidgets& v) {
  place(v.w[1], kUnset, kUnset, WindowSettings.layoutPageWidth - 20, loadsHeight(s) - 40);
}

void layOutTwoLoadTables(const MainSizes& s, const ViewWidgets& v) {
  const int h2 = loadsHeight(s) / 2;
  place(v.w[1], 10, 10, kUnset, h2 - 50);
  place(v.w[2], 10, 30, kUnset, h2 - 90);
  place(v.w[3], 10, h2 - 20, kUnset, h2 - 50);
  place(v.w[4], 10, 40, kUnset, h2 - 100);
}

void layOutRecentPanel(const MainSizes& s, const ViewWidgets& v) {
  if (s.width < 1300) {
    for (int k = 1; k <= 3; ++k) setStatus(v.w[k], -1);
    return;
  }
  const int q = 2 * s.half;
  place(v.w[1], s.width - s.rightPart + 680, kUnset, s.rightPart - 690, q + 10);
  place(v.w[3], kUnset, kUnset, s.rightPart - 710, q - 60);
  for (int k = 1; k <= 3; ++k) setStatus(v.w[k], 1);
  callHandler(&InputHandlerTable::rebuildRecentTaskTree, 1);
}

void layOutViewer(const gui::WidgetProp& size, const ViewWidgets& v) {
  place(v.w[1], kUnset, kUnset, size.width - 250, size.height - 40);
  place(v.w[2], kUnset, kUnset, kUnset, size.height - 40);
  redraw(v.w[1]);
  redraw(v.w[2]);
}

void layOutGraphicsEditor(const gui::WidgetProp& size, const ViewWidgets& v) {
  const int w = size.width, h = size.height;
  place(v.window, ProgramControl.deviceWidth - measure(v.window).width, 50, kUnset, kUnset);
  place(v.w[1], kUnset, kUnset, w - 200, h - 50);
  place(v.w[2], 10, 30, w - 220, h - 90);
  // The buttons never lie on the toolbar, also in a window the user made
  // narrower.
  place(v.w[3], std::max(w - 210, kEditorButtonsLeast), kUnset, kUnset, kUnset);
  place(v.w[4], std::max(w - 90, kEditorButtonsLeast + 120), kUnset, kUnset, kUnset);
  redrawCurrentView();
}

void layOutRecentDialog(const gui::WidgetProp& size, const ViewWidgets& v) {
  place(v.w[1], kUnset, kUnset, size.width - 40, size.height - 95);
  place(v.w[2], size.width - 120, size.height - 45, kUnset, kUnset);
}

}  // namespace

void layoutViewWidgets(int view, const int* widgets, int count) {
  if (!widgets || count < 1) return;
  ViewWidgets v;
  v.window = widgets[0];
  for (int k = 1; k < count && k <= 6; ++k) v.w[k] = widgets[k];
  if (v.window == 0) return;
  // The window's client area in the units its widgets are laid out in
  // (larger fonts magnify the layout of a window this size). The master
  // window's views end kBarsAllowance above the height they are given.
  gui::WidgetProp size;
  gui::enqLayoutSize(std::abs(v.window), size.width, size.height);
  const MainSizes s = mainSizes(size.width, size.height + kBarsAllowance);
  switch (view) {
    case 1: layOutDrawingPanels(s, v); break;
    case 2: layOutHelpPane(s, v); break;
    case 3: layOutInputTabBox(s, v); break;
    case 4: layOutTablePage(s, v); break;
    case 5: layOutListsPage(s, v); break;
    case 6: layOutCalculationPage(s, v); break;
    case 7: layOutViewer(size, v); break;
    case 8: layOutGraphicsEditor(size, v); break;
    case 10: layOutLoadsTabBox(s, v); break;
    case 11: layOutTwoLoadTables(s, v); break;
    case 21: layOutRecentPanel(s, v); break;
    case 22: layOutRecentDialog(size, v); break;
    default: break;
  }
}
