// Text and value entries (kit/gui/entries.h).
#include "kit/gui/entries.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "kit/gui/actions.h"
#include "kit/gui/backend_ops.h"
#include "kit/gui/control_events.h"
#include "kit/gui/entry_backends.h"
#include "kit/gui/registry.h"
#include "kit/gui/widgets.h"
#include "kit/gui/rich_text_entry.h"

namespace gui {
namespace {
using detail::Entry;
using detail::Kind;

// The value behind a value entry, kept on the widget.
constexpr const char* kValue = "lmvValue";
// The entry's limits are stored on the line edit for `acceptTyped`. Equal limits, for example both
// 0, turn the range check off.
constexpr const char* kLower = "lmvLower";
constexpr const char* kUpper = "lmvUpper";

// Returns the line edit only for a `ValueEntry`, and can also hand back its registry entry through
// `entry`.
QLineEdit* entriesValueEntry(int id, Entry** entry = nullptr) {
  Entry* e = detail::find(id);
  if (!e || e->kind != Kind::ValueEntry) return nullptr;
  if (entry) *entry = e;
  return static_cast<QLineEdit*>(e->widget.data());
}

void showValue(QLineEdit* edit, float value, int decimals) {
  // Stores the value and shows its formatted text, then clears the modified flag. After that,
  // `value()` returns the stored property, and leaving the entry reports nothing until the user
  // types again.
  edit->setProperty(kValue, value);
  edit->setText(detail::toQ(formatValue(value, decimals)));
  edit->setModified(false);
}

// The user left a value entry: take the typed value when it is a number
// within the limits, else show the previous value again. True when taken.
bool acceptTyped(int id) {
  Entry* e = nullptr;
  QLineEdit* edit = entriesValueEntry(id, &e);
  if (!edit) return false;
  float typed = 0;
  const float previous = edit->property(kValue).toFloat();
  const float lower = edit->property(kLower).toFloat();
  const float upper = edit->property(kUpper).toFloat();
  const std::string text = detail::fromQ(edit->text());
  const bool number = parseValue(text, typed);
  // The limits may come in either order. With lower 10 and upper 0 the range is 0..10, so a typed
  // 12 is outside, is refused, and is reported with bounds 0 and 10.
  const bool outside =
      number && lower != upper && (typed < std::min(lower, upper) || typed > std::max(lower, upper));
  // Text that does not parse is also refused, with `outside` false, so the refusal handler can
  // tell a bad number from one out of range.
  if (!number || outside) {
    showValue(edit, previous, e->decimals);
    reportValueRefusal({id, text, outside, std::min(lower, upper), std::max(lower, upper), "", 0});
    return false;
  }
  // An entry without decimals holds a whole number: the typed value counts
  // as the number it shows (rounded as formatValue rounds).
  if (e->decimals == 0) typed = std::nearbyint(typed);
  showValue(edit, typed, e->decimals);
  return true;
}

// A value entry on the screen: the value is kept on the line edit.
class ToolkitValueEntry : public detail::ToolkitOps<detail::ValueEntryBackend> {
 public:
  ToolkitValueEntry(QLineEdit* edit, int decimals) : ToolkitOps(edit), edit_(edit), decimals_(decimals) {}
  void setValue(float value) override {
    if (edit_) showValue(edit_, value, decimals_);
  }
  // While the text is still being edited, the typed number wins. Text that does not parse falls
  // back to the last accepted value.
  float value() const override {
    if (!edit_) return 0.0f;
    // Typed but not yet confirmed: the text on show is what the user means.
    if (edit_->isModified()) {
      float typed = 0;
      // An entry without decimals holds a whole number (rounded as
      // formatValue rounds).
      if (parseValue(detail::fromQ(edit_->text()), typed)) return decimals_ == 0 ? std::nearbyint(typed) : typed;
    }
    return edit_->property(kValue).toFloat();
  }
  void clear() override {
    // Clearing sets the stored value to 0 but leaves the text empty rather than showing "0".
    if (!edit_) return;
    edit_->setProperty(kValue, 0.0f);
    edit_->clear();
    edit_->setModified(false);
  }

