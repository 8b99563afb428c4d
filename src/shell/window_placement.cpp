#include "shell/window_placement.h"

#include <algorithm>
#include <string>

#include "kit/base/fixed_text.h"
#include "kit/base/fortran_format.h"
#include "kit/gui/widgets.h"
#include "kit/gui/windows.h"
#include "kit/settings/registry.h"
#include "model/records/records.h"
#include "model/records/shell_state.h"
#include "model/records/widget_ids.h"
#include "model/settings/registry_settings.h"
#include "shell/view_layout.h"

namespace {

using namespace settingsKey;

constexpr int kLeastX = 50;
constexpr int kLeastY = 100;
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 480;
constexpr int kNarrowestKeptWidth = 850;  // a narrower main window is put back to the stored size
constexpr int kWideScreen = 1650;         // from here on the viewer follows the main window
constexpr int kViewerRightMargin = 1030;  // the viewer's x: right edge - 1030
constexpr int kViewerY = 70;
constexpr int kViewerHeightMargin = 150;
constexpr int kViewerLeastWidth = 600;

constexpr int kViewerPageGap = 8;         // pixels between the input pages and the viewer beside them
constexpr int kViewerLeastHeight = 300;   // a viewer below the system view: its text and tree readable
constexpr int kViewerTitleRoom = 40;      // pixels below the system view's frame: the viewer's title bar
constexpr int kFormPointSize = 8;         // the widget font the pages' design geometry is laid out for

struct Placement {
  int x = 0, y = 0, width = 0, height = 0;
};

// The screen x of the right edge of the input pages (the results page of
// "Rechnen" among them): the input tab box's design edge magnified with the
// widget font, within the main window.
int inputPagesRightEdge(const gui::WidgetProp& master) {
  const gui::WidgetProp box = gui::enqWidgetProp(CallbackWidgetIds.inputTabBox);
  if (box.width == gui::kUnset || box.x == gui::kUnset || master.x == gui::kUnset) return 0;
  const float zoom = std::max(1.0f, static_cast<float>(UiState.widgetFontSize) / kFormPointSize);
  const int edge = static_cast<int>(static_cast<float>(box.x + box.width) * zoom + 0.5f);
  return master.x + std::min(edge, master.width);
}

// A rectangle on the screen; empty when its width or height is 0.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }    // first pixel beyond
  int bottom() const { return y + height; }  // first pixel beyond
  bool meets(const ScreenRect& o) const {
    return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
};

ScreenRect shownRect(int widget) {
  ScreenRect r;
  gui::enqShownScreenRect(widget, r.x, r.y, r.width, r.height);
  return r;
}

// Moves the viewer's placement `prop` (x, y, width and height set; `width`
// the width it would like) off the input pages and the system view's frame
// as they are on show: it stays where it covers neither, else it goes right
// of both, else right of the pages below the view, each where the screen
// leaves it its least width and height. False when there is no such place
// (a large widget font: the pages take the screen's width; a screen too
// low for the viewer below the view); `prop` is then right of the pages
// where the screen's width allows, else where it was. Where nothing is on show (no screen, plain
// widgets) the pages' design edge decides, as far as the screen's width
// allows.
bool keepViewerClear(const gui::WidgetProp& master, int width, gui::WidgetProp& prop) {
  const int screenWidth = WindowSettings.screenWidth;
  const int screenHeight = WindowSettings.screenHeight;
  const ScreenRect pages = shownRect(CallbackWidgetIds.inputTabBox);
  const ScreenRect view = shownRect(GraphicsFrames.viewFrame);
  if (pages.empty()) {
    const int pagesEnd = inputPagesRightEdge(master) + kViewerPageGap;
    if (screenWidth <= 0 || prop.x >= pagesEnd) return true;
    if (screenWidth - pagesEnd < kViewerLeastWidth) return false;
    prop.x = pagesEnd;
    prop.width = std::min(width, screenWidth - pagesEnd);
    return true;
  }
  const ScreenRect at{prop.x, prop.y, prop.width, prop.height};
  if (!at.meets(pages) && !at.meets(view)) return true;
  if (screenWidth <= 0 || screenHeight <= 0) return false;
  // Right of both, as high as the edge placement.
  const int besideBoth = std::max(pages.right(), view.empty() ? 0 : view.right()) + kViewerPageGap;
  if (screenWidth - besideBoth >= kViewerLeastWidth) {
    prop.x = besideBoth;
    prop.width = std::min(width, screenWidth - besideBoth);
    return true;
  }
  // Right of the pages, below the view (the window's title bar above it).
  const int besidePages = pages.right() + kViewerPageGap;
  const int belowView = view.empty() ? prop.y : std::max(prop.y, view.bottom() + kViewerTitleRoom);
  if (screenWidth - besidePages >= kViewerLeastWidth && screenHeight - belowView >= kViewerLeastHeight) {
    prop.x = besidePages;
    prop.y = belowView;
    prop.width = std::min(width, screenWidth - besidePages);
    prop.height = screenHeight - belowView;
    return true;
  }
  // No room clear of both: shown on request, it keeps clear of the pages at
  // least where it can (over the system view).
  if (at.meets(pages) && screenWidth - besidePages >= kViewerLeastWidth) {
    prop.x = besidePages;
    prop.width = std::min(width, screenWidth - besidePages);
  }
  return false;
}

// "winsize" as four integers; false when it is missing or unreadable.
bool readStoredPlacement(Placement& p) {
  FixedText<256> text;
  text.blank();
  if (gfx::enqRegistryValue(kRoot, kKeyCapital, "winsize", text.c, text.length) < 0) return false;
  int x = 0, y = 0, w = 0, h = 0;
  if (ftn::read(text.view(), "(4I10)", {x, y, w, h}) != ftn::kOk) return false;
  p = {x, y, w, h};
  return true;
}

void writeValue(const char* name, const std::string& value) {
  gfx::createRegistryValue(kRoot, kKey, name, value);  // a failed write is ignored
}

}  // namespace

