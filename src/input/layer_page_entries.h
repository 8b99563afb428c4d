// The entry points of the layer editing that need the 20 layer pages: the
// handlers the main loop calls for a layer page's entries and buttons, for
// inserting and deleting a layer and for fitting the ground line. Each builds
// the pages first where they wait for their first use (input/layer_pages.h),
// so that the editors below them find the pages' widgets and know nothing of
// the first use.
#pragma once

// Puts those handlers into inputHandlers, each behind the first-use guard
// (ensureLayerPagesBuilt): onLayerPageEvent, onInsertClickedLayer,
// onDeleteClickedLayer, copyPreviousLayerPolygon, insertLayer, deleteLayer,
// and onGroundLineTableEvent (guarded for the button "GOK in Mauer
// generieren" alone: the point tables of "GOK, GW" are no layer page).
// Called by installInputHandlers after installLayerEditing.
void installLayerPageEntries();
