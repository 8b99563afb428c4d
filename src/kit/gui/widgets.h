// Widgets of the GUI kit, known by integer identifiers handed out in
// sequence from 1, the master window. Geometry is in pixels, measured from
// the parent's corner.
#pragma once

#include <string>

namespace gui {

constexpr int kUnset = -999999;  // a property left as it is
constexpr int kMasterWindow = 1;

// Window states of WidgetProp::state.
constexpr int kStateNormal = -1;
constexpr int kStateMaximised = 4;

// Placement and appearance of a widget; fields left at kUnset are not changed
// by setWidgetProp.
struct WidgetProp {
  int x = kUnset, y = kUnset, width = kUnset, height = kUnset;
  int state = kUnset;  // windows: kStateNormal or kStateMaximised
};

// What a widget shows: placement, label text (Windows-1252), status
// (1 enabled, 0 disabled) and visibility.
struct WidgetInfo {
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;
  int status = 1;
  bool visible = true;
  int kind = 0;      // the widget's kind (kKind... below); 0 when no widget
  int decimals = 0;  // value entries: decimals shown
  int state = 0;     // windows: kInfoNormal, kInfoMinimised or kInfoMaximised
};

// Window states as enqWidgetInfo reports them (setWidgetProp takes
// kStateNormal / kStateMaximised).
constexpr int kInfoNormal = 1;
constexpr int kInfoMinimised = 2;
constexpr int kInfoMaximised = 3;

// Widget kinds as enqWidgetInfo reports them.
constexpr int kKindTextEntry = 10;
constexpr int kKindValueEntry = 11;
constexpr int kKindValueTable = 23;
constexpr int kKindTextTable = 24;

// Plain widgets: while on, every widget made is kept by the kit alone, with
// no toolkit object behind it. It holds what the program writes into it and
// gives it back as the toolkit's widget of its kind would (texts, values,
// table cells and their attributes, selections, states, placement), draws
// nothing and reports no user action. For a run whose windows nobody sees (a
// batch calculation without a screen), set before its first widget is made.
// Graphics frames stay toolkit widgets (never shown) for the screen device.
void setPlainWidgets(bool on);
bool plainWidgets();

// All of these accept any identifier: one that names no widget enquires as
// zeros and sets nothing (the task model calls them before a window exists,
// in batch runs and in tests).
WidgetProp enqWidgetProp(int widget);
void setWidgetProp(int widget, const WidgetProp& prop);
void enqWidgetInfo(int widget, WidgetInfo& info);
void setWidgetInfo(int widget, const WidgetInfo& info);
void drawWidget(int widget);
// The text of a text or value entry or of a label (Windows-1252); empty when none.
std::string enqTextSetting(int widget);
void setTextSetting(int widget, const std::string& text);

// Widget status: 1 enabled, 0 shown greyed out, -1 out of view; 2 brings a
// tab page to the front of its tab box (other widgets: enabled).
void setWidgetStatus(int widget, int status);

// Removes a widget for good (tree entries); its identifier is not given again.
void eraseWidget(int widget);

// The highest identifier given so far (0 before the first widget).
int enqHighestWidgetId();

}  // namespace gui
