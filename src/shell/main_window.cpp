/*
 * Builds the master window from its parts in a fixed order: the frame first, because it creates
 * the main panel that the tab box and the side panels are placed in.
 */
#include "shell/main_window.h"

#include "shell/input_forms/input_forms.h"
#include "shell/main_window_parts.h"

void buildMainWindow() {
  buildMainWindowFrame();
  buildInputTabFrame();
  buildInputForms();
  buildMainWindowSidePanels();
}
