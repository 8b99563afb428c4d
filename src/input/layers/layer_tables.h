// The names and soil properties of the layers, shown twice: on the 20 layer
// pages (name entry and seven property entries, page i for layer i) and in
// the two layer tables of the page "Listen" (row i for layer i). The readers
// keep both in step with SoilLayers; each field is one undo group.
#pragma once

// Plain and select callback of the name entry and the property entries of
// every layer page (kind not used): reads the pages, selects no boundary,
// redraws the layer view and shows the entry's help and sketch.
void onLayerPageEvent(int widget, int kind);

// Plain, select and change callback of the layer-name table, the layer-
// property table and the XK list (kind not used); with widget 0 it only
// sets ProgramControl.activeWidget to 0. Reads the table, selects the row's
// layer (the XK list: row - 3, so "x" gives -2, "GW" -1, "GOK" 0), redraws
// the layer view (the groundwater view for the row "GW") and shows help and
// sketch.
void onLayerTableEvent(int widget, int kind);

// The pages of the layers with a bottom polygon into SoilLayers (names and
// properties); the page titles and the layer tables follow.
void readLayerPages();

// The two layer tables (rows 1 to the layer count) into SoilLayers; the
// pages follow, with tracking, where a value changed.
void readLayerTables();

// Names and properties of layers 1 to the layer count into the two layer
// tables; the rows below are emptied. Mode 0 clears both tables first and
// fills them anew: a redisplay of the records (SoilLayers), which records no
// undo entries and leaves MessageLog.inputModified as it was (tracked, every
// cell would count as changed from the cleared blank, and an undo would
// write zeros into it). Mode 1 writes over what the tables show and records
// each cell that changes, inside the caller's undo group.
void fillLayerTables(int mode);
