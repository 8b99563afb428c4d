#include "input/task_widgets.h"

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "input/layers/layer_editing.h"
#include "input/loads/load_table_loading.h"
#include "input/settings/calculation_settings_page.h"
#include "input/settings/design_situation_lists.h"
#include "input/settings/output_options_page.h"
#include "input/wall/wall_page_loading.h"
#include "model/hooks/task_ui_hooks.h"

// Until every page has its loader: the pages whose readers are in place show
// the task, so that reading them back never replaces it by what the widgets
// showed at start-up.
void loadTaskIntoWidgets(int) {
  loadWallPagesIntoWidgets();
  loadLoadTablesIntoWidgets();
  showLayerInputInWidgets();
  loadCalculationSettingsIntoWidgets();
  loadOutputOptionsIntoWidgets();
}
void readAllInputPages() {}
void applyFontToAllWidgets(int) {}
void showFooterLinesRtf() {}
void refreshElementChoiceList() {}

void installInputHooks() {
  taskUiHooks.loadTaskIntoWidgets = &loadTaskIntoWidgets;
  taskUiHooks.readAllInputPages = &readAllInputPages;
  taskUiHooks.applyFontToAllWidgets = &applyFontToAllWidgets;
  taskUiHooks.fillDesignSituationCombo = &fillDesignSituationCombo;
  taskUiHooks.showFooterLinesRtf = &showFooterLinesRtf;
  taskUiHooks.showHelpText = &showHelpText;
  taskUiHooks.showHelpSketch = &showHelpSketch;
  taskUiHooks.refreshElementChoiceList = &refreshElementChoiceList;
}
