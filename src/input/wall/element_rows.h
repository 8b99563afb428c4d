// The page "Mauerelemente": one row per element row of the wall with its
// count, B, H, G, V and the friction coefficient of the joint below it. The
// rows are made from the catalogue element chosen and follow it, and the
// friction coefficients, when those change.
#pragma once

// Callback of the element-row table and of its buttons "Element einfügen",
// "Element löschen" and "Anfangswerte"; kind is not used. Tracks the active
// cell, reads the table (on the table's own callback a value typed outside
// the range the input check holds its column to is refused with the check's
// message in the status line, model/input_rules/element_value_ranges.h, and the cell
// shows the old value again; a row begun by typing below the list takes,
// in the cells left empty, the selected catalogue element's values and the
// outer or inner friction coefficient, or without an element the row
// below's, in the same undo group as the value typed); the table shows the
// help of the column clicked and
// highlights its row in the wall view; the buttons insert or delete the
// active row, or generate the rows anew from the selected catalogue element
// for the count in "Anzahl Elementreihen " (one undo group, no question).
// An action that leaves no row says in the status line that a task saved
// without rows gets rows made from the selected element when it is opened.
void onElementRowTableEvent(int widget, int kind);

// Reads the element-row table into WallElements.elementRows and
// WallModel.elementRowCount (one undo group); the rows run to the last one
// that holds a value. A changed count moves the selection past the
// last row, shades the table and shows the new count in "Anzahl
// Elementreihen " (tracked, so that the next reading of the wall page does
// not take the old count for a change); a changed width or height rebuilds
// the outline and redraws the wall view. The calculation frame is cleared.
void readElementRowTable();

// Rows 1..n take count, B, H, G, V of the selected catalogue element,
// column 6 the outer friction coefficient in row 1 and the inner one below;
// every cell written with tracking. Nothing when n < 1 or no element is
// selected.
void generateElementRows(int n);

// After a change of the selected element's value (code 1..5: count, B, H, G,
// V) or of a friction coefficient (7 inner, 6 outer) from oldValue to
// newValue: the cells of the element rows that hold exactly oldValue in that
// column take newValue (code 7 only rows 2 and up; code 6 always row 1,
// also without rows), with tracking; then the table is read back.
void updateElementRowsForElement(int code, float newValue, float oldValue);
