// The point tables of the layer input: the ground-line table ("GOK") and the
// groundwater table of the page "GOK, GW", and the bottom polygon of each
// layer page. The tables are the editing surface; the lines of SoilLayers
// and WaterLines follow them whenever a table is read back.
#pragma once

// The ground-line table into the table's own points (SoilLayers.groundLineX,
// groundLineY, groundLinePointCount) and the ground line (boundary 0), by
// the list end rule; clears the calculation frame, shades the point tables
// when the count changed and rebuilds the XK list without clearing it (not
// counted as a change). One undo group.
void readGokTable();

// The groundwater table into the groundwater line (WaterLines.gwX, gwY,
// gwPointCount) and the groundwater switch (CalcOptions.groundwaterOn: 1
// with a point, 2 without). Shades and rebuilds like readGokTable; leaves
// the calculation frame alone. One undo group.
void readGwTable();
// The cells behind readGwTable: `table` (30 rows) into x, y and count by the
// list end rule, the switch set from the count.
void readGwTableCells(int table, float* x, float* y, int& count, int& groundwaterSwitch);

// Polygon table `table` of layer page `layer` into the page's copy
// (SoilLayers.layerPageX/Y) and boundary `layer`. Points on a page above the
// layer count raise the count to that layer (recorded for undo with the
// boundary's former count). One undo group; the layer tables are shaded
// afterwards.
void readLayerPolygonTable(int table, int layer);

// The same three readers without an undo group of their own, for callers
// that hold one action in one group.
void readGokTableUngrouped();
void readGwTableUngrouped();
void readLayerPolygonUngrouped(int table, int layer);

// "Polygon kopieren" of layer page previous + 1: that boundary takes the
// points of boundary `previous` (for page 1 the ground line); the page's
// table shows them. One undo step, which also brings back the boundary's
// former point count.
void copyPreviousLayerPolygon(int previous);

// The ground line, the groundwater line and boundaries 1 to 20 into their
// tables, with tracking; every table ends below its line's last point (rows
// below are emptied). Mode 0 first clears the rows in use and one more. The
// ground-line table's own points and the pages' copies follow the lines.
void fillGroundLineTables(int mode);

// Callback of the ground-line table, the groundwater table, the button "GOK
// in Mauer generieren" and the 20 polygon tables (kind 1 plain, 0 select, 2
// change): reads the table (the button fits the ground line on its plain
// callback only, as one click reports both), shows the help and sketch of the table
// and redraws the layer view, for the groundwater table the groundwater
// view.
void onGroundLineTableEvent(int widget, int kind);
