// The soil-layer tables of the window shown again from the records, when a
// check has changed the boundaries under them (the crossing repair) or put
// the typed ones back (model/input_rules/checked_task.h). The model and the
// check reach it through the hook TaskUiHooks::showBoundariesInLayerTables,
// which installInputHooks fills at start-up.
#pragma once

// Writes the boundaries of SoilLayers (the ground line, boundary 0, and the
// layers' bottom polygons up to the layer count) into the point tables of
// the "Schichten" pages, emptying the rows past each line's last point,
// without tracking: a redisplay, no undo entry. While the pages wait for
// their first use (WindowSettings.layerPagesOnFirstUse) the page copies
// (SoilLayers.layerPageX/Y) take the points instead. Then the x-position
// list is rebuilt (hook rebuildXkList, mode 0), the used rows of the layer
// polygons refreshed (hook refreshInputTableRows, 3) and the layer view
// drawn. A table not built (identifier 0) is left to the kit, which ignores
// it. Coordinates in m.
void showBoundariesInLayerTables();
