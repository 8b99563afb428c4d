// The undo command ("Undo Strg/Z", the undo button of ToolBar 4 and the
// graphics editor's undo icon): the newest change, or the newest group of
// changes, put back into the widgets (a value no widget shows, as the
// grid corners the parallel shift moves, straight into its record), then
// every input page read again so that the task records follow the widgets.
#pragma once

// Restores entries newest first while they share one group number (not 0),
// re-reads every page (nothing recorded meanwhile), brings the current
// input page to the front again, redraws the current view and sets the undo
// button by what is left. An empty buffer restores nothing and still
// re-reads and redraws.
void undoLastChange();

// Entries that changed the layer structure (kinds 13 to 17) are applied by
// restoreLayerUndoEntry (input/layers/layer_structure.h).
