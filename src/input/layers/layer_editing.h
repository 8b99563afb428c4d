// The layer input as a whole: its routines put into the main loop's handler
// table and the task model's hooks, and the layer part of moving a task
// between the records and the widgets.
#pragma once

// Installs the layer editing (point tables, XK list, layer pages and
// tables, insert and delete, ground-line fit) into inputHandlers and
// taskUiHooks. Called by installInputHandlers.
void installLayerEditing();

// The layer input of the task records shown in the widgets, recording
// nothing for undo and leaving the input-modified flag as it was: the
// ground-line, groundwater and polygon tables, the layer pages (name and
// properties only where the layer has a polygon, else a blank name and
// zeros) with their titles, the two layer tables and the XK list, with the
// used rows shaded. While the layer pages wait for their first use
// (input/layer_pages.h) their entries are left alone and the polygon tables'
// page copies alone are written.
void showLayerInputInWidgets();

// The 20 layer pages just built show the task: names, properties and titles
// from the records as showLayerInputInWidgets puts them, the polygon tables
// from the page copies (SoilLayers.layerPageX/Y, what the tables showed
// while they waited), the used rows shaded; no undo entry, the
// input-modified flag kept.
void showLayerPagesOfTask();

// The layer widgets read back into the records, the layer part of reading
// every page before a save, a run or after an undo (collectInputBeforeSave,
// readEveryInputPage): the ground-line and groundwater tables, the layer
// pages, the polygon tables up to one page beyond the last layer. The layer
// tables and the XK list are left for the caller to rewrite.
void readLayerInputPages();
