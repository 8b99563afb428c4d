#include "input/task_widgets.h"

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/layers/layer_editing.h"
#include "input/layers/layer_tables_shown.h"
#include "input/loads/load_table_loading.h"
#include "input/settings/calculation_settings_page.h"
#include "input/settings/design_situation_lists.h"
#include "input/settings/output_options_page.h"
#include "input/wall/wall_page_loading.h"
#include "model/hooks/task_ui_hooks.h"

// Each page shows the task from its records, so that reading the pages back
// never replaces it by what the widgets showed at start-up. The task
// commands wrap this with the texts, the RTF programs and the widget states
// (loadWholeTaskIntoWidgets).
void loadTaskIntoWidgets(int) {
  loadWallPagesIntoWidgets();
  loadLoadTablesIntoWidgets();
  showLayerInputInWidgets();
  loadCalculationSettingsIntoWidgets();
  loadOutputOptionsIntoWidgets();
}

void installInputHooks() {
  taskUiHooks.loadTaskIntoWidgets = &loadTaskIntoWidgets;
  taskUiHooks.fillDesignSituationCombo = &fillDesignSituationCombo;
  taskUiHooks.showHelpText = &showHelpText;
  taskUiHooks.showHelpSketch = &showHelpSketch;
  taskUiHooks.showBoundariesInLayerTables = &showBoundariesInLayerTables;
}
