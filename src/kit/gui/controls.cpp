// Panels, tab boxes, labels, buttons, lists and progress bars (controls.h).
#include "kit/gui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QWheelEvent>
#include <QFontComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "kit/gui/actions.h"
#include "kit/gui/control_events.h"
#include "kit/gui/icons.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/window_widgets.h"
#include "kit/gui/zoom.h"

#include <algorithm>
#include <vector>

namespace gui {
namespace {
using detail::Entry;
using detail::Kind;
using detail::Plain;

// Set while the kit itself changes a tab box's page: no callback then.
bool g_kitTurnsPage = false;

template <class T>
T* widgetAs(int id, Kind kind) {
  Entry* e = detail::find(id);
  if (!e || e->kind != kind) return nullptr;
  return static_cast<T*>(e->widget.data());
}

// A plain button, toggle or label with its text as the toolkit's shows it.
int addPlainControl(Kind kind, int parent, int x, int y, int width, int height, const std::string& text,
                    int checked = 0) {
  Plain* p = nullptr;
  const int id = detail::addPlainIn(kind, parent, x, y, width, height, &p);
  if (id == 0) return 0;
  p->text = text;
  p->checked = checked;
  return id;
}

// The plain radio buttons of one parent, `id` among them.
std::vector<Plain*> radiosBeside(int id) {
  std::vector<Plain*> radios;
  Entry* e = detail::find(id);
  if (!e) return radios;
  for (int other = e->parent + 1; other <= detail::count(); ++other) {
    Entry* o = detail::find(other);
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

// Moves a plain box's selection as the toolkit's list and combo boxes move
// theirs when an entry goes in or out.
void insertPlainItem(Plain& p, Kind kind, int at, const std::string& text) {
  const bool wasEmpty = p.items.empty();
  p.items.insert(p.items.begin() + at, text);
  if (p.current >= at) ++p.current;
  if (kind == Kind::ComboBox && wasEmpty && p.current < 0) p.current = 0;
}

void removePlainItem(Plain& p, Kind kind, int at) {
  p.items.erase(p.items.begin() + at);
  const int n = static_cast<int>(p.items.size());
  if (n == 0) {
    p.current = -1;
  } else if (p.current > at) {
    --p.current;
  } else if (p.current == at) {
    if (kind == Kind::ComboBox) p.current = std::min(n - 1, at);
    else p.current = at > 0 ? at - 1 : 0;
  }
}

void setPlainListEntry(Plain& p, Kind kind, int mode, int index, const std::string& text) {
  const int n = static_cast<int>(p.items.size());
  if (mode == kListAppend) insertPlainItem(p, kind, n, text);
  else if (mode == kListInsert && index >= 1 && index <= n + 1) insertPlainItem(p, kind, index - 1, text);
  else if (mode == kListDelete && index >= 1 && index <= n) removePlainItem(p, kind, index - 1);
  else if (mode == kListSelect) p.current = index >= 1 && index <= n ? index - 1 : -1;
  else if (mode == kListClear) {
    p.items.clear();
    p.current = -1;
  }
}

int addButton(Kind kind, QAbstractButton* b, int parent, int x, int y, int w, int h, const std::string& help) {
  detail::placeIn(parent, x, y, w, h, b);
  if (!help.empty()) b->setToolTip(detail::toQ(help));
  const int id = detail::add(kind, b, parent);
  QObject::connect(b, &QAbstractButton::clicked, b, [id] {
    detail::report(id, &Entry::callback, kEventPlain);
    detail::report(id, &Entry::selectCallback, kEventSelect);
  });
  return id;
}
}  // namespace

int createPanel(int parent, int x, int y, int width, int height, const std::string& title,
                const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  Entry* p = detail::find(parent);
  if (plainWidgets()) {
    if (p && p->kind == Kind::TabBox && p->plain) {
      Plain* page = nullptr;
      const int id = detail::addPlain(Kind::TabPage, parent, &page);
      if (id == 0) return 0;
      page->text = title;
      Plain* box = detail::plainOf(parent);
      box->pages.push_back(id);
      if (box->current < 0) box->current = 0;
      return id;
    }
    return addPlainControl(Kind::Panel, parent, x, y, width, height, title);
  }
  if (p && p->kind == Kind::TabBox) {
    auto* box = static_cast<QTabWidget*>(p->widget.data());
    auto* page = new QWidget;
    QSignalBlocker block(box);  // adding the first page is no user's choice
    const int index = box->addTab(page, detail::toQ(title));
    if (!helpText.empty()) box->setTabToolTip(index, detail::toQ(helpText));
    return detail::add(Kind::TabPage, page, parent);
  }
  QWidget* panel;
  if (title.empty()) {
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    panel = frame;
  } else {
    panel = new QGroupBox(detail::toQ(title));
  }
  detail::placeIn(parent, x, y, width, height, panel);
  if (!helpText.empty()) panel->setToolTip(detail::toQ(helpText));
  if (p && p->kind == Kind::Window && x == 0 && y == 0 && p->widget &&
      detail::layoutSizeOf(p->widget) == QSize(width, height))
    panel->setProperty(detail::kBasePanelProperty, true);
  return detail::add(Kind::Panel, panel, parent);
}

int createTabBox(int parent, int x, int y, int width, int height) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::TabBox, parent, x, y, width, height, {});
  auto* box = new detail::TabBox;
  detail::placeIn(parent, x, y, width, height, box);
  const int id = detail::add(Kind::TabBox, box, parent);
  QObject::connect(box, &QTabWidget::currentChanged, box, [id, box](int index) {
    if (g_kitTurnsPage) return;
    Entry* e = detail::find(id);
    if (!e || e->callback == 0) return;
    ActionState s;
    s.widget = id;
    s.event = kEventPlain;
    s.page = detail::idOf(box->widget(index));
    postCallbackWithState(e->callback, s);
  });
  return id;
}

// The kit brings a page forward (setWidgetStatus 2) without a callback.
namespace detail {
void showPageQuietly(QTabWidget* box, int index) {
  g_kitTurnsPage = true;
  box->setCurrentIndex(index);
  g_kitTurnsPage = false;
}

// Greys or enables a page without turning the box: Qt moves off a current
// page that is greyed, but the program greys the page it shows (no task
// open), so that page stays in front, greyed, and no callback is posted.
void setPageEnabledQuietly(QTabWidget* box, int index, bool enabled) {
  const int current = box->currentIndex();
  g_kitTurnsPage = true;
  box->setTabEnabled(index, enabled);
  if (box->currentIndex() != current) box->setCurrentIndex(current);
  g_kitTurnsPage = false;
}
}  // namespace detail

int createLabel(int parent, int x, int y, int width, int height, const std::string& text, bool emphasised) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::Label, parent, x, y, width, height, text);
  auto* label = new QLabel(detail::toQ(text));
  label->setTextFormat(Qt::PlainText);
  if (emphasised) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
  }
  detail::placeIn(parent, x, y, width, height, label);
  return detail::add(Kind::Label, label, parent);
}

