/*
 * Turns FormWidget descriptions into kit widgets. buildPanel walks a table in order and calls
 * buildWidget for each entry. buildWidget creates the widget by kind, writes its identifier into
 * the record field the description names, and then registers the requested callbacks. Combos get
 * their entries, and tables their cell sizes, right after creation. Texts pass through W on their
 * way to the kit.
 */
#include "shell/input_forms/form_builder.h"

#include <string>
#include <string_view>

#include "kit/base/cp1252.h"
#include "kit/gui/actions.h"
#include "kit/gui/controls.h"
#include "kit/gui/entries.h"
#include "kit/gui/tables.h"
#include "shell/main_loop.h"

namespace forms {
namespace {

// Skips identifier 0, which create returns for a kind it does not handle. With id 1234 and
// kPlainSelect it registers 1234 and 1234 + kSelectOffset; kChange adds 1234 + kChangeOffset.
void registerCallbacks(int id, int callbacks) {
  if (id == 0) return;
  if (callbacks & kPlain) gui::defineCallback(id, id);
  if (callbacks & kSelect) gui::defineSelectCallback(id, id + kSelectOffset);
  if (callbacks & kChange) gui::defineChangeCallback(id, id + kChangeOffset);
}

// One cell's width and height, the other attributes as cell (1, 1) has them.
void setCellSize(int table, int column, int row, int width, int height) {
  gui::CellAttribs a;
  // Cell (1, 1) must be readable. In the diagonal loop it has already been resized by then, but
  // width and height are overwritten anyway.
  gui::enqCellAttribs(table, 1, 1, a);
  a.width = width;
  a.height = height;
  gui::setCellAttribs(table, column, row, a);
}

// Column widths on the diagonal cells (c, c), then the heights of the rows
// below the last diagonal cell on the last column.
void sizeTableCells(int table, const FormWidget& w) {
  const int last = w.columns;
  // Example: 3 columns, 5 rows and widths 60, 80, 100 set cells (1,1), (2,2) and (3,3) to those
  // widths, then (3,4) and (3,5) to 100; all are 22 high.
  for (int c = 1; c <= last; ++c) setCellSize(table, c, c, w.columnWidths[c - 1], kTableRowHeight);
  for (int r = last + 1; r <= w.rows; ++r) setCellSize(table, last, r, w.columnWidths[last - 1], kTableRowHeight);
}

void appendComboEntries(int box, std::string_view entries) {
  // An empty string appends nothing and selects nothing.
  if (entries.empty()) return;
  size_t start = 0;
  while (true) {
    const size_t bar = entries.find('|', start);
    // On the last segment bar is npos and substr takes the rest: "a|b" appends "a" then "b", and
    // "a||b" appends an empty entry between them.
    gui::setListEntry(box, gui::kListAppend, 0, W(entries.substr(start, bar - start)));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  // Index 1 selects the first entry.
  gui::setListEntry(box, gui::kListSelect, 1, "");
}

int create(int parent, const FormWidget& w) {
  switch (w.kind) {
    case Kind::Label: {
      const int id = gui::createLabel(parent, w.x, w.y, w.width, w.height, W(w.text));
      if (*w.help) gui::setHelpText(id, W(w.help));
      return id;
    }
    case Kind::Heading:
      // Headings pass the kit's emphasis flag and get no help text.
      return gui::createLabel(parent, w.x, w.y, w.width, w.height, W(w.text), true);
    case Kind::TextEntry:
      return gui::createTextEntry(parent, w.x, w.y, w.width, w.height, W(w.text), w.maxLength, gui::kEntryEdit,
                                  W(w.help));
    case Kind::ValueEntry:
      return gui::createValueEntry(parent, w.x, w.y, w.width, w.height, w.value, w.decimals, gui::kEntryEdit,
                                   w.lower, w.upper, W(w.help));
    case Kind::ValueDisplay:
      // Limits 0 and 0 mean none; the display gets no help text.
      return gui::createValueEntry(parent, w.x, w.y, w.width, w.height, w.value, w.decimals,
                                   gui::kEntryDisplayOnly, 0.0f, 0.0f, "");
    case Kind::PushButton:
      return gui::createPushButton(parent, w.x, w.y, w.width, w.height, W(w.text), w.accelerator, W(w.help));
    case Kind::Toggle:
      return gui::createToggleButton(parent, w.x, w.y, w.width, w.height, W(w.text), w.state, W(w.help));
    case Kind::Combo: {
      const int id = gui::createComboBox(parent, w.x, w.y, w.width, w.height, W(w.help));
      appendComboEntries(id, w.text);
      return id;
    }
    case Kind::ValueTable:
    case Kind::TextTable: {
      const int id = w.kind == Kind::ValueTable
                         ? gui::createValueArray(parent, w.x, w.y, w.width, w.height, w.columns, w.rows,
                                                 w.rowNumberWidth, w.headHeight, W(w.text), "*digits", W(w.help))
                         : gui::createTextArray(parent, w.x, w.y, w.width, w.height, w.columns, w.rows,
                                                w.rowNumberWidth, w.headHeight, W(w.text), "*digits", W(w.help));
      // Cell sizes come from w.columnWidths after the table exists.
      sizeTableCells(id, w);
      return id;
    }
  }
  // Reached only for a kind outside the switch.
  return 0;
}

}  // namespace

int buildWidget(int parent, const FormWidget& w) {
  const int id = create(parent, w);
  // The identifier is stored before the callbacks are registered, even when it is 0.
  if (w.id) *w.id = id;
  registerCallbacks(id, w.callbacks);
  return id;
}

void buildPanel(int parent, const FormWidget* widgets, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) buildWidget(parent, widgets[i]);
}

int createPage(int tabBox, int x, int y, const char* title, const char* help) {
  // Only x, y, title and help vary; every page is requested at 175 x 125.
  return gui::createPanel(tabBox, x, y, 175, 125, W(title), W(help));
}

int createPanel(int parent, int x, int y, int width, int height, const char* title) {
  return gui::createPanel(parent, x, y, width, height, W(title));
}

}  // namespace forms
