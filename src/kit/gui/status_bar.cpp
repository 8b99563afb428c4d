// The status bar's parts and notice (menus.h): both backends of a status bar
// (status_bar.h) and the routines that ask them.
#include "kit/gui/status_bar.h"

#include <QLabel>
#include <QStatusBar>

#include "kit/gui/backend_ops.h"
#include "kit/gui/menus.h"
#include "kit/gui/registry.h"
#include "kit/gui/zoom.h"

namespace gui {
namespace detail {
namespace {
// The toolkit's bar shows its parts as labels named "part1", "part2" ...;
// a notice covers them until it is cleared.
class ToolkitStatusBar : public ToolkitOps<StatusBarBackend> {
 public:
  explicit ToolkitStatusBar(QStatusBar* bar) : ToolkitOps(bar), bar_(bar) {}
  void setPartText(int part, const std::string& text) override {
    if (QLabel* l = partLabel(part)) {
      l->setText(toQ(text));
      fitStatusPart(l);
    }
  }
  std::string partText(int part) const override {
    QLabel* l = partLabel(part);
    return l ? fromQ(l->text()) : std::string();
  }
  void showNotice(const std::string& text) override {
    if (bar_) bar_->showMessage(toQ(text));
  }
  void clearNotice() override {
    if (bar_) bar_->clearMessage();
  }
  std::string notice() const override { return bar_ ? fromQ(bar_->currentMessage()) : std::string(); }
  void fitParts() override {
    if (!bar_) return;
    for (QLabel* part : bar_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) fitStatusPart(part);
  }

 private:
  QLabel* partLabel(int part) const {
    if (!bar_ || part < 1) return nullptr;
    return bar_->findChild<QLabel*>(QStringLiteral("part%1").arg(part), Qt::FindDirectChildrenOnly);
  }
  QPointer<QStatusBar> bar_;
};

// A plain bar keeps its parts' texts (as many as it was made with) and its
// notice.
class PlainStatusBar : public PlainOps<StatusBarBackend> {
 public:
  explicit PlainStatusBar(Plain* plain) : PlainOps(plain, Kind::StatusBar) {}
  void setPartText(int part, const std::string& text) override {
    if (isPart(part)) plain_->items[static_cast<size_t>(part - 1)] = text;
  }
  std::string partText(int part) const override {
    return isPart(part) ? plain_->items[static_cast<size_t>(part - 1)] : std::string();
  }
  void showNotice(const std::string& text) override { plain_->notice = text; }
  void clearNotice() override { plain_->notice.clear(); }
  std::string notice() const override { return plain_->notice; }
  void fitParts() override {}  // nothing is drawn: no part has a width to fit

 private:
  bool isPart(int part) const { return part >= 1 && part <= static_cast<int>(plain_->items.size()); }
};
}  // namespace

std::shared_ptr<Backend> makeToolkitStatusBar(QStatusBar* bar) { return std::make_shared<ToolkitStatusBar>(bar); }
std::shared_ptr<Backend> makePlainStatusBar(Plain* plain) { return std::make_shared<PlainStatusBar>(plain); }
}  // namespace detail

void setStatusBarText(int statusBar, int part, const std::string& text) {
  if (auto* b = detail::backendOf<detail::StatusBarBackend>(statusBar)) b->setPartText(part, text);
}

std::string enqStatusBarText(int statusBar, int part) {
  auto* b = detail::backendOf<detail::StatusBarBackend>(statusBar);
  return b ? b->partText(part) : std::string();
}

void showStatusNotice(int statusBar, const std::string& text) {
  if (auto* b = detail::backendOf<detail::StatusBarBackend>(statusBar)) b->showNotice(text);
}

void clearStatusNotice(int statusBar) {
  if (auto* b = detail::backendOf<detail::StatusBarBackend>(statusBar)) b->clearNotice();
}

std::string enqStatusNotice(int statusBar) {
  auto* b = detail::backendOf<detail::StatusBarBackend>(statusBar);
  return b ? b->notice() : std::string();
}

}  // namespace gui