int createPushButton(int parent, int x, int y, int width, int height, const std::string& text, int accelerator,
                     const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets())
    return addPlainControl(Kind::PushButton, parent, x, y, width, height,
                           detail::fromQ(detail::withMnemonic(text, accelerator)));
  auto* b = new QPushButton(detail::withMnemonic(text, accelerator));
  b->setAutoDefault(false);
  return addButton(Kind::PushButton, b, parent, x, y, width, height, helpText);
}

int createToggleButton(int parent, int x, int y, int width, int height, const std::string& text, int state,
                       const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets())
    return addPlainControl(Kind::ToggleButton, parent, x, y, width, height,
                           detail::fromQ(detail::withMnemonic(text, 0)), state == 1 ? 1 : 0);
  auto* b = new QCheckBox(detail::withMnemonic(text, 0));
  b->setChecked(state == 1);
  return addButton(Kind::ToggleButton, b, parent, x, y, width, height, helpText);
}

int createRadioButton(int parent, int x, int y, int width, int height, const std::string& text, int state,
                      const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    return addPlainControl(Kind::RadioButton, parent, x, y, width, height,
                           detail::fromQ(detail::withMnemonic(text, 0)), state == 1 ? 1 : 0);
  }
  auto* b = new QRadioButton(detail::withMnemonic(text, 0));
  b->setChecked(state == 1);
  return addButton(Kind::RadioButton, b, parent, x, y, width, height, helpText);
}

