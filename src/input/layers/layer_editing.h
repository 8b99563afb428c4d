// The layer input as a whole: its routines put into the main loop's handler
// table and the task model's hooks, and the layer part of moving a task
// between the records and the widgets.
#pragma once

// Installs the layer editing that needs no layer page (the readers of the
// point tables, the layer tables' callbacks, the XK list) into inputHandlers
// and taskUiHooks; the handlers that need the pages are installed behind
// their first-use guard by installLayerPageEntries (input/layer_page_entries.h).
// Called by installInputHandlers.
void installLayerEditing();

// The layer input of the task records shown in the widgets, recording
// nothing for undo and leaving the input-modified flag as it was: the
// ground-line, groundwater and polygon tables, the layer pages (name and
// properties only where the layer has a polygon, else a blank name and
// zeros) with their titles, the two layer tables and the XK list, with the
// used rows shaded. A layer page not built (its widgets' identifiers 0: the
// pages wait for their first use, input/layer_pages.h) is left alone and
// its polygon table's page copy alone is written.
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
// tables and the XK list are left for the caller to rewrite. Layer pages
// not built leave the records as the built pages would: names and
// properties stay, each polygon is taken from its page copy.
void readLayerInputPages();
