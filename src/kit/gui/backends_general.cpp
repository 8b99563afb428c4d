// The general backends (backend.h): a toolkit widget, an action (menu entry
// or toolbar button) and a plain record, for kinds without an interface of
// their own.
#include <QAction>
#include <QWidget>

#include "kit/gui/backend.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/widgets.h"

namespace gui::detail {
namespace {
class ActionBackend : public Backend {
 public:
  explicit ActionBackend(QAction* action) : action_(action) {}
  void setHelpText(const std::string& helpText) override {
    if (action_) action_->setToolTip(toQ(helpText));
  }
  // An action's text takes the menu's or toolbar's colours and font, and it
  // never has the focus itself: these do nothing.
  void setTextColour(int) override {}
  void takeFocus() override {}
  void setEmphasised(bool) override {}
  // An action is no window and is drawn with its menu or toolbar.
  void drawWindow(int) override {}
  void removeWindow() override {}
  void layoutSize(int&, int&) const override {}  // no size of its own: 0 by 0
  // An action's text is its menu's business (menus.h): no text setting.
  std::string textSetting(int) const override { return {}; }
  void setTextSetting(int, const std::string&) override {}
  // Placed by its menu or toolbar: no placement of its own, nothing to place.
  void prop(int, WidgetProp&) const override {}
  void setProp(int, const WidgetProp&) override {}
  void info(int, WidgetInfo& info) const override {
    if (!action_) return;
    info.text = fromQ(action_->text());
    info.status = action_->isEnabled() ? 1 : 0;
    info.visible = action_->isVisible();
  }
  void setInfo(int, const WidgetInfo& info) override {
    if (!action_) return;
    action_->setText(toQ(info.text));
    action_->setEnabled(info.status != 0);
    action_->setVisible(info.visible);
  }
  void draw(int) override {}  // drawn with its menu or toolbar
  void setStatus(int, int status) override {
    if (!action_) return;
    action_->setVisible(status >= 0);
    action_->setEnabled(status != 0);
  }
  void erase(int) override { delete action_.data(); }
  bool windowShown() const override { return false; }
  // An action takes its menu's or toolbar's font, is no window (no icon of
  // a window, no frame) and no pointer moves are reported for it.
  void setFont(int, const std::string&, int, bool) override {}
  void setWindowIcon(int, const std::string&) override {}
  void frameExtent(int, int&, int&) const override {}
  void trackPointer(int, bool) override {}

 private:
  QPointer<QAction> action_;
};
}  // namespace

std::shared_ptr<Backend> makeToolkitBackend(QWidget* widget) { return std::make_shared<ToolkitOps<Backend>>(widget); }
std::shared_ptr<Backend> makeActionBackend(QAction* action) { return std::make_shared<ActionBackend>(action); }
std::shared_ptr<Backend> makePlainBackend(Plain* plain, Kind kind) {
  return std::make_shared<PlainOps<Backend>>(plain, kind);
}

}  // namespace gui::detail
