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
#include "kit/gui/backend_ops.h"
#include "kit/gui/control_backends.h"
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

// Returns the widget registered under `id` cast to `T`, but only when the registry entry has the
// expected kind. An unknown id or an entry of another kind gives null, so the cast is never
// applied to the wrong widget.
template <class T>
T* widgetAs(int id, Kind kind) {
  Entry* e = detail::find(id);
  if (!e || e->kind != kind) return nullptr;
  return static_cast<T*>(e->widget.data());
}

// A plain button, toggle or label with its text as the toolkit's shows it.
int addPlainControl(Kind kind, int parent, int x, int y, int width, int height, const std::string& text,
                    int checked = 0) {
  // `addPlainIn` signals failure with id 0, and `p` is only written to after that check. `checked`
  // is only given a value by the toggle and radio callers; every other kind keeps 0.
  Plain* p = nullptr;
  const int id = detail::addPlainIn(kind, parent, x, y, width, height, &p);
  if (id == 0) return 0;
  p->text = text;
  p->checked = checked;
  return id;
}

// Gives widget `id` the backend made for it; returns `id`.
int withBackend(int id, std::shared_ptr<detail::Backend> backend) {
  // Returns `id` unchanged, so a creator can wrap the registration in one expression:
  // `withBackend(add(...), make...(...))`.
  detail::setBackend(id, std::move(backend));
  return id;
}

// Places the button and adds the tooltip (only for non-empty help) before registering it. A click
// then posts the plain callback and after it the select callback; `report` skips either one whose
// field is 0. The connection's context object is the button itself, so the lambda goes away with
// it.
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
  // Without an application no widget can exist, so 0 is returned; every creator in this file
  // starts with this check.
  if (!detail::haveApplication()) return 0;
  // A panel in a tab box is a page of the box, of the box's kind.
  if (auto* box = detail::backendOf<detail::TabBoxBackend>(parent)) return box->addPage(parent, title, helpText);
  // The tab-box test comes before the plain-widget test, so a page is always made by the box's own
  // backend, whichever kind that backend is.
  if (plainWidgets()) return addPlainControl(Kind::Panel, parent, x, y, width, height, title);
  Entry* p = detail::find(parent);
  // An empty title gives a bare framed panel, and any other title gives a group box that shows the
  // title.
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
  // Flags a panel that exactly covers its window's layout area. For example, with a window laid
  // out at 400x300, a panel at 0,0 of size 400x300 gets the property, while one at 1,0 or one 399
  // wide does not.
  if (p && p->kind == Kind::Window && x == 0 && y == 0 && p->widget &&
      detail::layoutSizeOf(p->widget) == QSize(width, height))
    panel->setProperty(detail::kBasePanelProperty, true);
  return detail::add(Kind::Panel, panel, parent);
}

int createTabBox(int parent, int x, int y, int width, int height) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    const int id = addPlainControl(Kind::TabBox, parent, x, y, width, height, {});
    return withBackend(id, detail::makePlainTabBox(detail::plainOf(id)));
  }
  auto* box = new detail::TabBox;
  detail::placeIn(parent, x, y, width, height, box);
  // The box is registered first so that the backend is attached to the id that the lambda below
  // captures.
  const int id = withBackend(detail::add(Kind::TabBox, box, parent), detail::makeToolkitTabBox(box));
  QObject::connect(box, &QTabWidget::currentChanged, box, [id, box](int index) {
    // Page changes made by the kit itself (`showPageQuietly`, `setPageEnabledQuietly`) set this
    // flag and are not reported.
    if (g_kitTurnsPage) return;
    Entry* e = detail::find(id);
    if (!e || e->callback == 0) return;
    ActionState s;
    s.widget = id;
    s.event = kEventPlain;
    // The action state carries the registry id of the page now in front, not its index, so the
    // program does not need to know the tab order.
    s.page = detail::idOf(box->widget(index));
    postCallbackWithState(e->callback, s);
  });
  return id;
}