int createIcon(int parent, int x, int y, int width, int height, const std::string& iconName,
               const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::PushButton, parent, x, y, width, height, {});
  auto* b = new QToolButton;
  b->setAutoRaise(true);
  b->setIcon(detail::kitIcon(iconName));
  b->setIconSize(QSize(std::max(8, width - 6), std::max(8, height - 6)));
  return addButton(Kind::PushButton, b, parent, x, y, width, height, helpText);
}

int createIconLabel(int parent, int x, int y, int width, int height, const std::string& iconName) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::Label, parent, x, y, width, height, {});
  auto* label = new QLabel;
  label->setPixmap(detail::kitIcon(iconName).pixmap(std::max(1, width - 2), std::max(1, height - 2)));
  label->setAlignment(Qt::AlignCenter);
  detail::placeIn(parent, x, y, width, height, label);
  return detail::add(Kind::Label, label, parent);
}

void setToggleSwitch(int widget, int state) {
  Entry* e = detail::find(widget);
  if (!e || (e->kind != Kind::ToggleButton && e->kind != Kind::RadioButton)) return;
  if (Plain* p = e->plain.get()) {
    if (e->kind == Kind::RadioButton) setPlainRadio(widget, *p, state == 1);
    else p->checked = state == 1 ? 1 : 0;
    return;
  }
  static_cast<QAbstractButton*>(e->widget.data())->setChecked(state == 1);
}

int enqToggleSwitch(int widget) {
  Entry* e = detail::find(widget);
  if (!e || (e->kind != Kind::ToggleButton && e->kind != Kind::RadioButton)) return 0;
  if (const Plain* p = e->plain.get()) return p->checked;
  return static_cast<QAbstractButton*>(e->widget.data())->isChecked() ? 1 : 0;
}

namespace {
// A choice list that the mouse wheel turns only while it has the focus: a
// wheel turned over a list the user is not working in scrolls the window's
// contents instead of choosing another entry.
template <class Box>
class GuardedCombo : public Box {
 public:
  GuardedCombo() { this->setFocusPolicy(Qt::StrongFocus); }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!this->hasFocus()) {
      event->ignore();  // on to the widgets it lies in
      return;
    }
    Box::wheelEvent(event);
  }
};
}  // namespace

int createComboBox(int parent, int x, int y, int width, int height, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::ComboBox, parent, x, y, width, height, {});
  auto* box = new GuardedCombo<QComboBox>;
  box->setMaxVisibleItems(std::max(3, height / 18));
  const int closed = std::min(height, box->sizeHint().height());
  detail::placeIn(parent, x, y, width, closed, box);
  if (!helpText.empty()) box->setToolTip(detail::toQ(helpText));
  const int id = detail::add(Kind::ComboBox, box, parent);
  QObject::connect(box, &QComboBox::activated, box, [id] { detail::report(id, &Entry::callback, kEventPlain); });
  detail::reportSelectOnFocus(box, id);
  return id;
}

int createFontComboBox(int parent, int x, int y, int width, int height, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::ComboBox, parent, x, y, width, height, {});
  auto* box = new GuardedCombo<QFontComboBox>;
  box->setEditable(false);
  box->setMaxVisibleItems(std::max(3, height / 18));
  const int closed = std::min(height, box->sizeHint().height());
  detail::placeIn(parent, x, y, width, closed, box);
  if (!helpText.empty()) box->setToolTip(detail::toQ(helpText));
  const int id = detail::add(Kind::ComboBox, box, parent);
  QObject::connect(box, &QComboBox::activated, box, [id] { detail::report(id, &Entry::callback, kEventPlain); });
  detail::reportSelectOnFocus(box, id);
  return id;
}

