// The callbacks of the two load pages: tables, row buttons, per-row toggles.
#include <algorithm>

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/loads/load_tables.h"
#include "input/rows/active_cell.h"
#include "input/rows/row_shading.h"
#include "input/rows/table_rows.h"
#include "input/tracking/undo_buffer.h"
#include "kit/graphics/graphics.h"
#include "model/records/editing_state.h"
#include "model/records/load_tables.h"
#include "model/records/records.h"
#include "model/records/widget_ids.h"
#include "views/input_views.h"

namespace {

// Codes of refreshInputTableRows.
constexpr int kLineLoadRows = 5;
constexpr int kSurfaceLoadRows = 6;
constexpr int kPointLoadRows = 7;
constexpr int kWindLoadRows = 8;

// One table of a load page: its widget, rows, columns, toggles and the
// numbers of its help.
struct LoadTable {
  int table, insertButton, deleteButton;
  int rows, columns;
  const int* toggles;  // row r's toggle at toggles[r - 1]; nullptr: none
  int toggleColumn;
  int shading;
  const char* helpKey;
  int sketch;
};

// The page's table that `widget` belongs to (the table itself or one of its
// buttons); nullptr when none.
const LoadTable* tableOf(int widget, const LoadTable* tables, int n) {
  for (int i = 0; i < n; ++i) {
    const LoadTable& t = tables[i];
    if (widget == t.table || widget == t.insertButton || widget == t.deleteButton) return &t;
  }
  return nullptr;
}

// A table clicked: help, the row highlighted (plus `offset` loads before
// this table's in the view's numbering).
void showTableRow(const LoadTable& t, int offset, void (*draw)()) {
  showHelpText(t.helpKey);
  showHelpSketch(t.sketch, 1);
  ProgramControl.currentSelection = ProgramControl.activeRow + offset;
  draw();
}

// "Last einfügen" / "Last löschen" with loads in the list: the row
// operation (its own undo entries), then the page read again without any.
void changeRows(const LoadTable& t, int widget, int& count, void (*readPage)(), int offset, void (*draw)()) {
  if (widget == t.insertButton)
    insertTableRow(t.table, t.rows, count, t.columns, t.toggles, t.toggleColumn);
  else
    deleteTableRow(t.table, t.rows, count, t.columns, t.toggles, t.toggleColumn);
  ProgramControl.currentSelection = std::min(count + 1, t.rows);
  refreshInputTableRows(t.shading);
  // The reading joins the operation's group: a switch the program sets for
  // the changed rows (the variant with the variable loads) is undone with it.
  resumeUndoGroup();
  UndoBuffer.recordingSuspended = 1;
  readPage();
  UndoBuffer.recordingSuspended = 0;
  endUndoGroup();
  ProgramControl.currentSelection = ProgramControl.activeRow + offset;
  draw();
}

}  // namespace

void onGroundLoadTableEvent(int widget, int /*kind*/) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const LoadTable tables[2] = {
      {c.lineLoadTable, c.insertLineLoadButton, c.deleteLineLoadButton, kLineLoadCapacity, 3,
       p.lineLoadChoiceCells.data(), 3, kLineLoadRows, "[HELP LiLa]", 12},
      {c.surfaceLoadTable, c.insertSurfaceLoadButton, c.deleteSurfaceLoadButton, kSurfaceLoadCapacity, 5,
       p.surfaceLoadChoiceCells.data(), 5, kSurfaceLoadRows, "[HELP FlLa]", 13},
  };
  ProgramControl.activeWidget = widget;
  if (widget == c.lineLoadTable || widget == c.surfaceLoadTable) trackActiveCell();
  readGroundLoadTables();

  const LoadTable* t = tableOf(widget, tables, 2);
  if (t == nullptr) return;  // a per-row toggle: read, nothing drawn
  const bool lines = t == &tables[0];
  const int offset = lines ? 0 : LoadTables.lineLoadCount;
  if (widget == t->table) {
    showTableRow(*t, offset, &drawGroundLoadsView);
  } else {
    int& count = lines ? LoadTables.lineLoadCount : LoadTables.surfaceLoadCount;
    if (count <= 0) return;
    changeRows(*t, widget, count, &readGroundLoadTables, offset, &drawGroundLoadsView);
  }
  gfx::flushGraphics();
}

void onWallLoadTableEvent(int widget, int /*kind*/) {
  const CallbackWidgetIdsRecord& c = CallbackWidgetIds;
  const PageWidgetIdsRecord& p = PageWidgetIds;
  const LoadTable tables[2] = {
      {c.wallPointLoadTable, c.insertPointLoadButton, c.deletePointLoadButton, kWallLoadChoiceRows, 5,
       p.wallLoadChoiceCells.data(), 5, kPointLoadRows, "[HELP ZuMa]", 16},
      {c.windLoadTable, c.insertWindLoadButton, c.deleteWindLoadButton, kWindLoadCapacity, 4, nullptr, 0,
       kWindLoadRows, "[HELP TrLa]", 43},
  };
  ProgramControl.activeWidget = widget;
  if (widget == c.wallPointLoadTable || widget == c.windLoadTable) trackActiveCell();
  readWallLoadTables();

  const LoadTable* t = tableOf(widget, tables, 2);
  if (t == nullptr) return;
  const bool points = t == &tables[0];
  if (widget == t->table) {
    showTableRow(*t, 0, &drawWallLoadsView);
  } else if (points) {
    // The rows of the table only: loads kept behind it stay where they are.
    if (LoadTables.wallLoadCount <= 0) return;
    int shown = LoadTables.wallLoadRowsShown;
    changeRows(*t, widget, shown, &readWallLoadTables, 0, &drawWallLoadsView);
  } else {
    if (LoadTables.windLoadCount <= 0) return;
    changeRows(*t, widget, LoadTables.windLoadCount, &readWallLoadTables, 0, &drawWallLoadsView);
  }
  gfx::flushGraphics();
}
