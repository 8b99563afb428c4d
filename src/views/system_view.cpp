#include "views/system_view.h"

#include "model/hooks/task_ui_hooks.h"
#include "views/load_arrows.h"

void drawSystemView() {}

void installViewHooks() {
  taskUiHooks.drawSystemView = &drawSystemView;
  installLoadViewHooks();
}