int createListBox(int parent, int x, int y, int width, int height, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::ListBox, parent, x, y, width, height, {});
  auto* list = new QListWidget;
  detail::placeIn(parent, x, y, width, height, list);
  if (!helpText.empty()) list->setToolTip(detail::toQ(helpText));
  const int id = detail::add(Kind::ListBox, list, parent);
  QObject::connect(list, &QListWidget::itemClicked, list, [id] { detail::report(id, &Entry::callback, kEventPlain); });
  QObject::connect(list, &QListWidget::itemActivated, list,
                   [id] { detail::report(id, &Entry::callback, kEventPlain); });
  detail::reportSelectOnFocus(list, id);
  return id;
}

void setListEntry(int widget, int mode, int index, const std::string& text) {
  Entry* e = detail::find(widget);
  if (!e) return;
  if (Plain* p = e->plain.get()) {
    if (e->kind == Kind::ComboBox || e->kind == Kind::ListBox) setPlainListEntry(*p, e->kind, mode, index, text);
    return;
  }
  const QString t = detail::toQ(text);
  if (e->kind == Kind::ComboBox) {
    auto* box = static_cast<QComboBox*>(e->widget.data());
    QSignalBlocker block(box);
    const int n = box->count();
    if (mode == kListAppend) box->addItem(t);
    else if (mode == kListInsert && index >= 1 && index <= n + 1) box->insertItem(index - 1, t);
    else if (mode == kListDelete && index >= 1 && index <= n) box->removeItem(index - 1);
    else if (mode == kListSelect) box->setCurrentIndex(index >= 1 && index <= n ? index - 1 : -1);
    else if (mode == kListClear) box->clear();
  } else if (e->kind == Kind::ListBox) {
    auto* list = static_cast<QListWidget*>(e->widget.data());
    QSignalBlocker block(list);
    const int n = list->count();
    if (mode == kListAppend) list->addItem(t);
    else if (mode == kListInsert && index >= 1 && index <= n + 1) list->insertItem(index - 1, t);
    else if (mode == kListDelete && index >= 1 && index <= n) delete list->takeItem(index - 1);
    else if (mode == kListSelect) list->setCurrentRow(index >= 1 && index <= n ? index - 1 : -1);
    else if (mode == kListClear) list->clear();
  }
}

int enqListSelection(int widget) {
  Entry* e = detail::find(widget);
  if (!e) return 0;
  if (const Plain* p = e->plain.get())
    return e->kind == Kind::ComboBox || e->kind == Kind::ListBox ? p->current + 1 : 0;
  if (e->kind == Kind::ComboBox) return static_cast<QComboBox*>(e->widget.data())->currentIndex() + 1;
  if (e->kind == Kind::ListBox) return static_cast<QListWidget*>(e->widget.data())->currentRow() + 1;
  return 0;
}

int enqListCount(int widget) {
  Entry* e = detail::find(widget);
  if (!e) return 0;
  if (const Plain* p = e->plain.get())
    return e->kind == Kind::ComboBox || e->kind == Kind::ListBox ? static_cast<int>(p->items.size()) : 0;
  if (e->kind == Kind::ComboBox) return static_cast<QComboBox*>(e->widget.data())->count();
  if (e->kind == Kind::ListBox) return static_cast<QListWidget*>(e->widget.data())->count();
  return 0;
}

std::string enqListEntry(int widget, int index) {
  Entry* e = detail::find(widget);
  if (!e || index < 1 || index > enqListCount(widget)) return {};
  if (const Plain* p = e->plain.get()) return p->items[static_cast<size_t>(index - 1)];
  if (e->kind == Kind::ComboBox) return detail::fromQ(static_cast<QComboBox*>(e->widget.data())->itemText(index - 1));
  return detail::fromQ(static_cast<QListWidget*>(e->widget.data())->item(index - 1)->text());
}

