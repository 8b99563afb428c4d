// The 20 soil-layer pages of "Schichten" and the widgets built in the same
// start-up step on other pages: the bearing partial-factor entries of
// "Nachweise", the editable entries of the chosen catalogue element on
// "Mauer" and the recent-task panel of the master window.
#pragma once

// Builds them once at start-up, after the main window (the tab boxes and
// panels they go into must exist). Identifiers: the layer pages and their
// property frames in WidgetIds, their entries, tables, buttons and polygon
// frames in PageWidgetIds; the factor entries in PageWidgetIds (the sliding
// factor in WidgetIds) with their labels in WidgetIds; the recent-task
// panel in PageWidgetIds, its tree and toggle, and the dialog's, also in
// WindowSettings as recent-task lists 1 and 2 (the list count set to 0).
// With WindowSettings.layerPagesOnFirstUse set, the 20 layer pages are left
// for ensureLayerPagesBuilt; the other widgets are built all the same.
void buildLayerPages();

// Builds the 20 layer pages if they wait for their first use (not built at
// start-up, WindowSettings.layerPagesOnFirstUse, and not asked for yet:
// layerPagesBuilt 0) and shows the task on them as the fill of the pages
// would have (names, properties, titles, polygon tables and their row
// shading; no undo entry, the input stays unmodified); a no-op once they
// exist. While they wait their widgets' identifiers are 0, and the layer
// editors take a page's name and property entries as the record
// (SoilLayers.layerName, SoilLayers.parameters) and its polygon table as the
// page copy (SoilLayers.layerPageX/Y), so that filling and reading back the
// pages leave the records as the built pages would.
// This first-use guard sits at the entry points alone: entering a layer page
// (page switching), the layer handlers of the main loop
// (input/layer_page_entries.h), undo, every event of the graphics editor
// (onGraphicsEditorEvent) and the coordinate shift. The editors below them
// (input/layers, input/rows, the editor's point editing in
// input/grapheditor/edit_points.cpp and point_picking.cpp) never call it nor
// include this header (cmake/CheckLayerPageGuard.cmake).
void ensureLayerPagesBuilt();
