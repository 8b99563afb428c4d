/*
 * Fills the main loop's input handler table at start-up. It first resets the table, then sets the
 * listing, layer-page, help, manual and RTF handlers directly. The remaining entries come from
 * each part's own install routine.
 */
#include "input/task_commands.h"

#include "input/editing_core.h"
#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/layer_page_entries.h"
#include "input/layer_pages.h"
#include "input/layers/layer_editing.h"
#include "input/manual_page.h"
#include "input/settings/settings_pages.h"
#include "input/tasks/command_forwarders.h"
#include "input/wall_load_pages.h"
#include "model/settings/registry_settings.h"
#include "report/input_listing.h"
#include "shell/input_handlers.h"

void installInputHandlers() {
  // Resetting first means that any entry no part sets keeps the table's default.
  inputHandlers = InputHandlerTable{};
  inputHandlers.writeInputListing = [](int mode, int viewerText, int viewerTree) {
    writeInputListing(mode, viewerText, viewerTree);
  };
  inputHandlers.buildLayerPages = &buildLayerPages;
  inputHandlers.redrawHelpSketch = &redrawHelpSketch;
  inputHandlers.showDialogHelpText = &showDialogHelpText;
  inputHandlers.restorePageHelpText = &restorePageHelpText;
  inputHandlers.openManualPage = &openManualPage;
  inputHandlers.saveRtfOpenProgram = &saveRtfOpenProgram;
  inputHandlers.saveRtfPrintProgram = &saveRtfPrintProgram;
  installEditingCore();
  installWallAndLoadPages();
  installLayerEditing();
  installLayerPageEntries();
  installSettingsPages();
  // Runs last. It also points the task model's loadTaskIntoWidgets hook at the whole-task loader,
  // so installInputHooks must run before this function.
  installTaskCommands();
}