// The kit brings a page forward (setWidgetStatus 2) without a callback.
namespace detail {
// The signal is delivered directly on the same thread, so the handler sees the flag during
// `setCurrentIndex` and returns at once. The flag is cleared again straight afterwards.
void showPageQuietly(QTabWidget* box, int index) {
  g_kitTurnsPage = true;
  box->setCurrentIndex(index);
  g_kitTurnsPage = false;
}

// Greys or enables a page without turning the box: Qt moves off a current
// page that is greyed, but the program greys the page it shows (no task
// open), so that page stays in front, greyed, and no callback is posted.
void setPageEnabledQuietly(QTabWidget* box, int index, bool enabled) {
  // The current index is captured before the change so that any move Qt makes can be undone. The
  // flag covers both Qt's move and the move back, so neither one reaches the callback.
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
  // Forces plain text, so a caption containing markup characters is shown as it is written rather
  // than being interpreted by Qt's rich-text detection.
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
  // In the plain variant the caption is stored the way the toolkit would display it, with the
  // mnemonic marker added by `withMnemonic` and converted back to the kit's text.
  if (plainWidgets())
    return addPlainControl(Kind::PushButton, parent, x, y, width, height,
                           detail::fromQ(detail::withMnemonic(text, accelerator)));
  auto* b = new QPushButton(detail::withMnemonic(text, accelerator));
  // Turns off auto-default, so that focusing this button inside a dialog does not make Return
  // press it.
  b->setAutoDefault(false);
  return addButton(Kind::PushButton, b, parent, x, y, width, height, helpText);
}

int createToggleButton(int parent, int x, int y, int width, int height, const std::string& text, int state,
                       const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    const int id = addPlainControl(Kind::ToggleButton, parent, x, y, width, height,
                                   detail::fromQ(detail::withMnemonic(text, 0)), state == 1 ? 1 : 0);
    return withBackend(id, detail::makePlainToggle(detail::plainOf(id), id, false));
  }
  auto* b = new QCheckBox(detail::withMnemonic(text, 0));
  b->setChecked(state == 1);
  return withBackend(addButton(Kind::ToggleButton, b, parent, x, y, width, height, helpText),
                     detail::makeToolkitToggle(b));
}

int createRadioButton(int parent, int x, int y, int width, int height, const std::string& text, int state,
                      const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    const int id = addPlainControl(Kind::RadioButton, parent, x, y, width, height,
                                   detail::fromQ(detail::withMnemonic(text, 0)), state == 1 ? 1 : 0);
    // The last flag passed to `makePlainToggle` is the only difference from the toggle button:
    // true here, false for toggles.
    return withBackend(id, detail::makePlainToggle(detail::plainOf(id), id, true));
  }
  auto* b = new QRadioButton(detail::withMnemonic(text, 0));
  b->setChecked(state == 1);
  return withBackend(addButton(Kind::RadioButton, b, parent, x, y, width, height, helpText),
                     detail::makeToolkitToggle(b));
}

int createIcon(int parent, int x, int y, int width, int height, const std::string& iconName,
               const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  // The plain variant is a text-less push button. Like the toolkit variant it is registered as
  // `PushButton`, so the push-button calls and events apply to it.
  if (plainWidgets()) return addPlainControl(Kind::PushButton, parent, x, y, width, height, {});
  auto* b = new QToolButton;
  b->setAutoRaise(true);
  b->setIcon(detail::kitIcon(iconName));
  // The icon is drawn 6 pixels smaller than the button, with a floor of 8. A 24x24 button shows an
  // 18x18 icon, and a 10x10 button shows 8x8.
  b->setIconSize(QSize(std::max(8, width - 6), std::max(8, height - 6)));
  return addButton(Kind::PushButton, b, parent, x, y, width, height, helpText);
}

int createIconLabel(int parent, int x, int y, int width, int height, const std::string& iconName) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) return addPlainControl(Kind::Label, parent, x, y, width, height, {});
  auto* label = new QLabel;
  // The pixmap is 2 pixels smaller than the label, with a floor of 1. A 32x32 label shows a 30x30
  // picture.
  label->setPixmap(detail::kitIcon(iconName).pixmap(std::max(1, width - 2), std::max(1, height - 2)));
  label->setAlignment(Qt::AlignCenter);
  detail::placeIn(parent, x, y, width, height, label);
  return detail::add(Kind::Label, label, parent);
}

void setToggleSwitch(int widget, int state) {
  // Does nothing for an id without a toggle backend. Any state other than 1 switches the toggle
  // off.
  if (auto* b = detail::backendOf<detail::ToggleBackend>(widget)) b->setOn(state == 1);
}

int enqToggleSwitch(int widget) {
  auto* b = detail::backendOf<detail::ToggleBackend>(widget);
  return b ? b->state() : 0;
}

