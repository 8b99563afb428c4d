// The XK list on the page "Listen" sets all lines of the layer input side by
// side: a column for each x that occurs (rising), the x in row 1, then the
// groundwater line, the ground line and the boundaries 1..20 in rows 2 to 23.
// A line without a point at a column's x leaves its cell empty. Its work
// data lie in XkListWork.
#pragma once

// Builds the list from the lines through fillXkListCells; mode 1 writes over
// the list, any other mode clears it first (every cell the new list does not
// fill is emptied). Values are written with tracking: a cell whose value
// changes records its old value. Called after every reading of a point table (mode 1), by the
// layer deletion, the ground-line fit and the input check (mode 0).
void rebuildXkList(int mode);

// The builder behind rebuildXkList. The distinct x of the groundwater line,
// the ground line and boundaries 1 to the layer count (exact 32-bit
// equality) are sorted ascending; each line's y goes into the column of its
// x and that cell is flagged. Cells the new list leaves without a value are
// emptied, so no value of an earlier building can be taken for a point.
// With more than 99 distinct x the first 99 columns are shown, the list is
// marked incomplete and box 7212 is shown once (until the list fits again).
void fillXkListCells(int table, int clearFirst);

// Reads the list back into the lines (readXkListCells) as one undo group,
// writes the lines into their tables and then removes a groundwater line
// that has no point above y = 0 (information box 7213). An incomplete list
// is not read: an edit in it is refused (box 7215) and the list is built
// again from the lines.
void readXkList();

// The reader behind readXkList. Row 1 gives the columns in use (up to the
// last column that shows an x; an x of 0 among them counts like any other).
// Each line row gives a point in every column whose cell shows a value or is
// flagged (the first and last columns alike); a row without any value or
// flag leaves a line that had no point empty. Unchanged cells record
// nothing. A row that would give a line more than 30 points changes no line
// (box 7214) and returns false.
bool readXkListCells(int table);