 private:
  // `QPointer` becomes null once the line edit is destroyed. Every method then does nothing, and
  // `value()` returns 0.
  QPointer<QLineEdit> edit_;
  int decimals_;
};

// A plain value entry: the value and the text it would show.
class PlainValueEntry : public detail::PlainOps<detail::ValueEntryBackend> {
 public:
  PlainValueEntry(detail::Plain* plain, int decimals) : PlainOps(plain, Kind::ValueEntry), p_(plain), decimals_(decimals) {}
  void setValue(float value) override {
    // The plain entry skips limit checks and keeps the text in step with the value, formatted with
    // the entry's decimals.
    p_->value = value;
    p_->text = formatValue(value, decimals_);
  }
  float value() const override { return p_->value; }
  void clear() override {
    p_->value = 0;
    p_->text.clear();
  }

 private:
  detail::Plain* p_;  // the entry's record: it lives as long as the entry
  int decimals_;
};

void connectEditing(QLineEdit* edit, int id, bool isValue) {
  // `editingFinished` comes on Return and on loss of focus. The modified check stops an unchanged
  // entry from reporting anything. The flag is cleared before any further work, so a second signal
  // for the same edit is ignored.
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, id, isValue] {
    if (!edit->isModified()) return;
    edit->setModified(false);
    // A refused value posts neither the accepted notice nor the callback. An accepted one runs the
    // accepted handler first and then posts the plain callback.
    if (isValue && !acceptTyped(id)) return;
    reportValueAccepted(id);
    detail::report(id, &Entry::callback, kEventPlain);
  });
  detail::reportSelectOnFocus(edit, id);
}
int createRichTextEntry(int parent, int x, int y, int width, int height, const std::string& text, int maxLength,
                        int mode, const std::string& helpText) {
  // This is reached only through `createTextEntry`, after its application check. In both paths a
  // '|' in the initial text becomes a line break: "a|b" loads as two lines.
  if (plainWidgets()) {
    detail::Plain* p = nullptr;
    const int id = detail::addPlainIn(Kind::TextEntry, parent, x, y, width, height, &p);
    if (id == 0) return 0;
    p->rich = true;
    p->maxLength = maxLength;
    std::string initial = text;
    std::replace(initial.begin(), initial.end(), '|', '\n');
    p->text = detail::richPlainText(initial, maxLength);
    detail::setBackend(id, detail::makePlainRichText(p));
    return id;
  }
  auto* edit = new detail::RichTextEntry(maxLength);
  std::string initial = text;
  std::replace(initial.begin(), initial.end(), '|', '\n');
  edit->load(initial);
  edit->setReadOnly(mode == kEntryDisplayOnly);
  if (!helpText.empty()) edit->setToolTip(detail::toQ(helpText));
  detail::placeIn(parent, x, y, width, height, edit);
  const int id = detail::add(Kind::TextEntry, edit, parent);
  detail::setBackend(id, detail::makeToolkitRichText(edit));
  // A display-only rich entry reports no select callback.
  if (mode != kEntryDisplayOnly) detail::reportSelectOnFocus(edit, id);
  return id;
}
}  // namespace

std::string formatValue(float value, int decimals) {
  // Decimals are clamped to the range 0..9.
  decimals = std::clamp(decimals, 0, 9);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
  std::string s(buf);
  // A value that rounds to zero loses its sign. For example, -0.004 with 2 decimals prints
  // "-0.00", which contains only '-', '0' and '.', so the minus is removed and the result becomes
  // "0,00".
  if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) {
    if (s[0] == '-') s.erase(0, 1);  // no "-0,00"
  }
  // The decimal point is written as a comma: 3.14159 with 2 decimals becomes "3,14".
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