namespace {
// A choice list that the mouse wheel turns only while it has the focus: a
// wheel turned over a list the user is not working in scrolls the window's
// contents instead of choosing another entry.
template <class Box>
class GuardedCombo : public Box {
 public:
  // With strong focus the wheel never gives the box the focus, so `hasFocus` stays false until the
  // user clicks or tabs into it.
  GuardedCombo() { this->setFocusPolicy(Qt::StrongFocus); }

 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (!this->hasFocus()) {
      // An ignored wheel event is passed on to the parent widget, which is what lets a surrounding
      // scroll area scroll.
      event->ignore();  // on to the widgets it lies in
      return;
    }
    Box::wheelEvent(event);
  }
};
}  // namespace

int createComboBox(int parent, int x, int y, int width, int height, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    const int id = addPlainControl(Kind::ComboBox, parent, x, y, width, height, {});
    return withBackend(id, detail::makePlainList(detail::plainOf(id), true));
  }
  auto* box = new GuardedCombo<QComboBox>;
  // Shows one entry per 18 pixels of the given height, and at least 3. A height of 200 shows 11
  // entries, and a height of 40 shows 3.
  box->setMaxVisibleItems(std::max(3, height / 18));
  // The closed box is placed at its natural height, or at the given height when that is smaller.
  // Given 200 with a size hint of 24, the box is 24 pixels high.
  const int closed = std::min(height, box->sizeHint().height());
  detail::placeIn(parent, x, y, width, closed, box);
  if (!helpText.empty()) box->setToolTip(detail::toQ(helpText));
  const int id = withBackend(detail::add(Kind::ComboBox, box, parent), detail::makeToolkitCombo(box));
  // `activated` fires only for a choice made by the user, so entries selected through
  // `setListEntry` post no callback.
  QObject::connect(box, &QComboBox::activated, box, [id] { detail::report(id, &Entry::callback, kEventPlain); });
  detail::reportSelectOnFocus(box, id);
  return id;
}

int createFontComboBox(int parent, int x, int y, int width, int height, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    const int id = addPlainControl(Kind::ComboBox, parent, x, y, width, height, {});
    return withBackend(id, detail::makePlainList(detail::plainOf(id), true));
  }
  auto* box = new GuardedCombo<QFontComboBox>;
  // Keeps the font list choose-only, so `activated` only ever reports an installed family.
  box->setEditable(false);
  box->setMaxVisibleItems(std::max(3, height / 18));
  const int closed = std::min(height, box->sizeHint().height());
  detail::placeIn(parent, x, y, width, closed, box);
  if (!helpText.empty()) box->setToolTip(detail::toQ(helpText));
  const int id = withBackend(detail::add(Kind::ComboBox, box, parent), detail::makeToolkitCombo(box));
  QObject::connect(box, &QComboBox::activated, box, [id] { detail::report(id, &Entry::callback, kEventPlain); });
  detail::reportSelectOnFocus(box, id);
  return id;
}

int createListBox(int parent, int x, int y, int width, int height, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    const int id = addPlainControl(Kind::ListBox, parent, x, y, width, height, {});
    return withBackend(id, detail::makePlainList(detail::plainOf(id), false));
  }
  auto* list = new QListWidget;
  detail::placeIn(parent, x, y, width, height, list);
  if (!helpText.empty()) list->setToolTip(detail::toQ(helpText));
  const int id = withBackend(detail::add(Kind::ListBox, list, parent), detail::makeToolkitList(list));
  // Both a single click and activation (a double click or Return) post the plain callback.
  QObject::connect(list, &QListWidget::itemClicked, list, [id] { detail::report(id, &Entry::callback, kEventPlain); });
  QObject::connect(list, &QListWidget::itemActivated, list,
                   [id] { detail::report(id, &Entry::callback, kEventPlain); });
  detail::reportSelectOnFocus(list, id);
  return id;
}

void setListEntry(int widget, int mode, int index, const std::string& text) {
  if (auto* b = detail::backendOf<detail::ListBackend>(widget)) b->change(mode, index, text);
}

int enqListSelection(int widget) {
  auto* b = detail::backendOf<detail::ListBackend>(widget);
  // The backend counts from 0, while the public numbering counts from 1 and uses 0 for no
  // selection.
  return b ? b->selection() + 1 : 0;
}

int enqListCount(int widget) {
  auto* b = detail::backendOf<detail::ListBackend>(widget);
  return b ? b->count() : 0;
}

