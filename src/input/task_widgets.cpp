#include "input/task_widgets.h"

#include "model/hooks/task_ui_hooks.h"

void loadTaskIntoWidgets(int) {}
void readAllInputPages() {}
void applyFontToAllWidgets(int) {}
void fillDesignSituationCombo(int, int) {}
void showFooterLinesRtf() {}
void showHelpText(const char*) {}
void showHelpSketch(int, int) {}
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
