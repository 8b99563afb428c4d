// Kit-internal: the general operations (backend.h, Backend) written once for
// each world, for the backends of every widget kind to build on:
// ToolkitOps<I> on a toolkit widget, PlainOps<I> on a plain record.
#pragma once

#include <QAction>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include "kit/gui/backend.h"
#include "kit/gui/registry.h"
#include "kit/gui/zoom.h"

namespace gui::detail {

// The bodies of drawWindow and removeWindow for each world (windows.cpp).
void drawToolkitWindow(QWidget* widget);
void removeToolkitWindow(QWidget* widget);
void drawPlainWindow(int self, Plain& plain, Kind kind);
// The bodies of enqTextSetting and setTextSetting for each world (widget_props.cpp).
std::string toolkitTextSetting(int self);
void setToolkitTextSetting(int self, const std::string& text);
std::string plainTextSetting(const Plain& plain, Kind kind);
void setPlainTextSetting(Plain& plain, Kind kind, const std::string& text);
// The bodies of the placement and state routines (widgets.h) for each world
// (widget_props.cpp); drawWidget of a plain widget is drawPlainWindow.
void toolkitProp(int self, WidgetProp& prop);
void setToolkitProp(int self, const WidgetProp& prop);
void toolkitInfo(int self, WidgetInfo& info);
void setToolkitInfo(int self, const WidgetInfo& info);
void drawToolkitWidget(QWidget* widget);
void setToolkitStatus(int self, int status);
void eraseToolkitWidget(QWidget* widget);
void plainProp(const Plain& plain, Kind kind, WidgetProp& prop);
void setPlainProp(Plain& plain, Kind kind, const WidgetProp& prop);
void plainInfo(int self, const Plain& plain, Kind kind, WidgetInfo& info);
void setPlainInfo(Plain& plain, Kind kind, const WidgetInfo& info);
void setPlainStatus(int self, Plain& plain, Kind kind, int status);
void erasePlainWidget(int self, Plain& plain, Kind kind);
// The toolkit bodies of the font, icon, frame and pointer operations
// (controls.cpp, windows.cpp, action_loop.cpp); they act on widgetOf(self).
void setToolkitFont(int self, const std::string& family, int pointSize, bool everyWidget);
void setToolkitWindowIcon(int self, const std::string& iconName);
void toolkitFrameExtent(int self, int& width, int& height);
void setToolkitPointerTracking(int self, bool on);

// A toolkit widget: the general operations act on the widget itself.
template <class I>
class ToolkitOps : public I {
 public:
  explicit ToolkitOps(QWidget* widget) : widget_(widget) {}
  void setHelpText(const std::string& helpText) override {
    if (widget_) widget_->setToolTip(toQ(helpText));
  }
  void setTextColour(int rgb) override {
    if (!widget_) return;
    QPalette p = widget_->palette();
    const QColor colour((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    widget_->setPalette(p);
  }
  void takeFocus() override {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
  }
  void setEmphasised(bool emphasised) override {
    if (!widget_) return;
    QFont f = widget_->font();
    f.setBold(emphasised);
    widget_->setFont(f);
  }
  void drawWindow(int) override { drawToolkitWindow(widget_); }
  void removeWindow() override { removeToolkitWindow(widget_); }
  std::string textSetting(int self) const override { return toolkitTextSetting(self); }
  void setTextSetting(int self, const std::string& text) override { setToolkitTextSetting(self, text); }
  void layoutSize(int& width, int& height) const override {
    if (!widget_) return;
    const QSize size = widget_->isWindow() ? layoutSizeOf(widget_) : designOf(widget_).size();
    width = size.width();
    height = size.height();
  }
  void prop(int self, WidgetProp& prop) const override { toolkitProp(self, prop); }
  void setProp(int self, const WidgetProp& prop) override { setToolkitProp(self, prop); }
  void info(int self, WidgetInfo& info) const override { toolkitInfo(self, info); }
  void setInfo(int self, const WidgetInfo& info) override { setToolkitInfo(self, info); }
  void draw(int) override { drawToolkitWidget(widget_); }
  void setStatus(int self, int status) override { setToolkitStatus(self, status); }
  void erase(int) override { eraseToolkitWidget(widget_); }
  bool windowShown() const override { return widget_ && widget_->isWindow() && widget_->isVisible(); }
  void setFont(int self, const std::string& family, int pointSize, bool everyWidget) override {
    setToolkitFont(self, family, pointSize, everyWidget);
  }
  void setWindowIcon(int self, const std::string& iconName) override { setToolkitWindowIcon(self, iconName); }
  void frameExtent(int self, int& width, int& height) const override { toolkitFrameExtent(self, width, height); }
  void trackPointer(int self, bool on) override { setToolkitPointerTracking(self, on); }

 protected:
  QPointer<QWidget> widget_;
};

// A plain widget keeps what the program reads back; what only shows on a
// screen is not kept, and these operations do nothing on purpose.
template <class I>
class PlainOps : public I {
 public:
  PlainOps(Plain* plain, Kind kind) : plain_(plain), kind_(kind) {}
  // A help text is only shown under the pointer: nothing to keep.
  void setHelpText(const std::string&) override {}
  // Colours are only drawn: the program never reads one back.
  void setTextColour(int) override {}
  // No keyboard reaches a plain widget; the focus stays nowhere.
  void takeFocus() override {}
  // Emphasis is only drawn.
  void setEmphasised(bool) override {}
  void drawWindow(int self) override { drawPlainWindow(self, *plain_, kind_); }
  void removeWindow() override {
    if (kind_ == Kind::MasterWindow || kind_ == Kind::Window) plain_->hidden = true;
  }
  void layoutSize(int& width, int& height) const override {
    width = plain_->width;
    height = plain_->height;
  }
  std::string textSetting(int) const override { return plainTextSetting(*plain_, kind_); }
  void setTextSetting(int, const std::string& text) override { setPlainTextSetting(*plain_, kind_, text); }
  void prop(int, WidgetProp& prop) const override { plainProp(*plain_, kind_, prop); }
  void setProp(int, const WidgetProp& prop) override { setPlainProp(*plain_, kind_, prop); }
  void info(int self, WidgetInfo& info) const override { plainInfo(self, *plain_, kind_, info); }
  void setInfo(int, const WidgetInfo& info) override { setPlainInfo(*plain_, kind_, info); }
  void draw(int self) override { drawPlainWindow(self, *plain_, kind_); }
  void setStatus(int self, int status) override { setPlainStatus(self, *plain_, kind_, status); }
  void erase(int self) override { erasePlainWidget(self, *plain_, kind_); }
  // A plain window counts as shown once drawn, as a toolkit window does.
  bool windowShown() const override {
    return (kind_ == Kind::MasterWindow || kind_ == Kind::Window) && !plain_->hidden;
  }
  // Fonts are only drawn: a plain widget keeps its placement in design
  // units, which a font does not change.
  void setFont(int, const std::string&, int, bool) override {}
  // An icon is only shown on a screen.
  void setWindowIcon(int, const std::string&) override {}
  // No window system frames a plain window: it adds nothing.
  void frameExtent(int, int&, int&) const override {}
  // No pointer reaches a plain widget.
  void trackPointer(int, bool) override {}

 protected:
  Plain* plain_;  // the widget's record: it lives as long as the widget's entry
  Kind kind_;
};

}  // namespace gui::detail