bool parseValue(const std::string& text, float& value) {
  std::string t;
  // Spaces are dropped and commas become points, so "1 234,5" is read as 1234.5.
  for (char c : text) {
    if (c == ' ') continue;
    t.push_back(c == ',' ? '.' : c);
  }
  if (t.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // Rejects trailing characters ("12a"), infinity and NaN, and below that any magnitude beyond the
  // float range ("1e39"). In each case `value` is left untouched.
  if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  value = static_cast<float>(v);
  return true;
}

namespace {
ValueRefusalHandler& refusalSlot() {
  // A function-local static, empty until a handler is set.
  static ValueRefusalHandler handler;
  return handler;
}
}  // namespace

ValueRefusalHandler setValueRefusalHandler(ValueRefusalHandler handler) {
  // Returns the previous handler so that the caller can restore it later.
  ValueRefusalHandler old = std::move(refusalSlot());
  refusalSlot() = std::move(handler);
  return old;
}

void reportValueRefusal(const ValueRefusal& refusal) {
  // Does nothing while no handler is set.
  if (refusalSlot()) refusalSlot()(refusal);
}

namespace {
ValueAcceptedHandler& acceptedSlot() {
  static ValueAcceptedHandler handler;
  return handler;
}
}  // namespace

ValueAcceptedHandler setValueAcceptedHandler(ValueAcceptedHandler handler) {
  ValueAcceptedHandler old = std::move(acceptedSlot());
  acceptedSlot() = std::move(handler);
  return old;
}

void reportValueAccepted(int widget) {
  if (acceptedSlot()) acceptedSlot()(widget);
}

int createTextEntry(int parent, int x, int y, int width, int height, const std::string& text, int maxLength,
                    int mode, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  // A mode at or above `kEntryRichText` becomes a rich entry, and the offset is removed from the
  // mode. `kEntryRichText` plus the display-only mode gives a display-only rich entry.
  if (mode >= kEntryRichText) return createRichTextEntry(parent, x, y, width, height, text, maxLength,
                                                         mode - kEntryRichText, helpText);
  if (plainWidgets()) {
    detail::Plain* p = nullptr;
    const int id = detail::addPlainIn(Kind::TextEntry, parent, x, y, width, height, &p);
    if (id == 0) return 0;
    if (maxLength > 0) p->maxLength = maxLength;
    // The initial text is cut to the record's maximum length, which keeps its existing value when
    // `maxLength` is 0 or less.
    p->text = text.substr(0, static_cast<size_t>(p->maxLength));
    return id;
  }
  auto* edit = new QLineEdit;
  if (maxLength > 0) edit->setMaxLength(maxLength);
  edit->setText(detail::toQ(text));
  edit->setReadOnly(mode == kEntryDisplayOnly);
  if (!helpText.empty()) edit->setToolTip(detail::toQ(helpText));
  detail::placeIn(parent, x, y, width, height, edit);
  const int id = detail::add(Kind::TextEntry, edit, parent);
  if (mode != kEntryDisplayOnly) connectEditing(edit, id, false);
  return id;
}

int createValueEntry(int parent, int x, int y, int width, int height, float value, int decimals, int mode,
                     float lower, float upper, const std::string& helpText) {
  if (!detail::haveApplication()) return 0;
  if (plainWidgets()) {
    detail::Plain* p = nullptr;
    const int id = detail::addPlainIn(Kind::ValueEntry, parent, x, y, width, height, &p);
    if (id == 0) return 0;
    // Decimals are clamped to 0..9 both on the registry entry, which `acceptTyped` reads, and in
    // the backend.
    detail::find(id)->decimals = std::clamp(decimals, 0, 9);
    detail::setBackend(id, std::make_shared<PlainValueEntry>(p, std::clamp(decimals, 0, 9)));
    p->lower = lower;
    p->upper = upper;
    // The plain entry stores the starting value without checking it against the limits.
    p->value = value;
    p->text = formatValue(value, decimals);
    return id;
  }
  auto* edit = new QLineEdit;
  edit->setAlignment(Qt::AlignRight);
  edit->setReadOnly(mode == kEntryDisplayOnly);
  // The limits are stored before the first `showValue`, so they are in place before any editing
  // can happen.
  edit->setProperty(kLower, lower);
  edit->setProperty(kUpper, upper);
  if (!helpText.empty()) edit->setToolTip(detail::toQ(helpText));
  detail::placeIn(parent, x, y, width, height, edit);
  const int id = detail::add(Kind::ValueEntry, edit, parent);
  detail::find(id)->decimals = std::clamp(decimals, 0, 9);
  detail::setBackend(id, std::make_shared<ToolkitValueEntry>(edit, std::clamp(decimals, 0, 9)));
  showValue(edit, value, decimals);
  // A display-only entry gets no editing connection, so it posts no callbacks and runs no value
  // checks.
  if (mode != kEntryDisplayOnly) connectEditing(edit, id, true);
  return id;
}

void setValueSetting(int widget, float value) {
  // Does nothing for a widget without a value backend, and the value is not checked against the
  // limits.
  if (auto* b = detail::backendOf<detail::ValueEntryBackend>(widget)) b->setValue(value);
}

float enqValueSetting(int widget) {
  auto* b = detail::backendOf<detail::ValueEntryBackend>(widget);
  // Returns 0 for an id that has no value entry.
  return b ? b->value() : 0.0f;
}

void clearValueEntry(int widget) {
  if (auto* b = detail::backendOf<detail::ValueEntryBackend>(widget)) b->clear();
}

}  // namespace gui
