// Shading of the input tables: rows in use and the first free row white
// with black text, spare rows light grey (EEEEEE) with light grey text; and
// the cell attributes the input tables get at start-up. A cell is written
// only when its colours or style change.
#pragma once

constexpr int kRowWhite = 0xFFFFFF;
constexpr int kRowGrey = 0xEEEEEE;
constexpr int kTextBlack = 0x000000;

// Shades the tables of one kind:
// 0 general text (all white) and the start-up cell attributes;
// 1 layer names, layer properties and the XK list by the number of layers;
// 2 element catalogue; 3 the 20 layer polygons (those built); 4 ground line and
//   groundwater line; 5 line loads, 6 surface loads, 7 point loads on the
//   wall, 8 wind loads (kinds 2 to 8 every row, shadeRowsTakingTyping);
// 9 element rows, 10 inclination sections (as the load tables: a value
//   typed far below the list would come into it with rows of zeros).
// Any other kind does nothing.
void refreshInputTableRows(int kind);

// One table, e = min(rowCount + 1, rowLimit): rows 1..e white and taking
// typing, e+1..rowLimit grey and taking none, so nothing can be typed where
// the user cannot see it. firstRow (the selection of the load tables) no
// longer narrows the shading: every row is set.
void shadeTableRows(int table, int rowLimit, int rowCount, int columnCount, int firstRow);

// A load or point table, the element catalogue or the inclination sections
// (kinds 2 to 8 and 10 of refreshInputTableRows): rows 1..e white and taking
// typing, every row e+1..rowLimit grey and taking none, so that nothing is
// typed where the user cannot see it and the table's reader never reads it.
void shadeRowsTakingTyping(int table, int rowLimit, int rowCount, int columnCount);

// One cell in the white or grey row colours.
void setCellWhite(int table, int column, int row);
void setCellGrey(int table, int column, int row);
