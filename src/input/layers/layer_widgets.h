// Small routines the layer editing shares: writing a widget from code so that
// the change can be undone, the titles of the layer pages, the point tables
// (30 rows of x and y) and the boxes of the layer editing.
#pragma once

#include <string_view>

#include "kit/base/offset_array.h"
#include "model/records/soil_layers.h"

constexpr int kPointTableRows = 30;

// Messages of the layer editing (catalogue data/90/HskError.txt).
constexpr int kMsgFitNoEntryPoint = 7210;     // no front-face segment takes the ground in front of the wall
constexpr int kMsgFitTooManyPoints = 7211;    // the fitted ground line would pass 30 points
constexpr int kMsgXkListIncomplete = 7212;    // more distinct x than the list has columns
constexpr int kMsgGroundwaterRemoved = 7213;  // groundwater line without a point above y = 0
constexpr int kMsgXkLineTooLong = 7214;       // a row of the list would give a line more than 30 points
constexpr int kMsgXkListNotRead = 7215;       // an incomplete list is not read back

// The writes below follow the undo pattern: read the widget untracked, set
// it, read it again tracked, so the old content lands in UndoBuffer when it
// differs (and MessageLog.inputModified is set).
void writeTextCellTracked(int table, int column, int row, std::string_view text);
void writeTextFieldTracked(int entry, std::string_view text);

// Writes points 1 to count into rows 1 to count of a point table (x in
// column 1, y in column 2) and empties rows count + 1 to 30, all tracked.
// copyX/copyY (the table's own arrays) take the points and 0 below them,
// so the next reading of the table finds no change. Either may be nullptr.
void writePointTableTracked(int table, int count, const float* x, const float* y, float* copyX, float* copyY);

// Reads a point table's 30 rows, tracked, into x and y (30 entries each)
// and returns how many points the line has (shownPointCount). Afterwards the
// rows of the points show their values (an emptied cell its 0) and the rows
// below them nothing; no value changes by that.
int readPointTableTracked(int table, float* x, float* y);

// The list end rule of the point tables, for the x and y of rows 1 to 30: the
// line ends at its last row that holds a point, a row whose x or y is not 0.
// A point at x = 0, the usual left edge, counts wherever it stands, so no row
// the user filled is cut off; a row of two zeros is empty unless a point
// follows it.
int shownPointCount(const float* x, const float* y);

// The title of layer page `layer` (1..20) that shows no name: the number,
// right-aligned in two characters.
const char* layerNumberText(int layer);

// The title of layer page `layer`: the layer's name without trailing blanks,
// or its number in two characters when the name is blank.
void setLayerPageTitle(int layer);
// The same, from a name given. A page not built (WidgetIds.layerPages 0) is
// left alone.
void setLayerPageTitleFrom(int layer, std::string_view name);

// Boxes of the layer editing from the message catalogue (an error or an
// information box by the entry's kind). Records nothing: the action is
// refused or reported, not the task.
void showLayerEditingBox(int number);

// Error box of the layer buttons when no layer is chosen (the "Listen"
// buttons, and the page buttons above the layer count). insert: true for
// "Schicht einfügen".
void showNoLayerChosenBox(bool insert);

// Runs rebuildXkList(mode) without counting it as a change of the input.
void rebuildXkListKeepingFlag(int mode);
