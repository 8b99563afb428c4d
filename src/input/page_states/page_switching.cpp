#include "input/page_states/page_switching.h"

void onInputPageChanged() {}
void restartEditingOnPageChange(int) {}
