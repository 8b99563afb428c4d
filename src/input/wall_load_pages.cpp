/*
 * Connects the wall and load pages to the program. It assigns their functions into inputHandlers,
 * and the element list's refresh into taskUiHooks. Running it again only reassigns the same
 * pointers.
 */
#include "input/wall_load_pages.h"

#include "input/loads/load_choice_cells.h"
#include "input/loads/load_tables.h"
#include "input/wall/catalogue_file.h"
#include "input/wall/catalogue_page.h"
#include "input/wall/element_rows.h"
#include "input/wall/wall_geometry_page.h"
#include "model/hooks/task_ui_hooks.h"
#include "shell/input_handlers.h"

void installWallAndLoadPages() {
  inputHandlers.onWallGeometryEvent = &onWallGeometryEvent;
  inputHandlers.onElementRowTableEvent = &onElementRowTableEvent;
  inputHandlers.onCatalogueTableEvent = &onCatalogueTableEvent;
  inputHandlers.insertCatalogueRow = &insertCatalogueRow;
  inputHandlers.deleteCatalogueRow = &deleteCatalogueRow;
  inputHandlers.onGroundLoadTableEvent = &onGroundLoadTableEvent;
  inputHandlers.onWallLoadTableEvent = &onWallLoadTableEvent;
  inputHandlers.buildLiveLoadChoiceCells = &buildLiveLoadChoiceCells;
  // This is the only entry that goes to taskUiHooks rather than inputHandlers.
  taskUiHooks.refreshElementChoiceList = &fillElementChoiceList;
}
