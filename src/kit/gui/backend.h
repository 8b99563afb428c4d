// Kit-internal: the two backends of a widget. A widget is either a toolkit
// object or a plain record of the kit (setPlainWidgets, widgets.h); which
// one is chosen once, where the widget is made, by the backend object its
// table entry holds. The kit's routines ask the backend and never look at
// which kind it is.
//
// Every operation is a pure virtual member of an interface: a backend that
// lacks one half of an operation cannot be made, so a new operation does not
// build until both the toolkit and the plain backend have it. Operations a
// plain widget has nothing to keep for (help text, colours, focus, fonts)
// are written in the plain backend as commented no-ops.
#pragma once

#include <memory>
#include <string>

class QAction;
class QWidget;

namespace gui {
struct WidgetProp;
struct WidgetInfo;
}  // namespace gui

namespace gui::detail {

struct Plain;
enum class Kind : int;

// What every widget does, whatever its kind.
class Backend {
 public:
  virtual ~Backend() = default;
  // The help text shown when the pointer rests on the widget.
  virtual void setHelpText(const std::string& helpText) = 0;
  // The colour of the widget's text (0xRRGGBB).
  virtual void setTextColour(int rgb) = 0;
  // Gives the widget the keyboard focus.
  virtual void takeFocus() = 0;
  // Bold (emphasised) or normal text.
  virtual void setEmphasised(bool emphasised) = 0;
  // drawWindow (windows.h): a window is shown (the first time with its
  // bars), another widget drawn anew. `self` is the widget's identifier.
  virtual void drawWindow(int self) = 0;
  // removeWindow (windows.h): a window is hidden; other widgets stay.
  virtual void removeWindow() = 0;
  // enqLayoutSize (windows.h): the size in design units.
  virtual void layoutSize(int& width, int& height) const = 0;
  // enqTextSetting and setTextSetting (widgets.h): the text of a text or
  // value entry, a label or a combo box's choice; other widgets have none.
  virtual std::string textSetting(int self) const = 0;
  virtual void setTextSetting(int self, const std::string& text) = 0;
  // enqWidgetProp and setWidgetProp (widgets.h): placement, and a window's
  // state; `prop` comes zeroed, kUnset leaves a field as it is.
  virtual void prop(int self, WidgetProp& prop) const = 0;
  virtual void setProp(int self, const WidgetProp& prop) = 0;
  // enqWidgetInfo and setWidgetInfo (widgets.h): text, state, visibility and
  // placement; `info` comes with the kind and decimals filled in.
  virtual void info(int self, WidgetInfo& info) const = 0;
  virtual void setInfo(int self, const WidgetInfo& info) = 0;
  // drawWidget, setWidgetStatus (widgets.h).
  virtual void draw(int self) = 0;
  virtual void setStatus(int self, int status) = 0;
  // eraseWidget (widgets.h): what goes with the widget (its toolkit object,
  // a tree entry's entries); eraseWidget forgets the table entry after it.
  virtual void erase(int self) = 0;
  // A window on show (drawn and not removed); false for any other widget.
  virtual bool windowShown() const = 0;
  // setWidgetFont and setFontOfEveryWidget (controls.h): the font family
  // ("" keeps it) and point size (0 keeps it). `everyWidget` when all widgets
  // take the font at once: one inside another that shows it already is left
  // alone, as it shows the font of the one it is in.
  virtual void setFont(int self, const std::string& family, int pointSize, bool everyWidget) = 0;
  // setWindowIcon (windows.h): the icon of a window; other widgets have none.
  virtual void setWindowIcon(int self, const std::string& iconName) = 0;
  // fitPlacementIntoScreen (windows.h): what the window system's frame adds
  // to a window's width and height; 0 by 0 for a window never framed and
  // any other widget.
  virtual void frameExtent(int self, int& width, int& height) const = 0;
  // defineMoveCallback (actions.h): whether moves of the pointer without a
  // pressed button are reported (a graphics frame with a move callback).
  virtual void trackPointer(int self, bool on) = 0;
};

// The backends of widgets whose kind has no interface of its own yet: a
// toolkit widget, a menu entry or toolbar button (an action), a plain record.
std::shared_ptr<Backend> makeToolkitBackend(QWidget* widget);
std::shared_ptr<Backend> makeActionBackend(QAction* action);
std::shared_ptr<Backend> makePlainBackend(Plain* plain, Kind kind);

}  // namespace gui::detail
