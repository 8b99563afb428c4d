#include "shell/main_window.h"

#include "shell/main_window_parts.h"

void buildMainWindow() {
  buildMainWindowFrame();
  buildInputTabFrame();
  buildMainWindowSidePanels();
}
