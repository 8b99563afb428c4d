/*
 * Keeps one vector of Entry records for the whole process, indexed by identifier; an entry stays
 * until clear empties the table. add, addAction and addPlain each build an entry with its general
 * backend, and push appends it, so its index becomes its identifier. Qt objects also carry that
 * identifier in a property, which lets idOf map an object back to its identifier. find is the gate
 * for every look-up: it rejects identifiers when no QApplication runs, identifiers out of range,
 * and entries whose objects have died.
 */
#include "kit/gui/registry.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/gui/table_backends.h"

namespace gui::detail {
namespace {
// The table never shrinks while the program runs; the bound guards against a
// runaway creation loop.
constexpr int kMaxWidgets = 200000;

// A function-local static, so the table is made on first use; slot 0 holds a default entry of
// Kind::None, which find rejects.
std::vector<Entry>& table() {
  static std::vector<Entry> t(1);  // index 0 unused
  return t;
}
}  // namespace

// qobject_cast makes a QCoreApplication without widgets count as no application.
bool haveApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

Entry* find(int id) {
  if (!haveApplication()) return nullptr;
  auto& t = table();
  if (id <= 0 || id >= static_cast<int>(t.size())) return nullptr;
  Entry& e = t[static_cast<size_t>(id)];
  if (e.kind == Kind::None) return nullptr;
  // Guarded pointers turn null when Qt deletes the object; such a slot stays in the table but
  // reads as no widget unless it holds a plain record.
  if (e.widget.isNull() && e.action.isNull() && !e.plain) return nullptr;
  return &e;
}

namespace {
bool g_plain = false;  // new widgets are made plain (widgets.h, setPlainWidgets)
}  // namespace

// Refuses once the table holds more than kMaxWidgets slots and returns 0; otherwise the new slot's
// index is both the stored e.id and the result.
static int push(Entry e) {
  auto& t = table();
  if (static_cast<int>(t.size()) > kMaxWidgets) return 0;
  e.id = static_cast<int>(t.size());
  t.push_back(std::move(e));
  return static_cast<int>(t.size()) - 1;
}

int add(Kind kind, QWidget* widget, int parent) {
  Entry e;
  e.kind = kind;
  e.widget = widget;
  e.backend = makeToolkitBackend(widget);
  e.parent = parent;
  const int id = push(std::move(e));
  // Set only on success, so idOf gives 0 for an object the table refused.
  if (id != 0 && widget) widget->setProperty("lmvWidgetId", id);
  return id;
}

int addAction(Kind kind, QAction* action, int parent) {
  Entry e;
  e.kind = kind;
  e.action = action;
  e.backend = makeActionBackend(action);
  e.parent = parent;
  const int id = push(std::move(e));
  if (id != 0 && action) action->setProperty("lmvWidgetId", id);
  return id;
}

int addPlain(Kind kind, int parent, Plain** plain) {
  Entry e;
  e.kind = kind;
  e.plain = std::make_shared<Plain>();
  e.backend = makePlainBackend(e.plain.get(), kind);
  e.parent = parent;
  // The record's address is taken before the move, which empties e.plain; the shared_ptr in the
  // table keeps the record at that address.
  Plain* p = e.plain.get();
  const int id = push(std::move(e));
  if (plain) *plain = id != 0 ? p : nullptr;
  return id;
}

int addPlainIn(Kind kind, int parent, int x, int y, int width, int height, Plain** plain) {
  Plain* p = nullptr;
  // Asked before the new entry is added: a dead or unknown parent leaves the plain widget hidden.
  const bool inWidget = find(parent) != nullptr;
  const int id = addPlain(kind, parent, &p);
  if (id == 0) return 0;
  p->x = x;
  p->y = y;
  p->width = std::max(0, width);
  p->height = std::max(0, height);
  p->hidden = !inWidget;
  if (plain) *plain = p;
  return id;
}

Plain* plainOf(int id) {
  Entry* e = find(id);
  return e ? e->plain.get() : nullptr;
}

void setBackend(int id, std::shared_ptr<Backend> backend) {
  if (Entry* e = find(id)) {
    // The cast is done once here; a backend of any other kind leaves table null, and both fields
    // always change together.
    e->table = dynamic_cast<TableBackend*>(backend.get());
    e->backend = std::move(backend);
  }
}

QWidget* widgetOf(int id) {
  Entry* e = find(id);
  return e ? e->widget.data() : nullptr;
}

int idOf(const QObject* object) {
  if (!object) return 0;
  const QVariant v = object->property("lmvWidgetId");
  return v.isValid() ? v.toInt() : 0;
}

// Slot 0 is not counted, so this equals the highest identifier given.
int count() { return static_cast<int>(table().size()) - 1; }

void clear() {
  auto& t = table();
  std::vector<QPointer<QWidget>> windows;
  for (Entry& e : t)
    if (e.widget && e.widget->isWindow()) windows.push_back(e.widget);
  t.clear();
  t.resize(1);
  for (auto& w : windows)
    if (w) delete w.data();
}

}  // namespace gui::detail

namespace gui {
void setPlainWidgets(bool on) { detail::g_plain = on; }
bool plainWidgets() { return detail::g_plain; }
}  // namespace gui

namespace gui::detail {

QString toQ(const std::string& text) { return QString::fromStdString(cp1252::toUtf8(text)); }
std::string fromQ(const QString& text) { return cp1252::fromUtf8(text.toStdString()); }

QString withMnemonic(const std::string& text, int mnemonic) {
  QString t = toQ(text);
  // Literal ampersands are doubled first, so the marker inserted below is not doubled with them.
  t.replace('&', "&&");
  // Only a single Windows-1252 byte (1 to 255) is marked. Example: "Datei" with mnemonic 'd' has
  // no exact match, the case-insensitive search finds index 0, and the result is "&Datei".
  if (mnemonic > 0 && mnemonic < 256) {
    const QChar c = toQ(std::string(1, static_cast<char>(mnemonic))).at(0);
    int at = t.indexOf(c, 0, Qt::CaseSensitive);
    if (at < 0) at = t.indexOf(c, 0, Qt::CaseInsensitive);
    if (at >= 0) t.insert(at, '&');
  }
  return t;
}

}  // namespace gui::detail
