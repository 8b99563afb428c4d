// Input forms described as tables: one FormWidget per widget of a panel, in
// creation order, and one builder that creates them. Positions and sizes are
// pixels relative to the panel; texts are UTF-8 literals, converted to
// Windows-1252 at the kit boundary.
//
// Each widget's callbacks are registered right after its creation, plain
// before select before change, with the values the main loop dispatches on:
// the identifier (plain), identifier + 50000 (select), identifier + 200000
// (change). The identifier goes into the record field the description
// names (a label without a field is not kept).
#pragma once

#include <array>
#include <cstddef>

namespace forms {

enum class Kind {
  Label,         // display-only text
  Heading,       // label shown emphasised (panel headings, group titles)
  TextEntry,     // one-line text entry
  ValueEntry,    // editable real value entry
  ValueDisplay,  // display-only real value entry
  PushButton,
  Toggle,
  Combo,         // combo box, entries "a|b|c", the first one selected
  ValueTable,
  TextTable,
};

// Callback classes a widget registers (bits).
constexpr int kPlain = 1;
constexpr int kSelect = 2;
constexpr int kChange = 4;
constexpr int kPlainSelect = kPlain | kSelect;
constexpr int kAllCallbacks = kPlain | kSelect | kChange;

constexpr int kTableRowHeight = 22;
constexpr int kMaxTableColumns = 7;

struct FormWidget {
  Kind kind = Kind::Label;
  int x = 0, y = 0, width = 0, height = 0;
  const char* text = "";  // caption, label text, initial text, combo entries, table column heads
  const char* help = "";  // tooltip
  int* id = nullptr;      // record field that keeps the identifier
  int callbacks = 0;
  // Value entries and displays.
  float value = 0.0f;
  int decimals = 0;
  float lower = 0.0f, upper = 0.0f;  // both 0: no limits
  // Text entries and labels: most characters.
  int maxLength = 255;
  // Push buttons: the accelerator letter (0 none).
  int accelerator = 0;
  // Toggles: initial state (1 on).
  int state = 0;
  // Tables.
  int columns = 0, rows = 0, rowNumberWidth = 0, headHeight = 25;
  std::array<int, kMaxTableColumns> columnWidths{};
};

// ---- descriptions, one per kind --------------------------------------------

constexpr FormWidget label(int x, int y, int w, int h, const char* text, int* id = nullptr) {
  FormWidget f;
  f.kind = Kind::Label;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.text = text;
  f.id = id;
  return f;
}

constexpr FormWidget heading(int x, int y, int w, int h, const char* text, int* id = nullptr) {
  FormWidget f = label(x, y, w, h, text, id);
  f.kind = Kind::Heading;
  return f;
}

constexpr FormWidget textEntry(int* id, int x, int y, int w, int h, int maxLength, const char* help,
                               int callbacks = kPlainSelect) {
  FormWidget f;
  f.kind = Kind::TextEntry;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.text = " ";
  f.help = help;
  f.id = id;
  f.maxLength = maxLength;
  f.callbacks = callbacks;
  return f;
}

// An editable value entry with `decimals` decimals, limits lower..upper
// (both 0: none) and its initial value.
constexpr FormWidget valueEntry(int* id, int x, int y, int w, int h, const char* help, int decimals, float lower,
                                float upper, float value = 0.0f, int callbacks = kPlainSelect) {
  FormWidget f;
  f.kind = Kind::ValueEntry;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.help = help;
  f.id = id;
  f.decimals = decimals;
  f.lower = lower, f.upper = upper;
  f.value = value;
  f.callbacks = callbacks;
  return f;
}

constexpr FormWidget valueDisplay(int x, int y, int w, int h, int decimals, int* id = nullptr) {
  FormWidget f;
  f.kind = Kind::ValueDisplay;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.id = id;
  f.decimals = decimals;
  return f;
}

constexpr FormWidget pushButton(int* id, int x, int y, int w, int h, const char* caption, int accelerator,
                                const char* help, int callbacks) {
  FormWidget f;
  f.kind = Kind::PushButton;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.text = caption;
  f.help = help;
  f.id = id;
  f.accelerator = accelerator;
  f.callbacks = callbacks;
  return f;
}

constexpr FormWidget toggle(int* id, int x, int y, int w, int h, const char* caption, int state, const char* help,
                            int callbacks) {
  FormWidget f;
  f.kind = Kind::Toggle;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.text = caption;
  f.help = help;
  f.id = id;
  f.state = state;
  f.callbacks = callbacks;
  return f;
}

// A combo box; entries "a|b|c" (empty: none), the first one selected.
constexpr FormWidget combo(int* id, int x, int y, int w, int h, const char* entries, const char* help,
                           int callbacks = kPlainSelect) {
  FormWidget f;
  f.kind = Kind::Combo;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.text = entries;
  f.help = help;
  f.id = id;
  f.callbacks = callbacks;
  return f;
}

// A table of `columns` x `rows` numbered rows; heads "a|b"; one width per
// column, every row 22 high.
constexpr FormWidget table(Kind kind, int* id, int x, int y, int w, int h, int columns, int rows,
                           int rowNumberWidth, const char* heads, std::array<int, kMaxTableColumns> widths,
                           const char* help, int callbacks = kAllCallbacks) {
  FormWidget f;
  f.kind = kind;
  f.x = x, f.y = y, f.width = w, f.height = h;
  f.text = heads;
  f.help = help;
  f.id = id;
  f.columns = columns, f.rows = rows;
  f.rowNumberWidth = rowNumberWidth;
  f.columnWidths = widths;
  f.callbacks = callbacks;
  return f;
}

// ---- building ---------------------------------------------------------------

// Creates one widget in `parent` with its callbacks; its identifier.
int buildWidget(int parent, const FormWidget& w);

// Creates the widgets of a panel in table order.
void buildPanel(int parent, const FormWidget* widgets, std::size_t count);
template <std::size_t N>
void buildPanel(int parent, const FormWidget (&widgets)[N]) {
  buildPanel(parent, widgets, N);
}

// A page of a tab box (its nominal size 175 x 125; the kit gives it the
// box's size), and a panel without title.
int createPage(int tabBox, int x, int y, const char* title, const char* help);
int createPanel(int parent, int x, int y, int width, int height, const char* title = "");

}  // namespace forms
