// The names and soil properties of the layers, shown twice: on the 20 layer
// pages (name entry and seven property entries, page i for layer i) and in
// the two layer tables of the page "Listen" (row i for layer i). The readers
// keep both in step with SoilLayers; each field is one undo group.
#pragma once

// What a layer page's name or property entry does on a plain or select
// callback (kind is ignored): the pages are read back, no boundary stays
// selected, the layer view is drawn again and the entry's help and sketch
// are shown.
void onLayerPageEvent(int widget, int kind);

// Callbacks (plain, select, change; kind is ignored) of the two layer
// tables of "Listen" and of the XK list. Widget 0 only clears
// ProgramControl.activeWidget. Otherwise the table is read back and its row
// picks the layer shown (in the XK list the row less 3: "x" -2, "GW" -1,
// "GOK" 0); the layer view, or for "GW" the groundwater view, is drawn again
// with the help and sketch of the table.
void onLayerTableEvent(int widget, int kind);

// The 20 layer pages into SoilLayers (names and properties; a page of a
// layer not made yet keeps what is typed on it for that layer), one undo
// group unless one is open; the page titles and, for the layers of the task,
// the layer tables follow. An entry not built (identifier 0, the pages wait
// for their first use) leaves its record as it is.
void readLayerPages();

// The two layer tables (rows 1 to the layer count) into SoilLayers; the
// pages follow, with tracking, where a value changed and the entry is built.
void readLayerTables();

// Names and properties of layers 1 to the layer count into the two layer
// tables; the rows below are emptied. Mode 0 clears both tables first and
// fills them anew: a redisplay of the records (SoilLayers), which records no
// undo entries and leaves MessageLog.inputModified as it was (tracked, every
// cell would count as changed from the cleared blank, and an undo would
// write zeros into it). Mode 1 writes over what the tables show and records
// each cell that changes, inside the caller's undo group.
void fillLayerTables(int mode);
