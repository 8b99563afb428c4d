#include "input/layer_page_entries.h"

#include "input/layer_pages.h"
#include "input/layers/layer_structure.h"
#include "input/layers/layer_tables.h"
#include "input/layers/point_tables.h"
#include "model/records/widget_ids.h"
#include "shell/input_handlers.h"

namespace {

// Handler `Editor` behind the first-use guard of the layer pages.
template <auto Editor, class... Args>
void withLayerPages(Args... args) {
  ensureLayerPagesBuilt();
  Editor(args...);
}

// The ground-line fit rewrites the layers' polygon tables; the tables of
// "GOK, GW" themselves need no layer page.
void onGroundLineOrFit(int widget, int kind) {
  if (widget != 0 && widget == CallbackWidgetIds.fitGroundLineButton) ensureLayerPagesBuilt();
  onGroundLineTableEvent(widget, kind);
}

}  // namespace

void installLayerPageEntries() {
  InputHandlerTable& h = inputHandlers;
  h.onGroundLineTableEvent = &onGroundLineOrFit;
  h.onLayerPageEvent = &withLayerPages<&onLayerPageEvent, int, int>;
  h.onInsertClickedLayer = &withLayerPages<&onInsertClickedLayer>;
  h.onDeleteClickedLayer = &withLayerPages<&onDeleteClickedLayer>;
  h.copyPreviousLayerPolygon = &withLayerPages<&copyPreviousLayerPolygon, int>;
  h.insertLayer = &withLayerPages<&insertLayer, int>;
  h.deleteLayer = &withLayerPages<&deleteLayer, int>;
}
