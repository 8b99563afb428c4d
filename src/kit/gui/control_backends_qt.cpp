// The toolkit backends of tab boxes, toggles, choice lists and progress
// bars (control_backends.h).
#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "kit/gui/backend_ops.h"
#include "kit/gui/control_backends.h"
#include "kit/gui/controls.h"

namespace gui::detail {
namespace {

// Keeps its own QTabWidget pointer beside the base's QWidget pointer so that addPage can call tab
// methods; both turn null once the box is destroyed, and every method checks first.
class ToolkitTabBox : public ToolkitOps<TabBoxBackend> {
 public:
  explicit ToolkitTabBox(QTabWidget* box) : ToolkitOps(box), box_(box) {}
  // Returns 0 when the box is gone. Otherwise the new page gets its tab at the end, a tooltip only
  // for non-empty help text, and the identifier that add registers with the box as its parent.
  int addPage(int self, const std::string& title, const std::string& helpText) override {
    if (!box_) return 0;
    auto* page = new QWidget;
    // The blocker lasts until the return, so the current-tab change made by addTab is never
    // reported.
    QSignalBlocker block(box_);  // adding the first page is no user's choice
    const int index = box_->addTab(page, toQ(title));
    if (!helpText.empty()) box_->setTabToolTip(index, toQ(helpText));
    return add(Kind::TabPage, page, self);
  }

 private:
  QPointer<QTabWidget> box_;
};

class ToolkitToggle : public ToolkitOps<ToggleBackend> {
 public:
  explicit ToolkitToggle(QAbstractButton* b) : ToolkitOps(b), button_(b) {}
  // Signals are not blocked here, so the button's toggle handlers run for a change made by the
  // program.
  void setOn(bool on) override {
    if (button_) button_->setChecked(on);
  }
  int state() const override { return button_ && button_->isChecked() ? 1 : 0; }

 private:
  QPointer<QAbstractButton> button_;
};

class ToolkitCombo : public ToolkitOps<ListBackend> {
 public:
  explicit ToolkitCombo(QComboBox* box) : ToolkitOps(box), box_(box) {}
  // The index counts from 1 and is turned into a row from 0. An insert accepts 1 to n+1, so with 3
  // entries index 4 appends and index 5 does nothing; a delete accepts 1 to n. A select outside 1
  // to n clears the selection with -1, and an append needs no index.
  void change(int mode, int index, const std::string& text) override {
    if (!box_) return;
    const QString t = toQ(text);
    QSignalBlocker block(box_);
    const int n = box_->count();
    if (mode == kListAppend) box_->addItem(t);
    else if (mode == kListInsert && index >= 1 && index <= n + 1) box_->insertItem(index - 1, t);
    else if (mode == kListDelete && index >= 1 && index <= n) box_->removeItem(index - 1);
    else if (mode == kListSelect) box_->setCurrentIndex(index >= 1 && index <= n ? index - 1 : -1);
    else if (mode == kListClear) box_->clear();
  }
  // Counts from 0, as ListBackend asks, and gives -1 both for no selection and for a box that is
  // gone.
  int selection() const override { return box_ ? box_->currentIndex() : -1; }
  int count() const override { return box_ ? box_->count() : 0; }
  std::string entry(int at) const override { return box_ ? fromQ(box_->itemText(at)) : std::string(); }

 private:
  QPointer<QComboBox> box_;
};

class ToolkitList : public ToolkitOps<ListBackend> {
 public:
  explicit ToolkitList(QListWidget* list) : ToolkitOps(list), list_(list) {}
  void change(int mode, int index, const std::string& text) override {
    if (!list_) return;
    const QString t = toQ(text);
    QSignalBlocker block(list_);
    const int n = list_->count();
    if (mode == kListAppend) list_->addItem(t);
    else if (mode == kListInsert && index >= 1 && index <= n + 1) list_->insertItem(index - 1, t);
    else if (mode == kListDelete && index >= 1 && index <= n) delete list_->takeItem(index - 1);
    else if (mode == kListSelect) list_->setCurrentRow(index >= 1 && index <= n ? index - 1 : -1);
    else if (mode == kListClear) list_->clear();
  }
  int selection() const override { return list_ ? list_->currentRow() : -1; }
  int count() const override { return list_ ? list_->count() : 0; }
  // The caller keeps 0 <= at < count(), since item is only read within the list's rows.
  std::string entry(int at) const override { return list_ ? fromQ(list_->item(at)->text()) : std::string(); }

 private:
  QPointer<QListWidget> list_;
};

class ToolkitProgress : public ToolkitOps<ProgressBackend> {
 public:
  explicit ToolkitProgress(QProgressBar* bar) : ToolkitOps(bar), bar_(bar) {}
  // The value is held to the bar's own range, so with a range of 0 to 100 a value of 150 shows as
  // 100, as the plain backend does.
  void setValue(int value) override {
    if (bar_) bar_->setValue(std::clamp(value, bar_->minimum(), bar_->maximum()));
  }
  int value() const override { return bar_ ? bar_->value() : 0; }

 private:
  QPointer<QProgressBar> bar_;
};

}  // namespace

// Each factory wraps an existing widget; the backend watches it through QPointer and does not own
// it.
std::shared_ptr<Backend> makeToolkitTabBox(QTabWidget* box) { return std::make_shared<ToolkitTabBox>(box); }
std::shared_ptr<Backend> makeToolkitToggle(QAbstractButton* button) { return std::make_shared<ToolkitToggle>(button); }
std::shared_ptr<Backend> makeToolkitCombo(QComboBox* box) { return std::make_shared<ToolkitCombo>(box); }
std::shared_ptr<Backend> makeToolkitList(QListWidget* list) { return std::make_shared<ToolkitList>(list); }
std::shared_ptr<Backend> makeToolkitProgress(QProgressBar* bar) { return std::make_shared<ToolkitProgress>(bar); }

}  // namespace gui::detail
