// Kit-internal: the table of widgets by identifier. Identifier 0 is unused;
// the first widget made (the master window) is 1, every further widget takes
// the next number. Qt objects die with their parents, so entries hold guarded
// pointers and a dead object reads as "no widget".
#pragma once

#include <QPointer>
#include <QString>
#include <string>

class QAction;
class QObject;
class QWidget;

namespace gui::detail {

// The numbers are the kind codes enqWidgetInfo reports (widgets.h).
enum class Kind {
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

struct Entry {
  Kind kind = Kind::None;
  QPointer<QWidget> widget;  // the widget itself (pages, panels, buttons ...)
  QPointer<QAction> action;  // menu entries and toolbar buttons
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