int createProgressBar(int parent, int x, int y, int width, int height, int minimum, int maximum) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    Plain* p = nullptr;
    const int id = detail::addPlainIn(Kind::ProgressBar, parent, x, y, width, height, &p);
    if (id == 0) return 0;
    p->minimum = minimum;
    p->maximum = std::max(minimum, maximum);
    p->progress = minimum;
    return id;
  }
  auto* bar = new QProgressBar;
  if (height > width) {  // a bar standing upright fills upwards
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
  }
  bar->setRange(minimum, std::max(minimum, maximum));
  bar->setValue(minimum);
  detail::placeIn(parent, x, y, width, height, bar);
  return detail::add(Kind::ProgressBar, bar, parent);
}

void setProgressValue(int widget, int value) {
  if (Entry* e = detail::find(widget); e && e->kind == Kind::ProgressBar && e->plain) {
    e->plain->progress = std::clamp(value, e->plain->minimum, e->plain->maximum);
    return;
  }
  if (auto* bar = widgetAs<QProgressBar>(widget, Kind::ProgressBar))
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

int enqProgressValue(int widget) {
  if (Entry* e = detail::find(widget); e && e->kind == Kind::ProgressBar && e->plain) return e->plain->progress;
  auto* bar = widgetAs<QProgressBar>(widget, Kind::ProgressBar);
  return bar ? bar->value() : 0;
}

void setFontAttribs(int widget, bool emphasised) {
  QWidget* w = detail::widgetOf(widget);
  if (!w) return;
  QFont f = w->font();
  f.setBold(emphasised);
  w->setFont(f);
}

void setWidgetFont(int widget, const std::string& family, int pointSize) {
  QWidget* w = detail::widgetOf(widget);
  if (!w) return;
  QFont f = w->font();
  if (!family.empty()) f.setFamily(detail::toQ(family));
  if (pointSize > 0) f.setPointSize(pointSize);
  // Setting a font resolves it again for every child: a widget that has
  // this very font set already is left alone.
  if (w->testAttribute(Qt::WA_SetFont) && f == w->font() && f.resolveMask() == w->font().resolveMask()) return;
  w->setFont(f);
}

void setFontOfEveryWidget(const std::string& family, int pointSize) {
  const int highest = enqHighestWidgetId();
  for (int id = 1; id <= highest; ++id) {
    QWidget* w = detail::widgetOf(id);
    if (!w) continue;
    QFont f = w->font();
    if (!family.empty()) f.setFamily(detail::toQ(family));
    if (pointSize > 0) f.setPointSize(pointSize);
    // A widget inside another takes the font of the one it is in: once a
    // window has it, everything in the window that sets no other family or
    // size of its own shows it already and is left alone (setting it again
    // would resolve the font anew for every child, once per widget).
    if (!w->isWindow() && f == w->font()) continue;
    if (w->testAttribute(Qt::WA_SetFont) && f == w->font() && f.resolveMask() == w->font().resolveMask()) continue;
    w->setFont(f);
  }
  // The windows' contents grow with the font (kit/gui/zoom.h); the status
  // bar's parts make room for their texts.
  if (pointSize > 0 && detail::setZoomForPointSize(pointSize)) detail::applyZoom();
  detail::fitStatusBars();
  for (int id = 1; id <= highest; ++id)
    if (auto* box = dynamic_cast<detail::TabBox*>(detail::widgetOf(id))) box->remeasureTabs();
}

void setActiveWidget(int widget) {
  if (QWidget* w = detail::widgetOf(widget)) w->setFocus(Qt::OtherFocusReason);
}

void setHelpText(int widget, const std::string& helpText) {
  Entry* e = detail::find(widget);
  if (!e) return;
  if (e->action) e->action->setToolTip(detail::toQ(helpText));
  else if (e->widget) e->widget->setToolTip(detail::toQ(helpText));
}

void setTextColour(int widget, int rgb) {
  QWidget* w = detail::widgetOf(widget);
  if (!w) return;
  QPalette p = w->palette();
  const QColor colour((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::Text, colour);
  w->setPalette(p);
}

}  // namespace gui
