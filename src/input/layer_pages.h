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
void buildLayerPages();

// The title of layer page `layer` (1..20) that shows no name: the number,
// right-aligned in two characters.
const char* layerNumberText(int layer);