void loadWindowPlacement(int& x, int& y, int& width, int& height) {
  Placement p;
  if (!readStoredPlacement(p)) {
    // A first start: the window takes the room the primary screen offers
    // (without one, the smallest size at the least position).
    int ax = 0, ay = 0, aw = 0, ah = 0;
    gui::enqAvailableScreenArea(0, 0, 0, 0, 0, ax, ay, aw, ah);
    p = aw >= kLeastWidth && ah >= kLeastHeight ? Placement{ax, ay, aw, ah} : Placement{kLeastX, kLeastY, 0, 0};
    x = p.x;
    y = p.y;
  } else {
    x = std::max(p.x, kLeastX);
    y = std::max(p.y, kLeastY);
  }
  ProgramControl.deviceWidth = p.width;
  ProgramControl.deviceHeight = p.height;
  if (p.width < kLeastWidth || p.height < kLeastHeight) {
    width = kLeastWidth;
    height = kLeastHeight;
  } else {
    width = p.width;
    height = p.height;
  }
  // The whole window on the screen, whatever was stored (a smaller screen
  // since, or a placement written by hand).
  gui::fitPlacementIntoScreen(0, x, y, width, height);
  WindowSettings.mainWindowX = x;
  WindowSettings.mainWindowY = y;
}

void applyWindowType(int masterWindow) {
  FixedText<255> type;
  type.blank();
  gfx::enqRegistryValue(kRoot, kKeyCapital, "wintype", type.c, type.length);
  gui::WidgetProp prop;
  if (type.at(1) == '1' || type.at(1) == ' ')
    prop.state = gui::kStateMaximised;
  else if (type.at(1) == '0')
    prop.state = gui::kStateNormal;
  else
    return;
  gui::setWidgetProp(masterWindow, prop);
}

void writeWindowPlacement(int masterWindow) {
  gui::WidgetInfo info;
  gui::enqWidgetInfo(masterWindow, info);
  if (info.kind == 0) return;
  bool restored = false;
  if (info.width < kNarrowestKeptWidth) {
    Placement p;
    if (readStoredPlacement(p)) {
      gui::WidgetProp prop;
      prop.x = p.x;
      prop.y = p.y;
      prop.width = p.width;
      prop.height = p.height;
      gui::setWidgetProp(masterWindow, prop);
      gui::drawWidget(masterWindow);
      writeValue("wintype", "0");
      restored = true;
    }
  }
  if (info.state == gui::kInfoMaximised) {
    writeValue("wintype", "1");
  } else if (info.state == gui::kInfoNormal) {
    writeValue("wintype", "0");
    if (!restored) writeValue("winsize", ftn::format("(4I10)", {info.x, info.y, info.width, info.height}));
  }
}

void rememberWindowPlacement(int masterWindow) {
  if (!gui::windowsOnScreen() || WindowSettings.batchMode != 0) return;
  writeWindowPlacement(masterWindow);
}

void placeInputResultsViewer(int viewerWindow) {
  const gui::WidgetProp master = gui::enqWidgetProp(WidgetIds.masterWindow);
  const gui::WidgetProp viewer = gui::enqWidgetProp(viewerWindow);
  const int screenWidth = WindowSettings.screenWidth;
  gui::WidgetProp prop;
  prop.y = kViewerY;
  if (screenWidth >= kWideScreen) {
    prop.x = master.width - kViewerRightMargin;
    prop.height = master.height;
  } else {
    prop.x = screenWidth - kViewerRightMargin;
    prop.height = WindowSettings.screenHeight - kViewerHeightMargin;
  }
  // At least 600 wide, and on the screen: a narrow screen (or main window)
  // gives a negative x, and a screen narrower than the viewer a smaller one.
  const int width = std::max(viewer.width, kViewerLeastWidth);
  prop.x = std::max(prop.x, 0);
  if (screenWidth > 0) {
    prop.width = std::max(std::min(width, screenWidth - prop.x), kViewerLeastWidth);
    if (prop.x + prop.width > screenWidth) prop.x = std::max(screenWidth - prop.width, 0);
  } else {
    prop.width = width;
  }
  if (WindowSettings.screenHeight > 0) prop.height = std::min(prop.height, WindowSettings.screenHeight - prop.y);
  prop.height = std::max(prop.height, 0);
  // The viewer stands above the main window: it keeps clear of the input
  // pages (the results page's values after a calculation) and of the
  // system view, where the screen leaves it room.
  WindowSettings.viewerWithoutRoom = keepViewerClear(master, width, prop) ? 0 : 1;
  gui::setWidgetProp(viewerWindow, prop);
  // A hidden window reports no resize: its text and tree follow it here.
  const int widgets[] = {viewerWindow, WidgetIds.viewerText, WidgetIds.viewerTree};
  layoutViewWidgets(7, widgets, 3);
}
