// Kit-internal: the table of widgets by identifier. Identifier 0 is unused;
// the first widget made (the master window) is 1, every further widget takes
// the next number. Qt objects die with their parents, so entries hold guarded
// pointers and a dead object reads as "no widget".
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "kit/gui/backend.h"

class QAction;
class QObject;
class QWidget;

namespace gui::detail {

// The numbers are the kind codes enqWidgetInfo reports (widgets.h).
enum class Kind : int {
  None = 0,
  MasterWindow = 1,
  Window = 2,
  Panel = 3,
  TabBox = 4,
  TabPage = 5,
  Label = 6,
  PushButton = 7,
  ToggleButton = 8,
  RadioButton = 9,
  TextEntry = 10,
  ValueEntry = 11,
  ComboBox = 12,
  ListBox = 13,
  ProgressBar = 14,
  GraphicsFrame = 15,
  MenuBar = 16,
  PulldownMenu = 17,
  MenuEntry = 18,
  MenuSeparator = 19,
  ToolBar = 20,
  ToolBarButton = 21,
  StatusBar = 22,
  ValueTable = 23,
  TextTable = 24,
  TreeView = 25,
  TextViewer = 26,
  TreeEntry = 27,  // widget = its tree view; the item carries the identifier
};

// A table cell of a plain widget, with what the toolkit's cell would hold.
struct PlainCell {
  std::string text;
  float value = 0;
  bool hasValue = false;  // a value was set (written, typed or cleared)
  int decimals = 2;
  int background = 0xFFFFFF;
  int textColour = 0x000000;
  int editable = 1;
  int widget = 0;
  int textCell = 0;
};

// A widget kept by the kit alone, without a toolkit object (widgets.h,
// setPlainWidgets): what the program writes into it and reads back, as the
// toolkit's widget of its kind keeps it. Nothing is drawn.
class TableBackend;

struct Plain {
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;       // title, label, button or entry text, tab text
  bool enabled = true;    // not greyed itself
  bool hidden = false;    // hidden itself (a window until it is shown)
  bool maximised = false;
  bool everShown = false;      // windows: drawn once
  bool followsWindow = false;  // bars made before their window was first drawn: shown with it
  int maxLength = 32767;  // text entries; rich-text entries: characters
  bool rich = false;      // a rich-text entry: `text` is the plain text it shows
  float value = 0, lower = 0, upper = 0;  // value entries
  int checked = 0;                        // toggles and radio buttons
  std::vector<std::string> items;         // combo and list boxes, status bar parts
  std::string notice;                     // status bars: the notice across the bar ("" none)
  int current = -1;                       // their selection; a tab box's page (its index)
  std::vector<int> pages;                 // a tab box's pages; a tree's or entry's entries
  int minimum = 0, maximum = 100, progress = 0;  // progress bars
  int columns = 0, rows = 0;              // tables
  std::vector<PlainCell> cells;           // row by row
  std::vector<int> columnWidths, rowHeights;
  int activeColumn = 1, activeRow = 1;
  PlainCell* cell(int column, int row) {
    if (column < 1 || row < 1 || column > columns || row > rows) return nullptr;
    return &cells[static_cast<size_t>(row - 1) * static_cast<size_t>(columns) + static_cast<size_t>(column - 1)];
  }
};

struct Entry {
  Kind kind = Kind::None;
  QPointer<QWidget> widget;  // the widget itself (pages, panels, buttons ...)
  QPointer<QAction> action;  // menu entries and toolbar buttons
  std::shared_ptr<Plain> plain;  // a plain widget: no toolkit object
  std::shared_ptr<Backend> backend;  // what the kit's routines ask (backend.h)
  // The backend as a table's (table_backends.h), cast once where it is
  // given; nullptr for every other kind. The cell routines find a table's
  // backend here instead of casting it at each look-up.
  TableBackend* table = nullptr;
  int parent = 0;
  int decimals = 0;  // value entries
  int callback = 0;        // plain callback value, 0 = none
  int selectCallback = 0;  // select callback value, 0 = none
  int moveCallback = 0;    // move callback value, 0 = none
  int changeCallback = 0;  // change callback value, 0 = none
  int id = 0;              // the entry's own identifier
};

// True when a QApplication exists (widgets can be made and enquired).
bool haveApplication();

// The entry of `id`, or nullptr when `id` names no live widget (also when no
// application runs).
Entry* find(int id);

// Adds a widget and returns its identifier (0 when the table is full).
int add(Kind kind, QWidget* widget, int parent);
int addAction(Kind kind, QAction* action, int parent);

// Adds a plain widget and returns its identifier (0 when the table is full);
// `plain` receives its record.
int addPlain(Kind kind, int parent, Plain** plain = nullptr);
// The plain record of `id`, or nullptr when `id` names no plain widget.
Plain* plainOf(int id);
// A plain widget placed in `parent` at x, y with its size, shown with its
// window as a toolkit widget placed there is (hidden when `parent` names no
// widget). Returns its identifier, 0 when the table is full.
int addPlainIn(Kind kind, int parent, int x, int y, int width, int height, Plain** plain = nullptr);

// The backend of `id` as interface I, or nullptr when `id` names no live
// widget or its backend does not have that interface (another kind).
template <class I>
I* backendOf(int id) {
  Entry* e = find(id);
  return e ? dynamic_cast<I*>(e->backend.get()) : nullptr;
}

// Gives `id` the backend made for it where the widget is made (replacing
// the general one add, addAction or addPlain gave it).
void setBackend(int id, std::shared_ptr<Backend> backend);

// The Qt widget of `id` (nullptr when none).
QWidget* widgetOf(int id);

// The identifier of a Qt widget in the table (0 when none).
int idOf(const QObject* object);

// Number of identifiers given so far (the highest identifier).
int count();

// Forgets every widget and deletes the top-level windows (tests start again
// from identifier 1).
void clear();

// What closeMenu resets besides the table: the active frame, the queued
// callbacks and the key callbacks.
void resetFrames();
void resetActions();

// Texts crossing the kit boundary: Windows-1252 bytes <-> QString.
QString toQ(const std::string& cp1252);
std::string fromQ(const QString& text);

// A label with character `mnemonic` (its first occurrence, either case)
// marked as the keyboard mnemonic ("&" in Qt); a literal "&" is doubled.
// 0 marks nothing.
QString withMnemonic(const std::string& text, int mnemonic);

}  // namespace gui::detail
