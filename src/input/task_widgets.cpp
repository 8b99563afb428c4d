#include "input/task_widgets.h"

#include "input/help_sketch.h"
#include "input/help_text.h"
#include "model/hooks/task_ui_hooks.h"

void loadTaskIntoWidgets(int) {}
void readAllInputPages() {}
void applyFontToAllWidgets(int) {}
void fillDesignSituationCombo(int, int) {}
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
