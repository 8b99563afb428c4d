// The plain backends of tab boxes, toggles, choice lists and progress bars
// (control_backends.h): they keep and give back what the toolkit's widgets
// of their kinds keep, in the widget's plain record.
#include <algorithm>
#include <vector>

#include "kit/gui/backend_ops.h"
#include "kit/gui/control_backends.h"
#include "kit/gui/controls.h"
#include "kit/gui/registry.h"

namespace gui::detail {
namespace {

// The plain radio buttons of one parent, `id` among them.
std::vector<Plain*> radiosBeside(int id) {
  std::vector<Plain*> radios;
  Entry* e = find(id);
  if (!e) return radios;
  for (int other = e->parent + 1; other <= count(); ++other) {
    Entry* o = find(other);
    if (o && o->kind == Kind::RadioButton && o->parent == e->parent && o->plain) radios.push_back(o->plain.get());
  }
  return radios;
}

// Radio buttons of one parent as the toolkit's: switching one on switches
// off one that was on; the only one on cannot be switched off by itself.
void setPlainRadio(int id, Plain& radio, bool on) {
  if ((radio.checked == 1) == on) return;
  const std::vector<Plain*> radios = radiosBeside(id);
  if (!on) {
    const bool anotherOn =
        std::any_of(radios.begin(), radios.end(), [&](const Plain* r) { return r != &radio && r->checked == 1; });
    if (radios.size() > 1 && !anotherOn) return;
    radio.checked = 0;
    return;
  }
  radio.checked = 1;
  for (Plain* r : radios)
    if (r != &radio && r->checked == 1) {
      r->checked = 0;
      break;
    }
}

// A plain tab box keeps its pages' identifiers and the one in front.
class PlainTabBox : public PlainOps<TabBoxBackend> {
 public:
  explicit PlainTabBox(Plain* plain) : PlainOps(plain, Kind::TabBox) {}
  int addPage(int self, const std::string& title, const std::string&) override {
    Plain* page = nullptr;
    const int id = addPlain(Kind::TabPage, self, &page);
    if (id == 0) return 0;
    page->text = title;
    plain_->pages.push_back(id);
    if (plain_->current < 0) plain_->current = 0;  // the first page comes to the front
    return id;
  }
};

class PlainToggle : public PlainOps<ToggleBackend> {
 public:
  PlainToggle(Plain* plain, int id, bool radio)
      : PlainOps(plain, radio ? Kind::RadioButton : Kind::ToggleButton), id_(id), radio_(radio) {}
  void setOn(bool on) override {
    if (radio_) setPlainRadio(id_, *plain_, on);
    else plain_->checked = on ? 1 : 0;
  }
  int state() const override { return plain_->checked; }

 private:
  int id_;
  bool radio_;
};

// A plain box's selection moves as the toolkit's list and combo boxes move
// theirs when an entry goes in or out.
class PlainList : public PlainOps<ListBackend> {
 public:
  PlainList(Plain* plain, bool combo)
      : PlainOps(plain, combo ? Kind::ComboBox : Kind::ListBox), p_(plain), combo_(combo) {}
  void change(int mode, int index, const std::string& text) override {
    const int n = static_cast<int>(p_->items.size());
    if (mode == kListAppend) insert(n, text);
    else if (mode == kListInsert && index >= 1 && index <= n + 1) insert(index - 1, text);
    else if (mode == kListDelete && index >= 1 && index <= n) remove(index - 1);
    else if (mode == kListSelect) p_->current = index >= 1 && index <= n ? index - 1 : -1;
    else if (mode == kListClear) {
      p_->items.clear();
      p_->current = -1;
    }
  }
  int selection() const override { return p_->current; }
  int count() const override { return static_cast<int>(p_->items.size()); }
  std::string entry(int at) const override { return p_->items[static_cast<size_t>(at)]; }

 private:
  void insert(int at, const std::string& text) {
    const bool wasEmpty = p_->items.empty();
    p_->items.insert(p_->items.begin() + at, text);
    if (p_->current >= at) ++p_->current;
    if (combo_ && wasEmpty && p_->current < 0) p_->current = 0;
  }
  void remove(int at) {
    p_->items.erase(p_->items.begin() + at);
    const int n = static_cast<int>(p_->items.size());
    if (n == 0) {
      p_->current = -1;
    } else if (p_->current > at) {
      --p_->current;
    } else if (p_->current == at) {
      if (combo_) p_->current = std::min(n - 1, at);
      else p_->current = at > 0 ? at - 1 : 0;
    }
  }
  Plain* p_;
  bool combo_;
};

class PlainProgress : public PlainOps<ProgressBackend> {
 public:
  explicit PlainProgress(Plain* plain) : PlainOps(plain, Kind::ProgressBar), p_(plain) {}
  void setValue(int value) override { p_->progress = std::clamp(value, p_->minimum, p_->maximum); }
  int value() const override { return p_->progress; }

 private:
  Plain* p_;
};

}  // namespace

std::shared_ptr<Backend> makePlainTabBox(Plain* plain) { return std::make_shared<PlainTabBox>(plain); }
std::shared_ptr<Backend> makePlainToggle(Plain* plain, int id, bool radio) {
  return std::make_shared<PlainToggle>(plain, id, radio);
}
std::shared_ptr<Backend> makePlainList(Plain* plain, bool combo) { return std::make_shared<PlainList>(plain, combo); }
std::shared_ptr<Backend> makePlainProgress(Plain* plain) { return std::make_shared<PlainProgress>(plain); }

}  // namespace gui::detail
