// The point tables of the layer input: on the page "GOK, GW" the ground line
// ("GOK") and the groundwater line, on each layer page the layer's bottom
// polygon. Users edit the tables; reading a table back rewrites its line in
// SoilLayers or WaterLines.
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
// boundary's former count); the lists of "Listen" show the layers added,
// with the name and soil values their pages show. Table 0 (the page is not
// built) stands for the page copy as it is. One undo group; the layer tables
// are shaded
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

// Writes the ground line, the groundwater line and the 20 boundaries into
// their tables, tracked, emptying the rows past each line's last point. In
// mode 0 the used rows and the row after them are blanked beforehand. The
// copies of the lines on the pages are brought up to date as well.
void fillGroundLineTables(int mode);

// Every point table (ground line, groundwater, the built layer polygons)
// shown from its first row with (1, 1) active, for a task just opened or
// made new: no table keeps the place the task before was scrolled to.
// Writes no record.
void showPointTablesFromTop();

// Every point table emptied and shown from its first row, for the pages
// while no task is open. Writes no record.
void clearPointTables();

// Callbacks of the point tables (ground line, groundwater, the 20 layer
// polygons) and of the button "GOK in Mauer generieren"; kind 1 plain, 0
// select, 2 change. A table is read back, its help and sketch shown and the
// layer view drawn again (the groundwater view for the groundwater table).
// The button fits the ground line on its plain callback alone, since one
// click sends both.
void onGroundLineTableEvent(int widget, int kind);
