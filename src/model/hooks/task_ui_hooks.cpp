/*
 * Holds the single hook table; every hook starts null until a subsystem installs it.
 */
#include "model/hooks/task_ui_hooks.h"

TaskUiHooks taskUiHooks;
