/*
 * Defines the one XkListWork record, value-initialized, shared by building and reading.
 */
#include "input/layers/xk_list_work.h"

XkListWorkRecord XkListWork{};