std::string enqListEntry(int widget, int index) {
  auto* b = detail::backendOf<detail::ListBackend>(widget);
  // Only indexes 1 through `count()` are accepted, and anything else gives an empty string. Index
  // 3 reads backend entry 2.
  if (!b || index < 1 || index > b->count()) return {};
  return b->entry(index - 1);
}

int createProgressBar(int parent, int x, int y, int width, int height, int minimum, int maximum) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    Plain* p = nullptr;
    const int id = detail::addPlainIn(Kind::ProgressBar, parent, x, y, width, height, &p);
    if (id == 0) return 0;
    p->minimum = minimum;
    // A maximum below the minimum is raised to it. Minimum 10 and maximum 5 give the range 10..10,
    // and the bar starts at the minimum.
    p->maximum = std::max(minimum, maximum);
    p->progress = minimum;
    return withBackend(id, detail::makePlainProgress(p));
  }
  auto* bar = new QProgressBar;
  // A bar taller than it is wide stands upright, with its percentage text hidden.
  if (height > width) {  // a bar standing upright fills upwards
    bar->setOrientation(Qt::Vertical);
    bar->setTextVisible(false);
  }
  bar->setRange(minimum, std::max(minimum, maximum));
  bar->setValue(minimum);
  detail::placeIn(parent, x, y, width, height, bar);
  return withBackend(detail::add(Kind::ProgressBar, bar, parent), detail::makeToolkitProgress(bar));
}

void setProgressValue(int widget, int value) {
  if (auto* b = detail::backendOf<detail::ProgressBackend>(widget)) b->setValue(value);
}

int enqProgressValue(int widget) {
  auto* b = detail::backendOf<detail::ProgressBackend>(widget);
  return b ? b->value() : 0;
}

void setFontAttribs(int widget, bool emphasised) {
  // Every widget kind with any backend accepts this; unknown ids are ignored.
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setEmphasised(emphasised);
}

namespace detail {
// Starts from the widget's current font. An empty family or a size of 0 or less leaves that part
// unchanged.
void setToolkitFont(int self, const std::string& family, int pointSize, bool everyWidget) {
  QWidget* w = widgetOf(self);
  if (!w) return;
  QFont f = w->font();
  if (!family.empty()) f.setFamily(toQ(family));
  if (pointSize > 0) f.setPointSize(pointSize);
  // A widget inside another takes the font of the one it is in: once a
  // window has it, everything in the window that sets no other family or
  // size of its own shows it already and is left alone (setting it again
  // would resolve the font anew for every child, once per widget).
  if (everyWidget && !w->isWindow() && f == w->font()) return;
  // Setting a font resolves it again for every child: a widget that has
  // this very font set already is left alone.
  if (w->testAttribute(Qt::WA_SetFont) && f == w->font() && f.resolveMask() == w->font().resolveMask()) return;
  w->setFont(f);
}
}  // namespace detail

void setWidgetFont(int widget, const std::string& family, int pointSize) {
  // `everyWidget` is false here, so the font is set even when the widget already inherits an
  // identical one.
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setFont(widget, family, pointSize, false);
}

void setFontOfEveryWidget(const std::string& family, int pointSize) {
  const int highest = enqHighestWidgetId();
  // Ids run from 1 to the highest; gaps left by deleted widgets have no backend and are skipped.
  for (int id = 1; id <= highest; ++id)
    if (auto* b = detail::backendOf<detail::Backend>(id)) b->setFont(id, family, pointSize, true);
  // The windows' contents grow with the font (kit/gui/zoom.h); the status
  // bar's parts make room for their texts.
  if (pointSize > 0 && detail::setZoomForPointSize(pointSize)) detail::applyZoom();
  // Runs after the fonts and the zoom, so the status-bar parts are measured with the final text
  // widths.
  detail::fitStatusBars();
  // The tab boxes are remeasured last, once fonts and sizes are final.
  for (int id = 1; id <= highest; ++id)
    if (auto* box = dynamic_cast<detail::TabBox*>(detail::widgetOf(id))) box->remeasureTabs();
}

void setActiveWidget(int widget) {
  // Does nothing for an id without a backend.
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->takeFocus();
}

void setHelpText(int widget, const std::string& helpText) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setHelpText(helpText);
}

void setTextColour(int widget, int rgb) {
  if (auto* b = detail::backendOf<detail::Backend>(widget)) b->setTextColour(rgb);
}

}  // namespace gui
